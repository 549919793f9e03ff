/*
 * Runs the app to its end, owning it until Run returns.
 */
#include <memory>

#include "engine/app/GameApp.h"

namespace engine {

int RunMainLoop(std::unique_ptr<GameApp> app) {
    return app->Run();
}

}  // namespace engine
