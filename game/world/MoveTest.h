#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// A test aid: slides its object along x by a fixed step every frame, whatever the frame time.
class MoveTest : public engine::Component {
public:
    std::string_view TypeName() const override { return "MoveTest"; }
    void Update() override;
};

}  // namespace game
