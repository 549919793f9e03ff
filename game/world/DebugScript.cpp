#include "game/world/DebugScript.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/render/Renderer.h"

namespace game {

void DebugScript::Inspect(engine::Inspector& in) {
    in.Field("limitFramerate", limitFramerate);
    in.Field("framerate", framerate);
}

void DebugScript::Start() {
    // Without a renderer (a headless run that draws nothing) there is no frame pacing to set.
    engine::Renderer* renderer = context().renderer;
    if (!limitFramerate || renderer == nullptr) return;
    renderer->frameSettings().vSyncCount = 0;
    renderer->frameSettings().targetFrameRate = framerate;
}

}  // namespace game
