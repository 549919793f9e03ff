#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/Key.h"

namespace engine {

class GameApp;
class LiveScript;

/// One game in a browser page: the page's animation frames drive it, one frame each, and it
/// answers the page's calls (script lines, text typed into the page's input). When the game
/// ends (Quit, the end screens) it saves, tells the page and frees itself.
class BrowserSession {
public:
    explicit BrowserSession(std::unique_ptr<GameApp> app);
    ~BrowserSession();
    BrowserSession(const BrowserSession&) = delete;
    BrowserSession& operator=(const BrowserSession&) = delete;

    /// Opens the canvas and loads the first scene; false when the game cannot run.
    bool Start();
    /// The browser's frame callback; `session` is the BrowserSession it owns.
    static void OnAnimationFrame(void* session);

    /// A line of the automation interface, and what it printed (kept until the next line).
    const std::string& RunLine(std::string_view line);
    /// How the last line went: 0 on, 1 the run ended, 2 an expectation failed, 3 a bad line.
    int lastStatus() const { return lastStatus_; }
    /// Where an interface element is on the canvas, "X Y WIDTH HEIGHT" in drawable pixels
    /// (empty when it is not on screen), so a page's test can touch it as a finger would.
    const std::string& ElementRect(std::string_view name);
    /// Text and editing keys from the page's own text input (a phone's keyboard).
    void TypeText(std::string_view text);
    void TypeKey(Key key);

private:
    /// False once the game has ended.
    bool Frame();
    void FollowKeyboard();
    void End(int code);

    std::unique_ptr<GameApp> app_;
    std::unique_ptr<LiveScript> script_;
    std::string keyboardMode_;
    std::string printed_;
    int lastStatus_ = 0;
    bool scripted_ = false;
    bool ended_ = false;
};

}  // namespace engine
