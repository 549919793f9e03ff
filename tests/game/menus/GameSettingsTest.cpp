/*
 * Checks how settings are stored, read back and edited through sliders and switches. The first
 * tests use GameSettings on a SettingsStore directly: values are stored in the type that belongs
 * to the key, and brought into range or replaced by the default when read. The SettingControls
 * tests put a SettingSlider or SettingSwitch on the fixture's canvas and run frames, during which
 * the control and the store are brought into line in both directions.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <variant>

#include "engine/prefs/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiKit.h"
#include "game/menus/GameSettings.h"
#include "game/menus/SettingSlider.h"
#include "game/menus/SettingSwitch.h"
#include "tests/game/menus/MenusFixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Writes through one store, saves, and reads with a second one opened on the same folder after the
// first is gone.
TEST(GameSettingsFile, EveryComfortAndDisplaySettingRoundTripsInItsOwnType) {
    const fs::path dir =
        fs::temp_directory_path() / ("chalkdust-game-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::Log log;
    {
        engine::SettingsStore store(dir, log);
        // Window mode is switched on and captions off, so both states of a switch make the trip.
        for (const char* key : {GameSettings::kWindowMode, GameSettings::kCaptions})
            EXPECT_TRUE(GameSettings::StoreSwitch(store, key, key == GameSettings::kWindowMode));
        EXPECT_TRUE(GameSettings::StoreSwitch(store, GameSettings::kVSync, false));
        EXPECT_TRUE(GameSettings::StoreNumber(store, GameSettings::kVoiceVolume, 0.35f));
        // The cap is kept as a whole number, so 143.6 is rounded to 144 before it is written.
        EXPECT_TRUE(GameSettings::StoreNumber(store, GameSettings::kFrameRateCap, 143.6f));
        EXPECT_TRUE(GameSettings::StoreNumber(store, GameSettings::kInterfaceScale, 1.25f));
        EXPECT_TRUE(GameSettings::StoreNumber(store, GameSettings::kFieldOfView, 90.0f));
        ASSERT_TRUE(store.Save());
    }
    const engine::SettingsStore store(dir, log);
    // The file keeps the words and whole numbers a person editing it expects.
    EXPECT_EQ(store.GetString(GameSettings::kWindowMode), "borderless");
    EXPECT_EQ(store.GetInt(GameSettings::kFrameRateCap), 144);
    const GameSettings settings(store);
    EXPECT_EQ(settings.Switch(GameSettings::kWindowMode), true);
    EXPECT_EQ(settings.Switch(GameSettings::kCaptions), false);
    EXPECT_EQ(settings.Switch(GameSettings::kVSync), false);
    EXPECT_FLOAT_EQ(settings.voiceVolume(), 0.35f);
    EXPECT_EQ(settings.Number(GameSettings::kFrameRateCap), 144.0f);
    EXPECT_EQ(settings.Number(GameSettings::kInterfaceScale), 1.25f);
    EXPECT_EQ(settings.fieldOfView(), 90.0f);
    fs::remove_all(dir);
}

TEST(GameSettingsFile, StoredValuesAreBroughtIntoRangeAndOddOnesReadAsTheDefault) {
    using Stored = std::variant<std::monostate, int, float, std::string>;
    struct Case {
        const char* key;
        // An empty value means the key is not written at all. The type counts as much as the
        // number, since a cap stored as the float 60 reads as the default 0.
        Stored stored;
        float read;  // a switch reads 1 or 0
    };
    // For the frame cap, 10 rises to 30 and 1000 falls to 500, but -5 becomes 0, which means no
    // cap, and not the lowest cap of 30. A switch stored as a whole number counts as on for any
    // value but 0, as the 7 shows.
    const Case cases[] = {
        // Never written: the game as it always was.
        {GameSettings::kVoiceVolume, {}, 1.0f},
        {GameSettings::kFrameRateCap, {}, 0.0f},
        {GameSettings::kInterfaceScale, {}, 1.0f},
        {GameSettings::kVSync, {}, 1.0f},
        {GameSettings::kWindowMode, {}, 0.0f},
        // Out of range.
        {GameSettings::kVoiceVolume, 1.7f, 1.0f},
        {GameSettings::kVoiceVolume, -0.2f, 0.0f},
        {GameSettings::kInterfaceScale, 3.0f, 1.5f},
        {GameSettings::kInterfaceScale, 0.1f, 0.75f},
        {GameSettings::kFrameRateCap, 10, 30.0f},
        {GameSettings::kFrameRateCap, 1000, 500.0f},
        {GameSettings::kFrameRateCap, -5, 0.0f},
        {GameSettings::kFrameRateCap, 75, 75.0f},
        {GameSettings::kFieldOfView, 10.0f, 50.0f},
        // Of the wrong type or an unknown word.
        {GameSettings::kVoiceVolume, std::string("loud"), 1.0f},
        {GameSettings::kFrameRateCap, 60.0f, 0.0f},
        {GameSettings::kWindowMode, std::string("fullscreen"), 0.0f},
        {GameSettings::kWindowMode, 1, 0.0f},
        {GameSettings::kVSync, 0, 0.0f},
        {GameSettings::kVSync, 7, 1.0f},
    };
    engine::Log log;
    for (const Case& c : cases) {
        // Each case gets a new store, so a value written for one can't be read by the next.
        engine::SettingsStore store("", log);
        // get_if gives null for every type but the one held, so at most one of these three lines
        // writes.
        if (const int* i = std::get_if<int>(&c.stored)) store.SetInt(c.key, *i);
        if (const float* f = std::get_if<float>(&c.stored)) store.SetFloat(c.key, *f);
        if (const auto* s = std::get_if<std::string>(&c.stored)) store.SetString(c.key, *s);
        const GameSettings settings(store);
        const auto number = settings.Number(c.key);
        const auto flag = settings.Switch(c.key);
        // A key belongs to a number or to a switch, so exactly one of the two must answer. This
        // has to stop the test before the next line reads whichever is there.
        ASSERT_TRUE(number.has_value() != flag.has_value()) << c.key;
        EXPECT_EQ(number ? *number : (*flag ? 1.0f : 0.0f), c.read)
            << c.key << " stored as case " << (&c - cases);
    }
}

TEST(GameSettingsFile, KeysOfNoSuchSettingAreRefusedAndNothingIsStored) {
    engine::Log log;
    engine::SettingsStore store("", log);
    EXPECT_FALSE(GameSettings::StoreNumber(store, GameSettings::kCaptions, 1.0f));
    EXPECT_FALSE(GameSettings::StoreSwitch(store, GameSettings::kMasterVolume, true));
    EXPECT_FALSE(GameSettings::StoreSwitch(store, "MouseSensitivity", true));
    // The refusals above must come before any write, so the keys have to be absent and not merely
    // hold some default.
    EXPECT_FALSE(store.HasKey(GameSettings::kCaptions));
    EXPECT_FALSE(store.HasKey(GameSettings::kMasterVolume));
    EXPECT_FALSE(GameSettings(store).Number("Nothing").has_value());
}

class SettingControls : public MenusFixture {
public:
    // Returns a slider with its readout but without stops, scale or unit. A test sets those before
    // the first frame, when the control takes its position from the store.
    SettingSlider& MakeSlider(const char* key) {
        engine::GameObject& o = engine::MakeElement(ctx, canvas, key, {});
        auto& slider = o.AddComponent<engine::Slider>();
        slider.wholeNumbers = true;
        auto& setting = o.AddComponent<SettingSlider>();
        setting.slider = &slider;
        setting.readout = &engine::MakeElement(ctx, o, "Readout", {}).AddComponent<engine::Text>();
        setting.key = key;
        return setting;
    }
    SettingSwitch& MakeSwitch(const char* key) {
        engine::GameObject& o = engine::MakeElement(ctx, canvas, key, {});
        auto& setting = o.AddComponent<SettingSwitch>();
        setting.toggle = &o.AddComponent<engine::Toggle>();
        setting.key = key;
        return setting;
    }
    // Safe to bind here because the base fixture, with its context and settings, is built before
    // this member.
    engine::SettingsStore& store = *ctx.settings;
};

TEST_F(SettingControls, AFrameCapSliderStepsThroughItsStopsAndStoresAtOnce) {
    store.SetInt(GameSettings::kFrameRateCap, 100);  // edited by hand: no stop of its own
    SettingSlider& cap = MakeSlider(GameSettings::kFrameRateCap);
    cap.stops = {0.0f, 30.0f, 60.0f, 120.0f, 144.0f};
    cap.unit = " fps";
    cap.zeroWord = "Off";
    Frame();
    // With stops the slider's value is an index into them and not a frame rate. 100 is 40 away
    // from 60 but 20 away from 120, so the slider goes to index 3, and the stored 100 is left as
    // it is.
    EXPECT_EQ(cap.slider->value(), 3.0f) << "the nearest stop, 120";
    EXPECT_EQ(cap.readout->text, "100 fps") << "the stored value is shown until changed";
    // Index 4 is the last stop, 144. One frame later it is in the store, with no step to confirm
    // it.
    cap.slider->SetValue(4.0f);
    Frame();
    EXPECT_EQ(store.GetInt(GameSettings::kFrameRateCap), 144);
    EXPECT_EQ(cap.readout->text, "144 fps");
    // Index 0 is the stop 0, which is shown as the zero word in place of "0 fps".
    cap.slider->SetValue(0.0f);
    Frame();
    EXPECT_EQ(store.GetInt(GameSettings::kFrameRateCap), 0);
    EXPECT_EQ(cap.readout->text, "Off");
}

TEST_F(SettingControls, APercentSliderShowsAndStoresFractions) {
    store.SetFloat(GameSettings::kVoiceVolume, 0.5f);
    SettingSlider& voice = MakeSlider(GameSettings::kVoiceVolume);
    voice.slider->maxValue = 100.0f;
    // The scale stands between what is stored and what is shown: 0.5 becomes 50 on the slider, and
    // 20 goes back into the store as 0.2.
    voice.scale = 100.0f;
    voice.unit = "%";
    Frame();
    EXPECT_EQ(voice.slider->value(), 50.0f);
    EXPECT_EQ(voice.readout->text, "50%");
    voice.slider->SetValue(20.0f);
    Frame();
    EXPECT_FLOAT_EQ(store.GetFloat(GameSettings::kVoiceVolume), 0.2f);
    EXPECT_EQ(voice.readout->text, "20%");
}

// The full-screen key changes the window mode while the display options are open: the
// switch follows it instead of storing its own old state back over it.
TEST_F(SettingControls, ASwitchFollowsAChangeMadeElsewhereAndStoresTheFlip) {
    SettingSwitch& mode = MakeSwitch(GameSettings::kWindowMode);
    Frame();
    EXPECT_FALSE(mode.toggle->isOn());
    engine::DisplaySettings::StoreBorderless(store, true);
    // Two frames, so that a switch writing its old state back after the change would be caught by
    // the checks that follow.
    Frame(2);
    EXPECT_TRUE(mode.toggle->isOn());
    EXPECT_TRUE(engine::DisplaySettings(store).borderless());
    // Now the change comes from the switch itself, and it is stored as the word "windowed" and not
    // as 0.
    mode.toggle->SetIsOn(false);
    Frame();
    EXPECT_EQ(store.GetString(GameSettings::kWindowMode), "windowed");
}

TEST_F(SettingControls, AKeyOfNoSuchSettingIsReportedAndLeavesTheFileAlone) {
    std::vector<std::string> errors;
    ctx.log.SetSink([&](engine::Log::Level level, std::string_view m) {
        if (level == engine::Log::Level::Error) errors.emplace_back(m);
    });
    // The music volume is a number, so a switch on that key has nothing it could read or store.
    SettingSwitch& wrong = MakeSwitch(GameSettings::kMusicVolume);
    // Over two frames there must be a single error, since the control disables itself after
    // reporting and does not repeat it.
    Frame(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("MusicVolume"), std::string::npos) << errors[0];
    EXPECT_FALSE(wrong.enabled());
    EXPECT_FALSE(store.HasKey(GameSettings::kMusicVolume));
}

}  // namespace
}  // namespace game::test
