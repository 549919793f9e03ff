/*
 * Checks how Manifest::Parse turns tab-separated lines into entries that Find looks up by id, and
 * how it reports lines it cannot use. The first test reads a well-formed manifest. The
 * parameterised suite puts one malformed line among good ones and expects a single error, with the
 * neighbouring entries still present.
 */
#include <gtest/gtest.h>

#include "engine/assets/Manifest.h"

namespace {

using engine::Manifest;

TEST(Manifest, ReadsEntriesWithParamsAndCaptions) {
    Manifest m = Manifest::Parse(
        "# comment\n"
        "\n"
        "spr_a\tsprite\tsprites/a.png\tsrc/a.pic\trect=0,0,32,64 pivot=0.5,0 ppu=12\t-\n"
        "vo_b\tvoice\tvoices/b.wav\tvoices.tsv\tspeaker=teacher\tHello there, you.\r\n",
        "manifest.txt");
    ASSERT_TRUE(m.errors().empty()) << m.errors().front();
    ASSERT_EQ(m.entries().size(), 2u);
    const engine::ManifestEntry* a = m.Find("spr_a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kind, "sprite");
    EXPECT_EQ(a->params.at("rect"), "0,0,32,64");
    EXPECT_EQ(a->params.at("ppu"), "12");
    EXPECT_EQ(a->caption, "");
    // Comments and blanks count as lines: the comment is 1, the blank is 2, so spr_a is on 3.
    EXPECT_EQ(a->line, 3);
    // The input ends this line with \r\n, and the carriage return must not end up in the caption.
    EXPECT_EQ(m.Find("vo_b")->caption, "Hello there, you.");
    EXPECT_EQ(m.Find("missing"), nullptr);
}

struct BadLine {
    const char* name;
    const char* line;
    const char* why;
};

class ManifestRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(ManifestRejects, NamesFileAndLineAndKeepsTheRest) {
    std::string text = "good\ttexture\tt/good.png\ts\t-\t-\n# two\n" +
                       std::string(GetParam().line) + "\nafter\tsound\ts/after.wav\ts\t-\t-\n";
    Manifest m = Manifest::Parse(text, "assets/manifest.txt");
    ASSERT_EQ(m.errors().size(), 1u);
    // rfind from position 0 can match only at the start, so this is a prefix check. The fixed
    // entry and comment before it put the bad line at 3.
    EXPECT_EQ(m.errors()[0].rfind("assets/manifest.txt:3: ", 0), 0u) << m.errors()[0];
    EXPECT_NE(m.errors()[0].find(GetParam().why), std::string::npos) << m.errors()[0];
    EXPECT_NE(m.Find("good"), nullptr);
    EXPECT_NE(m.Find("after"), nullptr);
}

// DuplicateId reuses the id of the fixed first line, so in that case Find("good") has to succeed
// despite the clash.
INSTANTIATE_TEST_SUITE_P(
    MalformedLines, ManifestRejects,
    ::testing::Values(
        BadLine{"TwoFields", "only\ttwo", "expected 6"},
        BadLine{"SevenFields", "x\ttexture\tt/x.png\ts\t-\t-\textra", "found 7"},
        BadLine{"UnknownKind", "x\tbanana\tt/x.png\ts\t-\t-", "unknown kind 'banana'"},
        BadLine{"NoFile", "x\ttexture\t-\ts\t-\t-", "no usable file"},
        BadLine{"EscapingPath", "x\ttexture\t../../etc/passwd\ts\t-\t-", "no usable file"},
        BadLine{"AbsolutePath", "x\ttexture\t/etc/x.png\ts\t-\t-", "no usable file"},
        BadLine{"BadRect", "x\tsprite\ts/x.png\ts\trect=1,2,x,4\t-", "not a list of numbers"},
        BadLine{"NotKeyValue", "x\tsprite\ts/x.png\ts\tnoequals\t-", "not key=value"},
        BadLine{"DuplicateId", "good\ttexture\tt/again.png\ts\t-\t-", "named twice"},
        BadLine{"EmptyId", "\ttexture\tt/x.png\ts\t-\t-", "id is empty"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

}  // namespace
