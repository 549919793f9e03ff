/*
 * Streams JSON to an output as the calls arrive, using a stack of open brackets to decide on
 * separators and indentation. Keys and values first go through BeforeValue, which writes the comma
 * and line break their position needs, and Close ends the innermost level. Calls must nest: each
 * Begin needs its matching End, and inside an object a Key comes before each value.
 */
#include "engine/automation/JsonWriter.h"

#include <cmath>

#include "engine/core/NumberText.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendEscape(std::string& out, unsigned unit) {
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

/// Decodes one UTF-8 sequence at `pos`, advancing past it; malformed input (overlong forms,
/// surrogates, truncated or stray bytes) gives U+FFFD and skips one byte.
char32_t Decode(std::string_view text, std::size_t& pos) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative and pass for
    // ASCII.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) return ++pos, lead;
    if ((lead & 0xE0) == 0xC0)
        length = 2, code = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, code = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, code = lead & 0x07, minimum = 0x10000;
    else
        return ++pos, kReplacement;
    // On failure only the lead byte is dropped, so the bytes after it are decoded afresh: E2 41
    // gives U+FFFD and then the letter A.
    if (pos + length > text.size()) return ++pos, kReplacement;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return ++pos, kReplacement;
        // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 130, and ends at
        // 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // A code below the minimum for its length is overlong; C0 80 decodes to 0, which is under
    // 0x80.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return ++pos, kReplacement;
    pos += length;
    return code;
}

}  // namespace

std::string JsonWriter::Quote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = Decode(text, pos);
        // The continue statements go on to the next character of the loop, past the general output
        // after the switch.
        switch (c) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c < 0x10000) {
            AppendEscape(out, static_cast<unsigned>(c));
        } else {
            // Codes above 0xFFFF need a surrogate pair. U+1F600 leaves 0xF600, whose upper bits
            // 0x3D give d83d and lower bits 0x200 give de00.
            const char32_t v = c - 0x10000;
            AppendEscape(out, static_cast<unsigned>(0xD800 + (v >> 10)));
            AppendEscape(out, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out + "\"";
}

void JsonWriter::NewLine() {
    out_ << '\n';
    for (std::size_t i = 0; i < stack_.size(); ++i) out_ << "  ";
}

void JsonWriter::BeforeValue() {
    // Key has already written the separator for the pair, so its value follows on the same line
    // and only clears the flag.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (stack_.empty()) return;
    Level& level = stack_.back();
    if (!level.empty) out_ << (level.inlineItems ? ", " : ",");
    if (!level.inlineItems) NewLine();
    level.empty = false;
}

void JsonWriter::Close(char bracket) {
    // The level is copied before the pop destroys it, and popped before NewLine so the bracket
    // lines up with the outer level. An empty container closes as {} or [] on one line. Something
    // must be open when this is called.
    const Level level = stack_.back();
    stack_.pop_back();
    if (!level.empty && !level.inlineItems) NewLine();
    out_ << bracket;
    if (stack_.empty()) out_ << '\n';
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ << '{';
    stack_.push_back({true, false, true});
}

void JsonWriter::EndObject() {
    Close('}');
}

void JsonWriter::BeginArray(bool inlineItems) {
    // The separator belongs to the enclosing level, so it is written before the new level is
    // pushed.
    BeforeValue();
    out_ << '[';
    stack_.push_back({false, inlineItems, true});
}

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    out_ << Quote(key) << ": ";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    out_ << Quote(text);
}

void JsonWriter::Number(float value) {
    BeforeValue();
    if (std::isfinite(value)) {
        out_ << NumberText(value);
    } else {
        out_ << "null";
    }
}

void JsonWriter::Integer(std::int64_t value) {
    BeforeValue();
    out_ << std::to_string(value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ << (value ? "true" : "false");
}

void JsonWriter::Null() {
    BeforeValue();
    out_ << "null";
}

}  // namespace engine
