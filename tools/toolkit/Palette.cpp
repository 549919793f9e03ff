/*
 * Loads named colours from a source file and turns a colour word into a Color. Load feeds each
 * line's second word through Resolve and stores the result under the first word, so an entry may
 * build on names above it. Resolve splits off the '*' and '@' parts, and ResolveBase handles what
 * is left. A word that cannot be read gives nullopt, which Load reports against its line.
 */
#include "tools/toolkit/Palette.h"

#include <algorithm>
#include <charconv>

#include "tools/toolkit/SourceFile.h"

namespace assetgen {
namespace {

std::optional<Color> ParseHex(const std::string& word) {
    // The lengths include the '#', which ResolveBase has already checked and the parse skips.
    if (word.size() != 7 && word.size() != 9) return std::nullopt;
    unsigned value = 0;
    auto [end, error] = std::from_chars(word.data() + 1, word.data() + word.size(), value, 16);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    // Six digits carry no alpha, so opaque is appended: #102030 becomes 0x102030ff.
    if (word.size() == 7) value = (value << 8) | 0xffu;
    return Color{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                 static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

// Clamps before the cast, which then drops the fraction: 255 * 0.5 gives 127, and 200 * 2 stops at
// 255.
std::uint8_t Scale(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(
        std::clamp(static_cast<float>(channel) * factor, 0.0f, 255.0f));
}

}  // namespace

Palette Palette::Load(const std::filesystem::path& path) {
    SourceFile file = SourceFile::Load(path);
    Palette palette;
    for (const SourceLine& line : file.lines()) {
        file.ExpectWords(line, 2);
        std::optional<Color> color = palette.Resolve(line.words[1]);
        if (!color) file.Fail(line, "'" + line.words[1] + "' is not a colour");
        // A repeated name replaces the earlier colour, but entries already derived from it keep
        // their values.
        palette.Add(line.words[0], *color);
    }
    return palette;
}

std::optional<Color> Palette::ResolveBase(const std::string& word) const {
    if (word == "clear") return Color{0, 0, 0, 0};
    if (!word.empty() && word[0] == '#') return ParseHex(word);
    auto found = colors_.find(word);
    if (found == colors_.end()) return std::nullopt;
    return found->second;
}

std::optional<Color> Palette::Resolve(const std::string& word) const {
    std::size_t at = word.find('@');
    std::size_t star = word.find('*');
    // npos is the largest size_t, so min picks whichever mark is present, or the whole word if
    // neither is. The marks may come in either order: "sand@128*0.5" gives base "sand", alpha 128
    // and factor 0.5.
    std::size_t cut = std::min(at, star);
    std::optional<Color> color = ResolveBase(word.substr(0, cut));
    if (!color) return std::nullopt;
    if (star != std::string::npos) {
        std::string text = word.substr(star + 1, at > star ? at - star - 1 : std::string::npos);
        float factor = 0.0f;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        color->r = Scale(color->r, factor);
        color->g = Scale(color->g, factor);
        color->b = Scale(color->b, factor);
    }
    if (at != std::string::npos) {
        std::string text = word.substr(at + 1, star > at ? star - at - 1 : std::string::npos);
        int alpha = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), alpha);
        if (error != std::errc() || end != text.data() + text.size() || alpha < 0 || alpha > 255) {
            return std::nullopt;
        }
        color->a = static_cast<std::uint8_t>(alpha);
    }
    return color;
}

}  // namespace assetgen
