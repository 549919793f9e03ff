/*
 * Draws the touch controls into the renderer's overlay on each render call, or nothing while they
 * are disabled.
 */
#include "engine/app/TouchControlsPainter.h"

#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {

void TouchControlsPainter::Render() {
    if (!input_.touchControls().enabled()) return;
    input_.touchControls().Draw(context_.renderer->overlay());
}

}  // namespace engine
