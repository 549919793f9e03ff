/*
 * Drives pickups, the item picture and the spray through an ItemRig, using frames and button
 * presses as a game would. Pickup tests place objects, let a frame pass, press the use button and
 * then read the item slots and which objects are still active. The picture test changes slots and
 * selection on the controller and reads the texture one or two frames later. Spray tests use item
 * 4, find the spray by its object name and follow it over simulated seconds, once across a pause.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "content/scenes/PickupsCast.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/player/Billboard.h"
#include "game/world/ItemImageScript.h"
#include "game/world/PickupAnimationScript.h"
#include "game/world/PickupScript.h"
#include "game/world/ZerurEffectScript.h"
#include "tests/game/control/ItemRig.h"

namespace game::test {

namespace {

// The rig starts with kQuarter in slot 0, so the first thing picked up lands in slot 1.
constexpr int kKeys = 3;
constexpr int kQuarter = 5;

/// A pickup as the school lays it out, at `position`, with its own PickupScript.
engine::GameObject& Pickup(ItemRig& rig, const std::string& name, engine::Vec3 position) {
    // Where Ahead puts the object does not matter, as `position` replaces it on the next line.
    engine::GameObject& pickup = rig.Ahead(name, 0.0f, "Item");
    pickup.transform().SetPosition(position);
    auto& script = pickup.AddComponent<PickupScript>();
    script.gc = rig.gc;
    script.player = &rig.player->gameObject();
    return pickup;
}

// Two frames follow the press, so callers can check its effect as soon as this returns.
void PressUse(ItemRig& rig) {
    rig.device.Press("Fire1");
    rig.Frame(2);
}

// The distance is to the pickup, strictly below 10.
TEST(PickupTest, PicksUpOnlyFromCloserThanTen) {
    for (const float distance : {9.99f, 10.0f, 10.5f}) {
        ItemRig rig;
        // Only z varies and it stands for the whole distance, so the pickup has to be level with
        // the player and straight ahead. An offset to the side would push the 9.99 case past the
        // limit.
        engine::GameObject& key = Pickup(rig, "Pickup_Key", {0.0f, 4.0f, distance});
        rig.Frame();
        PressUse(rig);
        const bool picked = distance < 10.0f;
        EXPECT_EQ(rig.Held(1), picked ? kKeys : 0) << distance;
        EXPECT_EQ(key.activeSelf(), !picked) << distance;
    }
}

TEST(PickupTest, NothingIsPickedUpWhileTimeStandsStill) {
    ItemRig rig;
    engine::GameObject& key = Pickup(rig, "Pickup_Key", {0.0f, 4.0f, 5.0f});
    // Frames still run during the pause and the press still arrives, so it is the pickup itself
    // that has to refuse. The quarter in slot 0 is what the rig began with.
    rig.gc->PauseGame();
    rig.Frame();
    PressUse(rig);
    EXPECT_EQ(rig.gc->item, (std::array<int, 3>{kQuarter, 0, 0}));
    EXPECT_TRUE(key.activeSelf());
}

// Every pickup in reach acts on the one aimed at: one press, one copy per pickup.
TEST(PickupTest, TwoPickupsInReachGiveACopyEachOfTheOneAimedAt) {
    ItemRig rig;
    engine::GameObject& key = Pickup(rig, "Pickup_Key", {0.0f, 4.0f, 5.0f});
    // Behind the player and so not aimed at, but in reach: sqrt(4 * 4 + 5 * 5) is about 6.4, below
    // 10.
    engine::GameObject& tape = Pickup(rig, "Pickup_Tape", {4.0f, 4.0f, -5.0f});
    rig.Frame();
    PressUse(rig);
    // The tape's script hands out the key as well, so slots 1 and 2 both hold kKeys, and only the
    // key, being the one aimed at, disappears.
    EXPECT_EQ(rig.gc->item, (std::array<int, 3>{kQuarter, kKeys, kKeys}));
    EXPECT_FALSE(key.activeSelf());
    EXPECT_TRUE(tape.activeSelf());
    // With the key inactive the ray finds no item, so the tape gives nothing although it is still
    // in reach.
    PressUse(rig);
    EXPECT_EQ(rig.gc->item, (std::array<int, 3>{kQuarter, kKeys, kKeys})) << "nothing aimed at";
}

TEST(PickupTest, PicturesBobByFrameCountEvenWhilePaused) {
    ItemRig rig;
    engine::GameObject& anchor = rig.ctx.world.CreateObject("PickupAnchor_Key");
    engine::GameObject& picture = rig.ctx.world.CreateObject("Pickup_Key");
    picture.transform().SetParent(&anchor.transform(), false);
    picture.AddComponent<PickupAnimationScript>();
    rig.gc->PauseGame();
    rig.Frame(3);
    for (int i = 0; i < 2; ++i) {
        const auto frame = static_cast<double>(rig.ctx.time.frameCount());
        // One degree per frame around a height of 1: frame 90 gives 1.5, frame 270 gives 0.5, and
        // the cycle repeats after 360 frames. The count is read after the frame has run, so it
        // must still be the value the script used.
        const double expected = std::sin(frame * std::numbers::pi / 180.0) * 0.5 + 1.0;
        EXPECT_NEAR(picture.transform().localPosition().y, expected, 1e-5);
        rig.Frame(45);
    }
}

TEST(PickupTest, TheItemPictureRepeatsTheSelectedSlotOrShowsAnEmptyHand) {
    ItemRig rig;
    auto blank = std::make_shared<engine::Texture>();
    auto noItem = std::make_shared<engine::Texture>();
    auto quarter = std::make_shared<engine::Texture>();
    // Indexed by item number, so the quarter, number 5, is the sixth entry. Index 0 holds `blank`,
    // which lets the test tell an empty slot's noItem from a plain lookup of item 0.
    rig.gc->itemTextures = {blank, nullptr, nullptr, nullptr, nullptr, quarter};
    // These three calls leave the quarter in the selected slot and the next slot empty, which are
    // the two states checked below.
    rig.gc->LoseItem(0);
    rig.gc->CollectItem(kQuarter);
    rig.gc->LoseItem(1);
    engine::GameObject& object = rig.ctx.world.CreateObject("ItemImage");
    auto& picture = object.AddComponent<engine::RawImage>();
    auto& image = object.AddComponent<ItemImageScript>();
    image.sprite = &picture;
    image.SetPictures(noItem, blank);
    image.gs = rig.gc;
    rig.Frame(2);
    EXPECT_EQ(picture.texture, quarter);
    rig.gc->IncreaseItemSelection();
    rig.Frame();
    EXPECT_EQ(picture.texture, noItem);
    // The selection returns to the quarter, but without a controller the picture cannot follow it
    // and must still show noItem.
    image.gs = nullptr;
    rig.gc->DecreaseItemSelection();
    rig.Frame();
    EXPECT_EQ(picture.texture, noItem);
}

TEST(SprayTest, ASprayMadeWhilePausedNeitherAgesNorMoves) {
    ItemRig rig;
    rig.gc->zerurSpray = ZerurSprayTemplate;
    rig.gc->PauseGame();
    rig.Frame();
    rig.Use(4);
    // The item is spent at once, even though time stands still.
    EXPECT_EQ(rig.Held(), 0);
    engine::GameObject* spray = rig.ctx.world.Find("ZerurSpray");
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(spray, nullptr);
    const engine::Vec3 start = spray->transform().position();
    rig.Frame(120);
    EXPECT_EQ(spray->transform().position(), start);
    rig.gc->UnpauseGame();
    rig.Seconds(1.0);
    EXPECT_GT(spray->transform().position().z, start.z + 20.0f) << "flies where the player looks";
    // 1.0 + 29.1 = 30.1 seconds of running time, just past the spray's 30.
    rig.Seconds(29.1);
    // Looked up again by name, since the earlier pointer dangles once the spray has been
    // destroyed.
    EXPECT_EQ(rig.ctx.world.Find("ZerurSpray"), nullptr) << "gone after 30 s";
}

// The spray keeps the line it was sent on, however the view turns after; its picture turns to
// the camera.
TEST(SprayTest, ASprayKeepsItsLineWhenThePlayerTurns) {
    ItemRig rig;
    rig.gc->zerurSpray = ZerurSprayTemplate;
    rig.Use(4);
    rig.Frame();
    engine::GameObject* spray = rig.ctx.world.Find("ZerurSpray");
    ASSERT_NE(spray, nullptr);
    // Headless, no renderer lists the cameras: the picture is shown a view turned to +x, as the
    // player's is once the player turns.
    auto* picture = spray->GetComponentInChildren<Billboard>();
    ASSERT_NE(picture, nullptr);
    engine::GameObject& view = rig.ctx.world.CreateObject("Turned View");
    view.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // Only the picture gets the turned camera. If its facing fed back into the flight, the spray
    // would drift along x, where 0.1 is allowed against more than 20 units along z.
    picture->m_Camera = &view.AddComponent<engine::Camera>();
    const engine::Vec3 start = spray->transform().position();
    rig.Seconds(1.0);
    const engine::Vec3 flown = spray->transform().position() - start;
    EXPECT_GT(flown.z, 20.0f);
    EXPECT_NEAR(flown.x, 0.0f, 0.1f) << "turned with the view";
}

// A character the spray runs into rides along at the spray's velocity; once the spray is gone
// (no leaving of its volume is reported then) the push holds for one more second.
TEST(SprayTest, APushedCharacterKeepsTheSprayVelocityForASecond) {
    ItemRig rig;
    engine::GameObject& character = rig.ctx.world.CreateObject("TestAgent");
    character.transform().SetPosition({0.0f, 0.0f, 12.0f});
    auto& agent = character.AddComponent<engine::NavMeshAgent>();
    // With no speed of its own, whatever velocity the agent shows comes from the spray.
    agent.speed = 0.0f;
    auto& body = character.AddComponent<engine::CapsuleCollider>();
    body.isTrigger = true;
    body.radius = 2.0f;
    body.height = 8.0f;
    body.center = {0.0f, 4.0f, 0.0f};
    character.AddComponent<ZerurEffectScript>();
    rig.gc->zerurSpray = ZerurSprayTemplate;
    rig.Frame();

    rig.Use(4);
    // Long enough for the spray to reach the capsule, whose near side is at z = 12 - 2 = 10.
    rig.Seconds(0.5);
    engine::GameObject* spray = rig.ctx.world.Find("ZerurSpray");
    ASSERT_NE(spray, nullptr);
    // Copied by value, because the spray is destroyed before the later comparisons.
    const engine::Vec3 sprayVelocity = spray->GetComponent<engine::Rigidbody>()->velocity;
    EXPECT_NEAR(agent.velocity().z, sprayVelocity.z, 0.5f);
    rig.ctx.world.Destroy(*spray);
    // Checks both sides of the one-second limit: at 0.9 s the push must still hold, and at 0.9 +
    // 0.2 = 1.1 s it must be over.
    rig.Seconds(0.9);
    EXPECT_NEAR(agent.velocity().z, sprayVelocity.z, 0.5f);
    rig.Seconds(0.2);
    EXPECT_NEAR(agent.velocity().z, 0.0f, 0.5f) << "back to its own (standing) navigation";
}

}  // namespace

}  // namespace game::test
