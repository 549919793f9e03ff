#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class SwingingDoorScript;

/// Shows a swinging door's state (open, locked or closed) on a second renderer.
class DarkDoorScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "DarkDoorScript"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;

    engine::Ref<SwingingDoorScript> door;
    /// Shown while closed.
    std::shared_ptr<engine::Material> lightDoo0;
    /// Shown while open.
    std::shared_ptr<engine::Material> lightDoo60;
    /// Shown while locked.
    std::shared_ptr<engine::Material> lightDooLock;
    engine::Ref<engine::MeshRenderer> mesh;
};

}  // namespace game
