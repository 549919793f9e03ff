/*
 * Turns the argument list into LaunchOptions, or into a request for help, a version request or an
 * error text. Parse walks the arguments once from left to right, looking each name up among the
 * flags, then the engine's value options, then the game's own options. The setters check and store
 * values one at a time; rules that involve several options wait until the whole line is read, so
 * the order of options does not matter to them. Usage builds the help text from hand-written lines
 * and the game's option list.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/automation/RunSettings.h"
#include "engine/core/FloatChars.h"
#include "engine/core/NumberText.h"

namespace engine {

namespace {

// Accepts the text only if the number uses up all of it, so "5s" fails instead of reading as 5.
// Infinity and NaN are turned away too, which spares the callers' range checks from them.
std::optional<double> ReadDouble(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = engine::FloatFromChars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Like ReadDouble, it needs the whole text to be the number, so "12.5" and an empty text fail. A
// value too large for Int is an error and does not wrap, and an unsigned Int refuses a minus sign.
template <class Int>
std::optional<Int> ReadInteger(const std::string& text) {
    Int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

using Setter = std::function<std::string(LaunchOptions&, const std::string&)>;

/// Beyond any display made, and small enough that the interface still fits.
constexpr int kSmallestWindow = 160;
// Also the upper limit for each edge of the safe area.
constexpr int kLargestWindow = 16384;

// Makes the setter for either window dimension; the member pointer says which field it fills. The
// lambda copies the field and the name because it lives on in the static option table long after
// this call.
Setter WindowSize(std::optional<int> LaunchOptions::*field, const std::string& name) {
    return [field, name](LaunchOptions& o, const std::string& v) -> std::string {
        const auto n = ReadInteger<int>(v);
        if (!n || *n < kSmallestWindow || *n > kLargestWindow) {
            return name + " takes a whole number of pixels from " +
                   std::to_string(kSmallestWindow) + " to " + std::to_string(kLargestWindow) +
                   ", not \"" + v + "\"";
        }
        o.*field = *n;
        return {};
    };
}

/// "LEFT,TOP,RIGHT,BOTTOM", each a number of pixels from 0.
std::optional<SafeArea> ReadSafeArea(const std::string& text) {
    std::array<float, 4> edges{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const std::size_t comma = text.find(',', start);
        // There must be a comma after each of the first three edges and none after the fourth.
        // "1,2,3" fails at the third number, where no comma follows, and "1,2,3,4,5" fails at the
        // fourth, where one does.
        if ((comma == std::string::npos) != (i + 1 == edges.size())) return std::nullopt;
        // For the last edge comma is npos, and the huge count this gives makes substr run to the
        // end of the text.
        const auto edge = ReadDouble(text.substr(start, comma - start));
        if (!edge || *edge < 0.0 || *edge > kLargestWindow) return std::nullopt;
        edges[i] = static_cast<float>(*edge);
        start = comma + 1;
    }
    return SafeArea{edges[0], edges[1], edges[2], edges[3]};
}

/// Each option that takes a value, with its check. An empty return means the value is good.
const std::map<std::string, Setter>& ValueOptions() {
    // Built on the first call and shared from then on. Each setter writes its field only after the
    // value has passed, and its error text is shown as it stands, so it names the option and
    // quotes a bad value.
    static const std::map<std::string, Setter> options = {
        {"--seconds",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto s = ReadDouble(v);
             if (!s || *s <= 0.0)
                 return "--seconds takes a positive number of seconds, not \"" + v + "\"";
             o.seconds = *s;
             return {};
         }},
        {"--frames",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto n = ReadInteger<std::int64_t>(v);
             if (!n || *n <= 0) return "--frames takes a positive whole number, not \"" + v + "\"";
             o.frames = *n;
             return {};
         }},
        {"--width", WindowSize(&LaunchOptions::width, "--width")},
        {"--height", WindowSize(&LaunchOptions::height, "--height")},
        {"--safe-area",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto area = ReadSafeArea(v);
             if (!area)
                 return "--safe-area takes LEFT,TOP,RIGHT,BOTTOM in pixels from 0, not \"" + v +
                        "\"";
             o.safeArea = *area;
             return {};
         }},
        {"--dt",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto s = ReadDouble(v);
             if (!s || !RunSettings::IsFrameTime(*s))
                 return "--dt takes a frame time in seconds above 0 and at most " +
                        NumberText(static_cast<float>(RunSettings::kLongestFrame)) + ", not \"" +
                        v + "\"";
             o.dt = *s;
             return {};
         }},
        {"--seed",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             // Zero is a valid seed, so only text that is no unsigned 64-bit number fails.
             const auto n = ReadInteger<std::uint64_t>(v);
             if (!n)
                 return "--seed takes a whole number from 0 to 18446744073709551615, not \"" + v +
                        "\"";
             o.seed = *n;
             return {};
         }},
        {"--prefs-dir",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--prefs-dir takes a directory";
             o.prefsDir = v;
             return {};
         }},
        {"--scene",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--scene takes a scene name";
             o.scene = v;
             return {};
         }},
        {"--script",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             // An empty text can arrive as "--script=". It has to be refused because Parse takes
             // an empty script, replay or record field to mean that the option was not given.
             if (v.empty()) return "--script takes a file, or - for standard input";
             o.script = v;
             return {};
         }},
        {"--record",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--record takes a file";
             o.record = v;
             return {};
         }},
        {"--replay",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--replay takes a file";
             o.replay = v;
             return {};
         }},
    };
    return options;
}

using Flag = std::function<void(LaunchOptions&)>;

/// Options without a value.
const std::map<std::string, Flag>& Flags() {
    // --fullscreen and --windowed set the same field, so the later one on the line wins; with
    // neither, the field keeps its initial value.
    static const std::map<std::string, Flag> flags = {
        {"--headless", [](LaunchOptions& o) { o.headless = true; }},
        {"--render", [](LaunchOptions& o) { o.render = true; }},
        {"--fullscreen", [](LaunchOptions& o) { o.fullscreen = true; }},
        {"--windowed", [](LaunchOptions& o) { o.fullscreen = false; }},
        {"--no-vsync", [](LaunchOptions& o) { o.vsync = false; }},
        {"--dev", [](LaunchOptions& o) { o.dev = true; }},
        {"--bot", [](LaunchOptions& o) { o.bot = true; }},
    };
    return flags;
}

/// Whether `arg` is one of the options (as "--name" or "--name=value").
bool IsOption(const std::string& arg) {
    // Without an '=' the find yields npos and the whole text is the name. Names must match
    // exactly, so "-" and "-5" are not options and can serve as values.
    const std::string name = arg.substr(0, arg.find('='));
    return name == "--help" || name == "-h" || name == "--version" || Flags().contains(name) ||
           ValueOptions().contains(name);
}

}  // namespace

// Stops at the first error, so a later mistake is not reported. After an error the options may be
// half filled, and the caller must look at the outcome before using them.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) const {
    Result result;
    const auto fail = [&](std::string why) {
        result.outcome = Outcome::Error;
        result.error = std::move(why);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Splits "--seed=5" into the name "--seed" and the value "5". Only the first '=' counts,
        // so "--script=a=b" has the value "a=b". An empty value after the '=' still counts as
        // given.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Help and version end the parsing at once and skip the checks on combinations below. A
        // wrong option that stands before them is still reported first.
        if (arg == "--help" || arg == "-h") {
            result.outcome = Outcome::Help;
            return result;
        }
        if (arg == "--version") {
            result.outcome = Outcome::Version;
            return result;
        }
        if (const auto flag = Flags().find(arg); flag != Flags().end()) {
            if (inlineValue) return fail(arg + " takes no value");
            flag->second(result.options);
            continue;
        }
        const auto& options = ValueOptions();
        const auto it = options.find(arg);
        // The engine's options come first, so a game option of the same name would never be
        // reached.
        const PrefOption* prefOption = it == options.end() ? FindPrefOption(arg) : nullptr;
        if (it == options.end() && prefOption == nullptr)
            return fail("unknown option \"" + arg + "\"");
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && !IsOption(args[i + 1])) {
            // The increment consumes the value, so the loop does not read it again as an option.
            value = args[++i];
        } else if (i + 1 < args.size()) {
            // "--script --prefs-dir DIR" forgot the file; taking the next option as its name
            // would run something else than asked.
            return fail(arg + " needs a value, not the option \"" + args[i + 1] +
                        "\" (a value of that text goes as " + arg + "=" + args[i + 1] + ")");
        } else {
            return fail(arg + " needs a value");
        }
        if (prefOption != nullptr) {
            if (std::string why = CheckPrefValue(*prefOption, value); !why.empty())
                return fail(why);
            // Stored under the preference key, not the option name. If an option is repeated, its
            // last value stays.
            result.options.prefValues[prefOption->prefKey] = value;
            continue;
        }
        if (std::string why = it->second(result.options, value); !why.empty()) return fail(why);
    }
    const LaunchOptions& o = result.options;
    // A headless run has no window to close, so something must bring it to an end: "--headless"
    // alone fails, "--headless --frames 600" passes.
    if (o.headless && !o.seconds && !o.frames && o.script.empty() && o.replay.empty() && !o.bot) {
        return fail("a headless run needs --seconds, --frames, --script, --replay or --bot");
    }
    // The --bot flag is accepted for any game while parsing; only here is it known to need a
    // factory from the game definition.
    if (o.bot && !game_.makeAutopilot) return fail("--bot: this game has no computer player");
    if (o.bot && !o.replay.empty())
        return fail("--bot and --replay do not go together (a replay brings its own input)");
    if (!o.headless && (!o.script.empty() || !o.replay.empty() || !o.record.empty())) {
        return fail("--script, --record and --replay go with --headless");
    }
    if (!o.headless && o.render)
        return fail("--render goes with --headless (a window always draws)");
    return result;
}

// The pointer leads into the game definition's own list, so it is valid only as long as that list
// is unchanged. Null means the game has no such option.
const PrefOption* CommandLine::FindPrefOption(const std::string& name) const {
    for (const PrefOption& option : game_.prefOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Returns an empty text for a good value. An option without a list of values takes any text but an
// empty one; otherwise the value must equal a listed one exactly, including upper and lower case.
std::string CommandLine::CheckPrefValue(const PrefOption& option, const std::string& value) {
    if (option.values.empty()) {
        return value.empty() ? option.name + " takes a value" : std::string();
    }
    if (std::find(option.values.begin(), option.values.end(), value) != option.values.end())
        return {};
    std::string choices;
    for (std::size_t i = 0; i < option.values.size(); ++i) {
        const bool last = i + 1 == option.values.size();
        // Joins the choices as a sentence does: low, medium and high become "low, medium or high",
        // and a single choice stands alone.
        choices += (i == 0 ? "" : (last ? " or " : ", ")) + option.values[i];
    }
    return option.name + " takes " + choices + ", not \"" + value + "\"";
}

namespace {

/// One line of the usage: the option and its value padded to the help column.
std::string UsageLine(const std::string& option, const std::string& help) {
    constexpr std::size_t kHelpColumn = 22;
    std::string line = "  " + option;
    // "--headless" with its indent is 12 characters long and gets 10 spaces. An option that
    // reaches the column or passes it gets two spaces, so its help text starts further right but
    // never touches it.
    line += line.size() < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : "  ";
    return line + help + "\n";
}

}  // namespace

std::string CommandLine::Usage() const {
    // The defaults named in these lines are plain text, not read from the options, so a changed
    // default has to be changed here as well.
    std::string usage =
        "usage: " + game_.name +
        " [options]\n"
        "\n" +
        UsageLine("--headless", "run without window or sound on a fixed frame time") +
        UsageLine("--render", "with --headless: draw offscreen, so screenshots work") +
        UsageLine("--fullscreen", "start full screen (F11 or Alt+Enter toggles)") +
        UsageLine("--windowed", "start in a window (default: as the player left it)") +
        UsageLine("--width PX", "the window's width for this run (default 1280)") +
        UsageLine("--height PX", "the window's height for this run (default 720)") +
        UsageLine("--no-vsync", "do not wait for the display's vertical sync") +
        UsageLine("--safe-area L,T,R,B",
                  "keep the interface off strips of the screen's edges [px] (for testing "
                  "layouts)") +
        UsageLine("--dev", "the developer's console (backquote) and overlay (F3)") +
        UsageLine("--bot", "the computer player plays a game (prefs in a throwaway folder)") +
        UsageLine("--seconds S",
                  "stop after S seconds of frame time (a window then prints its frame times)") +
        UsageLine("--frames N", "stop after N frames (a window then prints its frame times)") +
        UsageLine("--dt SECONDS", "frame time of a headless run (default 0.0166667)") +
        UsageLine("--seed N",
                  "seed of the game's random generator (default: the clock; 0 "
                  "headless)") +
        UsageLine("--prefs-dir DIR",
                  "keep the preferences and settings in DIR (default "
                  "$XDG_CONFIG_HOME/" +
                      game_.name + ")") +
        UsageLine("--scene NAME", "start in scene NAME instead of the first one");
    for (const PrefOption& option : game_.prefOptions) {
        std::string values;
        for (const std::string& v : option.values) values += (values.empty() ? "" : "|") + v;
        // A game option with the values low and high shows as "low|high"; one that takes free text
        // shows as "VALUE".
        usage += UsageLine(option.name + " " + (values.empty() ? "VALUE" : values), option.help);
    }
    return usage +
           UsageLine("--script FILE|-",
                     "run the commands of FILE (or standard input) in a headless run") +
           UsageLine("--record FILE",
                     "write the run's seed, start and every frame's input to FILE") +
           UsageLine("--replay FILE", "play back a recording to the same final state") +
           UsageLine("--help", "show this help") + UsageLine("--version", "show the version");
}

}  // namespace engine
