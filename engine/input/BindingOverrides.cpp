/*
 * Rebinds controls from text. ApplyBindingOverrides finds each target's source list through
 * BoundSources, parses the new text with ParseSources, and replaces the list only if the whole
 * text parsed. Entries run in order, so a later one for the same target wins. Only source lists
 * change; the names, number and order of buttons and axes stay, which lets Input keep its
 * per-control arrays across a rebind.
 */
#include "engine/input/BindingOverrides.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

bool StartsSource(std::string_view word) {
    return word.find(':') != std::string_view::npos;
}

/// The source texts in `text`: each word with a device, and the words after it that have
/// none.
std::vector<std::string> SourceWords(std::string_view text, std::string& error) {
    // The stream splits at any whitespace and a continued name is rejoined with one space, so
    // "key:left shift mouse:left" gives "key:left shift" and "mouse:left".
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        if (StartsSource(word)) {
            words.push_back(word);
        } else if (!words.empty()) {
            words.back() += ' ' + word;
        } else {
            error = "'" + word + "' is not device:name (key:, mouse: or pad:)";
            return {};
        }
    }
    return words;
}

}  // namespace

// `error` must come in empty: a non-empty one after the loop is how a failure in SourceWords is
// noticed, so text left from an earlier call would reject a good list.
std::optional<std::vector<InputSource>> ParseSources(std::string_view text, std::string& error) {
    std::vector<InputSource> sources;
    std::string trimmed(text);
    // For blank text the search gives npos and everything is erased; the next search gives npos
    // too, and npos + 1 wraps to 0, so that erase is harmless.
    trimmed.erase(0, trimmed.find_first_not_of(" \t"));
    trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
    if (trimmed == "none") return sources;
    if (trimmed.empty()) {
        error = "no sources (write none to bind nothing)";
        return std::nullopt;
    }
    for (const std::string& word : SourceWords(trimmed, error)) {
        const auto source = InputSource::FromText(word);
        if (!source) {
            error = "'" + word + "' is no key, mouse button or pad button";
            return std::nullopt;
        }
        // A source named twice is kept once, at its first place.
        if (std::find(sources.begin(), sources.end(), *source) == sources.end())
            sources.push_back(*source);
    }
    if (!error.empty()) return std::nullopt;
    return sources;
}

std::string SourcesText(const std::vector<InputSource>& sources) {
    if (sources.empty()) return "none";
    std::string text;
    for (const InputSource& source : sources) text += (text.empty() ? "" : " ") + source.Text();
    return text;
}

const std::vector<InputSource>* BoundSources(const InputBindings& bindings,
                                             std::string_view target) {
    // Buttons are tried first, so a button named "Forward+" would hide the positive side of an
    // axis named "Forward".
    for (const ButtonBinding& button : bindings.buttons)
        if (button.name == target) return &button.sources;
    // back() on an empty view is undefined, so this test has to come first.
    if (target.empty()) return nullptr;
    const char direction = target.back();
    if (direction != '+' && direction != '-') return nullptr;
    const std::string_view axis = target.substr(0, target.size() - 1);
    for (const AxisBinding& binding : bindings.axes)
        if (binding.name == axis) return direction == '+' ? &binding.positive : &binding.negative;
    return nullptr;
}

std::vector<InputSource>* BoundSources(InputBindings& bindings, std::string_view target) {
    const InputBindings& read = bindings;
    // Same lookup; the table itself is the caller's to change.
    return const_cast<std::vector<InputSource>*>(BoundSources(read, target));
}

std::vector<std::string> ApplyBindingOverrides(InputBindings& bindings,
                                               const std::vector<BindingOverride>& overrides) {
    std::vector<std::string> problems;
    for (const BindingOverride& entry : overrides) {
        std::vector<InputSource>* bound = BoundSources(bindings, entry.target);
        if (bound == nullptr) {
            problems.push_back("no control named '" + entry.target + "'");
            continue;
        }
        std::string error;
        const auto sources = ParseSources(entry.sources, error);
        if (!sources) {
            problems.push_back("'" + entry.target + "' = '" + entry.sources + "': " + error);
            continue;
        }
        *bound = *sources;
    }
    return problems;
}

}  // namespace engine
