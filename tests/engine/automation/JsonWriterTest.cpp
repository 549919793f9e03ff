/*
 * Checks the JSON output code from two sides: quoted strings and a nested document are compared
 * with exact expected text, and the same output goes through JsonChecker, a separate judge of
 * whether it is JSON at all. The last test feeds JsonChecker malformed input, since a checker that
 * accepted everything would make the other checks worthless.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "JsonChecker.h"
#include "engine/automation/JsonWriter.h"

namespace automation_test {
namespace {

using engine::JsonWriter;

TEST(JsonWriter, QuotesTextAsPureAsciiJson) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ /", "\"say \\\"hi\\\" \\\\ /\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
        {"caf\xC3\xA9", "\"caf\\u00e9\""},
        {"\xE2\x82\xAC", "\"\\u20ac\""},
        {"\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},
        {"bad \xFF byte", "\"bad \\ufffd byte\""},
        {"cut \xE2\x82", "\"cut \\ufffd\\ufffd\""},
        {"overlong \xC0\xAF", "\"overlong \\ufffd\\ufffd\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
    };
    for (const Case& c : cases) {
        const std::string quoted = JsonWriter::Quote(c.text);
        EXPECT_EQ(quoted, c.json);
        EXPECT_TRUE(JsonChecker::Valid(quoted)) << quoted;
    }
}

TEST(JsonWriter, WritesNestedValuesWithCommasAndNullForNonFiniteNumbers) {
    std::ostringstream out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("v");
    // True keeps the array on one line; the default, used for "list" below, puts each element on
    // its own line.
    json.BeginArray(true);
    json.Number(1.5f);
    json.Number(std::numeric_limits<float>::infinity());
    json.Number(std::numeric_limits<float>::quiet_NaN());
    json.Number(1e7f);
    json.EndArray();
    json.Key("empty");
    json.BeginObject();
    json.EndObject();
    json.Key("list");
    json.BeginArray();
    json.Integer(-3);
    json.Bool(true);
    json.Null();
    json.EndArray();
    json.EndObject();
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"v\": [1.5, null, null, 1E+07],\n"
              "  \"empty\": {},\n"
              "  \"list\": [\n"
              "    -3,\n"
              "    true,\n"
              "    null\n"
              "  ]\n"
              "}\n");
    EXPECT_TRUE(JsonChecker::Valid(out.str()));
}

TEST(JsonChecker, RejectsWhatIsNotJson) {
    for (std::string_view bad :
         {"{\"a\": 1,}", "[1 2]", "\"tab\there\"", "01", "1.", "{a: 1}", "NaN", "[\"\\x\"]"}) {
        EXPECT_FALSE(JsonChecker::Valid(bad)) << bad;
    }
}

}  // namespace
}  // namespace automation_test
