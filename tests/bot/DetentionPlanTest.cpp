/*
 * Checks the two halves of waiting out a detention: reading the remaining seconds from the seen
 * texts, and choosing where in the office to stand for that many seconds.
 */
#include <gtest/gtest.h>

#include "bot/DetentionPlan.h"

namespace bot {
namespace {

TEST(DetentionPlan, ReadsTheSecondsLeftFromTheOfficeText) {
    struct Case {
        const char* text;
        std::optional<int> left;
    };
    const Case cases[] = {
        {"You have detention! \n10 seconds remain!", 10},
        {"You have detention! \n1 seconds remain!", 1},
        {"", std::nullopt},
        {"3/7 SchoolWorks", std::nullopt},
    };
    for (const Case& c : cases) {
        Percept p;
        p.texts.push_back({"DetentionText", c.text});
        // A second text with digits is always present, so the empty case must give no value rather
        // than the 2 of "2/7".
        p.texts.push_back({"NotebookCount", "2/7 SchoolWorks"});
        EXPECT_EQ(DetentionPlan::SecondsLeft(p), c.left) << c.text;
    }
}

TEST(DetentionPlan, WaitsByTheEastWallAndGoesToTheDoorAsTheLockEnds) {
    EXPECT_TRUE(DetentionPlan::InOffice({10.0f, 4.0f, 160.0f}));   // where detention puts it
    EXPECT_FALSE(DetentionPlan::InOffice({5.0f, 4.0f, 145.0f}));   // the hall outside the door
    EXPECT_FALSE(DetentionPlan::InOffice({25.0f, 4.0f, 170.0f}));  // the faculty room
    EXPECT_EQ(DetentionPlan::Spot(15), DetentionPlan::kDeepSpot);
    // The switch includes kLeaveAt itself: one second more still means the deep spot.
    EXPECT_EQ(DetentionPlan::Spot(DetentionPlan::kLeaveAt + 1), DetentionPlan::kDeepSpot);
    EXPECT_EQ(DetentionPlan::Spot(DetentionPlan::kLeaveAt), DetentionPlan::kDoorSpot);
    // Both waiting spots have to count as inside, or the bot standing on one would not be taken as
    // in the office.
    EXPECT_TRUE(DetentionPlan::InOffice(DetentionPlan::kDeepSpot));
    EXPECT_TRUE(DetentionPlan::InOffice(DetentionPlan::kDoorSpot));
}

}  // namespace
}  // namespace bot
