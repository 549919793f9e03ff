#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Code points of UTF-8 text; a malformed byte reads as U+FFFD, so any bytes are safe to show.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::size_t Utf8Length(std::string_view text);
/// Byte offset of the code point at `index` (the end for an index past it).
std::size_t Utf8Offset(std::string_view text, std::size_t index);

}  // namespace engine
