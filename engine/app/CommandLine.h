#pragma once

#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"

namespace engine {

/// Reads the command line. Bad input never starts the game: it yields the usage and exit 2.
class CommandLine {
public:
    enum class Outcome { Run, Help, Version, Error };

    struct Result {
        Outcome outcome = Outcome::Run;
        LaunchOptions options;
        std::string error;  // set with Outcome::Error
    };

    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace engine
