/*
 * Moves the event system's selection over a grid of buttons, handling at most one thing per frame:
 * pointer movement first, then a direction, then submit. The selection itself is not kept here;
 * SelectedIndex looks it up afresh in the keys, and only the last pointer position and the wanted
 * column live on between frames.
 */
#include "game/teacher/KeypadNavigation.h"
#include "game/menus/MenuInputs.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {

/// This frame's direction from the gamepad's pad, y up.
engine::Vec2 Direction(const engine::Input& input) {
    // Opposite directions pressed in the same frame cancel out to 0.
    engine::Vec2 step{0.0f};
    if (input.GetButtonDown(menus::padLeft)) step.x -= 1.0f;
    if (input.GetButtonDown(menus::padRight)) step.x += 1.0f;
    if (input.GetButtonDown(menus::padUp)) step.y += 1.0f;
    if (input.GetButtonDown(menus::padDown)) step.y -= 1.0f;
    return step;
}

}  // namespace

void KeypadNavigation::Inspect(engine::Inspector& in) {
    in.Field("keys", keys);
    in.Field("columns", columns);
    in.Field("dummy", dummy);
}

void KeypadNavigation::Start() {
    // Without this the first Update could take the pointer's resting place for a movement.
    if (const engine::Input* input = context().input) lastPointer_ = input->mousePosition();
}

void KeypadNavigation::Update() {
    const engine::Input* input = context().input;
    if (keys.empty()) return;
    if (PointerMoved()) {
        // Only a selection on one of the keys is handed over; one held by another object stays.
        if (SelectedIndex() >= 0 && dummy) context().ui->eventSystem().SetSelected(dummy.get());
        return;
    }
    const engine::Vec2 step = Direction(*input);
    if (step != engine::Vec2{0.0f}) {
        Move(step);
        return;
    }
    const int selected = SelectedIndex();
    if (selected >= 0 && input->GetButtonDown(menus::padSubmit)) {
        // SelectedIndex skips empty entries, so a key found by it is set.
        keys[static_cast<std::size_t>(selected)]->Press();
    }
}

void KeypadNavigation::Move(engine::Vec2 step) {
    const int selected = SelectedIndex();
    if (selected < 0) {
        column_ = 0;
        Select(0);
        return;
    }
    const int width = std::max(columns, 1);
    const int row = selected / width;
    // A full row tells the column; a shorter one keeps the column the player came down by.
    if (RowLength(row) == width) column_ = selected % width;
    // y points up while rows count downwards, hence the minus. The clamp stops at the edge rather
    // than wrapping round.
    const int next = std::clamp(row - static_cast<int>(step.y), 0, Rows() - 1);
    column_ = std::clamp(column_ + static_cast<int>(step.x), 0, width - 1);
    // With 11 keys in 3 columns, down from key 8 (row 2, column 2) reaches a row of 2 and lands on
    // key 10; column_ stays 2, so up again returns to key 8.
    Select(next * width + std::min(column_, RowLength(next) - 1));
}

void KeypadNavigation::Select(int index) {
    const engine::Ref<engine::Button>& key = keys[static_cast<std::size_t>(index)];
    if (key) context().ui->eventSystem().SetSelected(&key->gameObject());
}

int KeypadNavigation::SelectedIndex() const {
    const engine::GameObject* selected = context().ui->eventSystem().selected();
    if (selected == nullptr) return -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] && &keys[i]->gameObject() == selected) return static_cast<int>(i);
    }
    return -1;
}

int KeypadNavigation::Rows() const {
    const int width = std::max(columns, 1);
    // Rounds up, so a short last row counts: 11 keys in 3 columns give 13 / 3 = 4 rows.
    return (static_cast<int>(keys.size()) + width - 1) / width;
}

int KeypadNavigation::RowLength(int row) const {
    const int width = std::max(columns, 1);
    return std::min(width, static_cast<int>(keys.size()) - row * width);
}

bool KeypadNavigation::PointerMoved() {
    const engine::Vec2 now = context().input->mousePosition();
    const bool moved = now != lastPointer_;
    // Each call uses up the movement, so a second call in the same frame would report none.
    lastPointer_ = now;
    return moved;
}

}  // namespace game
