#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// A slider of an options screen bound to one number of the settings file, with a readout
/// beside it ("60°", "80%", "Off"). It shows the stored value, stores the player's change at
/// once and follows a change made elsewhere.
class SettingSlider : public engine::Component {
public:
    std::string_view TypeName() const override { return "SettingSlider"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> readout;
    /// A key of game::GameSettings that reads as a number.
    std::string key;
    /// Slider steps per stored unit: 100 shows a fraction as a percentage.
    float scale = 1.0f;
    /// Follows the number in the readout: "%", "°", " fps".
    std::string unit;
    /// When set, the slider picks one of these stored values by its index (whole steps).
    std::vector<float> stops;
    /// The readout of a stored 0 ("Off"); empty: the number.
    std::string zeroWord;

    /// What the slider's position stores.
    float StoredValueOf(float sliderValue) const;
    /// Where the slider stands for a stored value (the nearest stop).
    float SliderValueOf(float stored) const;

private:
    void Show(float stored);

    /// What the slider and the file last agreed on (stored units).
    float shown_ = 0.0f;
};

}  // namespace game
