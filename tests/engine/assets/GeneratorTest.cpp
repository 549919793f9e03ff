/*
 * Runs the asset generators on short source texts held in the tests and checks pictures, sounds
 * and songs without touching real sources. Paint drives the picture cases, turning text into a
 * SourceFile and handing it to a Painter with a two-colour palette. Faults arrive as SourceError
 * exceptions, which small helpers turn into strings so that a table of cases can compare them.
 * Expected messages include the file name given to FromText and the line number, so moving a line
 * in a source text changes what the test must expect.
 */
#include <gtest/gtest.h>

#include "tests/engine/assets/Fixtures.h"
#include "tools/toolkit/OutputFile.h"
#include "tools/toolkit/Painter.h"
#include "tools/toolkit/SongScript.h"
#include "tools/toolkit/SoundScript.h"
#include "tools/toolkit/SourceError.h"

namespace {

using assetgen::SourceFile;

// The expected pixels below are worked out from these exact values, so changing a colour here
// breaks them.
assetgen::Palette TestPalette() {
    assetgen::Palette palette;
    palette.Add("ink", {10, 10, 10, 255});
    palette.Add("chalk", {240, 240, 230, 255});
    return palette;
}

// Builds a new palette and painter for each call, so no state passes from one picture to the next.
assetgen::Picture Paint(const std::string& text) {
    assetgen::Palette palette = TestPalette();
    assetgen::Painter painter(palette);
    return painter.Paint(SourceFile::FromText("test.pic", text));
}

// Returns the fault's message, or an empty string when painting succeeds, which then fails the
// caller's search. Exceptions of other types pass through and fail the test.
std::string PaintError(const std::string& text) {
    try {
        Paint(text);
    } catch (const assetgen::SourceError& error) {
        return error.what();
    }
    return "";
}

TEST(Painter, FramesSitSideBySideAndCommandsApplyToTheirFrame) {
    // The size is that of one frame, so two frames of width 4 give a canvas 8 wide and frame b
    // begins at x = 4. Its rect at 0 0 therefore lands on canvas pixel (4, 0), while (5, 1) keeps
    // the ink from the fill.
    assetgen::Picture picture = Paint(
        "size 4 2\n"
        "frames a b\n"
        "pivot 0.5 0\n"
        "fill ink         # both frames\n"
        "frame b\n"
        "rect 0 0 1 1 #ff0000\n");
    EXPECT_EQ(picture.canvas.width(), 8);
    EXPECT_EQ(picture.frameNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(picture.attributes.at("pivot"), "0.5,0");
    EXPECT_EQ(picture.canvas.Get(0, 0), (assetgen::Color{10, 10, 10, 255}));
    EXPECT_EQ(picture.canvas.Get(4, 0), (assetgen::Color{255, 0, 0, 255}));
    EXPECT_EQ(picture.canvas.Get(5, 1), (assetgen::Color{10, 10, 10, 255}));
}

TEST(Painter, PatternsAndDerivedColours) {
    // Multiplying scales the colour and leaves alpha alone: chalk 240, 240, 230 becomes 120, 120,
    // 115. The @ form sets alpha instead. A dot has no key and leaves its pixel transparent.
    assetgen::Picture picture = Paint(
        "size 3 2\n"
        "key x chalk*0.5\n"
        "key o ink@128\n"
        "pattern 0 0 1\n"
        "x.o\n"
        ".x.\n"
        "end\n");
    EXPECT_EQ(picture.canvas.Get(0, 0), (assetgen::Color{120, 120, 115, 255}));
    EXPECT_EQ(picture.canvas.Get(1, 0).a, 0);
    EXPECT_EQ(picture.canvas.Get(2, 0).a, 128);
    EXPECT_EQ(picture.canvas.Get(1, 1).r, 120);
}

TEST(Painter, FaultsNameTheSourceLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"size 4 4\nfill ink\nsplat 1 2\n", "test.pic:3: unknown command 'splat'"},
             Case{"size 4 4\nrect 0 0 2 2 mauve\n", "test.pic:2: 'mauve' is not a colour"},
             Case{"size 4 4\nrect 0 0 two 2 ink\n", "test.pic:2: 'two' is not a number"},
             Case{"size 4 4\nrect 0 0\n", "test.pic:2: 'rect' needs"},
             Case{"fill ink\n", "test.pic:1: a picture starts with 'size"},
             Case{"size 4 4\nframe b\n", "test.pic:2: no frame named 'b'"},
             Case{"size 4 4\npattern 0 0 1\n##\n", "test.pic:2: 'pattern' has no 'end'"},
             Case{"size 4 4\ntext 0 0 1 ink \"open\n", "test.pic:2: a quoted word is not closed"},
         }) {
        // Matches a fragment, so a case can give just the start of a longer message.
        EXPECT_NE(PaintError(c.text).find(c.message), std::string::npos)
            << c.text << " gave: " << PaintError(c.text);
    }
}

TEST(Generators, SameSourceGivesTheSameBytes) {
    std::string source =
        "size 16 16\nfill ink\nnoise 0 0 16 16 20 7\nspeckle 0 0 16 16 30 3 chalk\n";
    std::filesystem::path dir = fixtures::TempDir("repro");
    // Comparing written files, not canvases, also covers the PNG encoding.
    assetgen::OutputFile::WritePng(dir / "a.png", Paint(source).canvas);
    assetgen::OutputFile::WritePng(dir / "b.png", Paint(source).canvas);
    EXPECT_EQ(fixtures::ReadAll(dir / "a.png"), fixtures::ReadAll(dir / "b.png"));

    std::string sound = "length 0.2\nlayer noise 1 1 0 0.2 1 lowpass=2000\n";
    auto one = assetgen::SoundScript::Render(SourceFile::FromText("s.sfx", sound));
    auto two = assetgen::SoundScript::Render(SourceFile::FromText("s.sfx", sound));
    EXPECT_EQ(one.samples, two.samples);
}

TEST(SongScript, LoopIsExactlyTheLongestTrackAndShortTracksRepeat) {
    // At tempo 120 a beat lasts half a second, and four steps to a beat make each step 0.125
    // seconds, or 1000 samples at rate 8000. The lead has eight steps, hence 8000 samples, and the
    // two-step hat track is played four times to fill them.
    auto song =
        assetgen::SongScript::Render(SourceFile::FromText("t.song",
                                                          "tempo 120\nsteps 4\nrate 8000\n"
                                                          "instrument lead square 0.5 release=0.3\n"
                                                          "drum hat hat 0.3\n"
                                                          "track lead C4 - E4 . G4 - - A4\n"
                                                          "track hat x .\n"));
    // 8 steps of an eighth of a second.
    EXPECT_EQ(song.samples.size(), 8000u);
    EXPECT_EQ(song.attributes.at("loop"), "1");
    // The last note's release wraps round onto the start of the loop.
    EXPECT_NE(song.samples[10], 0.0f);
}

TEST(SongScript, FaultsNameTheSourceLine) {
    // The declared std::string return type matters: it copies the message before the exception is
    // destroyed, where a deduced character pointer would be left dangling.
    auto error = [](const std::string& text) -> std::string {
        try {
            assetgen::SongScript::Render(SourceFile::FromText("m.song", text));
        } catch (const assetgen::SourceError& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_NE(error("instrument a sine 1\ntrack a C4 H9\n").find("m.song:2: 'H9' is not a note"),
              std::string::npos);
    EXPECT_NE(error("track nobody C4\n").find("m.song:1: no instrument named 'nobody'"),
              std::string::npos);
    // No position is expected here, since the fault belongs to the song as a whole.
    EXPECT_NE(error("tempo 120\n").find("a song needs at least one track"), std::string::npos);
}

}  // namespace
