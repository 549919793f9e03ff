// Any bytes as one script line: splitting and checking never crash, and the words quoted
// back split into the same words (the replay file and `get` rely on it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/automation/ScriptLineParser.h"
#include "engine/automation/ScriptSyntax.h"
#include "engine/automation/ValueText.h"
#include "tests/fuzz/targets/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::ScriptLineParser::Parse(text, 1);
    if (auto* command = std::get_if<std::optional<engine::ScriptCommand>>(&parsed);
        command && *command) {
        (void)engine::ScriptSyntax::Check(**command);
        for (const std::string& arg : (*command)->args) {
            (void)engine::ParseNumber(arg);
            (void)engine::GuessValues(arg, {});
        }
    }
    const auto split = engine::ScriptLineParser::Split(text, 1);
    const auto* words = std::get_if<std::vector<std::string>>(&split);
    if (words == nullptr) return 0;
    std::string line;
    for (const std::string& word : *words) line += engine::ScriptLineParser::Quote(word) + " ";
    // As a later line of a file: only the first line may start with a byte order mark.
    const auto again = engine::ScriptLineParser::Split(line, 2);
    const auto* back = std::get_if<std::vector<std::string>>(&again);
    FuzzCheck(back != nullptr && *back == *words, "quoted words split back the same");
    return 0;
}
