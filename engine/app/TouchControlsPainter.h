#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class Context;
class Input;

/// Draws the on-screen touch controls over the interface while they are switched on.
class TouchControlsPainter : public EngineSystem {
public:
    TouchControlsPainter(Context& context, Input& input) : context_(context), input_(input) {}
    void Render() override;

private:
    Context& context_;
    Input& input_;
};

}  // namespace engine
