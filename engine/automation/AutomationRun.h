#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "engine/automation/AutomationHost.h"
#include "engine/automation/ReplayRecording.h"
#include "engine/automation/RunSettings.h"

namespace engine {

class Context;

/// The automation options of `chalkdust --headless`.
struct AutomationOptions {
    /// --script: a file path, "-" for standard input, or empty for none.
    std::string script;
    /// --frames and --seconds; with both, the shorter run wins.
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    /// --record: the file to write, or empty.
    std::string record;
    /// --replay, read with LoadReplay before the game started from it; null for none.
    const ReplayRecording* replay = nullptr;
    /// dt and prefs; frameLimit and recorder are filled in from the options above.
    RunSettings settings;
};

/// One automated run from its options: the replay's commands first, then the script, up to the
/// frame limit, recording if asked; prints the summary last and returns the exit code.
class AutomationRun {
public:
    /// `start` holds what the run started from (seed, dt, mode, scene, prefs) for --record;
    /// `in` is standard input for `--script -`.
    static int Run(Context& context, AutomationHost& host, const AutomationOptions& options,
                   const ReplayRecording& start, std::istream& in, std::ostream& out,
                   std::ostream& err);
    /// Reads a replay file; the error names the file and line.
    static std::variant<ReplayRecording, std::string> LoadReplay(const std::string& path);
};

}  // namespace engine
