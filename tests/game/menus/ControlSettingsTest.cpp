/*
 * Checks that control settings survive being saved and reloaded, and that the controls screen
 * turns the next press into a binding. ControlSettings writes to a SettingsStore under "Bind."
 * keys and Apply carries the stored values into the live Input, so the tests look at both ends.
 * The first test works on files in a folder of its own, the second drives ControlsMenu with a
 * scripted device and reads the fixture's settings. Bindings are compared with the input's
 * defaults, which stay available after Apply.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/BindingOverrides.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "game/menus/ControlSettings.h"
#include "game/menus/ControlsMenu.h"
#include "game/menus/MenuController.h"
#include "tests/game/menus/MenusFixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using engine::GamepadButton;
using engine::InputSource;
using engine::Key;

// A target with no entry comes back as an empty list, so here it looks the same as one that is
// bound to nothing.
std::vector<InputSource> Bound(const engine::Input& input, const std::string& target) {
    const auto* sources = engine::BoundSources(input.bindings(), target);
    return sources ? *sources : std::vector<InputSource>{};
}

// The target must be one the default bindings know, since the result is dereferenced at once.
std::vector<InputSource> Default(const engine::Input& input, const std::string& target) {
    return *engine::BoundSources(input.defaultBindings(), target);
}

class ControlSettingsTest : public MenusFixture {
public:
    ControlSettingsTest() {
        ctx.log.SetSink([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Warning) warnings.emplace_back(line);
        });
        // Process id and test name together give each test its own folder. It is cleared first, so
        // leftovers from an earlier run can't be read as settings.
        dir = fs::temp_directory_path() /
              ("chalkdust-controls-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    ~ControlSettingsTest() override { fs::remove_all(dir); }

    fs::path dir;
    std::vector<std::string> warnings;
};

TEST_F(ControlSettingsTest, BindingsRoundTripThroughTheFileAndBadEntriesKeepTheirDefaults) {
    {
        // The inner block ends this store's life before the second one opens, so whatever that one
        // reads has come from the file.
        engine::SettingsStore store(dir, ctx.log);
        ControlSettings settings(store);
        const engine::InputBindings& defaults = input.defaultBindings();
        // The four calls cover two sources on one target, one half of an axis, an empty list,
        // which is stored as "none", and a binding equal to the default.
        settings.SetBinding(
            "Fire1", {InputSource::OfKey(Key::G), InputSource::OfPad(GamepadButton::A)}, defaults);
        settings.SetBinding("Forward+", {InputSource::OfKey(Key::I)}, defaults);
        settings.SetBinding("Look Behind", {}, defaults);
        settings.SetBinding("Jump", Default(input, "Jump"), defaults);
        // These three go straight to the store, past SetBinding, as a hand-edited file might have
        // them: a key name that does not exist, a number in place of text, and a target the game
        // does not have.
        store.SetString("Bind.Run", "key:left shoe");
        store.SetInt("Bind.Pause", 3);
        store.SetString("Bind.Dance", "key:d");
        store.SetInt(ControlSettings::kRunToggle, 1);
        // Above the permitted range on purpose. Apply brings it down to kMostSensitivity without a
        // warning, so the count of three below still holds.
        store.SetFloat(ControlSettings::kStickSensitivity, 9.0f);
        ASSERT_TRUE(store.Save());
    }
    std::ifstream file(dir / engine::SettingsStore::kFileName);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"Bind.Fire1\" \"key:g pad:a\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"Bind.Look Behind\" \"none\""), std::string::npos);
    EXPECT_EQ(text.str().find("Bind.Jump"), std::string::npos) << "the game's own is not stored";

    engine::SettingsStore store(dir, ctx.log);
    ControlSettings(store).Apply(input, &ctx.log);
    EXPECT_EQ(Bound(input, "Fire1"),
              (std::vector<InputSource>{InputSource::OfKey(Key::G),
                                        InputSource::OfPad(GamepadButton::A)}));
    EXPECT_EQ(Bound(input, "Forward+"), std::vector<InputSource>{InputSource::OfKey(Key::I)});
    EXPECT_TRUE(Bound(input, "Look Behind").empty());
    EXPECT_EQ(Bound(input, "Forward-"), Default(input, "Forward-"));
    ASSERT_EQ(warnings.size(), 3u) << "one line for each entry the game cannot use";
    // The entry for Pause is quoted as empty because a stored number does not read as text.
    for (const char* entry : {"'Dance'", "'Pause' = ''", "'Run' = 'key:left shoe'"}) {
        const bool named = std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
            return w.find(entry) != std::string::npos &&
                   w.find("own binding stays") != std::string::npos;
        });
        EXPECT_TRUE(named) << entry;
    }
    EXPECT_EQ(Bound(input, "Run"), Default(input, "Run"));
    EXPECT_EQ(Bound(input, "Pause"), Default(input, "Pause"));
    EXPECT_EQ(input.tuning().rightStickScale, ControlSettings::kMostSensitivity);
    device.Press("left shift");
    Frame(2);
    EXPECT_TRUE(input.GetButton("Run")) << "run toggles: still on after the key went up";

    // The reset removes the stored bindings but keeps the other control settings, such as run
    // toggle. The live input changes with the Apply that follows.
    ControlSettings(store).ResetBindings();
    ControlSettings(store).Apply(input, nullptr);
    EXPECT_EQ(Bound(input, "Fire1"), Default(input, "Fire1"));
    EXPECT_TRUE(store.HasKey("Bind.Run") == false && store.HasKey(ControlSettings::kRunToggle));
}

TEST_F(ControlSettingsTest, TheScreenBindsTheNextPressAndEscapeCancelsWithoutLeaving) {
    engine::GameObject& back = ctx.world.CreateObject("Options");
    auto& controller = ctx.world.CreateObject("Screen").AddComponent<MenuController>();
    controller.back = &back;
    auto& menu = controller.gameObject().AddComponent<ControlsMenu>();
    menu.menu = &controller;
    for (std::size_t i = 0; i < ControlSettings::kRemappable.size(); ++i)
        menu.rows.emplace_back(engine::MakeLabel(ctx, canvas, "Row" + std::to_string(i), {}, ""));
    menu.status = &engine::MakeLabel(ctx, canvas, "Status", {}, "");
    Frame();
    // The second frame gives the press time to be released before the next step.
    const auto press = [this](const std::string& name) {
        device.Press(name);
        Frame(2);
    };
    // Positions of the two targets in kRemappable, which is also the order of the rows. If that
    // list is reordered, these have to follow.
    constexpr int kFire1 = 5;
    constexpr int kUseItem = 7;

    // Return chose the row in the same frame: it is not what gets bound.
    device.Press("return");
    menu.Choose(kFire1);
    Frame(2);
    EXPECT_EQ(menu.waiting, kFire1);
    EXPECT_EQ(menu.status->text, ControlsMenu::kWaiting);
    press("g");
    EXPECT_EQ(menu.waiting, -1);
    EXPECT_EQ(ctx.settings->GetString("Bind.Fire1"), "key:g pad:a")
        << "a key replaces the keys and the pointer's buttons, not the pad's";
    EXPECT_EQ(menu.rows[kFire1]->text, "Use / open: G, Pad A");

    menu.Choose(kFire1);
    // A press in the same frame as the choice does not count, so one frame has to pass before the
    // button is pressed.
    Frame();
    press("mouse 1");
    // The right button took the place of key G, because keys and pointer buttons are replaced
    // together, and Pad A stayed.
    EXPECT_EQ(ctx.settings->GetString("Bind.Fire1"), "mouse:right pad:a");

    menu.Choose(kUseItem);
    Frame();
    press("mouse 1");
    // A clash is reported but not refused. Use / open got the right button in the step above, and
    // further down Use Item is found to have kept it as well.
    EXPECT_EQ(menu.status->text,
              "Right Click also holds Use / open; Right Click also holds Look behind");

    menu.Choose(kFire1);
    Frame();
    ASSERT_TRUE(device.Tap({640.0f, 360.0f}));
    Frame(2);
    EXPECT_EQ(menu.waiting, -1) << "touches bind nothing; a tap cancels";
    EXPECT_EQ(ctx.settings->GetString("Bind.Fire1"), "mouse:right pad:a");

    menu.Choose(kUseItem);
    Frame();
    press("escape");
    EXPECT_EQ(menu.waiting, -1);
    EXPECT_TRUE(controller.gameObject().activeSelf()) << "Escape only ended the wait";
    EXPECT_EQ(ctx.settings->GetString("Bind.Use Item"), "mouse:right pad:x");
    press("escape");
    EXPECT_FALSE(controller.gameObject().activeSelf()) << "and then leaves as ever";

    menu.ResetToDefaults();
    EXPECT_FALSE(ctx.settings->HasKey("Bind.Fire1"));
    // The reset on the screen reaches the live input at once, with no separate Apply here.
    EXPECT_EQ(Bound(input, "Use Item"), Default(input, "Use Item"));
}

}  // namespace
}  // namespace game::test
