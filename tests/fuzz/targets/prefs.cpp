// Any bytes as a prefs file: parsing never crashes, fails with a line number, keeps no float
// that is not finite, and what it keeps writes back to the same values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "tests/fuzz/targets/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> dropped;
    const auto values = engine::PrefsStore::Parse(text, error, &dropped);
    if (!values) {
        FuzzCheck(error.rfind("line ", 0) == 0, "a parse error names its line");
        return 0;
    }
    for (const auto& entry : *values) {
        const float* f = std::get_if<float>(&entry.second);
        FuzzCheck(f == nullptr || std::isfinite(*f), "no float that is not finite is kept");
    }
    std::string again;
    const auto back = engine::PrefsStore::Parse(engine::PrefsStore::Serialize(*values), again);
    FuzzCheck(back.has_value() && *back == *values, "what is kept writes back the same");
    return 0;
}
