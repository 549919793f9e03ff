/*
 * Keeps a slider, its readout and one stored number in step, with shown_ as the value they last
 * agreed on. Start loads the number, or disables the component when the key has none. After that
 * Update compares first the slider and then the store with shown_, and takes over whichever
 * differs. StoredValueOf and SliderValueOf convert between slider positions and stored units, by
 * scale or through the list of stops.
 */
#include "game/menus/SettingSlider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Wiring.h"
#include "game/menus/GameSettings.h"

namespace game {

void SettingSlider::Inspect(engine::Inspector& in) {
    in.Field("slider", slider);
    in.Field("readout", readout);
    in.Field("key", key);
    in.Field("scale", scale);
    in.Field("unit", unit);
    in.Field("stops", stops);
    in.Field("zeroWord", zeroWord);
}

// With stops 30, 60 and 120, a position of 1.2 rounds to index 1 and gives 60; positions past
// either end clamp to it. Without stops, a scale of 100 turns position 80 into 0.8, and a scale of
// 0 leaves the position as it is instead of dividing by it.
float SettingSlider::StoredValueOf(float sliderValue) const {
    if (stops.empty()) return scale != 0.0f ? sliderValue / scale : sliderValue;
    const long last = static_cast<long>(stops.size()) - 1;
    const long i = std::clamp(std::lround(sliderValue), 0L, last);
    return stops[static_cast<std::size_t>(i)];
}

float SettingSlider::SliderValueOf(float stored) const {
    if (stops.empty()) return stored * scale;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // Strictly less, so a tie keeps the earlier stop: 45 between 30 and 60 gives index 0.
        if (std::abs(stops[i] - stored) < std::abs(stops[nearest] - stored)) nearest = i;
    }
    return static_cast<float>(nearest);
}

void SettingSlider::Start() {
    const auto stored = GameSettings(*context().settings).Number(key);
    if (!stored) {
        context().log.Error("SettingSlider on " + gameObject().name + ": no number setting \"" +
                            key + "\"");
        SetEnabled(false);
        return;
    }
    // The range has to fit the stops before Show places the slider at one of their indexes.
    if (!stops.empty() && slider) {
        slider->minValue = 0.0f;
        slider->maxValue = static_cast<float>(stops.size() - 1);
        slider->wholeNumbers = true;
    }
    if (Wired(*this, slider, "slider")) Show(*stored);
}

void SettingSlider::Show(float stored) {
    shown_ = stored;
    slider->SetValueWithoutNotify(SliderValueOf(stored));
    if (!readout) return;
    if (stored == 0.0f && !zeroWord.empty()) {
        readout->text = zeroWord;
        return;
    }
    readout->text = engine::NumberText(std::round(stored * scale)) + unit;
}

void SettingSlider::Update() {
    if (!slider) return;
    engine::SettingsStore& store = *context().settings;
    const float chosen = StoredValueOf(slider->value());
    // The tolerance absorbs the rounding of multiplying and dividing by scale, which would
    // otherwise pass for a move by the player.
    if (std::abs(chosen - shown_) > 1e-4f) {
        GameSettings::StoreNumber(store, key, chosen);
        // Reads the number back, so the slider and readout show what the store now holds for the
        // key.
        Show(GameSettings(store).Number(key).value_or(chosen));
        return;
    }
    const float stored = GameSettings(store).Number(key).value_or(shown_);
    if (std::abs(stored - shown_) > 1e-4f) Show(stored);
}

}  // namespace game
