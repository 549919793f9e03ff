/*
 * Executes script commands against the game and turns their outcome into printed lines, counters
 * and an exit code. Run pulls commands from a ScriptReader and ExecuteLine parses a single text;
 * both go through Execute, which checks the command, hands it to Dispatch and records it if it
 * succeeded. Commands on game values go through resolver_, input and movement go to host_.
 * framesRun_ ties the parts together: RunFrames advances it, the frame limit is measured against
 * it, and recorded commands are stamped from it.
 */
#include "engine/automation/ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/automation/Expectation.h"
#include "engine/automation/ReplayWriter.h"
#include "engine/automation/ScriptLineParser.h"
#include "engine/automation/ScriptSyntax.h"
#include "engine/automation/StateDump.h"
#include "engine/automation/ValueText.h"
#include "engine/core/Context.h"

namespace engine {
namespace {

/// More readings than this of a call's arguments are not tried.
constexpr std::size_t kMaxCallReadings = 256;

// The arguments converted here have passed ScriptSyntax::Check as finite numbers within the float
// range, so the cast is defined and the 0.0 fallback is not reached by a checked command.
float Number(const std::string& text) {
    return static_cast<float>(ParseNumber(text).value_or(0.0));
}

/// Whether a replay must repeat the command. Listed the other way round, so that a command
/// added later is recorded unless it is known to leave the game alone.
bool ChangesTheGame(const std::string& name) {
    // wait and frames need no record because Record stores a frame number with each command, which
    // already carries the passing of time.
    return name != "get" && name != "expect" && name != "dump" && name != "screenshot" &&
           name != "echo" && name != "wait" && name != "frames" && name != "quit";
}

}  // namespace

// settings is copied into settings_, not moved, because resolver_ is built from the same parameter
// afterwards. The context, host and streams are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Context& context, AutomationHost& host, RunSettings settings,
                           std::ostream& out, std::ostream& err)
    : context_(context),
      host_(host),
      settings_(settings),
      resolver_(context, settings.prefs, settings.playerName),
      out_(out),
      err_(err) {}

// Continue maps to success as well as Ended: a script that simply runs out of commands has not
// failed.
int ScriptRunner::ExitCode(Status status) {
    switch (status) {
        case Status::Failed:
            return kExitExpectationFailed;
        case Status::Error:
            return kExitScriptError;
        default:
            return kExitOk;
    }
}

int ScriptRunner::Run(ScriptReader* script) {
    Status status = Status::Continue;
    while (script != nullptr && status == Status::Continue) {
        ScriptReader::Next next = script->Read();
        if (auto* error = std::get_if<ScriptError>(&next)) {
            err_ << error->Describe() << '\n';
            status = Status::Error;
            break;
        }
        auto& command = std::get<std::optional<ScriptCommand>>(next);
        if (!command) break;
        status = Execute(*command);
        out_.flush();
        err_.flush();
    }
    // Only a script that ended normally runs on to the limit; quit, a failure or an error skips
    // this. With a limit of 100 and 40 frames done, 60 more are run, and a count of zero or less
    // runs none.
    if (status == Status::Continue && settings_.frameLimit) {
        status = RunFrames(*settings_.frameLimit - framesRun_);
    }
    PrintSummary();
    return ExitCode(status);
}

ScriptRunner::Status ScriptRunner::ExecuteLine(std::string_view text, int line, bool console) {
    auto parsed = ScriptLineParser::Parse(text, line);
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        err_ << error->Describe() << '\n';
        return Status::Error;
    }
    const auto& command = std::get<std::optional<ScriptCommand>>(parsed);
    if (!command) return Status::Continue;
    // Tested before Execute, so the console gives this message even when the arguments of wait or
    // frames are wrong too.
    if (console && (command->name == "wait" || command->name == "frames")) {
        return Report(
            *command,
            "the console takes every command but wait and frames; the game runs on by itself");
    }
    const Status status = Execute(*command);
    out_.flush();
    err_.flush();
    return status;
}

ScriptRunner::Status ScriptRunner::Execute(const ScriptCommand& command) {
    // Commands that came through ScriptReader::FromCommands or ExecuteLine have not been checked
    // yet. The handlers below index args and dereference parsed numbers without testing them, so
    // they depend on this check.
    if (auto problem = ScriptSyntax::Check(command)) {
        err_ << problem->Describe() << '\n';
        return Status::Error;
    }
    const Status status = Dispatch(command);
    // Recorded after the command has run, so one that was refused is left out of the replay. Ended
    // is not recorded either.
    if (status == Status::Continue && ChangesTheGame(command.name)) Record(command);
    return status;
}

// Names handled here return directly and the rest fall through to HostCommand. A new command needs
// a row in the ScriptSyntax table as well as a branch in one of these two, since the check refuses
// names without a row.
ScriptRunner::Status ScriptRunner::Dispatch(const ScriptCommand& command) {
    const std::string& name = command.name;
    if (name == "wait") return Wait(command);
    if (name == "frames")
        return RunFrames(static_cast<std::int64_t>(*ParseNumber(command.args[0])));
    if (name == "get") return Get(command);
    if (name == "set") return Set(command);
    if (name == "call") return Call(command);
    if (name == "expect") return Expect(command);
    if (name == "dump") return Dump(command);
    if (name == "scene") return LoadScene(command);
    if (name == "quit") return Status::Ended;
    if (name == "echo") {
        out_ << command.JoinArgs(0) << '\n';
        return Status::Continue;
    }
    return HostCommand(command);
}

ScriptRunner::Status ScriptRunner::Report(const ScriptCommand& command,
                                          const std::string& message) {
    err_ << ScriptError{command.line, command.name + ": " + message}.Describe() << '\n';
    return Status::Error;
}

// Maps a command name to one host call. The argument counts are already checked, so a[0] to a[2]
// exist wherever a branch uses them.
ScriptRunner::Status ScriptRunner::HostCommand(const ScriptCommand& command) {
    const std::string& name = command.name;
    const auto& a = command.args;
    HostReply reply;
    if (name == "press")
        reply = host_.Press(a[0]);
    else if (name == "hold")
        reply = host_.Hold(a[0]);
    else if (name == "release")
        reply = host_.Release(a[0]);
    else if (name == "axis")
        reply = host_.Axis(a[0], Number(a[1]));
    else if (name == "type")
        reply = host_.Type(a[0]);
    else if (name == "touch")
        reply = host_.Touch(Number(a[0]), Number(a[1]));
    else if (name == "click")
        reply = host_.Click(a[0]);
    else if (name == "warp")
        reply = host_.Warp(Vec3{Number(a[0]), Number(a[1]), Number(a[2])});
    else if (name == "face")
        reply = host_.Face(a[0]);
    else if (name == "turn")
        reply = host_.Turn(Number(a[0]));
    else if (name == "screenshot")
        reply = host_.Screenshot(a[0]);
    // An error wins over output: when the host returns both, the output is dropped.
    if (!reply.error.empty()) return Report(command, reply.error);
    if (!reply.output.empty()) out_ << reply.output << '\n';
    return Status::Continue;
}

ScriptRunner::Status ScriptRunner::RunFrames(std::int64_t count) {
    // The run ends when the script asks for time there is no more of; reaching the limit
    // exactly still lets the checks that follow run.
    for (std::int64_t i = 0; i < count; ++i) {
        // Tested before the step, so the limit is not overrun. With a limit of 100, `frames 100`
        // returns Continue and a following `frames 1` returns Ended without stepping.
        if (settings_.frameLimit && framesRun_ >= *settings_.frameLimit) return Status::Ended;
        host_.StepFrame(context_, settings_.dt);
        ++framesRun_;
        // The frame in which the game asked to quit has already been counted, and no further one
        // is stepped.
        if (context_.scenes.quitRequested()) return Status::Ended;
    }
    return Status::Continue;
}

ScriptRunner::Status ScriptRunner::Wait(const ScriptCommand& command) {
    const double seconds = *ParseNumber(command.args[0]);
    // Written as a negated <= so that NaN is refused as well: 0 seconds at a dt of 0 gives 0/0,
    // which a plain > would let through. At a dt of 0.02, 3e7 seconds would be 1.5e9 frames and is
    // refused before FramesFor converts it to a count.
    if (!(seconds / settings_.dt <= ScriptSyntax::kMaxFrames)) {
        return Report(command, "expected at most " +
                                   NumberText(static_cast<float>(ScriptSyntax::kMaxFrames)) +
                                   " frames of waiting, got " + Quoted(command.args[0]) +
                                   " seconds");
    }
    return RunFrames(RunSettings::FramesFor(seconds, settings_.dt));
}

ScriptRunner::Status ScriptRunner::Get(const ScriptCommand& command) {
    PathResolver::Result result = resolver_.Resolve(command.args[0]);
    if (auto* error = std::get_if<PathError>(&result)) return Report(command, error->message);
    const ResolvedPath& path = std::get<ResolvedPath>(result);
    out_ << command.args[0] << " = " << FormatValue(path.Read()) << '\n';
    return Status::Continue;
}

ScriptRunner::Status ScriptRunner::Set(const ScriptCommand& command) {
    const std::string& text = command.args[0];
    PathResolver::Result result = resolver_.Resolve(text);
    if (auto* error = std::get_if<PathError>(&result)) return Report(command, error->message);
    const ResolvedPath& path = std::get<ResolvedPath>(result);
    // A null path that is still writable passes this test; it is the stored key that does not
    // exist yet, handled below. Other null paths report why they are null.
    if (!path.value || (path.isNull() && !path.value->writable())) {
        return Report(command, "cannot set " + text + ": " + path.nullReason);
    }
    if (!path.value->writable()) return Report(command, text + " is read-only");
    const std::string valueText = command.JoinArgs(1);
    std::string error;
    std::optional<FieldValue> value;
    if (path.isNull()) {
        // A stored key that does not exist yet takes the kind its text reads as.
        value = GuessValues(valueText, {}).front();
        // Text such as true guesses as bool first and is stored as the text itself, while 12 stays
        // a whole number and 1.5 a float. The guess list ends with the plain text, so front() has
        // something to return.
        if (std::holds_alternative<bool>(*value)) value = FieldValue{valueText};
    } else {
        // The current value only supplies the kind to parse as. On failure this fills error, which
        // is reported next.
        value = ParseValueLike(valueText, path.value->Get(), resolver_.finder().AsLookup(), error);
    }
    if (!value) return Report(command, text + ": " + error);
    if (!path.value->Set(*value)) {
        // The field has refused a value that parsed. A value such as 1e39 reads as infinite, so
        // that cause is named first; otherwise the message names the kind the field holds.
        if (!IsFiniteValue(*value))
            return Report(command, text + " takes finite numbers only, got " + Quoted(valueText));
        return Report(command, Quoted(valueText) + " does not fit " + text + " (" +
                                   KindName(path.value->Get()) + ")");
    }
    return Status::Continue;
}

ScriptRunner::Status ScriptRunner::Call(const ScriptCommand& command) {
    const std::string& text = command.args[0];
    PathResolver::Result result = resolver_.Resolve(text, PathResolver::Want::Operation);
    if (auto* error = std::get_if<PathError>(&result)) return Report(command, error->message);
    const ResolvedPath& path = std::get<ResolvedPath>(result);
    if (!path.operation) return Report(command, "cannot call " + text + ": " + path.nullReason);
    // args[0] is the path, and the check demands at least one argument, so the subtraction cannot
    // wrap below zero.
    const std::size_t count = command.args.size() - 1;
    if (count != path.operation->arity) {
        return Report(command, text + " takes " + std::to_string(path.operation->arity) +
                                   " argument" + (path.operation->arity == 1 ? "" : "s") +
                                   ", got " + std::to_string(count));
    }
    // Arguments carry no declared kind: try the readings of each, most specific first. An
    // operation runs only once all its arguments fit, so a failed try has no effect.
    std::vector<std::vector<FieldValue>> readings;
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < count; ++i) {
        readings.push_back(GuessValues(command.args[i + 1], resolver_.finder().AsLookup()));
        // Capped at each step, so the product cannot grow out of range however many arguments
        // there are. With three readings each, five arguments give 243 combinations, all tried;
        // six give 729, cut to 256. Without arguments it stays 1 and the operation is still
        // invoked once.
        combinations = std::min(combinations * readings.back().size(), kMaxCallReadings);
    }
    std::vector<FieldValue> args(count);
    for (std::size_t n = 0; n < combinations; ++n) {
        // Reads n as a mixed-radix number whose first digit picks the reading of the first
        // argument. For the arguments 1 (whole number, float, text) and true (bool, text), n = 4
        // gives 4 % 3 = 1, the float, then 4 / 3 = 1 and 1 % 2 = 1, the text. The first argument
        // varies fastest, so the cap cuts off later readings of the last ones.
        std::size_t rest = n;
        for (std::size_t i = 0; i < count; ++i) {
            args[i] = readings[i][rest % readings[i].size()];
            rest /= readings[i].size();
        }
        // nullopt means the arguments did not fit and the next combination is tried. An operation
        // that ran but returns nothing gives monostate, which ends the search without printing.
        if (std::optional<FieldValue> returned = path.operation->invoke(args)) {
            if (!std::holds_alternative<std::monostate>(*returned))
                out_ << text << " = " << FormatValue(*returned) << '\n';
            return Status::Continue;
        }
    }
    return Report(command, "the arguments do not fit " + text);
}

ScriptRunner::Status ScriptRunner::Expect(const ScriptCommand& command) {
    const std::string& text = command.args[0];
    const std::string& op = command.args[1];
    if (!Expectation::IsOperator(op)) {
        return Report(command,
                      "expected an operator (== != < <= > >= contains), got " + Quoted(op));
    }
    PathResolver::Result result = resolver_.Resolve(text);
    if (auto* error = std::get_if<PathError>(&result)) return Report(command, error->message);
    const ResolvedPath& path = std::get<ResolvedPath>(result);
    const std::string expected = command.JoinArgs(2);
    const Expectation::Outcome outcome =
        Expectation::Evaluate(path, op, expected, resolver_.finder().AsLookup());
    // A comparison that cannot be made is an error, not a failed expectation: it leaves both
    // counters alone and leads to exit code 2 instead of 1.
    if (!outcome.error.empty()) return Report(command, text + ": " + outcome.error);
    std::string seen = FormatValue(path.Read());
    if (path.isNull()) seen += ": " + path.nullReason;
    out_ << (outcome.passed ? "PASS" : "FAIL") << " line " << command.line << ": " << text << ' '
         << op << ' ' << expected << " (saw " << seen << ")\n";
    // Run stops at the first Failed, whereas a caller of ExecuteLine may go on, so failed_ can
    // grow past one there.
    if (!outcome.passed) {
        ++failed_;
        return Status::Failed;
    }
    ++passed_;
    return Status::Continue;
}

ScriptRunner::Status ScriptRunner::Dump(const ScriptCommand& command) {
    const std::string& file = command.args[0];
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return Report(command, "cannot write " + Quoted(file) + ": " + std::strerror(errno));
    StateDump::Write(context_, settings_.prefs, out);
    // The stream buffers its output, so a full disk may show only on the flush. Without it the
    // test below could pass and the failure would be lost in the destructor.
    out.flush();
    if (!out)
        return Report(command, "writing " + Quoted(file) + " failed: " + std::strerror(errno));
    return Status::Continue;
}

ScriptRunner::Status ScriptRunner::LoadScene(const ScriptCommand& command) {
    const std::string& name = command.args[0];
    // Checked first so that a wrong name leaves the current scene loaded and the message can list
    // the valid ones.
    if (!context_.scenes.HasScene(name)) {
        std::string known;
        for (const std::string& s : context_.scenes.SceneNames())
            known += (known.empty() ? "" : ", ") + s;
        return Report(command, "no scene named " + Quoted(name) + "; scenes are " +
                                   (known.empty() ? "none" : known));
    }
    // Between frames the game is where a frame's end would leave it, so the scene can load
    // now and the next command already sees it.
    context_.scenes.LoadNow(name);
    return Status::Continue;
}

void ScriptRunner::Record(const ScriptCommand& command) {
    // The command takes effect from the next frame to be stepped, hence the + 1: one given before
    // any frame has run is stamped 1, and one after `frames 10` is stamped 11.
    if (settings_.recorder != nullptr) settings_.recorder->Write(framesRun_ + 1, command);
}

void ScriptRunner::PrintSummary() {
    // Error messages go out first, so the summary stays last when both streams end up in the same
    // place.
    err_.flush();
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    out_.flush();
}

}  // namespace engine
