/*
 * Holds the table of script commands and checks a parsed command against it. Check finds the row
 * by name, compares the argument count, then passes the leading arguments to CheckArg by their
 * kind. The runner converts arguments without testing them again, so what passes here must be
 * convertible there. Only the form is judged: whether a path, scene or name exists is left to the
 * command itself.
 */
#include "engine/automation/ScriptSyntax.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/automation/ValueText.h"

namespace engine {
namespace {

/// The kind of number an argument must be, if any.
enum class Arg { Any, Number, Seconds, Count, AxisValue };

// One row of the command table. usage is quoted in error messages, and the argument counts are
// inclusive bounds.
struct CommandShape {
    std::string_view name;
    std::string_view usage;
    std::size_t minArgs;
    std::size_t maxArgs;
    std::array<Arg, 3> kinds;  // of the first three arguments
};

constexpr std::size_t kMany = std::numeric_limits<std::size_t>::max();
constexpr std::array<Arg, 3> kAny{Arg::Any, Arg::Any, Arg::Any};

// The order of the rows is the order in which CommandNames and the unknown-command message list
// them. A row only admits a command; ScriptRunner must also have a branch that acts on it.
constexpr CommandShape kCommands[] = {
    {"wait", "wait SECONDS", 1, 1, {Arg::Seconds, Arg::Any, Arg::Any}},
    {"frames", "frames N", 1, 1, {Arg::Count, Arg::Any, Arg::Any}},
    {"press", "press NAME", 1, 1, kAny},
    {"click", "click NAME", 1, 1, kAny},
    {"hold", "hold NAME", 1, 1, kAny},
    {"release", "release NAME", 1, 1, kAny},
    {"axis", "axis NAME VALUE", 2, 2, {Arg::Any, Arg::AxisValue, Arg::Any}},
    {"type", "type \"TEXT\"", 1, 1, kAny},
    {"touch", "touch X Y", 2, 2, {Arg::Number, Arg::Number, Arg::Any}},
    {"warp", "warp X Y Z", 3, 3, {Arg::Number, Arg::Number, Arg::Number}},
    {"face", "face NAME", 1, 1, kAny},
    {"turn", "turn DEGREES", 1, 1, {Arg::Number, Arg::Any, Arg::Any}},
    {"get", "get PATH", 1, 1, kAny},
    {"set", "set PATH VALUE", 2, kMany, kAny},
    {"call", "call PATH [ARGS]", 1, kMany, kAny},
    {"expect", "expect PATH OP VALUE", 3, kMany, kAny},
    {"dump", "dump FILE", 1, 1, kAny},
    {"screenshot", "screenshot FILE", 1, 1, kAny},
    {"scene", "scene NAME", 1, 1, kAny},
    {"echo", "echo TEXT", 0, kMany, kAny},
    {"quit", "quit", 0, 0, kAny},
};

const CommandShape* Find(std::string_view name) {
    for (const CommandShape& shape : kCommands) {
        if (shape.name == name) return &shape;
    }
    return nullptr;
}

// Returns nullopt when the text fits, or else the words that follow "expected" in the message
// Check builds.
std::optional<std::string> CheckArg(Arg kind, const std::string& text) {
    if (kind == Arg::Any) return std::nullopt;
    const std::optional<double> number = ParseNumber(text);
    // Commands later narrow these numbers to float, so Infinity, NaN and values such as 1e39 are
    // refused although ParseNumber may accept them.
    if (!number || !std::isfinite(*number) ||
        std::fabs(*number) > std::numeric_limits<float>::max()) {
        return "a number, got " + Quoted(text);
    }
    if (kind == Arg::Number) return std::nullopt;
    if (kind == Arg::AxisValue) {
        if (std::fabs(*number) <= ScriptSyntax::kLargestAxis) return std::nullopt;
        return "a number from -" + NumberText(ScriptSyntax::kLargestAxis) + " to " +
               NumberText(ScriptSyntax::kLargestAxis) + ", got " + Quoted(text);
    }
    // Only Seconds and Count get this far. Seconds has no upper bound here because the number of
    // frames depends on the time step, which ScriptRunner::Wait knows.
    if (*number < 0) return "a number of at least 0, got " + Quoted(text);
    if (kind == Arg::Count) {
        // The runner casts a count straight to an integer, so 2.5 is refused instead of being cut
        // to 2. 1e3 is accepted as 1000.
        if (*number != std::floor(*number)) return "a whole number, got " + Quoted(text);
        if (*number > ScriptSyntax::kMaxFrames) {
            return "at most " + NumberText(static_cast<float>(ScriptSyntax::kMaxFrames)) +
                   " frames, got " + Quoted(text);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ScriptError> ScriptSyntax::Check(const ScriptCommand& command) {
    const CommandShape* shape = Find(command.name);
    if (shape == nullptr) {
        std::string known;
        for (std::string_view name : CommandNames())
            known += (known.empty() ? "" : ", ") + std::string(name);
        return ScriptError{
            command.line, "unknown command " + Quoted(command.name) + "; expected one of " + known};
    }
    const std::size_t count = command.args.size();
    if (count < shape->minArgs || count > shape->maxArgs) {
        std::string message = "expected " + std::string(shape->usage) + ", got " +
                              std::to_string(count) + " argument" + (count == 1 ? "" : "s");
        if (count > shape->maxArgs) message += " (an argument with spaces goes in double quotes)";
        return ScriptError{command.line, message};
    }
    // Stops at whichever is shorter, the arguments given or the three kinds, so further words of
    // set, call, expect or echo are not checked. `frames 2.5` yields: frames N: expected a whole
    // number, got "2.5".
    for (std::size_t i = 0; i < count && i < shape->kinds.size(); ++i) {
        if (auto problem = CheckArg(shape->kinds[i], command.args[i])) {
            return ScriptError{command.line, std::string(shape->usage) + ": expected " + *problem};
        }
    }
    return std::nullopt;
}

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> ScriptSyntax::CommandNames() {
    std::vector<std::string_view> names;
    for (const CommandShape& shape : kCommands) {
        names.push_back(shape.name);
    }
    return names;
}

}  // namespace engine
