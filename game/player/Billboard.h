#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

/// Turns a flat sprite so that it always faces the same way as the camera.
class Billboard : public engine::Component {
public:
    std::string_view TypeName() const override { return "Billboard"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void LateUpdate() override;

    /// The main camera, taken at start.
    engine::Ref<engine::Camera> m_Camera;
};

}  // namespace game
