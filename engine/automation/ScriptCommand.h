#pragma once

#include <string>
#include <vector>

namespace engine {

/// One parsed script line: the command word and its arguments, quotes removed.
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;

    /// The arguments from `first` on, joined by single spaces ("echo a b" prints "a b").
    std::string JoinArgs(std::size_t first) const {
        std::string text;
        for (std::size_t i = first; i < args.size(); ++i) {
            if (i > first) text += ' ';
            text += args[i];
        }
        return text;
    }
};

}  // namespace engine
