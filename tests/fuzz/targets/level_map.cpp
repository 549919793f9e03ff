// Any bytes as a school map: the reader never crashes, and gives a map or says why not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/levels/MapReader.h"
#include "tests/fuzz/targets/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::MapReadResult result = game::MapReader::ReadText(text, "fuzz.map");
    FuzzCheck(result.map.has_value() != !result.errors.empty(), "a map, or errors: not both");
    return 0;
}
