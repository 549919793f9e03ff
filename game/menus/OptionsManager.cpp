/*
 * Start copies the stored preferences into the three controls and Update copies the controls back
 * each frame; a control that is not set is skipped.
 */
#include "game/menus/OptionsManager.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Wiring.h"

namespace game {

void OptionsManager::Inspect(engine::Inspector& in) {
    in.Field("slider", slider);
    in.Field("rumble", rumble);
    in.Field("analog", analog);
}

void OptionsManager::Start() {
    engine::PrefsStore& prefs = *context().prefs;
    if (!prefs.HasKey("OptionsSet")) {
        prefs.SetInt("OptionsSet", 1);
        return;
    }
    // Loading has to happen before the first Update, which would otherwise overwrite the stored
    // values with the controls' initial ones.
    if (Wired(*this, slider, "slider")) slider->SetValue(prefs.GetFloat("MouseSensitivity"));
    // Only a stored 1 reads as on, matching the 1 or 0 that Update writes.
    if (Wired(*this, rumble, "rumble")) rumble->SetIsOn(prefs.GetInt("Rumble") == 1);
    if (Wired(*this, analog, "analog")) analog->SetIsOn(prefs.GetInt("AnalogMove") == 1);
}

void OptionsManager::Update() {
    engine::PrefsStore& prefs = *context().prefs;
    if (slider) prefs.SetFloat("MouseSensitivity", slider->value());
    if (rumble) prefs.SetInt("Rumble", rumble->isOn() ? 1 : 0);
    if (analog) prefs.SetInt("AnalogMove", analog->isOn() ? 1 : 0);
}

}  // namespace game
