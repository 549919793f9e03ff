/*
 * Fixes the conventions of the rotation and transform code: the meaning of positive yaw, pitch and
 * roll, the order in which they combine, and the range in which angles read back. The rotation
 * tests call the conversion functions directly, and the last test checks the same conventions
 * through parented transforms and LookAt.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(Rotations, AxesFollowTheLeftHandedConventions) {
    ExpectNear(EulerToQuat({0, 90, 0}) * kForward, kRight, 1e-6f, "yaw +90 turns forward to +X");
    ExpectNear(EulerToQuat({90, 0, 0}) * kForward, -kUp, 1e-6f, "pitch +90 looks down");
    ExpectNear(EulerToQuat({0, 0, 90}) * kRight, kUp, 1e-6f, "roll +90 lifts +X to +Y");
    // z first, then x, then y.
    const Quat q = EulerToQuat({30, 40, 50});
    // In a quaternion product the rightmost factor acts first, so this spells out roll, then
    // pitch, then yaw.
    const Quat expected =
        EulerToQuat({0, 40, 0}) * EulerToQuat({30, 0, 0}) * EulerToQuat({0, 0, 50});
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
    // the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-6f);
}

TEST(Rotations, EulerAnglesReadBackInRange) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // Inputs outside one turn must come back wrapped: -10 reads 350, and 725 reads 5 after two
    // full turns. The rolls of 180 must keep their pitch and yaw and not switch to another triple
    // for the same rotation.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{0, 90, 0}, {0, 90, 0}},   {{0, -90, 0}, {0, 270, 0}},
        {{0, 450, 0}, {0, 90, 0}},        {{0, 725, 0}, {0, 5, 0}},   {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},       {{0, 0, 180}, {0, 0, 180}}, {{0, 37, 180}, {0, 37, 180}},
        {{20, 300, 180}, {20, 300, 180}}, {{0, 0, -45}, {0, 0, 315}}, {{89, 0, 0}, {89, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 e = QuatToEuler(EulerToQuat(c.in));
        for (int i = 0; i < 3; ++i) {
            // Compares around the circle: a reading of 359.9999 for an expected 0 gives d =
            // 359.9999, and 360 - d leaves an error of 0.0001.
            const float d = std::fmod(std::abs(e[i] - c.out[i]), 360.0f);
            EXPECT_LT(std::min(d, 360.0f - d), 1e-3f)
                << "(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ") axis " << i << " read "
                << e[i];
            // The range is half open, so a full turn must read as 0 and never as 360.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(Rotations, RebuildingFromEulerEveryFrameWithARollOf180DoesNotDrift) {
    Quat q = EulerToQuat({0, 33, 180});
    // Each pass reads the angles back and builds the rotation anew. At a roll of 180 the triple
    // (180 - x, y + 180, z + 180) describes the same rotation; if the readback changed to that
    // form, the next yaw step would start from the wrong angles.
    for (int i = 0; i < 1000; ++i) q = EulerToQuat(QuatToEuler(q) + Vec3{0, 0.5f, 0});
    const Vec3 e = QuatToEuler(q);
    // A thousand steps of 0.5 add 500 degrees, so 33 becomes 533, which wraps to 173.
    EXPECT_NEAR(e.y, std::fmod(33.0f + 500.0f, 360.0f), 1e-2f);
    EXPECT_NEAR(e.z, 180.0f, 1e-3f);
    EXPECT_LT(std::min(e.x, 360.0f - e.x), 1e-3f);
}

TEST(Rotations, NLerpTakesTheShorterArcAndClamps) {
    const Quat a = EulerToQuat({0, 10, 0});
    const Quat b = -EulerToQuat({0, 30, 0});  // same rotation, opposite sign
    // Blending the raw components would cancel most of the rotation because b has the opposite
    // sign. Flipping one side first gives the midpoint of 10 and 30.
    EXPECT_NEAR(QuatToEuler(NLerp(a, b, 0.5f)).y, 20.0f, 1e-3f);
    // A weight of 7 is treated as 1 and ends exactly at b, without overshooting.
    EXPECT_NEAR(QuatToEuler(NLerp(a, b, 7.0f)).y, 30.0f, 1e-3f);
}

TEST(Transforms, ChildrenFollowTheirParentAndLookAtPointsForward) {
    Context ctx;
    GameObject& parent = ctx.world.CreateObject("P");
    GameObject& child = ctx.world.CreateObject("C");
    child.transform().SetParent(&parent.transform());
    child.transform().SetLocalPosition({0, 0, 2});
    parent.transform().SetPosition({1, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    // The parent's yaw of 90 turns the child's local (0, 0, 2) into (2, 0, 0), and adding the
    // parent's (1, 0, 0) gives (3, 0, 0).
    ExpectNear(child.transform().position(), {3, 0, 0}, 1e-5f, "child turns with its parent");
    const auto before = child.transform().version();
    // Nothing is called on the child itself, so a higher version shows that code caching by
    // version notices moves made further up.
    parent.transform().SetPosition({2, 0, 0});
    EXPECT_GT(child.transform().version(), before) << "a parent's move changes the child's version";

    GameObject& looker = ctx.world.CreateObject("L");
    looker.transform().SetPosition({0, 5, 0});
    looker.transform().LookAt({10, 5, 0});
    ExpectNear(looker.transform().forward(), kRight, 1e-5f, "LookAt points +Z at the target");
    EXPECT_NEAR(looker.transform().eulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
