/*
 * Turns text, canvases and sound samples into bytes in memory and stores them on disk. The typed
 * writers only encode; each ends in WriteBytes, which compares the result with the present file
 * and replaces it through a temporary one. Since encoding is complete before that call, a PNG
 * encoding error leaves the old file in place.
 */
#include "tools/toolkit/OutputFile.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {
namespace {

// Low byte first, as RIFF requires whatever the host's byte order: 36 becomes the bytes 36, 0, 0,
// 0.
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Copies four characters without the terminator, so the tag must have at least four.
void AppendTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// Callback for the PNG encoder; context is the vector in WritePng. It appends, so the data may
// arrive in several pieces.
void CollectPng(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

void OutputFile::WriteBytes(const std::filesystem::path& path,
                            const std::vector<std::uint8_t>& bytes) {
    {
        // The enclosing block closes this reader before the rename below, since Windows can refuse
        // to replace an open file.
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(existing)),
                                          std::istreambuf_iterator<char>());
            if (old == bytes) return;
        }
    }
    // A bare file name has no parent directory to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The temporary sits next to the target, so the rename stays within one file system and the
    // target name never shows a half-written file.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // A failed open shows up here too, because writing to an unopened stream sets its error
        // state. Throwing before the rename keeps the old file.
        if (!out) throw std::runtime_error(temporary.string() + ": cannot write the file");
    }
    std::filesystem::rename(temporary, path);
}

void OutputFile::WriteText(const std::filesystem::path& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void OutputFile::WritePng(const std::filesystem::path& path, const Canvas& canvas) {
    std::vector<std::uint8_t> bytes;
    int ok = stbi_write_png_to_func(CollectPng, &bytes, canvas.width(), canvas.height(), 4,
                                    canvas.pixels().data(), canvas.width() * 4);
    if (!ok) throw std::runtime_error(path.string() + ": cannot encode the PNG");
    WriteBytes(path, bytes);
}

void OutputFile::WriteWav(const std::filesystem::path& path, const std::vector<float>& samples,
                          int sampleRate) {
    std::vector<std::uint8_t> out;
    auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    AppendTag(out, "RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data header, then the samples.
    AppendU32(out, 36 + dataSize);
    AppendTag(out, "WAVE");
    AppendTag(out, "fmt ");
    AppendU32(out, 16);
    // The format fields say PCM, then one channel. The byte rate and block size further down are
    // both based on 2 bytes per sample.
    AppendU16(out, 1);
    AppendU16(out, 1);
    AppendU32(out, static_cast<std::uint32_t>(sampleRate));
    AppendU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    AppendU16(out, 2);
    AppendU16(out, 16);
    AppendTag(out, "data");
    AppendU32(out, dataSize);
    for (float sample : samples) {
        // Clamping comes first so that loud samples flatten at the limit and still fit 16 bits.
        // Full scale is 32767 both ways, so -1 becomes -32767.
        auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        AppendU16(out, static_cast<std::uint16_t>(value));
    }
    WriteBytes(path, out);
}

}  // namespace assetgen
