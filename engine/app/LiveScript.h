#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "engine/app/AppAutomationHost.h"
#include "engine/app/GameDefinition.h"
#include "engine/app/PrefsBinding.h"
#include "engine/automation/ScriptRunner.h"

namespace engine {

class Context;
class Input;
class PrefsStore;

/// Script lines run against a game that is already running (the browser page's automation),
/// between its frames. What a line prints, results and errors alike, comes back as its text;
/// `wait` and `frames` run their frames at once, at the script's frame time, as a headless
/// run does.
class LiveScript {
public:
    LiveScript(Context& context, Input& input, PrefsStore& prefs, const GameDefinition& game,
               double dt);

    /// Runs one line; a blank or comment line prints nothing.
    std::string Run(std::string_view line);
    /// The line's outcome: Continue, or Ended, Failed or Error as a script run has them.
    ScriptRunner::Status lastStatus() const { return lastStatus_; }

private:
    static RunSettings Settings(PrefsBinding& prefs, const GameDefinition& game, double dt);

    AppAutomationHost host_;
    PrefsBinding prefs_;
    std::ostringstream printed_;
    ScriptRunner runner_;
    int lineNumber_ = 0;
    ScriptRunner::Status lastStatus_ = ScriptRunner::Status::Continue;
};

}  // namespace engine
