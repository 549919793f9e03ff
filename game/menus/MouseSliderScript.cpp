/*
 * Start settles the stored sensitivity before the slider is loaded from it; from then on Update
 * copies the slider back into the preferences.
 */
#include "game/menus/MouseSliderScript.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "game/Wiring.h"

namespace game {

namespace {
constexpr float kLowest = 100.0f;
constexpr float kRaisedTo = 200.0f;
}  // namespace

void MouseSliderScript::Inspect(engine::Inspector& in) {
    in.Field("slider", slider);
}

void MouseSliderScript::Start() {
    engine::PrefsStore& prefs = *context().prefs;
    // Has to come before the slider is set, or the slider would load the low value. A stored 99
    // becomes 200, while exactly 100 stays.
    if (prefs.GetFloat("MouseSensitivity") < kLowest) prefs.SetFloat("MouseSensitivity", kRaisedTo);
    if (Wired(*this, slider, "slider")) slider->SetValue(prefs.GetFloat("MouseSensitivity"));
}

void MouseSliderScript::Update() {
    if (slider) context().prefs->SetFloat("MouseSensitivity", slider->value());
}

}  // namespace game
