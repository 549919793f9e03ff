// Any expected number and any typed text through the schoolwork's exact-text judging: the
// expected number has one short printable text, the judge takes exactly that text, and the
// text typed back as a number prints the same again (so a shown answer can be retyped).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/NumberText.h"
#include "tests/fuzz/targets/FuzzCheck.h"

namespace {

/// The judging of a one-number task: the typed text against the expected number's text.
bool Judged(const std::string& typed, float expected) {
    return typed == engine::NumberText(expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float)) return 0;
    float expected = 0.0f;
    std::memcpy(&expected, data, sizeof expected);
    const std::string typed(reinterpret_cast<const char*>(data) + sizeof expected,
                            size - sizeof expected);
    const std::string text = engine::NumberText(expected);
    FuzzCheck(!text.empty() && text.size() <= 24, "a number's text is short");
    for (const char c : text) FuzzCheck(c > ' ' && c < 0x7F, "a number's text is printable");
    FuzzCheck(Judged(text, expected), "the expected text is judged right");
    FuzzCheck(!Judged(text + typed, expected) || typed.empty(), "nothing may follow it");
    (void)Judged(typed, expected);
    if (std::isfinite(expected)) {
        const float retyped = std::strtof(text.c_str(), nullptr);
        FuzzCheck(engine::NumberText(retyped) == text, "a shown answer retyped prints the same");
    }
    return 0;
}
