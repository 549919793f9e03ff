#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// A test aid: clicking the object named "MathNotebook" through the pointer hides this object.
class ClickableTest : public engine::Component {
public:
    std::string_view TypeName() const override { return "ClickableTest"; }
    void Update() override;
};

}  // namespace game
