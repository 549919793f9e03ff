/*
 * Exercises AssetLibrary against a small asset folder that the fixture writes to disk before each
 * of its tests. Every manifest entry stands for one situation: a good sheet, an oversized rect, an
 * undecodable picture, an absent file or a malformed line. The library reads the manifest while it
 * is constructed, so the files and the log sink must be in place first. Log lines collected in the
 * fixture then show what was reported and how often. The last two tests stand apart from the
 * fixture and cover finding the folder and running with no manifest.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "tests/engine/assets/Fixtures.h"

namespace {

using engine::AssetLibrary;

class AssetLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the folder after the running test keeps one test's files away from another's.
        dir = fixtures::TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The sink copies each line, because a string_view need not outlive the call.
        log.SetSink(
            [this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
        // 8 by 4 pixels of 4 channels make 128 bytes, so the row stride passed below is 8 * 4 =
        // 32.
        std::vector<std::uint8_t> pixels(8 * 4 * 4, 200);
        stbi_write_png((dir / "sheet.png").string().c_str(), 8, 4, 4, pixels.data(), 32);
        // Little-endian 16-bit data, so these four bytes are the two samples 1 and 2.
        fixtures::WriteAll(dir / "beep.wav", fixtures::Wav(1, 8000, 16, {1, 0, 2, 0}));
        fixtures::WriteText(dir / "broken.png", "this is not a png");
        // Fields are separated by tabs. walk_a and walk_b split the 8-pixel sheet into halves,
        // while too_big runs from 4 to 44 and leaves it. The last line has no tabs and is the
        // ninth, which is the number the log must name.
        fixtures::WriteText(dir / AssetLibrary::kManifestName,
                            "wall\ttexture\tsheet.png\tsrc\ttiling=0.1,0.2\t-\n"
                            "walk_a\tsprite\tsheet.png\tsrc\trect=0,0,4,4 pivot=0.5,0 ppu=12\t-\n"
                            "walk_b\tsprite\tsheet.png\tsrc\trect=4,0,4,4 pivot=0.5,0 ppu=12\t-\n"
                            "too_big\tsprite\tsheet.png\tsrc\trect=4,0,40,4\t-\n"
                            "day\tsky\tsheet.png\tsrc\tunlit=1\t-\n"
                            "hello\tvoice\tbeep.wav\tvoices.tsv\tspeaker=teacher\tHello, class.\n"
                            "cracked\ttexture\tbroken.png\tsrc\t-\t-\n"
                            "gone\tsound\tnowhere.wav\tsrc\t-\t-\n"
                            "bad line\n");
    }

    bool Logged(const std::string& words) const {
        for (const std::string& line : lines) {
            if (line.find(words) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path dir;
    engine::Log log;
    std::vector<std::string> lines;
};

TEST_F(AssetLibraryTest, LoadsSpritesFramesAndMaterialsFromOneSheet) {
    AssetLibrary library(dir, log);
    EXPECT_TRUE(Logged("manifest.txt:9:"));
    auto a = library.GetSprite("walk_a");
    auto b = library.GetSprite("walk_b");
    // Both frames must share one texture object, not hold a decoded copy each.
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(a->texture->width, 8);
    EXPECT_FLOAT_EQ(b->rect.x, 4.0f);
    EXPECT_FLOAT_EQ(b->rect.z, 4.0f);
    EXPECT_FLOAT_EQ(a->pivot.y, 0.0f);
    EXPECT_FLOAT_EQ(a->pixelsPerUnit, 12.0f);
    EXPECT_EQ(library.GetSprite("walk_a"), a);

    auto wall = library.GetMaterial("wall");
    EXPECT_EQ(wall->texture, a->texture);
    EXPECT_FLOAT_EQ(wall->tiling.y, 0.2f);
    EXPECT_FALSE(wall->unlit);
    EXPECT_TRUE(wall->texture->nearestFilter);
    EXPECT_TRUE(library.GetMaterial("day")->unlit);
    // A sprite id is also accepted as a material, and then comes out transparent.
    EXPECT_TRUE(library.GetMaterial("walk_a")->transparent);
    // The malformed line is the sole message. The broken and absent files stay silent here because
    // they are read only on request.
    EXPECT_EQ(lines.size(), 1u) << lines.back();
}

TEST_F(AssetLibraryTest, ClipsAndCaptions) {
    AssetLibrary library(dir, log);
    auto clip = library.GetClip("hello");
    EXPECT_EQ(clip->sampleRate, 8000);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(library.GetClip("hello"), clip);
    // A voice follows the voice volume whichever source speaks it; a sound does not.
    EXPECT_TRUE(clip->spoken);
    // The file is absent, yet the fallback clip still takes its spoken flag from the entry's kind.
    EXPECT_FALSE(library.GetClip("gone")->spoken);
    EXPECT_EQ(library.Caption("hello"), "Hello, class.");
    EXPECT_EQ(library.Caption("wall"), "");
    EXPECT_TRUE(library.Has("hello"));
    EXPECT_FALSE(library.Has("goodbye"));
}

TEST_F(AssetLibraryTest, MissingAndBrokenAssetsFallBackAndSayWhichOnce) {
    AssetLibrary library(dir, log);
    // Drops the message about the malformed line so that the count below covers lookups alone.
    lines.clear();
    auto missing = library.GetTexture("no_such_id");
    EXPECT_EQ(missing->pixels[0], 255);  // magenta checker
    EXPECT_EQ(missing->pixels[1], 0);
    EXPECT_TRUE(Logged("no asset 'no_such_id'"));
    library.GetTexture("no_such_id");
    EXPECT_EQ(lines.size(), 1u);

    auto cracked = library.GetTexture("cracked");
    EXPECT_GT(cracked->width, 0);
    EXPECT_TRUE(Logged("broken.png"));

    auto gone = library.GetClip("gone");
    EXPECT_GT(gone->samples.size(), 0u);
    EXPECT_GT(gone->length(), 0.0f);
    EXPECT_TRUE(Logged("nowhere.wav"));

    // An id of the wrong kind is reported but still yields a playable clip, so callers need no
    // null check.
    auto wrongKind = library.GetClip("wall");
    EXPECT_TRUE(Logged("'wall' is a texture, not a sound"));
    EXPECT_GT(wrongKind->samples.size(), 0u);

    library.GetSprite("too_big");
    EXPECT_TRUE(Logged("rect of 'too_big' lies outside"));
}

TEST(AssetLibraryLocate, FindsTheAssetsBesideTheProgramOrAParentFolder) {
    std::filesystem::path root = fixtures::TempDir("locate");
    fixtures::WriteText(root / "assets" / AssetLibrary::kManifestName, "");
    std::filesystem::create_directories(root / "game" / "bin");
    // An empty manifest is enough to mark the folder.
    EXPECT_EQ(AssetLibrary::Locate(root), root / "assets");
    EXPECT_EQ(AssetLibrary::Locate(root / "game" / "bin"), root / "assets");
    // An empty path means nothing was found, which relies on no searched parent of the temporary
    // folder having an assets folder of its own.
    EXPECT_EQ(AssetLibrary::Locate(fixtures::TempDir("nowhere")), std::filesystem::path());
}

TEST(AssetLibraryWithoutManifest, ReportsAndServesFallbacks) {
    std::filesystem::path dir = fixtures::TempDir("nomanifest");
    engine::Log log;
    std::vector<std::string> lines;
    log.SetSink([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    AssetLibrary library(dir, log);
    // Must be an ASSERT, since the next check indexes the first line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("manifest.txt"), std::string::npos);
    EXPECT_FALSE(library.Has("anything"));
    EXPECT_GT(library.GetSprite("anything")->texture->width, 0);
}

}  // namespace
