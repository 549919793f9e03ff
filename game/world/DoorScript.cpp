/*
 * Runs a door from two flags and two timers. Update first lets the lock and the open time run
 * down, then closes a door whose time is up, and only then looks at the player's press; characters
 * come in through OnTriggerStay instead. Both ways end in OpenDoor, which drops the barriers,
 * swaps the materials and restarts the open time. The lock is checked by those callers, not by
 * OpenDoor itself, so a direct call opens a locked door too. The silence count mutes the clips and
 * the report to the teacher.
 */
#include "game/world/DoorScript.h"
#include "game/rules/GameRules.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/TickDown.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TellTeacher.h"

namespace game {

namespace {
constexpr float kOpenSeconds = 3.0f;
constexpr int kSilentOpenings = 4;
}  // namespace

void DoorScript::Inspect(engine::Inspector& in) {
    in.Field("openingDistance", openingDistance);
    in.Field("player", player);
    in.Field("obrik", obrik);
    in.Field("barrier", barrier);
    in.Field("trigger", trigger);
    in.Field("invisibleBarrier", invisibleBarrier);
    in.Field("inside", inside);
    in.Field("outside", outside);
    in.Field("doorOpen", doorOpen);
    in.Field("doorClose", doorClose);
    in.Field("closed", closed);
    in.Field("open", open);
    in.Field("bDoorOpen", bDoorOpen);
    in.Field("bDoorLocked", bDoorLocked);
    in.Field("silentOpens", silentOpens);
    in.Field("openTime", openTime);
    in.Field("lockTime", lockTime);
    in.Field("myAudio", myAudio);
    in.Field("closedInside", closedInside);
    in.Field("openInside", openInside);
    in.Field("obstacle", obstacle);
    in.Computed("DoorLocked", [this] { return engine::FieldValue(bDoorLocked); });
    in.Operation("OpenDoor", this, &DoorScript::OpenDoor);
    in.Operation("LockDoor", this, &DoorScript::LockDoor);
    in.Operation("UnlockDoor", this, &DoorScript::UnlockDoor);
    in.Operation("SilenceDoor", this, &DoorScript::SilenceDoor);
}

void DoorScript::Start() {
    myAudio = gameObject().GetComponent<engine::AudioSource>();
    // Brings the obstacle in line with a lock flag that was set before the first frame.
    SyncObstacle();
}

void DoorScript::Update() {
    const float dt = context().time.deltaTime();
    // A false result clears the flag whoever set it, so a lock lasts by lockTime and not by
    // bDoorLocked alone.
    if (!TickDown(lockTime, dt)) bDoorLocked = false;
    TickDown(openTime, dt);
    // Closing comes before the press is handled, so a press on the closing frame shuts and reopens
    // the door within one Update.
    if (bDoorOpen && openTime <= 0.0f) CloseDoor();
    if (PlayerOpensIt()) {
        // Reported on every press that counts, even at a door already open, where OpenDoor plays
        // no clip.
        if (silentOpens <= 0) TellTeacher(obrik, transform().position(), rules::doorNoise);
        OpenDoor();
        // Counted down after OpenDoor, which reads the count: with 1 left this opening is still
        // silent, then the count is 0. The closing that follows it is therefore heard.
        if (silentOpens > 0) --silentOpens;
    }
    SyncObstacle();
}

bool DoorScript::PlayerOpensIt() {
    engine::Context& ctx = context();
    if (!ctx.input->GetButtonDown("Fire1")) return false;
    if (ctx.time.timeScale == 0.0f || bDoorLocked || !player || !trigger) return false;
    const engine::Camera* camera = engine::Camera::main(ctx);
    if (camera == nullptr) return false;
    const engine::Vec2 centre = engine::ScreenCentre(ctx.screenWidth, ctx.screenHeight);
    const auto hit = ctx.physics->Raycast(camera->ScreenPointToRay(centre));
    // Up close the camera stands inside the trigger, which a ray from inside never reports;
    // the leaf it then hits is the same door.
    if (!hit) return false;
    const engine::Collider* first = hit->collider;
    const bool door =
        first == trigger.get() ||
        (first != nullptr && (first == barrier.get() || first == invisibleBarrier.get()));
    // The distance is taken to the door's own position, not to the point the ray hit.
    return door &&
           glm::distance(player->transform().position(), transform().position()) < openingDistance;
}

void DoorScript::OnTriggerStay(engine::Collider& other) {
    // Each contact sets the open time back to 3 s, so the door stays open while a character stands
    // there. Once locked, it gets no more renewals and closes when the time runs out. These
    // openings do not use up the silence count.
    if (other.gameObject().CompareTag("NPC") && !bDoorLocked) OpenDoor();
}

void DoorScript::OpenDoor() {
    // Must come before bDoorOpen is set: the clip belongs to the change from closed to open, and
    // repeated calls from a standing character would otherwise replay it.
    if (silentOpens <= 0 && !bDoorOpen && myAudio && doorOpen) myAudio->PlayOneShot(doorOpen, 1.0f);
    SetBarriers(false);
    bDoorOpen = true;
    ShowLook(true);
    openTime = kOpenSeconds;
    SyncObstacle();
}

void DoorScript::CloseDoor() {
    SetBarriers(true);
    bDoorOpen = false;
    ShowLook(false);
    if (silentOpens <= 0 && myAudio && doorClose) myAudio->PlayOneShot(doorClose, 1.0f);
}

void DoorScript::LockDoor(float time) {
    bDoorLocked = true;
    // Replaces the remaining time rather than adding to it: with 10 s left, a call with 5 leaves
    // 5.
    lockTime = time;
    SyncObstacle();
}

void DoorScript::UnlockDoor() {
    // lockTime may keep running down after this, which does no harm, as its end only clears the
    // same flag.
    bDoorLocked = false;
    SyncObstacle();
}

void DoorScript::SilenceDoor() {
    // Sets the count and does not add to it, so silencing twice in a row still gives four.
    silentOpens = kSilentOpenings;
}

void DoorScript::ShowLook(bool opened) {
    const auto& front = opened ? open : closed;
    const auto& back = opened ? openInside : closedInside;
    if (outside) outside->material = front;
    if (inside) inside->material = back ? back : front;
}

void DoorScript::SetBarriers(bool blocking) {
    if (barrier) barrier->SetEnabled(blocking);
    if (invisibleBarrier) invisibleBarrier->SetEnabled(blocking);
}

void DoorScript::SyncObstacle() {
    // The keys item clears the lock directly, so the obstacle follows the flag, not the calls.
    if (obstacle && obstacle->activeSelf() != bDoorLocked) obstacle->SetActive(bDoorLocked);
}

}  // namespace game
