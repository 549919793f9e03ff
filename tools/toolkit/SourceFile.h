#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

/// One meaningful line of a source: its number and its words. A word in double quotes may hold
/// spaces. A '#' that starts the line or stands alone as a word begins a comment.
struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
    std::string raw;
};

/// A line-oriented asset source (pictures, sounds, songs).
class SourceFile {
public:
    static SourceFile Load(const std::filesystem::path& path);
    static SourceFile FromText(const std::string& name, const std::string& text);

    const std::string& name() const { return name_; }
    const std::vector<SourceLine>& lines() const { return lines_; }

    [[noreturn]] void Fail(const SourceLine& line, const std::string& message) const;
    float Number(const SourceLine& line, std::size_t index) const;
    int Integer(const SourceLine& line, std::size_t index) const;
    const std::string& Word(const SourceLine& line, std::size_t index) const;
    void ExpectWords(const SourceLine& line, std::size_t minimum) const;

private:
    std::string name_;
    std::vector<SourceLine> lines_;
};

}  // namespace assetgen
