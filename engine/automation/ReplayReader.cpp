/*
 * Turns the text of a recorded run back into a ReplayRecording, or into a ScriptError for the
 * first line that does not fit. Read hands the stream to a fresh Parser, whose Run splits each
 * line into words and passes them to Line, which picks a handler by the first word. The magic line
 * must come first, then the start lines in any order, then the events, then the end line. The
 * handlers fill recording_ and set flags, and Run checks those flags once the input is used up.
 */
#include "engine/automation/ReplayReader.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/automation/RunSettings.h"
#include "engine/automation/ScriptLineParser.h"
#include "engine/automation/ScriptSyntax.h"
#include "engine/core/FloatChars.h"
#include "engine/core/NumberText.h"

namespace engine {
namespace {

// The whole text must be the number: "12" parses, while "12x" stops before the end of the text and
// is refused.
template <class T>
bool ParseExact(const std::string& text, T& value) {
    const auto [end, ec] = engine::FloatFromChars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

/// Reads one recording line by line; the first problem stops it.
class Parser {
public:
    ReplayReader::Result Run(std::istream& in) {
        std::string text;
        while (std::getline(in, text)) {
            ++line_;
            auto split = ScriptLineParser::Split(text, line_);
            if (auto* error = std::get_if<ScriptError>(&split)) return *error;
            auto& words = std::get<std::vector<std::string>>(split);
            // Blank and comment lines are skipped before the ended_ test, so they may still follow
            // the end line.
            if (words.empty()) continue;
            if (ended_) return Fail("expected nothing after the end line");
            if (auto error = Line(words)) return *error;
        }
        if (!sawMagic_) return Fail("expected a replay starting with \"chalkdust-replay 1\"");
        // A missing seed or dt shows only when the input is used up, as the start lines have no
        // fixed order. A missing scene is no error and leaves the name empty.
        if (!sawSeed_ || !sawDt_)
            return Fail("expected the seed and dt lines of the replay's start");
        // Without an end line the run lasts up to its last event: events at @1 and @40 give 40
        // frames, and no events give 0.
        if (!ended_) {
            recording_.complete = false;
            recording_.totalFrames = recording_.events.empty() ? 0 : recording_.events.back().frame;
        }
        return recording_;
    }

private:
    std::optional<ScriptError> Line(std::vector<std::string>& words) {
        const std::string& key = words[0];
        if (!sawMagic_) {
            if (key != "chalkdust-replay" || words.size() != 2 || words[1] != "1") {
                return Fail("expected \"chalkdust-replay 1\" (a replay of this version)");
            }
            sawMagic_ = true;
            return std::nullopt;
        }
        if (key.starts_with('@')) return Event(words);
        // The first event closes the start: a seed, dt, scene, pref or setting line after it is
        // refused.
        if (!recording_.events.empty() && key != "end")
            return Fail("expected events (@FRAME COMMAND) or the end line");
        // The comma sets the flag and then returns no error. A seed that does not parse falls
        // through to the general message at the end of Line.
        if (key == "seed" && words.size() == 2 && ParseExact(words[1], recording_.seed))
            return sawSeed_ = true, std::nullopt;
        if (key == "dt") return Dt(words);
        // Recordings of earlier builds name a game mode here; it now travels in the prefs.
        if (key == "mode" && words.size() == 2) return std::nullopt;
        if (key == "scene" && words.size() == 2) return recording_.scene = words[1], std::nullopt;
        if (key == "pref") return Stored(words, recording_.prefs);
        if (key == "setting") return Stored(words, recording_.settings);
        if (key == "end") return End(words);
        return Fail(
            "expected seed N, dt SECONDS, scene NAME, pref KEY KIND VALUE, setting KEY KIND "
            "VALUE, @FRAME COMMAND or end FRAMES, got \"" +
            key + "\" with " + std::to_string(words.size() - 1) + " argument(s)");
    }

    // The range check refuses NaN too, because comparing it with 0 is false. "dt 0" and "dt 1.5"
    // fail, "dt 1" passes.
    std::optional<ScriptError> Dt(const std::vector<std::string>& words) {
        // The same frame times as --dt: a replay is a run started another way.
        if (words.size() != 2 || !ParseExact(words[1], recording_.dt) ||
            !RunSettings::IsFrameTime(recording_.dt)) {
            return Fail("expected dt SECONDS, above 0 and at most " +
                        NumberText(static_cast<float>(RunSettings::kLongestFrame)));
        }
        sawDt_ = true;
        return std::nullopt;
    }

    /// A `pref` or `setting` line, into `into`.
    std::optional<ScriptError> Stored(const std::vector<std::string>& words,
                                      std::vector<PrefsAccess::Entry>& into) {
        const std::string& what = words[0];
        // An empty string value still counts as a word, since it is written as a pair of quotes,
        // so a stored line has exactly four.
        if (words.size() != 4) return Fail("expected " + what + " KEY int|float|string VALUE");
        const std::string& kind = words[2];
        const std::string& text = words[3];
        PrefsAccess::Entry entry{words[1], {}};
        int i = 0;
        float f = 0.0f;
        if (kind == "int" && ParseExact(text, i))
            entry.value = i;
        else if (kind == "float" && ParseExact(text, f) && std::isfinite(f))
            entry.value = f;
        else if (kind == "string")
            entry.value = text;
        else
            return Fail("expected " + what +
                        " KEY int|float|string VALUE with a VALUE of that kind (floats finite)");
        // Entries are appended as they come, so a repeated key stays in the list twice.
        into.push_back(std::move(entry));
        return std::nullopt;
    }

    std::optional<ScriptError> Event(std::vector<std::string>& words) {
        std::int64_t frame = 0;
        // substr drops the @, so "@12" gives 12; "@0" is refused because the first frame is 1.
        if (!ParseExact(words[0].substr(1), frame) || frame < 1)
            return Fail("expected @FRAME with a frame from 1");
        // Equal frames pass, since several commands may precede one frame; only a step back is
        // refused. ToScript walks the events in this order.
        if (!recording_.events.empty() && frame < recording_.events.back().frame) {
            return Fail("expected frames in order; @" + std::to_string(frame) + " comes after @" +
                        std::to_string(recording_.events.back().frame));
        }
        if (words.size() < 2) return Fail("expected a command after @" + std::to_string(frame));
        // The command word and its arguments are moved out of words, so they must not be read from
        // there afterwards.
        ScriptCommand command{line_, std::move(words[1]), {}};
        command.args.assign(std::make_move_iterator(words.begin() + 2),
                            std::make_move_iterator(words.end()));
        // Checked before it is stored, so recording_.events holds only commands that passed.
        if (auto problem = ScriptSyntax::Check(command)) return problem;
        recording_.events.push_back(ReplayEvent{frame, std::move(command)});
        return std::nullopt;
    }

    // With a last event at @40, "end 39" is refused and "end 40" accepted; "end 0" fits a
    // recording without events.
    std::optional<ScriptError> End(const std::vector<std::string>& words) {
        std::int64_t total = 0;
        if (words.size() != 2 || !ParseExact(words[1], total) || total < 0)
            return Fail("expected end FRAMES");
        // An event is applied before its frame, so the run must reach that frame.
        if (!recording_.events.empty() && total < recording_.events.back().frame) {
            return Fail("expected at least " + std::to_string(recording_.events.back().frame) +
                        " frames at the end");
        }
        recording_.totalFrames = total;
        ended_ = true;
        return std::nullopt;
    }

    // line_ is the line being read, or the last one read for the checks after Run's loop.
    ScriptError Fail(std::string message) const { return ScriptError{line_, std::move(message)}; }

    ReplayRecording recording_;
    int line_ = 0;
    bool sawMagic_ = false;
    bool sawSeed_ = false;
    bool sawDt_ = false;
    bool ended_ = false;
};

}  // namespace

ReplayReader::Result ReplayReader::Read(std::istream& in) {
    return Parser().Run(in);
}

}  // namespace engine
