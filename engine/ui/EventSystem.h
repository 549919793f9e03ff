#pragma once

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// The selection system: at most one selected interface element. Selecting another sends the
/// old one its deselect event, then the new one its select event. A selection asked for from
/// inside those events is ignored, so they cannot ping-pong.
class EventSystem {
public:
    GameObject* selected() const { return selected_.get(); }
    void SetSelected(GameObject* object);

    /// Where keyboard or gamepad navigation starts when nothing navigable is selected: the
    /// current screen's first control.
    GameObject* firstSelected() const { return firstSelected_.get(); }
    void SetFirstSelected(GameObject* object) { firstSelected_ = object; }

private:
    Ref<GameObject> firstSelected_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
