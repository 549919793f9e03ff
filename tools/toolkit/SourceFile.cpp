/*
 * Reads text sources into numbered lines of words and gives the script readers checked access to
 * them. Load passes the file's content to FromText, which splits each line with SplitWords and
 * keeps those that have words. Word, Number and Integer go through ExpectWords, so a missing value
 * becomes an error naming the file and line instead of a read out of range.
 */
#include "tools/toolkit/SourceFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "tools/toolkit/SourceError.h"

namespace assetgen {
namespace {

// Splits on blanks outside quotes. Quotes join to the text around them, so a"b c"d is the single
// word "ab cd". The hasWord flag, not the text, marks a word, which lets "" count as an empty one.
std::vector<std::string> SplitWords(const std::string& text, bool& unterminated) {
    std::vector<std::string> words;
    std::string current;
    bool inQuotes = false;
    bool hasWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                inQuotes = false;
            } else {
                current += c;
            }
            continue;
        }
        // A comment is a '#' that starts the line or stands alone as a word; "#rrggbb" is a colour.
        bool alone = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\t';
        // In "fill #ff0000 # red" the first '#' belongs to a colour and the second ends the line,
        // leaving two words. Stopping here also means that a quote inside a comment is never seen
        // as unclosed.
        if (c == '#' && !hasWord && (words.empty() || alone)) break;
        if (c == '"') {
            inQuotes = true;
            hasWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (hasWord) words.push_back(current);
            current.clear();
            hasWord = false;
        } else {
            current += c;
            hasWord = true;
        }
    }
    if (hasWord) words.push_back(current);
    unterminated = inQuotes;
    return words;
}

}  // namespace

SourceFile SourceFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path.string(), 0, "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    return FromText(path.string(), text.str());
}

SourceFile SourceFile::FromText(const std::string& name, const std::string& text) {
    SourceFile file;
    file.name_ = name;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so numbers in errors match the file as an
        // editor shows it.
        ++number;
        bool unterminated = false;
        SourceLine line{number, SplitWords(raw, unterminated), raw};
        if (unterminated) throw SourceError(name, number, "a quoted word is not closed");
        // Binary reading keeps the '\r' of Windows line ends; SplitWords treats it as a blank, but
        // raw needs it removed.
        if (!line.raw.empty() && line.raw.back() == '\r') line.raw.pop_back();
        // Every stored line has at least one word, which the script readers rely on when they take
        // words[0] unchecked.
        if (!line.words.empty()) file.lines_.push_back(line);
    }
    return file;
}

void SourceFile::Fail(const SourceLine& line, const std::string& message) const {
    throw SourceError(name_, line.number, message);
}

void SourceFile::ExpectWords(const SourceLine& line, std::size_t minimum) const {
    // The minimum counts the command itself but the message does not: "tempo" alone, with a
    // minimum of 2, "needs 1 values, found 0".
    if (line.words.size() < minimum) {
        Fail(line, "'" + (line.words.empty() ? std::string() : line.words[0]) + "' needs " +
                       std::to_string(minimum - 1) + " values, found " +
                       std::to_string(line.words.size() - 1));
    }
}

// The result refers into the line, so it is valid only as long as the line is.
const std::string& SourceFile::Word(const SourceLine& line, std::size_t index) const {
    ExpectWords(line, index + 1);
    return line.words[index];
}

float SourceFile::Number(const SourceLine& line, std::size_t index) const {
    const std::string& word = Word(line, index);
    float value = 0.0f;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Parsing must reach the end of the word, so "12px" is refused and not read as 12.
    if (error != std::errc() || end != word.data() + word.size()) {
        Fail(line, "'" + word + "' is not a number");
    }
    return value;
}

int SourceFile::Integer(const SourceLine& line, std::size_t index) const {
    const std::string& word = Word(line, index);
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A fraction fails here as well: parsing "1.5" stops at the point.
    if (error != std::errc() || end != word.data() + word.size()) {
        Fail(line, "'" + word + "' is not a whole number");
    }
    return value;
}

}  // namespace assetgen
