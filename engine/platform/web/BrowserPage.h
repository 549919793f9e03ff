#pragma once

#include <string>

namespace engine {

/// The page around the canvas (web/page.js), as the game's back ends talk to it.
class BrowserPage {
public:
    /// The game is running: the page may call into `session` (its script channel, typed text).
    static void GameStarted(void* session);
    /// The game has ended with `code`: the page shows its end screen with "Play again".
    static void GameEnded(int code);
    /// Copies the in-memory preference folder into the browser's persistent storage.
    static void PersistFiles();
    /// Shows the page's text input with the keyboard `inputMode` ("numeric", "decimal",
    /// "text"), focused; empty hides it.
    static void ShowKeyboard(const std::string& inputMode);
    /// The phone's safe-area insets in drawable pixels, as the page last measured them.
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    static Insets SafeAreaInsets();
    /// Whether the page was opened for a script (`?scripted`): frames then come only from it.
    static bool Scripted();
};

}  // namespace engine
