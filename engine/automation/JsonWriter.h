#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes indented JSON as pure ASCII: text is escaped (control characters, and everything
/// beyond ASCII as \u escapes, invalid UTF-8 as U+FFFD) and non-finite numbers become null.
/// Arrays opened inline keep their items on one line (vectors).
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray(bool inlineItems = false);
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view text);
    /// Numbers with the game's number text, so a value read from a dump can be typed back.
    void Number(float value);
    void Integer(std::int64_t value);
    void Bool(bool value);
    void Null();

    /// The text as a JSON string literal, quotes included.
    static std::string Quote(std::string_view text);

private:
    struct Level {
        bool isObject;
        bool inlineItems;
        bool empty;
    };

    void BeforeValue();
    void NewLine();
    void Close(char bracket);

    std::ostream& out_;
    std::vector<Level> stack_;
    bool afterKey_ = false;
};

}  // namespace engine
