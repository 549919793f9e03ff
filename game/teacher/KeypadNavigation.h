#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Lets a gamepad work a screen of buttons laid out in rows: a direction selects the first
/// button, then moves between them, and "Submit" presses the selected one. Moving the pointer
/// gives the selection back to `dummy`, so the pointer and the keyboard find the screen as it
/// was.
class KeypadNavigation : public engine::Component {
public:
    std::string_view TypeName() const override { return "KeypadNavigation"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// Row after row, left to right; the last row may be shorter.
    std::vector<engine::Ref<engine::Button>> keys;
    /// Buttons in a full row [Limits: > 0].
    int columns = 1;
    /// What holds the selection while no button does.
    engine::Ref<engine::GameObject> dummy;

private:
    void Move(engine::Vec2 step);
    void Select(int index);
    /// The selected button's place in `keys`, or -1.
    int SelectedIndex() const;
    int RowLength(int row) const;
    int Rows() const;
    bool PointerMoved();

    engine::Vec2 lastPointer_{0.0f};
    int column_ = 0;
};

}  // namespace game
