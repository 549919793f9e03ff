/*
 * Helpers that build WAV bytes in memory and read and write files in per-test temporary folders.
 * Wav assembles its result through the Put functions, which append to a growing vector, so the
 * order of calls is the file layout. WriteText goes through WriteAll, and TempDir supplies the
 * folders they write into.
 */
#pragma once

#include <unistd.h>
#include <cstdint>
#include <filesystem>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fixtures {

// Appends the low byte first, as WAV requires: 0x1234 becomes 34 12. Higher bits are dropped.
inline void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
    // Byte by byte: GCC 12's optimiser misreads a range insert into an empty vector as an overflow.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

/// A WAV file: `format` 1 is PCM; `data` is the raw sample bytes; `oddChunk` adds an odd-sized
/// chunk (with its pad byte) before the data.
inline std::vector<std::uint8_t> Wav(int channels, int rate, int bits,
                                     const std::vector<std::uint8_t>& data, int format = 1,
                                     bool oddChunk = false) {
    std::vector<std::uint8_t> b;
    PutTag(b, "RIFF");
    // The overall size stays 0, and tests decode such files successfully, so the decoder must not
    // depend on it.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, static_cast<unsigned>(format));
    Put16(b, static_cast<unsigned>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 16-bit mono at 16000 gives 32000 and 2.
    Put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<unsigned>(channels * bits / 8));
    Put16(b, static_cast<unsigned>(bits));
    if (oddChunk) {
        PutTag(b, "LIST");
        // The declared size is 3 although four bytes follow, because RIFF leaves the pad byte
        // uncounted.
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    PutTag(b, "data");
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// A file that cannot be opened gives an empty vector, which callers can use as a test for absence.
inline std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates missing parent folders first and replaces existing content.
inline void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Written in binary mode, so newlines and tabs reach the disk unchanged.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    WriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

/// A fresh empty directory for one test.
inline std::filesystem::path TempDir(const std::string& name) {
    // The process id separates test programs running at once. Within one process the same name
    // gives the same folder, and a second call wipes what the first one held.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("chalkdust_assets_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace fixtures
