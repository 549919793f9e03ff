/*
 * Exercises splitting a script line into words, and quoting a word so that it splits back
 * unchanged. Split returns either the words or an error, so the tests check which one they got
 * before they read it. The Quote test sends its result through Split again, which ties the two
 * rules together.
 */
#include <gtest/gtest.h>

#include "engine/automation/ScriptLineParser.h"

namespace automation_test {
namespace {

using engine::ScriptError;
using engine::ScriptLineParser;
using Words = std::vector<std::string>;

TEST(ScriptLineParser, SplitsWordsQuotesEscapesAndComments) {
    struct Case {
        std::string line;
        Words words;
    };
    // A # starts a comment only at the start of a word, so issue#9 stays whole, and a backslash is
    // an escape only inside quotes, so a\b is kept as it is. Empty quotes still make a word, and
    // the carriage return of a Windows line ending is dropped.
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"# only a comment", {}},
        {"wait 1", {"wait", "1"}},
        {"  wait\t 1  ", {"wait", "1"}},
        {"wait 1 # one second", {"wait", "1"}},
        {"echo issue#9", {"echo", "issue#9"}},
        {"get \"Game Controller/GameControllerScript.notebooks\"",
         {"get", "Game Controller/GameControllerScript.notebooks"}},
        {"type \"\"", {"type", ""}},
        {"echo \"# not a comment\"", {"echo", "# not a comment"}},
        {"echo \"say \\\"hi\\\"\" \"back\\\\slash\"", {"echo", "say \"hi\"", "back\\slash"}},
        {"echo \"line\\nbreak\\ttab\\rreturn\"", {"echo", "line\nbreak\ttab\rreturn"}},
        {"echo a\\b", {"echo", "a\\b"}},
        {"set X.position \"(1, 2, 3)\"", {"set", "X.position", "(1, 2, 3)"}},
        {"wait 1\r", {"wait", "1"}},
        {"echo \"caf\xC3\xA9\"", {"echo", "caf\xC3\xA9"}},
    };
    for (const Case& c : cases) {
        auto result = ScriptLineParser::Split(c.line, 2);
        ASSERT_TRUE(std::holds_alternative<Words>(result)) << c.line;
        EXPECT_EQ(std::get<Words>(result), c.words) << c.line;
    }
}

TEST(ScriptLineParser, RejectsBadQuotingWithTheColumn) {
    struct Case {
        std::string line;
        std::string message;
    };
    // Columns count from 1: in echo "a\qb" the opening quote is at 6, the a at 7 and the backslash
    // of the unknown escape at 8. A backslash as the last character leaves the quote open, so that
    // error points at the opening quote.
    const Case cases[] = {
        {"echo \"open", "expected a closing quote for the quote at column 6"},
        {"echo \"ends with backslash\\", "expected a closing quote for the quote at column 6"},
        {"echo \"a\\qb\"", "unknown escape at column 8; expected \\\" \\\\ \\n \\r or \\t"},
        {"echo \"a\"b", "expected a space after the closing quote at column 8"},
        {"echo a\"b\"", "unexpected quote at column 7"},
    };
    for (const Case& c : cases) {
        auto result = ScriptLineParser::Split(c.line, 12);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << c.line;
        const ScriptError& error = std::get<ScriptError>(result);
        EXPECT_EQ(error.line, 12);
        // Compares just the start of the message, so more text may follow the expected part.
        EXPECT_EQ(error.message.substr(0, c.message.size()), c.message) << error.message;
    }
}

TEST(ScriptLineParser, QuoteReadsBackAsTheSameWord) {
    const std::string words[] = {
        "plain", "",          "two words",   "say \"hi\"",       "back\\slash",
        "#hash", "tab\there", "line\nbreak", "carriage\rreturn", "trailing\\"};
    for (const std::string& word : words) {
        const std::string quoted = ScriptLineParser::Quote(word);
        auto result = ScriptLineParser::Split("echo " + quoted, 1);
        ASSERT_TRUE(std::holds_alternative<Words>(result)) << quoted;
        EXPECT_EQ(std::get<Words>(result), (Words{"echo", word})) << quoted;
    }
    // A word that needs no quotes comes back bare.
    EXPECT_EQ(ScriptLineParser::Quote("plain"), "plain");
}

TEST(ScriptLineParser, AHugeLineIsSplitWithoutTrouble) {
    // 1 << 20 is 1,048,576 characters, used once in quotes and once bare, so both kinds of word
    // are tried at that length.
    const std::string big(1 << 20, 'x');
    auto result = ScriptLineParser::Split("echo \"" + big + "\" " + big, 1);
    ASSERT_TRUE(std::holds_alternative<Words>(result));
    EXPECT_EQ(std::get<Words>(result).size(), 3u);
    EXPECT_EQ(std::get<Words>(result)[2].size(), big.size());
}

}  // namespace
}  // namespace automation_test
