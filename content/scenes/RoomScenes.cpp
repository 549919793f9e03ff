/*
 * Builds two small standalone scenes out of the shared room, prop and player helpers. Each starts
 * with the room shell, then places its own objects, and uses one constant for both the PlayerStart
 * marker and the player, so the two cannot drift apart.
 */
#include "content/scenes/RoomScenes.h"

#include "content/Tuning.h"
#include "content/scenes/SchoolProps.h"
#include "content/scenes/SimplePlayer.h"
#include "content/scenes/SmallRoom.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "game/world/ClickableTest.h"
#include "game/world/MoveTest.h"

namespace game {

namespace {
constexpr engine::Vec2 kSecretRoom{20.0f, 20.0f};
constexpr engine::Vec3 kScriptBox{6.0f, 10.0f, 6.0f};
constexpr engine::Vec2 kTestRoom{40.0f, 40.0f};
constexpr engine::Vec3 kSecretStart{0.0f, tuning::player::standHeight, -7.0f};
constexpr engine::Vec3 kTestRoomStart{0.0f, tuning::player::standHeight, -15.0f};
constexpr engine::Vec3 kAidBox{3.0f, 4.0f, 3.0f};
}  // namespace

void BuildSecretScene(engine::Context& ctx) {
    BuildSmallRoom(ctx, kSecretRoom);
    // The player walks in from the south wall; the trigger waits in the middle.
    engine::GameObject& script = MakePlaced(ctx, "Script", {0.0f, 5.0f, 0.0f});
    // The box is 10 high and centred on an object at height 5, so it stands on the floor. Its near
    // face lies at z -3, four units ahead of the start at z -7.
    AddBox(script, engine::Vec3{0.0f}, kScriptBox, true);
    script.layer = tuning::layers::ignoreRaycast;
    // No spatial blend: the sound is equally loud anywhere in the room.
    script.AddComponent<engine::AudioSource>().spatialBlend = 0.0f;
    MakePlaced(ctx, "PlayerStart", kSecretStart);
    MakeSimplePlayer(ctx, kSecretStart, 0.0f);
}

void BuildTestRoomScene(engine::Context& ctx) {
    BuildSmallRoom(ctx, kTestRoom);
    MakePlaced(ctx, "PlayerStart", kTestRoomStart);
    MakeSimplePlayer(ctx, kTestRoomStart, 0.0f);
    // Test aids: clicking the notebook hides the clickable marker; the mover slides east.
    engine::GameObject& notebook = MakePlaced(ctx, "MathNotebook", {0.0f, 5.0f, 0.0f});
    AddBox(notebook, engine::Vec3{0.0f}, kAidBox, false);
    MakePlaced(ctx, "ClickableTest", {-5.0f, 5.0f, 0.0f}).AddComponent<ClickableTest>();
    MakePlaced(ctx, "MoveTest", {-15.0f, 5.0f, 10.0f}).AddComponent<MoveTest>();
}

}  // namespace game
