/*
 * Turns the automation options into one run. It settles the frame time and frame limit, chains the
 * replay's commands and the script into one reader, opens the recording, and hands everything to
 * ScriptRunner, whose exit code it returns. Each problem found on the way goes out through
 * UsageError before a runner exists, so no frame has run by then.
 */
#include "engine/automation/AutomationRun.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/automation/ReplayReader.h"
#include "engine/automation/ReplayWriter.h"
#include "engine/automation/ScriptRunner.h"

namespace engine {
namespace {

// Gives the smaller limit when both options are set: 100 frames against seconds worth 60 frames
// gives 60. With neither set the result is empty, meaning no limit.
std::optional<std::int64_t> FrameLimit(const AutomationOptions& options, double dt) {
    std::optional<std::int64_t> limit = options.frames;
    if (options.seconds) {
        const std::int64_t frames = RunSettings::FramesFor(*options.seconds, dt);
        limit = limit ? std::min(*limit, frames) : frames;
    }
    return limit;
}

// Prints an all-zero summary, so that a run which never started still ends its output with one.
int UsageError(std::ostream& out, std::ostream& err, const std::string& message) {
    err << message << '\n';
    out << "0 passed, 0 failed\n";
    out.flush();
    err.flush();
    return ScriptRunner::kExitScriptError;
}

}  // namespace

int AutomationRun::Run(Context& context, AutomationHost& host, const AutomationOptions& options,
                       const ReplayRecording& start, std::istream& in, std::ostream& out,
                       std::ostream& err) {
    RunSettings settings = options.settings;
    // A replay runs at the frame time it was recorded with, whatever the command line says.
    if (options.replay != nullptr) settings.dt = options.replay->dt;
    // The bound keeps the frame count well inside 64 bits before FrameLimit converts it: 1e14
    // seconds at a dt of 0.01 would be 1e16 frames and is refused. NaN seconds fail the first
    // comparison.
    const bool secondsFit =
        !options.seconds || (*options.seconds >= 0.0 && *options.seconds / settings.dt <= 1e15);
    // Written as a negated "above 0" so that a NaN dt is refused too.
    if (!(settings.dt > 0.0 && std::isfinite(settings.dt)) || !secondsFit ||
        (options.frames && *options.frames < 0)) {
        return UsageError(out, err,
                          "expected --dt above 0, and --seconds and --frames of at least 0");
    }
    settings.frameLimit = FrameLimit(options, settings.dt);
    if (options.script.empty() && options.replay == nullptr && !settings.frameLimit) {
        return UsageError(out, err, "a run without a script needs --seconds or --frames");
    }

    // Without a replay this is an empty reader, so the script appended below simply comes first.
    ScriptReader reader = ScriptReader::FromCommands(
        options.replay != nullptr ? options.replay->ToScript() : std::vector<ScriptCommand>{});
    if (options.script == "-") {
        reader.Then(ScriptReader::LineByLine(in));
    } else if (!options.script.empty()) {
        auto file = ScriptReader::FromFile(options.script);
        if (auto* error = std::get_if<std::string>(&file)) return UsageError(out, err, *error);
        reader.Then(std::move(std::get<ScriptReader>(file)));
    }

    std::ofstream recordFile;
    std::unique_ptr<ReplayWriter> recorder;
    if (!options.record.empty()) {
        // Opening truncates the file, so it waits until the options and the script have passed; a
        // mistyped script path leaves an earlier recording intact.
        recordFile.open(options.record, std::ios::binary | std::ios::trunc);
        if (!recordFile) {
            return UsageError(
                out, err,
                "cannot write the recording \"" + options.record + "\": " + std::strerror(errno));
        }
        // The recorder is declared after the stream it writes to, so it is destroyed first.
        recorder = std::make_unique<ReplayWriter>(recordFile, start);
        settings.recorder = recorder.get();
    }

    ScriptRunner runner(context, host, settings, out, err);
    const int exitCode = runner.Run(&reader);
    // Finish needs the number of frames that really ran, which is known only after the run.
    if (recorder) recorder->Finish(runner.framesRun());
    return exitCode;
}

std::variant<ReplayRecording, std::string> AutomationRun::LoadReplay(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the replay \"" + path + "\": " + std::strerror(errno);
    ReplayReader::Result result = ReplayReader::Read(in);
    if (auto* error = std::get_if<ScriptError>(&result)) return path + ": " + error->Describe();
    // Moves the recording out of the local result instead of copying its commands.
    return std::move(std::get<ReplayRecording>(result));
}

}  // namespace engine
