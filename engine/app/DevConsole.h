#pragma once

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/AppAutomationHost.h"
#include "engine/app/PrefsBinding.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Context;
class Input;
class UiSystem;

/// The developer's tools of a windowed game started with --dev: the backquote key opens a
/// console that runs the automation commands (all but wait and frames), with history (up and
/// down) and completion of object, component and field names (Tab); F3 shows an overlay with
/// frames per second, the frame time, the player's position and the game's status line.
/// It draws after the interface, into the same overlay.
class DevConsole : public EngineSystem {
public:
    DevConsole(Context& context, Input& input, UiSystem& ui, PrefsStore& prefs,
               const GameDefinition& game);

    void InterfaceStage() override;
    void Render() override;

    bool open() const { return open_; }
    /// Runs one console line as if typed and submitted.
    void Submit(const std::string& line);
    /// The input line completed as far as the names allow; lists the choices when several fit.
    void Complete();
    const std::deque<std::string>& scrollback() const { return scrollback_; }
    const std::string& line() const { return line_; }
    void SetLine(std::string line) { line_ = std::move(line); }

private:
    void EditLine();
    void BrowseHistory(int step);
    void Print(const std::string& text);
    std::vector<std::string> Candidates(const std::string& word) const;
    void DrawConsole();
    void DrawOverlay();

    Context& context_;
    Input& input_;
    UiSystem& ui_;
    const GameDefinition& game_;
    AppAutomationHost host_;
    PrefsBinding prefs_;
    std::ostringstream out_;
    std::unique_ptr<ScriptRunner> runner_;
    std::deque<std::string> scrollback_;
    std::vector<std::string> history_;
    std::size_t historyIndex_ = 0;
    std::string line_;
    int lineNumber_ = 0;
    bool open_ = false;
    bool overlay_ = false;
    double smoothedFrame_ = 1.0 / 60.0;
};

}  // namespace engine
