/*
 * Parses the manifest text into entries plus a list of error messages. Parse splits the text into
 * lines and passes those with content to ParseLine, which checks the fields in turn and stops at
 * the first fault, so a line yields at most one message. An accepted entry goes to the end of
 * entries_, keeping file order, and index_ maps its id to that position for Find.
 */
#include "engine/assets/Manifest.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/FloatChars.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 7> kKinds{"texture", "sprite", "picture", "sky",
                                                 "sound",   "music",  "voice"};

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a,,b" gives
// three, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(separator, from);
        parts.push_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

bool AllNumbers(std::string_view value) {
    for (std::string_view part : Split(value, ',')) {
        float number = 0.0f;
        auto [end, error] = engine::FloatFromChars(part.data(), part.data() + part.size(), number);
        // The whole part must be consumed, so "1.5x" fails, as do "1," and an empty value through
        // their empty part.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return false;
    }
    return true;
}

}  // namespace

Manifest Manifest::Parse(std::string_view text, const std::string& sourceName) {
    Manifest manifest;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before the skip, so that reported numbers match the lines of the text.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        manifest.ParseLine(line, number, sourceName);
    }
    return manifest;
}

void Manifest::Reject(const std::string& sourceName, int number, const std::string& why) {
    errors_.push_back(sourceName + ":" + std::to_string(number) + ": " + why);
}

bool Manifest::ParseLine(std::string_view line, int number, const std::string& sourceName) {
    std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() != 6) {
        Reject(sourceName, number,
               "expected 6 tab-separated fields (id kind file source params caption), found " +
                   std::to_string(fields.size()));
        return false;
    }
    ManifestEntry entry;
    entry.id = fields[0];
    entry.kind = fields[1];
    entry.file = fields[2];
    entry.source = fields[3];
    entry.line = number;
    if (entry.id.empty() || entry.id.find(' ') != std::string::npos) {
        Reject(sourceName, number, "the id is empty or has a space");
        return false;
    }
    if (std::find(kKinds.begin(), kKinds.end(), entry.kind) == kKinds.end()) {
        Reject(sourceName, number, "unknown kind '" + entry.kind + "' for '" + entry.id + "'");
        return false;
    }
    // ".." is refused anywhere in the name, so "a..b.png" is turned down as well.
    if (entry.file.empty() || entry.file == "-" || entry.file.find("..") != std::string::npos ||
        entry.file[0] == '/' || entry.file[0] == '\\') {
        Reject(sourceName, number, "'" + entry.id + "' has no usable file name");
        return false;
    }
    if (fields[4] != "-") {
        for (std::string_view word : Split(fields[4], ' ')) {
            if (word.empty()) continue;
            // Splits at the first '=', so a value may hold more of them: "a=b=c" is key "a" with
            // value "b=c".
            std::size_t equals = word.find('=');
            if (equals == std::string_view::npos || equals == 0) {
                Reject(sourceName, number,
                       "parameter '" + std::string(word) + "' is not key=value");
                return false;
            }
            std::string key(word.substr(0, equals));
            std::string value(word.substr(equals + 1));
            bool numeric = key == "rect" || key == "pivot" || key == "ppu" || key == "tiling";
            if (numeric && !AllNumbers(value)) {
                Reject(sourceName, number,
                       "parameter '" + key + "' of '" + entry.id + "' is not a list of numbers: '" +
                           value + "'");
                return false;
            }
            // A key given twice keeps its last value.
            entry.params[key] = value;
        }
    }
    if (fields[5] != "-") entry.caption = fields[5];
    // Checked last, so a line rejected above does not claim its id; of two valid lines the first
    // wins.
    if (index_.count(entry.id)) {
        Reject(sourceName, number, "'" + entry.id + "' is named twice");
        return false;
    }
    // Stores a position rather than a pointer, since push_back may move the entries. Before the
    // push, size() is the index the new entry will get.
    index_[entry.id] = entries_.size();
    entries_.push_back(std::move(entry));
    return true;
}

const ManifestEntry* Manifest::Find(const std::string& id) const {
    auto found = index_.find(id);
    return found == index_.end() ? nullptr : &entries_[found->second];
}

}  // namespace engine
