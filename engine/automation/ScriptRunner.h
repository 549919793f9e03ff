#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/automation/AutomationHost.h"
#include "engine/automation/PathResolver.h"
#include "engine/automation/RunSettings.h"
#include "engine/automation/ScriptCommand.h"
#include "engine/automation/ScriptReader.h"

namespace engine {

class Context;

/// Runs script commands against a game between its frames, prints what they print, and keeps
/// the score of the run's expectations.
class ScriptRunner {
public:
    /// Exit codes of a run.
    static constexpr int kExitOk = 0;
    static constexpr int kExitExpectationFailed = 1;
    static constexpr int kExitScriptError = 2;

    enum class Status {
        Continue,
        /// quit, the frame limit, or the game quit: exit code 0.
        Ended,
        /// An expectation was false: exit code 1.
        Failed,
        /// A bad command or argument: exit code 2 (the message is on the error stream).
        Error,
    };

    ScriptRunner(Context& context, AutomationHost& host, RunSettings settings, std::ostream& out,
                 std::ostream& err);

    /// Runs the script (null: none) until it ends, quits, fails or reaches the frame limit,
    /// runs on to the frame limit if there is one, prints "N passed, M failed" last and
    /// returns the exit code. Output is flushed after every command.
    int Run(ScriptReader* script);
    /// One checked command. Failures and errors are printed; the caller decides what ends.
    Status Execute(const ScriptCommand& command);
    /// One line of text, parsed and run (a blank or comment line does nothing). The console
    /// passes `console`, which refuses wait and frames, and keeps running after an error.
    Status ExecuteLine(std::string_view text, int line, bool console = false);
    static int ExitCode(Status status);

    int passed() const { return passed_; }
    int failed() const { return failed_; }
    std::int64_t framesRun() const { return framesRun_; }

private:
    Status RunFrames(std::int64_t count);
    Status Report(const ScriptCommand& command, const std::string& message);
    Status Dispatch(const ScriptCommand& command);
    Status HostCommand(const ScriptCommand& command);
    Status Wait(const ScriptCommand& command);
    Status Get(const ScriptCommand& command);
    Status Set(const ScriptCommand& command);
    Status Call(const ScriptCommand& command);
    Status Expect(const ScriptCommand& command);
    Status Dump(const ScriptCommand& command);
    Status LoadScene(const ScriptCommand& command);
    void Record(const ScriptCommand& command);
    void PrintSummary();

    Context& context_;
    AutomationHost& host_;
    RunSettings settings_;
    PathResolver resolver_;
    std::ostream& out_;
    std::ostream& err_;
    int passed_ = 0;
    int failed_ = 0;
    std::int64_t framesRun_ = 0;
};

}  // namespace engine
