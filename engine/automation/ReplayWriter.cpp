/*
 * Writes a recording as lines of text that ReplayReader can take in again. The constructor puts
 * out the magic line, seed, dt, scene and stored entries, Write adds one @ line for a command, and
 * Finish adds the end line. Keys, names and arguments go through ScriptLineParser::Quote, so one
 * with spaces or quotes stays a single word. Call Write only before Finish, because the reader
 * refuses commands after the end line.
 */
#include "engine/automation/ReplayWriter.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/automation/ScriptLineParser.h"
#include "engine/core/FloatChars.h"

namespace engine {
namespace {

template <class T>
std::string Shortest(T value) {
    std::array<char, 64> buffer{};
    const auto result = engine::FloatToChars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

/// `what` is "pref" or "setting".
std::string EntryLine(const std::string& what, const PrefsAccess::Entry& entry) {
    const std::string key = what + " " + ScriptLineParser::Quote(entry.key);
    if (const auto* i = std::get_if<int>(&entry.value)) return key + " int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&entry.value))
        return key + " float " + ReplayWriter::ExactNumber(*f);
    if (const auto* s = std::get_if<std::string>(&entry.value)) {
        return key + " string " + ScriptLineParser::Quote(*s);
    }
    // A value of another kind has no text form here; the constructor skips the empty line.
    return {};
}

}  // namespace

std::string ReplayWriter::ExactNumber(double value) {
    return Shortest(value);
}
std::string ReplayWriter::ExactNumber(float value) {
    return Shortest(value);
}

ReplayWriter::ReplayWriter(std::ostream& out, const ReplayRecording& start) : out_(out) {
    out_ << "chalkdust-replay 1\n";
    out_ << "seed " << std::to_string(start.seed) << '\n';
    out_ << "dt " << ExactNumber(start.dt) << '\n';
    out_ << "scene " << ScriptLineParser::Quote(start.scene) << '\n';
    for (const PrefsAccess::Entry& entry : start.prefs) {
        const std::string line = EntryLine("pref", entry);
        if (!line.empty()) out_ << line << '\n';
    }
    for (const PrefsAccess::Entry& entry : start.settings) {
        const std::string line = EntryLine("setting", entry);
        if (!line.empty()) out_ << line << '\n';
    }
    out_.flush();
}

void ReplayWriter::Write(std::int64_t frame, const ScriptCommand& command) {
    // Raises the frame to the last one written, and to at least 1: after frame 5, a 3 is written
    // as @5, since the reader refuses frames that go back.
    lastFrame_ = std::max({frame, lastFrame_, std::int64_t{1}});
    out_ << '@' << std::to_string(lastFrame_) << ' ' << ScriptLineParser::Quote(command.name);
    for (const std::string& arg : command.args) out_ << ' ' << ScriptLineParser::Quote(arg);
    out_ << '\n';
    out_.flush();
}

void ReplayWriter::Finish(std::int64_t totalFrames) {
    // A second call writes nothing, which keeps a single end line.
    if (finished_) return;
    finished_ = true;
    out_ << "end " << std::to_string(totalFrames) << '\n';
    out_.flush();
}

void ReplayWriter::WriteAll(std::ostream& out, const ReplayRecording& recording) {
    ReplayWriter writer(out, recording);
    for (const ReplayEvent& event : recording.events) writer.Write(event.frame, event.command);
    // Leaving out the end line makes the reader mark the copy incomplete too.
    if (recording.complete) writer.Finish(recording.totalFrames);
}

}  // namespace engine
