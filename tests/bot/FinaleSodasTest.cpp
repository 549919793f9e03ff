/*
 * Builds a small world with one soda outside the group and two inside it, then checks that
 * FinaleSodas tells them apart by position. After a single Learn, the test only toggles objects
 * and expects the answers to follow their current active state.
 */
#include <gtest/gtest.h>

#include "bot/FinaleSodas.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/services/NullServices.h"

namespace bot {
namespace {

using engine::Vec3;

// The finale's sodas share the halls' soda's name: the bot knows them by place, lying only once
// their group is shown and until each is picked up.
TEST(FinaleSodas, KnowsTheFinalesSodasByPlaceAndWhileTheyLie) {
    engine::Context ctx;
    engine::NullServices services{ctx};
    // Builds an anchor with the soda one unit above it; a null group leaves the anchor without a
    // parent.
    auto pickup = [&](Vec3 at, engine::GameObject* group) -> engine::GameObject& {
        engine::GameObject& anchor = ctx.world.CreateObject("PickupAnchor_ZERUR");
        if (group != nullptr) anchor.transform().SetParent(&group->transform(), false);
        anchor.transform().SetPosition(at);
        engine::GameObject& soda = ctx.world.CreateObject("Pickup_ZERUR");
        soda.transform().SetParent(&anchor.transform(), false);
        soda.transform().SetPosition(at + Vec3{0.0f, 1.0f, 0.0f});
        return soda;
    };
    const Vec3 hall{25.0f, 4.0f, 115.0f};
    const Vec3 east{85.0f, 4.0f, 100.0f};
    const Vec3 north{25.0f, 4.0f, 145.0f};
    pickup(hall, nullptr);
    engine::GameObject& group = ctx.world.CreateObject("SodasForChasing");
    pickup(east, &group);
    engine::GameObject& second = pickup(north, &group);
    // Hidden before Learn runs, so learning has to find inactive objects too.
    group.SetActive(false);

    FinaleSodas sodas;
    sodas.Learn(ctx.world);
    EXPECT_TRUE(sodas.At(east));
    // Half a unit off still matches, so places are compared with some tolerance.
    EXPECT_TRUE(sodas.At(north + Vec3{0.5f, 0.0f, 0.0f}));
    EXPECT_FALSE(sodas.At(hall)) << "the halls' own soda";
    EXPECT_TRUE(sodas.Lying().empty()) << "hidden until the finale";

    group.SetActive(true);
    ASSERT_EQ(sodas.Lying().size(), 2u);
    // Only the soda goes inactive, as when picked up; its anchor and group stay active.
    second.SetActive(false);
    ASSERT_EQ(sodas.Lying().size(), 1u);
    EXPECT_NEAR(sodas.Lying().front().x, east.x, 1e-3f);
    EXPECT_TRUE(sodas.Gone(north));
    EXPECT_FALSE(sodas.Gone(east));
}

}  // namespace
}  // namespace bot
