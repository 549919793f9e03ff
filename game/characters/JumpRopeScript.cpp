#include "game/characters/JumpRopeScript.h"

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/characters/PlaytimeScript.h"
#include "game/player/CameraScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"

namespace game {

void JumpRopeScript::Inspect(engine::Inspector& in) {
    in.Field("jumpCount", jumpCount);
    in.Field("rope", rope);
    in.Field("cs", cs);
    in.Field("ps", ps);
    in.Field("playtime", playtime);
    in.Field("mobileIns", mobileIns);
    in.Field("jumps", jumps);
    in.Field("jumpDelay", jumpDelay);
    in.Field("ropePosition", ropePosition);
    in.Field("ropeHit", ropeHit);
    in.Field("jumpStarted", jumpStarted);
    in.Operation("RopeHit", this, &JumpRopeScript::RopeHit);
    in.Operation("Success", this, &JumpRopeScript::Success);
    in.Operation("Fail", this, &JumpRopeScript::Fail);
}

void JumpRopeScript::OnEnable() {
    ropeHit = true;
    jumpStarted = false;
    jumps = 0;
    jumpDelay = rules::ropeReady;
    ShowCount();
    if (Wired(*this, cs, "cs")) cs->jumpHeight = 0.0f;
    if (Wired(*this, playtime, "playtime")) playtime->Say(playtime->aud_ReadyGo, false);
}

void JumpRopeScript::Update() {
    const float dt = context().time.deltaTime();
    if (!TickDown(jumpDelay, dt) && !jumpStarted) {
        jumpStarted = true;
        ropePosition = rules::ropeSwing;
        if (rope) rope->SetTrigger("ActivateJumpRope");
        ropeHit = false;
    }
    if (!TickDown(ropePosition, dt) && !ropeHit) RopeHit();
}

void JumpRopeScript::RopeHit() {
    ropeHit = true;
    // Exactly at the clearance the rope still catches the feet.
    const bool inTheAir = Wired(*this, cs, "cs") && cs->jumpHeight > rules::ropeClearance;
    if (inTheAir) {
        Success();
    } else {
        Fail();
    }
    jumpStarted = false;
}

void JumpRopeScript::Success() {
    if (Wired(*this, playtime, "playtime") && jumps >= 0 &&
        jumps < static_cast<int>(PlaytimeScript::kNumberCount)) {
        playtime->Say(playtime->aud_Numbers[static_cast<std::size_t>(jumps)], true);
    }
    jumps += 1;
    ShowCount();
    jumpDelay = rules::ropePauseAfterJump;
    if (jumps < rules::ropeJumps) return;
    if (playtime) playtime->Say(playtime->aud_Congrats, true);
    if (Wired(*this, ps, "ps")) ps->DeactivateJumpRope();
}

void JumpRopeScript::Fail() {
    jumps = 0;
    ShowCount();
    jumpDelay = rules::ropePauseAfterMiss;
    // Without cutting off what Vureruvi was saying.
    if (Wired(*this, playtime, "playtime")) playtime->Say(playtime->aud_Oops, false);
}

void JumpRopeScript::ShowCount() {
    if (jumpCount) jumpCount->text = std::to_string(jumps) + "/5";
}

}  // namespace game
