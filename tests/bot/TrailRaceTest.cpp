#include <gtest/gtest.h>

#include "bot/TrailRace.h"

namespace bot {
namespace {

using engine::Vec3;

/// A principal that set out for the bot at the origin from 30 back along -x.
TrailRace::Hunter Trailing() {
    return {12.5f, {Vec3{-30, 0, 0}, Vec3{0.0f}}};
}

TrailRace::Setup Running(float runFor) {
    TrailRace::Setup setup;
    setup.pace.runFor = runFor;
    return setup;
}

TEST(TrailRace, CaughtOnlyByAHunterTheWayRunsAt) {
    const std::vector<Vec3> east{Vec3{0.0f}, {100, 0, 0}};
    // Ahead on the way, its own way to the bot runs along the bot's: they meet.
    const TrailRace::Hunter ahead{10.5f, {Vec3{60, 0, 0}, Vec3{0.0f}}};
    EXPECT_LT(TrailRace::Lead(east, {ahead}, Running(160)), 0.0f);
    // Behind and outrun, it only trails.
    EXPECT_GT(TrailRace::Lead(east, {Trailing()}, Running(160)), 2.0f);
    // Behind on a walk, it catches up.
    const std::vector<Vec3> farEast{Vec3{0.0f}, {300, 0, 0}};
    EXPECT_LT(TrailRace::Lead(farEast, {Trailing()}, Running(0)), 0.0f);
}

TEST(TrailRace, AWayRoundSpendsTheStaminaOnLead) {
    // A room 40 east: straight there, or round a block 60 deep first. The hunter keeps to the
    // bot's trail and does not cut across the block.
    const std::vector<Vec3> straight{Vec3{0.0f}, {40, 0, 0}};
    const std::vector<Vec3> round{Vec3{0.0f}, {0, 0, 60}, {40, 0, 60}, {40, 0, 0}};
    const float ran = TrailRace::Lead(round, {Trailing()}, Running(160));
    EXPECT_GT(ran, TrailRace::Lead(straight, {Trailing()}, Running(160)) + 1.0f);
    // With no stamina to spend, the round only lets a faster hunter come nearer.
    EXPECT_LT(TrailRace::Lead(round, {Trailing()}, Running(0)),
              TrailRace::Lead(straight, {Trailing()}, Running(0)));
}

}  // namespace
}  // namespace bot
