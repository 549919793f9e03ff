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

private:
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
