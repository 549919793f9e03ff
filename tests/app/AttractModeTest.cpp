// The title's attract mode shows a computer player's game after a minute of nobody at the
// controls, on prefs of its own, and gives the title and the player's prefs back at once.
#include "engine/app/AttractMode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Autopilot.h"
#include "engine/core/Context.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/NullServices.h"

namespace engine {
namespace {

class StandInBot : public Autopilot {
public:
    explicit StandInBot(bool& over) : over_(over) {}
    void BeforeFrame() override {}
    bool finished() const override { return over_; }
    std::string Result() const override { return "time out"; }

private:
    bool& over_;
};

struct AttractRig {
    Context ctx;
    NullServices ctxServices{ctx};
    PrefsStore players{{}, ctx.log};
    bool over = false;
    int gamesPrepared = 0;
    AttractMode attract{ctx, players, "MainMenu",
                        [this] { return std::make_unique<StandInBot>(over); },
                        [this](Context& c) {
                            ++gamesPrepared;
                            c.prefs->SetString("CurrentMode", "story");
                        }};

    AttractRig() {
        ctx.prefs = &players;
        ctx.systems.push_back(&players);
        for (const char* name : {"MainMenu", "School"}) ctx.scenes.Register(name, [](Context&) {});
        ctx.scenes.LoadNow("MainMenu");
    }
    /// Real time passes on the title in frames of a second.
    void Idle(double seconds, bool personActed = false) {
        for (double t = 0.0; t < seconds; t += 1.0) attract.Step(1.0, personActed);
    }
    bool PlayersPrefsServe() const {
        return ctx.prefs == &players &&
               std::count(ctx.systems.begin(), ctx.systems.end(), &players) == 1;
    }
};

TEST(AttractMode, AMinuteIdleOnTheTitleShowsAGameOnPrefsOfItsOwn) {
    AttractRig rig;
    rig.Idle(59.0);
    EXPECT_FALSE(rig.attract.showing());
    rig.Idle(1.0);
    ASSERT_TRUE(rig.attract.showing());
    EXPECT_EQ(rig.gamesPrepared, 1);
    EXPECT_FALSE(rig.ctx.prefs == &rig.players);
    EXPECT_EQ(std::count(rig.ctx.systems.begin(), rig.ctx.systems.end(), &rig.players), 0);
    rig.ctx.prefs->SetInt("HighBooks", 99);

    // A person's key: the title again, and the game's scores went nowhere.
    rig.attract.Step(0.016, true);
    EXPECT_FALSE(rig.attract.showing());
    EXPECT_TRUE(rig.PlayersPrefsServe());
    EXPECT_FALSE(rig.players.HasKey("HighBooks"));
    EXPECT_FALSE(rig.players.HasKey("CurrentMode"));
    rig.ctx.scenes.ProcessPendingLoad();
    EXPECT_EQ(rig.ctx.scenes.activeSceneName(), "MainMenu");
}

TEST(AttractMode, OnlyAnUnbrokenMinuteOnTheTitleCounts) {
    AttractRig rig;
    rig.Idle(50.0);
    rig.Idle(1.0, true);
    rig.Idle(50.0);
    EXPECT_FALSE(rig.attract.showing()) << "the person's press started the minute again";

    rig.ctx.scenes.LoadNow("School");
    rig.Idle(120.0);
    EXPECT_FALSE(rig.attract.showing()) << "a game being played is nobody's idle title";
}

TEST(AttractMode, TheShownGameEndingBringsTheTitleBack) {
    AttractRig rig;
    rig.Idle(60.0);
    ASSERT_TRUE(rig.attract.showing());
    rig.ctx.scenes.LoadNow("School");
    rig.Idle(5.0);
    EXPECT_TRUE(rig.attract.showing());
    rig.over = true;
    rig.Idle(1.0);
    EXPECT_FALSE(rig.attract.showing());
    EXPECT_TRUE(rig.PlayersPrefsServe());
    rig.ctx.scenes.ProcessPendingLoad();
    EXPECT_EQ(rig.ctx.scenes.activeSceneName(), "MainMenu");
    rig.Idle(60.0);
    EXPECT_TRUE(rig.attract.showing()) << "and a minute later the next one";
    EXPECT_EQ(rig.gamesPrepared, 2);
}

TEST(AttractMode, QuittingDuringAShownGameGivesThePlayersPrefsBack) {
    Context ctx;
    NullServices ctxServices{ctx};
    PrefsStore players{{}, ctx.log};
    ctx.prefs = &players;
    ctx.scenes.Register("MainMenu", [](Context&) {});
    ctx.scenes.LoadNow("MainMenu");
    bool over = false;
    {
        AttractMode attract{
            ctx, players, "MainMenu", [&over] { return std::make_unique<StandInBot>(over); }, {}};
        attract.Step(AttractMode::kIdleSeconds, false);
        ASSERT_TRUE(attract.showing());
    }
    EXPECT_TRUE(ctx.prefs == &players);
}

}  // namespace
}  // namespace engine
