/*
 * Passes the game's calls out to the page's JavaScript and brings two answers back. Each method
 * hands its arguments to a small JavaScript function that looks the page object up afresh on every
 * call, so no state is kept on this side. Without that object the notices do nothing, the insets
 * are zero and the page counts as not scripted.
 */
#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>

// Each call lands in the page's ChalkdustPage object (web/page.js); a page without one (a
// bare test harness) ignores them.
// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(void, chalkdust_page_started, (void* session), {
    if (Module.chalkdustPage) Module.chalkdustPage.started(session);
});
EM_JS(void, chalkdust_page_ended, (int code), {
    if (Module.chalkdustPage) Module.chalkdustPage.ended(code);
});
EM_JS(void, chalkdust_page_persist, (), {
    if (Module.chalkdustPage) Module.chalkdustPage.persist();
});
EM_JS(void, chalkdust_page_keyboard, (const char* mode), {
    if (Module.chalkdustPage) Module.chalkdustPage.keyboard(UTF8ToString(mode));
});
EM_JS(int, chalkdust_page_inset, (int side),
      { return Module.chalkdustPage ? Module.chalkdustPage.inset(side) : 0; });
EM_JS(int, chalkdust_page_scripted, (),
      { return Module.chalkdustPage && Module.chalkdustPage.scripted ? 1 : 0; });
// NOLINTEND

namespace engine {

void BrowserPage::GameStarted(void* session) {
    chalkdust_page_started(session);
}

void BrowserPage::GameEnded(int code) {
    chalkdust_page_ended(code);
}

void BrowserPage::PersistFiles() {
    chalkdust_page_persist();
}

void BrowserPage::ShowKeyboard(const std::string& inputMode) {
    chalkdust_page_keyboard(inputMode.c_str());
}

// The side numbers follow the order of the fields in Insets: 0 left, 1 top, 2 right, 3 bottom.
BrowserPage::Insets BrowserPage::SafeAreaInsets() {
    return {chalkdust_page_inset(0), chalkdust_page_inset(1), chalkdust_page_inset(2),
            chalkdust_page_inset(3)};
}

bool BrowserPage::Scripted() {
    return chalkdust_page_scripted() != 0;
}

}  // namespace engine
