#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/input/InputSource.h"

namespace engine {

/// One entry of a table that rebinds a game's controls: what it rebinds (a button's name, or
/// an axis's name and its direction, "Forward+" / "Forward-") and the text of its sources.
struct BindingOverride {
    std::string target;
    std::string sources;
};

// The text of a list of sources: InputSource texts separated by spaces, "key:g mouse:left
// pad:a"; a word without a device continues the name before it, so "key:left shift" is one
// key. "none" binds nothing.

/// Empty, with `error` set, for text that names no source list.
std::optional<std::vector<InputSource>> ParseSources(std::string_view text, std::string& error);
std::string SourcesText(const std::vector<InputSource>& sources);

/// The sources that hold `target` in `bindings`; null for a target it has not.
std::vector<InputSource>* BoundSources(InputBindings& bindings, std::string_view target);
const std::vector<InputSource>* BoundSources(const InputBindings& bindings,
                                             std::string_view target);

/// Applies the overrides in order. Each one that cannot be applied (an unknown target, text
/// that does not parse) leaves its target's binding as it was and gets a line in the result.
std::vector<std::string> ApplyBindingOverrides(InputBindings& bindings,
                                               const std::vector<BindingOverride>& overrides);

}  // namespace engine
