#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bot/FlatDistance.h"
#include "bot/HunterModel.h"
#include "tests/bot/OpenFloor.h"

namespace bot {
namespace {

using engine::Vec3;

constexpr float kModelTick = 0.25f;

/// Walks the player from `from` to `to` at `speed`, the model following every tick.
void WalkPlayer(HunterModel& model, Vec3 from, Vec3 to, float speed) {
    const float length = FlatDistance(from, to);
    for (float walked = 0.0f; walked < length;) {
        walked = std::min(length, walked + speed * kModelTick);
        model.Advance(from + (to - from) * (walked / length), kModelTick);
    }
}

/// A hunter at `at` that has just set out for the player at the origin.
HunterModel SetOut(const std::string& name, Vec3 at, float speed) {
    HunterModel model(StraightWay);
    model.Place(name, at);
    model.SetSpeed(name, speed);
    model.Advance({0, 0, 0}, kModelTick);
    return model;
}

TEST(HunterModel, KeepsToThePlayersTrailRoundACorner) {
    // It set out for the player at the corner: the player turning north does not make it cut
    // across the open floor.
    HunterModel model = SetOut("principal", {-20, 0, 0}, 8.0f);
    WalkPlayer(model, {0, 0, 0}, {0, 0, 40}, 16.0f);
    // 2.75 s at 8: the corner is 20 along its way, and it is 2 past it up the trail.
    const Vec3 hunter = *model.Where("principal");
    EXPECT_NEAR(hunter.x, 0.0f, 0.5f);
    EXPECT_NEAR(hunter.z, 2.0f, 1.0f);
}

TEST(HunterModel, MeetsAPlayerComingBackAlongItsTrail) {
    HunterModel model = SetOut("teacher", {-40, 0, 0}, 10.0f);
    WalkPlayer(model, {0, 0, 0}, {40, 0, 0}, 16.0f);
    // Walking back west, the player is back on the trail: the hunter's way ends at it, and the
    // two close at 26 a second instead of the hunter walking on to the trail's far end.
    const Vec3 turn = *model.Where("teacher");
    const float meet = (40.0f - turn.x) / 26.0f;
    Vec3 player{40, 0, 0};
    for (float t = 0.0f; t < meet + 1.0f;) {
        t += kModelTick;
        player = {40.0f - 16.0f * t, 0.0f, 0.0f};
        model.Advance(player, kModelTick);
    }
    // Met where the two came together, it turns after the player rather than walking on to
    // the trail's far end.
    EXPECT_LT(model.Where("teacher")->x, turn.x + 10.0f * meet);
}

}  // namespace
}  // namespace bot
