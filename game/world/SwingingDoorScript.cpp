#include "game/world/SwingingDoorScript.h"
#include "game/rules/GameRules.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/TickDown.h"
#include "game/control/GameControllerScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TellTeacher.h"

namespace game {

namespace {
constexpr float kSwingSeconds = 2.0f;
// Nothing asks for notebooks in this school: every door opens on its first frame.
constexpr int kRequiredNotebooks = 0;
}  // namespace

void SwingingDoorScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Field("obrik", obrik);
    in.Field("barrier", barrier);
    in.Field("obstacle", obstacle);
    in.Field("trigger", trigger);
    in.Field("inside", inside);
    in.Field("outside", outside);
    in.Field("closed", closed);
    in.Field("open", open);
    in.Field("locked", locked);
    in.Field("doorOpen", doorOpen);
    in.Field("obrikDoor", obrikDoor);
    in.Field("openTime", openTime);
    in.Field("lockTime", lockTime);
    in.Field("bDoorOpen", bDoorOpen);
    in.Field("bDoorLocked", bDoorLocked);
    in.Field("requirementMet", requirementMet);
    in.Field("myAudio", myAudio);
    in.Operation("LockDoor", this, &SwingingDoorScript::LockDoor);
    in.Operation("UnlockDoor", this, &SwingingDoorScript::UnlockDoor);
}

void SwingingDoorScript::Start() {
    myAudio = gameObject().GetComponent<engine::AudioSource>();
    bDoorLocked = true;
}

void SwingingDoorScript::Update() {
    const float dt = context().time.deltaTime();
    if (!requirementMet && gc && gc->notebooks >= kRequiredNotebooks) {
        requirementMet = true;
        UnlockDoor();
    }
    TickDown(openTime, dt);
    if (!TickDown(lockTime, dt) && bDoorLocked && requirementMet) UnlockDoor();
    if (openTime <= 0.0f && bDoorOpen && !bDoorLocked) {
        bDoorOpen = false;
        ShowLook(closed);
    }
}

void SwingingDoorScript::OnTriggerEnter(engine::Collider& other) {
    if (bDoorLocked) return;
    if (myAudio && doorOpen) myAudio->PlayOneShot(doorOpen, 1.0f);
    if (other.gameObject().CompareTag("Player")) {
        TellTeacher(obrik, transform().position(), rules::doorNoise);
    }
}

void SwingingDoorScript::OnTriggerStay(engine::Collider& /*other*/) {
    if (bDoorLocked) return;
    bDoorOpen = true;
    ShowLook(open);
    openTime = kSwingSeconds;
}

void SwingingDoorScript::LockDoor(float time) {
    if (barrier) barrier->SetEnabled(true);
    if (obstacle) obstacle->SetActive(true);
    bDoorLocked = true;
    lockTime = time;
    ShowLook(locked);
}

void SwingingDoorScript::UnlockDoor() {
    if (barrier) barrier->SetEnabled(false);
    if (obstacle) obstacle->SetActive(false);
    bDoorLocked = false;
    ShowLook(closed);
}

void SwingingDoorScript::ShowLook(const std::shared_ptr<engine::Material>& material) {
    if (inside) inside->material = material;
    if (outside) outside->material = material;
}

}  // namespace game
