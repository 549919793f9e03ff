#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "engine/app/GameApp.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/BrowserSession.h"

namespace engine {

// A browser must get control back after every frame, so main returns at once and the page's
// animation frames run the game from then on.
int RunMainLoop(std::unique_ptr<GameApp> app) {
    if (app->options().headless) {
        // The page's own automation (?scripted) runs frames as a headless run does.
        std::fprintf(stderr,
                     "%s: error: --headless is for the desktop game; open the page "
                     "with ?scripted to run frames only from a script\n",
                     app->definition().name.c_str());
        BrowserPage::GameEnded(2);
        return 2;
    }
    auto session = std::make_unique<BrowserSession>(std::move(app));
    if (!session->Start()) {
        BrowserPage::GameEnded(2);
        return 2;
    }
    BrowserPage::GameStarted(session.get());
    // Owned by the browser's loop from here; the session frees itself when the game ends.
    emscripten_set_main_loop_arg(&BrowserSession::OnAnimationFrame, session.release(), 0, 0);
    return 0;
}

}  // namespace engine
