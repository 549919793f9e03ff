#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameControllerScript;

/// The use-item control: the named button "Use Item" (a key, a mouse button, a pad button and
/// the on-screen button) uses the selected item, paused or not. A learning game keeps it: its
/// answers are typed, and a letter must not spend an item.
class UseItemButton : public engine::Component {
public:
    std::string_view TypeName() const override { return "UseItemButton"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;

    engine::Ref<GameControllerScript> gc;
};

}  // namespace game
