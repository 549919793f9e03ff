#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSource.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class MenuController;

/// The Controls screen: one row per rebindable control (ControlSettings::kRemappable) showing
/// what holds it, switches for toggled running and looking behind and for inverted turning,
/// and sliders for the stick's and the touch screen's turning speed, the stick's dead zone and
/// the rumble's strength. Choosing a row waits for the next key, pointer button or pad button:
/// a key or pointer button replaces the row's keys and pointer buttons, a pad button its pad
/// buttons, and Escape, the pad's Back or a tap cancels. Every change is stored
/// and applied to the input at once.
class ControlsMenu : public engine::Component {
public:
    static constexpr std::string_view kWaiting = "Press a key... Escape to cancel";

    std::string_view TypeName() const override { return "ControlsMenu"; }
    void Inspect(engine::Inspector& in) override;
    /// Loads the stored values into the switches and sliders and fills the rows.
    void Start() override;
    void Update() override;
    /// Leaving the screen ends a wait.
    void OnDisable() override;

    /// Waits for the source of row `row`; does nothing while waiting.
    void Choose(int row);
    /// The game's own bindings again; the other settings stay.
    void ResetToDefaults();

    std::vector<engine::Ref<engine::Text>> rows;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Toggle> runToggle;
    engine::Ref<engine::Toggle> lookBehindToggle;
    engine::Ref<engine::Toggle> invertTurning;
    engine::Ref<engine::Slider> stickSensitivity;
    engine::Ref<engine::Slider> touchSensitivity;
    engine::Ref<engine::Slider> deadZone;
    engine::Ref<engine::Slider> rumbleStrength;
    /// The screen's own controller: its way back waits while a row does.
    engine::Ref<MenuController> menu;
    /// The row waiting for a source, or -1.
    int waiting = -1;

private:
    void Capture();
    bool TouchBegan() const;
    void Bind(int row, const engine::InputSource& source);
    void StopWaiting(const std::string& message);
    void StoreOptions();
    void LoadOptions();
    void ShowRows();
    std::string RowText(int row) const;
    std::string Conflicts(int row) const;
    void Apply();
    void Reselect();

    engine::Ref<engine::GameObject> back_;
    /// The row's entry, selected again once the wait ends: the arrows and the pad's
    /// directions that were bound moved the selection on the way.
    engine::Ref<engine::GameObject> chosen_;
    /// The press that chose the row (Return, the pad's A) went down this frame: the wait
    /// starts with the next.
    bool armed_ = false;
    /// The screen's way back returns once the wait has ended, so the Escape that cancelled
    /// does not also leave the screen.
    bool restoreBack_ = false;
    /// A pointer button was bound: the click it ends in must not choose a row again.
    bool swallowClick_ = false;
    bool loaded_ = false;
    std::int64_t stoppedFrame_ = -1;
    /// The rows' own colour, for the rows that clash with none.
    engine::Vec4 rowColour_{1.0f};
};

}  // namespace game
