/*
 * Cuts a script line into words and does the reverse, writing a word so that it reads back
 * unchanged. Split walks the line with one position, handles bare words itself and hands quoted
 * ones to ReadQuoted, which moves that position past the closing quote. Parse takes the first word
 * from Split as the command name and the others as its arguments. Quote chooses between the bare
 * form and QuoteAlways by the rules that Split reads with. Columns in messages count from 1.
 */
#include "engine/automation/ScriptLineParser.h"

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view StripBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    return text;
}

}  // namespace

std::optional<std::string> ScriptLineParser::ReadQuoted(std::string_view text, std::size_t& pos,
                                                        std::string& error) {
    const std::size_t open = pos;
    std::string word;
    ++pos;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (c == '"') {
            // A closing quote must end the word, so "ab"c is refused. pos already stands after the
            // quote, which makes its value the quote's own column counted from 1, here 4.
            if (pos < text.size() && !IsSpace(text[pos])) {
                error = "expected a space after the closing quote at column " + std::to_string(pos);
                return std::nullopt;
            }
            return word;
        }
        if (c != '\\') {
            word += c;
            continue;
        }
        // A backslash as the last character leaves the loop and is reported as a missing closing
        // quote.
        if (pos >= text.size()) break;
        const std::size_t column = pos;  // of the backslash, counting from 1
        switch (text[pos++]) {
            case '"':
                word += '"';
                break;
            case '\\':
                word += '\\';
                break;
            case 'n':
                word += '\n';
                break;
            case 'r':
                word += '\r';
                break;
            case 't':
                word += '\t';
                break;
            default:
                error = "unknown escape at column " + std::to_string(column) +
                        "; expected \\\" \\\\ \\n \\r or \\t";
                return std::nullopt;
        }
    }
    error = "expected a closing quote for the quote at column " + std::to_string(open + 1);
    return std::nullopt;
}

ScriptLineParser::Result ScriptLineParser::Split(std::string_view text, int line) {
    if (line == 1) text = StripBom(text);
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (true) {
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        // A # counts only where a word starts, so a#b stays one word.
        if (pos >= text.size() || text[pos] == '#') return words;
        if (text[pos] == '"') {
            std::string error;
            auto word = ReadQuoted(text, pos, error);
            if (!word) return ScriptError{line, error};
            words.push_back(std::move(*word));
            continue;
        }
        const std::size_t start = pos;
        while (pos < text.size() && !IsSpace(text[pos])) {
            // A bare word takes no quote inside it: ab"c fails at column 3.
            if (text[pos] == '"') {
                return ScriptError{line, "unexpected quote at column " + std::to_string(pos + 1) +
                                             "; a quoted argument starts with its quote"};
            }
            ++pos;
        }
        words.emplace_back(text.substr(start, pos - start));
    }
}

std::variant<std::optional<ScriptCommand>, ScriptError> ScriptLineParser::Parse(
    std::string_view text, int line) {
    Result split = Split(text, line);
    if (auto* error = std::get_if<ScriptError>(&split)) return *error;
    auto& words = std::get<std::vector<std::string>>(split);
    if (words.empty()) return std::optional<ScriptCommand>{};
    ScriptCommand command;
    command.line = line;
    command.name = std::move(words.front());
    command.args.assign(std::make_move_iterator(words.begin() + 1),
                        std::make_move_iterator(words.end()));
    return std::optional<ScriptCommand>{std::move(command)};
}

std::string ScriptLineParser::Quote(std::string_view word) {
    // An empty word would vanish if written bare, and one starting with # would read as a comment.
    // A backslash alone needs no quotes, because escapes are read only inside them.
    bool bare = !word.empty() && word.front() != '#';
    for (char c : word) {
        if (IsSpace(c) || c == '"') bare = false;
    }
    return bare ? std::string(word) : QuoteAlways(word);
}

std::string ScriptLineParser::QuoteAlways(std::string_view word) {
    std::string quoted = "\"";
    for (char c : word) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            // An unescaped line break would cut the word in two when the text is read line by
            // line.
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace engine
