#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/toolkit/Canvas.h"

namespace assetgen {

/// Writes generated files. A file whose bytes are unchanged is left alone so that what
/// depends on it does not rebuild; a failed write throws with the path.
class OutputFile {
public:
    static void WriteBytes(const std::filesystem::path& path,
                           const std::vector<std::uint8_t>& bytes);
    static void WriteText(const std::filesystem::path& path, const std::string& text);
    static void WritePng(const std::filesystem::path& path, const Canvas& canvas);
    static void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples,
                         int sampleRate);
};

}  // namespace assetgen
