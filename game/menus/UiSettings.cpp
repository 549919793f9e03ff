/*
 * Carries the size and height choices between two groups of toggles and the preferences. Sizes and
 * Heights list the groups in the order of the stored numbers, so a toggle's place in its array is
 * the value saved for it. UpdateState saves the places of the toggles that are on, and
 * RestoreState reads the numbers back and switches the matching toggles on.
 */
#include "game/menus/UiSettings.h"

#include <span>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

// The lowest index wins when several toggles are on; with none on, the stored choice stays as it
// was.
void StoreFirstOn(engine::PrefsStore& prefs, const std::string& key,
                  std::span<engine::Toggle* const> group) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i] != nullptr && group[i]->isOn()) {
            prefs.SetInt(key, static_cast<int>(i));
            return;
        }
    }
}

void SwitchOn(std::span<engine::Toggle* const> group, int choice) {
    // A stored number outside the group leaves its toggles as they are.
    if (choice < 0 || choice >= static_cast<int>(group.size())) return;
    if (engine::Toggle* t = group[static_cast<std::size_t>(choice)]) t->SetIsOn(true);
}

}  // namespace

void UiSettings::Inspect(engine::Inspector& in) {
    in.Field("sAuto", sAuto);
    in.Field("sXLarge", sXLarge);
    in.Field("sLarge", sLarge);
    in.Field("sMed", sMed);
    in.Field("sSmall", sSmall);
    in.Field("hLow", hLow);
    in.Field("hMed", hMed);
    in.Field("hHigh", hHigh);
    in.Field("size", size);
    in.Field("height", height);
    in.Operation("UpdateState", this, &UiSettings::UpdateState);
    in.Operation("RestoreState", this, &UiSettings::RestoreState);
}

std::array<engine::Toggle*, 5> UiSettings::Sizes() const {
    // The order fixes what saved numbers mean: sMed at index 3 is "UiSize" 3. An unset toggle
    // stays in as null so the others keep their places.
    return {sAuto.get(), sXLarge.get(), sLarge.get(), sMed.get(), sSmall.get()};
}

std::array<engine::Toggle*, 3> UiSettings::Heights() const {
    return {hLow.get(), hMed.get(), hHigh.get()};
}

void UiSettings::UpdateState() {
    engine::PrefsStore& prefs = *context().prefs;
    StoreFirstOn(prefs, "UiSize", Sizes());
    StoreFirstOn(prefs, "UiHeight", Heights());
}

void UiSettings::RestoreState() {
    const engine::PrefsStore& prefs = *context().prefs;
    size = prefs.GetInt("UiSize");
    height = prefs.GetInt("UiHeight");
    SwitchOn(Sizes(), size);
    SwitchOn(Heights(), height);
}

}  // namespace game
