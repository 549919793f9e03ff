#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

struct Material;

/// A scene's look, set anew by every scene load.
struct RenderSettings {
    Vec4 ambientLight{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Material> skybox;
    bool fog = false;
    Vec4 fogColor{0.0f, 0.0f, 0.0f, 1.0f};
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

}  // namespace engine
