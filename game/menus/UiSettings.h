#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

/// The touch-interface screen: five size choices ("UiSize" 0 automatic, 1 extra large,
/// 2 large, 3 medium, 4 small) and three heights ("UiHeight" 0 low, 1 medium, 2 high), each
/// group exclusive in the scene. The screen's switches call UpdateState when a choice
/// changes and RestoreState when the screen opens.
class UiSettings : public engine::Component {
public:
    std::string_view TypeName() const override { return "UiSettings"; }
    void Inspect(engine::Inspector& in) override;

    /// Stores the first switch that is on in each group; a group with none on stores nothing.
    void UpdateState();
    /// Switches on the stored choices; a stored value out of range switches nothing.
    void RestoreState();

    engine::Ref<engine::Toggle> sAuto;
    engine::Ref<engine::Toggle> sXLarge;
    engine::Ref<engine::Toggle> sLarge;
    engine::Ref<engine::Toggle> sMed;
    engine::Ref<engine::Toggle> sSmall;
    engine::Ref<engine::Toggle> hLow;
    engine::Ref<engine::Toggle> hMed;
    engine::Ref<engine::Toggle> hHigh;
    int size = 0;
    int height = 0;

private:
    std::array<engine::Toggle*, 5> Sizes() const;
    std::array<engine::Toggle*, 3> Heights() const;
};

}  // namespace game
