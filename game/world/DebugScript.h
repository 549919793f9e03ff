#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// Optionally caps the frame rate: vertical sync off, then at most `framerate` frames a second.
class DebugScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "DebugScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;

    bool limitFramerate = false;
    /// [frames per second]
    int framerate = 0;
};

}  // namespace game
