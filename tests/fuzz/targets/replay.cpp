// Any bytes as a replay file: reading never crashes, and a recording that reads, written and
// read again, writes the same text (nothing is lost or changed on the way).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>

#include "engine/automation/ReplayReader.h"
#include "engine/automation/ReplayWriter.h"
#include "tests/fuzz/targets/FuzzCheck.h"

namespace {

std::string Written(const engine::ReplayRecording& recording) {
    std::ostringstream out;
    engine::ReplayWriter::WriteAll(out, recording);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto first = engine::ReplayReader::Read(in);
    const auto* recording = std::get_if<engine::ReplayRecording>(&first);
    if (recording == nullptr) return 0;
    const std::string text = Written(*recording);
    std::istringstream again(text);
    const auto second = engine::ReplayReader::Read(again);
    const auto* back = std::get_if<engine::ReplayRecording>(&second);
    FuzzCheck(back != nullptr, "a written recording reads back");
    FuzzCheck(Written(*back) == text, "a recording reads back as it was written");
    return 0;
}
