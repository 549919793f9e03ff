#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Shows `target` when the scene starts, after the target's own start hid it.
class ShowOnStart : public engine::Component {
public:
    std::string_view TypeName() const override { return "ShowOnStart"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;

    engine::Ref<engine::GameObject> target;
};

}  // namespace game
