/*
 * Tests whether a text is one well-formed JSON value, without building anything from it. It is a
 * recursive descent parser: Value looks at the next character and picks a rule, List calls back
 * into Value for nested items, and pos_ is the shared read position. A rule that returns false may
 * leave pos_ partway, so callers give up at once instead of trying another rule.
 */
#pragma once

#include <cctype>
#include <string_view>

namespace automation_test {

/// Accepts exactly the JSON grammar (RFC 8259) for one value with surrounding whitespace.
class JsonChecker {
public:
    static bool Valid(std::string_view text) {
        JsonChecker c(text);
        c.Space();
        if (!c.Value()) return false;
        c.Space();
        // Leftover text makes it invalid: "1 2" stops before the 2.
        return c.pos_ == text.size();
    }

private:
    explicit JsonChecker(std::string_view text) : text_(text) {}

    // The end of the text reads as '\0', which no rule accepts, so the loops stop there.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool Eat(char c) { return Peek() == c ? (++pos_, true) : false; }
    void Space() {
        while (Peek() == ' ' || Peek() == '\n' || Peek() == '\t' || Peek() == '\r') ++pos_;
    }
    bool Word(std::string_view w) {
        if (text_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }
    bool Digits() {
        const std::size_t start = pos_;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
        return pos_ > start;
    }
    bool Number() {
        Eat('-');
        // A leading zero stands alone: in "01" the 1 is left over and the caller rejects it.
        if (!Eat('0') && !Digits()) return false;
        if (Eat('.') && !Digits()) return false;
        if (Eat('e') || Eat('E')) {
            if (!Eat('+')) Eat('-');
            if (!Digits()) return false;
        }
        return true;
    }
    bool String() {
        if (!Eat('"')) return false;
        while (true) {
            const char c = Peek();
            if (c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
            ++pos_;
            if (c == '"') return true;
            if (c != '\\') continue;
            const char e = Peek();
            // If the text stops after a backslash this moves past the end, but e is then '\0' and
            // the check below fails the parse before pos_ is used again.
            ++pos_;
            if (e == 'u') {
                for (int i = 0; i < 4; ++i) {
                    if (!std::isxdigit(static_cast<unsigned char>(Peek()))) return false;
                    ++pos_;
                }
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos ||
                       e == '\0') {
                return false;
            }
        }
    }
    template <class Item>
    bool List(char open, char close, Item item) {
        if (!Eat(open)) return false;
        Space();
        // An empty list is accepted only here. After a comma an item is required, so "[1,]" fails.
        if (Eat(close)) return true;
        do {
            Space();
            if (!item()) return false;
            Space();
        } while (Eat(','));
        return Eat(close);
    }
    bool Value() {
        switch (Peek()) {
            case '{':
                return List('{', '}', [this] {
                    if (!String()) return false;
                    Space();
                    if (!Eat(':')) return false;
                    Space();
                    return Value();
                });
            case '[':
                return List('[', ']', [this] { return Value(); });
            case '"':
                return String();
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                // Whatever starts no other rule must be a number, so empty input fails for lack of
                // digits.
                return Number();
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace automation_test
