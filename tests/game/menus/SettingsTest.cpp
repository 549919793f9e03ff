/*
 * Checks how option controls and stored preferences are brought into line when a settings
 * component starts, or is told to restore or save. Tests put values in the store or leave it
 * empty, build sliders and toggles with known states, run the component and compare both sides.
 * The controls are preset without notification, so building one raises no change event. A derived
 * fixture adds two toggle groups, for size and height, served by one component.
 */
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiKit.h"
#include "game/menus/MouseSliderScript.h"
#include "game/menus/OptionsManager.h"
#include "game/menus/UiSettings.h"
#include "tests/game/menus/MenusFixture.h"

namespace game::test {
namespace {

class Settings : public MenusFixture {
public:
    // The range is set before the value, so that a value such as 250 already lies within the
    // limits when it is applied.
    engine::Slider& MakeSlider(float value) {
        auto& slider =
            engine::MakeElement(ctx, canvas, "Slider", {}).AddComponent<engine::Slider>();
        slider.minValue = 0.0f;
        slider.maxValue = 800.0f;
        slider.SetValueWithoutNotify(value);
        return slider;
    }
    // A null group leaves the toggle on its own; otherwise it joins the group with its state
    // already set.
    engine::Toggle& MakeToggle(bool on, engine::ToggleGroup* group = nullptr) {
        auto& toggle =
            engine::MakeElement(ctx, canvas, "Toggle", {}).AddComponent<engine::Toggle>();
        toggle.SetIsOnWithoutNotify(on);
        if (group != nullptr) toggle.SetGroup(group);
        return toggle;
    }
    // Nothing starts until a frame runs, so the three references are in place before the component
    // reads them.
    OptionsManager& MakeOptions(float sensitivity, bool rumble) {
        auto& options = ctx.world.CreateObject("Options").AddComponent<OptionsManager>();
        options.slider = &MakeSlider(sensitivity);
        options.rumble = &MakeToggle(rumble);
        options.analog = &MakeToggle(false);
        return options;
    }
    // The base fixture, with the context in it, is complete before this reference is bound.
    engine::PrefsStore& prefs = *ctx.prefs;
};

// Nothing turns the player on a fresh install until an options screen has stored a value;
// the first run of the options keeps its controls' values and stores them.
TEST_F(Settings, AFreshInstallStoresTheOptionsDefaultsOnlyOnceTheyRun) {
    EXPECT_EQ(prefs.GetFloat("MouseSensitivity"), 0.0f);
    MakeOptions(250.0f, true);
    Frame(2);  // it starts after the first frame's updates
    EXPECT_TRUE(prefs.HasKey("OptionsSet"));
    // The values come from the controls, 250 and on, not from the zero read before; a switch is
    // stored as 0 or 1.
    EXPECT_EQ(prefs.GetFloat("MouseSensitivity"), 250.0f);
    EXPECT_EQ(prefs.GetInt("Rumble"), 1);
    EXPECT_EQ(prefs.GetInt("AnalogMove"), 0);
}

TEST_F(Settings, OnlyARumbleOfExactlyOneShowsTheSwitchOn) {
    for (const int stored : {0, 1, 2}) {
        prefs.SetInt("OptionsSet", 1);
        prefs.SetInt("Rumble", stored);
        prefs.SetFloat("MouseSensitivity", 300.0f);
        // The controls start at 200 and on, so a switch that is off and a slider at 300 can only
        // come from the store. The stored 2 is the telling case: it is not zero, yet the switch
        // shows off.
        OptionsManager& options = MakeOptions(200.0f, true);
        Frame();
        EXPECT_EQ(options.rumble->isOn(), stored == 1) << "stored " << stored;
        EXPECT_EQ(options.slider->value(), 300.0f);
        ctx.world.Destroy(options.gameObject());
        Frame();
    }
}

TEST_F(Settings, TheStandAloneSliderRaisesASensitivityBelowAHundred) {
    const struct {
        float stored;
        float kept;
    } cases[] = {{0.0f, 200.0f}, {99.5f, 200.0f}, {100.0f, 100.0f}, {450.0f, 450.0f}};
    // The limit itself is kept: 99.5 becomes 200 but 100 stays 100. A raised value must reach both
    // the store and the slider, which starts at 0.
    for (const auto& c : cases) {
        prefs.SetFloat("MouseSensitivity", c.stored);
        auto& script = MakeSlider(0.0f).gameObject().AddComponent<MouseSliderScript>();
        script.slider = script.gameObject().GetComponent<engine::Slider>();
        Frame();
        EXPECT_EQ(prefs.GetFloat("MouseSensitivity"), c.kept) << "stored " << c.stored;
        EXPECT_EQ(script.slider->value(), c.kept);
        ctx.world.Destroy(script.gameObject());
        Frame();
    }
}

class TouchInterfaceSettings : public Settings {
public:
    TouchInterfaceSettings() {
        auto& sizeGroup =
            engine::MakeElement(ctx, canvas, "Sizes", {}).AddComponent<engine::ToggleGroup>();
        auto& heightGroup =
            engine::MakeElement(ctx, canvas, "Heights", {}).AddComponent<engine::ToggleGroup>();
        settings = &canvas.AddComponent<UiSettings>();
        // The loops run over the addresses of the fields because they fill them in. Comparing
        // addresses switches on just the first toggle of each group, and the frame comes after all
        // eight are set.
        for (auto* s : {&settings->sAuto, &settings->sXLarge, &settings->sLarge, &settings->sMed,
                        &settings->sSmall})
            *s = &MakeToggle(s == &settings->sAuto, &sizeGroup);
        for (auto* h : {&settings->hLow, &settings->hMed, &settings->hHigh})
            *h = &MakeToggle(h == &settings->hLow, &heightGroup);
        Frame();
    }
    UiSettings* settings = nullptr;
};

TEST_F(TouchInterfaceSettings, AStoredSizeOutOfRangeRestoresNoSizeButStillTheHeight) {
    prefs.SetInt("UiSize", 7);
    prefs.SetInt("UiHeight", 2);
    settings->RestoreState();
    // The stored 7 is kept as it is although no size toggle matches it, so the automatic size
    // stays on. Height 2 is still applied, and its group switches the low one off.
    EXPECT_EQ(settings->size, 7);
    EXPECT_TRUE(settings->sAuto->isOn());
    EXPECT_FALSE(settings->sSmall->isOn());
    EXPECT_TRUE(settings->hHigh->isOn());
    EXPECT_FALSE(settings->hLow->isOn());

    settings->sMed->SetIsOn(true);
    // Saving reads the toggles again, so the stored 7 gives way to 3, the medium size counted from
    // 0 for automatic.
    settings->UpdateState();
    EXPECT_EQ(prefs.GetInt("UiSize"), 3);
    EXPECT_EQ(prefs.GetInt("UiHeight"), 2);
}

}  // namespace
}  // namespace game::test
