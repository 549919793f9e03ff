#pragma once

#include <string>
#include <vector>

#include "engine/app/GameDefinition.h"
#include "engine/app/LaunchOptions.h"

namespace engine {

/// Reads the command line: the engine's options and the ones the game adds. Bad input never
/// starts the game: it yields the usage and exit 2.
class CommandLine {
public:
    enum class Outcome { Run, Help, Version, Error };

    struct Result {
        Outcome outcome = Outcome::Run;
        LaunchOptions options;
        std::string error;  // set with Outcome::Error
    };

    explicit CommandLine(const GameDefinition& game) : game_(game) {}

    Result Parse(const std::vector<std::string>& args) const;
    std::string Usage() const;

private:
    const PrefOption* FindPrefOption(const std::string& name) const;
    static std::string CheckPrefValue(const PrefOption& option, const std::string& value);

    const GameDefinition& game_;
};

}  // namespace engine
