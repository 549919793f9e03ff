#include <gtest/gtest.h>

#include "engine/app/DevConsole.h"
#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/NullServices.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

class Gauge : public Component {
public:
    std::string_view TypeName() const override { return "Gauge"; }
    void Inspect(Inspector& in) override {
        in.Field("stamina", stamina);
        in.Field("staminaRate", staminaRate);
    }
    float stamina = 100.0f;
    float staminaRate = 10.0f;
};

GameDefinition PlayerNamed(const std::string& name) {
    GameDefinition game;
    game.playerName = name;
    return game;
}

struct ConsoleFixture : ::testing::Test {
    Context ctx;
    NullServices ctxServices{ctx};
    Input input{ctx};
    UiSystem ui{ctx};
    PrefsStore prefs{{}, ctx.log};
    GameDefinition game = PlayerNamed("Player");
    DevConsole console{ctx, input, ui, prefs, game};

    void SetUp() override {
        ctx.scenes.Register("T", [](Context& c) {
            c.world.CreateObject("Player").AddComponent<Gauge>();
            c.world.CreateObject("Plant");
        });
        ctx.scenes.LoadNow("T");
    }
    bool Printed(const std::string& line) const {
        const auto& lines = console.scrollback();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(ConsoleFixture, RunsCommandsAndPrintsTheirAnswers) {
    console.Submit("echo ready");
    console.Submit("set Player/Gauge.stamina 42");
    console.Submit("get Player/Gauge.stamina");
    EXPECT_TRUE(Printed("ready"));
    EXPECT_TRUE(Printed("Player/Gauge.stamina = 42"));
    console.Submit("wait 1");
    EXPECT_EQ(ctx.time.frameCount(), 0) << "the console never runs frames itself";
    console.Submit("bogus");
    console.Submit("echo still here");
    EXPECT_TRUE(Printed("still here")) << "an error does not end the console";
}

TEST_F(ConsoleFixture, CompletesObjectComponentAndFieldNames) {
    struct Case {
        const char* typed;
        const char* completed;
    };
    const Case cases[] = {
        {"get Pla", "get Pla"},  // two objects fit: only the common part
        {"get Playe", "get Player"},
        {"get Player/G", "get Player/Gauge"},
        {"get Player/Gauge.st", "get Player/Gauge.stamina"},
        {"get \"Player/Gauge.staminaR", "get \"Player/Gauge.staminaRate"},
        {"get Nobody/X.y", "get Nobody/X.y"},
    };
    for (const Case& c : cases) {
        console.SetLine(c.typed);
        console.Complete();
        EXPECT_EQ(console.line(), c.completed) << c.typed;
    }
}

}  // namespace
}  // namespace engine
