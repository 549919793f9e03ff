/*
 * Feeds in-memory files to ImageDecoder and AudioDecoder and checks both the decoded values and
 * the refusals. Good input is built by TinyPng and fixtures::Wav, and bad input is mostly good
 * input cut short or given an unsupported format. Both decoders share one contract: success
 * returns an object, failure returns null and leaves a reason in the error string. The Ogg test
 * alone depends on a file in the asset directory and skips itself when that file cannot be read.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/assets/AudioDecoder.h"
#include "engine/assets/ImageDecoder.h"
#include "tests/engine/assets/Fixtures.h"

namespace {

using engine::AudioDecoder;
using engine::ImageDecoder;

// Encodes a 2 by 2 RGBA image: opaque red and half-transparent green above opaque blue and a fully
// transparent pixel. The four differ, so a flipped row or swapped channel shows up.
std::vector<std::uint8_t> TinyPng() {
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 0, 0, 0, 0};
    std::vector<std::uint8_t> bytes;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            // Appends instead of assigning, so the result is right however many pieces the writer
            // delivers.
            out->insert(out->end(), static_cast<std::uint8_t*>(data),
                        static_cast<std::uint8_t*>(data) + size);
        },
        &bytes, 2, 2, 4, pixels, 8);
    return bytes;
}

TEST(ImageDecoder, DecodesRgbaPixelsTopRowFirst) {
    std::string error;
    auto texture = ImageDecoder::Decode(TinyPng(), "tiny", error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->name, "tiny");
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 2);
    ASSERT_EQ(texture->pixels.size(), 16u);
    // The index is (y * 2 + x) * 4 + channel, so 7 is alpha at (1, 0) and 10 is blue at (0, 1).
    EXPECT_EQ(texture->pixels[0], 255);   // top-left red
    EXPECT_EQ(texture->pixels[7], 128);   // top-right alpha
    EXPECT_EQ(texture->pixels[10], 255);  // bottom-left blue
}

TEST(ImageDecoder, RejectsTruncatedEmptyAndForeignBytes) {
    std::vector<std::uint8_t> png = TinyPng();
    std::vector<std::vector<std::uint8_t>> bad = {
        std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
        {},
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}};
    for (const auto& bytes : bad) {
        // A fresh string per case keeps an earlier message from satisfying the check.
        std::string error;
        EXPECT_EQ(ImageDecoder::Decode(bytes, "bad", error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(AudioDecoder, DecodesPcmWav) {
    std::string error;
    // The byte pairs are 0x0001, 0x7fff and 0x8000, covering both ends of the 16-bit range.
    auto mono = AudioDecoder::Decode(
        fixtures::Wav(1, 16000, 16, {0x01, 0x00, 0xff, 0x7f, 0x00, 0x80}), "mono", error);
    ASSERT_NE(mono, nullptr) << error;
    EXPECT_EQ(mono->sampleRate, 16000);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->samples, (std::vector<std::int16_t>{1, 32767, -32768}));

    // 8-bit WAV samples are unsigned with silence at 128, so 255 becomes 127 * 256 and 0 becomes
    // -128 * 256. The odd-sized chunk also makes the decoder step over a pad byte to reach the
    // data.
    auto stereo8 = AudioDecoder::Decode(fixtures::Wav(2, 8000, 8, {128, 255, 0, 128}, 1, true),
                                        "stereo8", error);
    ASSERT_NE(stereo8, nullptr) << error;
    EXPECT_EQ(stereo8->channels, 2);
    EXPECT_EQ(stereo8->samples, (std::vector<std::int16_t>{0, 127 * 256, -128 * 256, 0}));
    // Length counts frames, not samples: four samples over two channels are two frames.
    EXPECT_FLOAT_EQ(stereo8->length(), 2.0f / 8000.0f);
}

// One refusal case: name labels the failure output and why is a fragment that the error must
// contain.
struct BadWav {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* why;
};

TEST(AudioDecoder, RejectsBrokenWavWithAReason) {
    std::vector<std::uint8_t> good = fixtures::Wav(1, 22050, 16, std::vector<std::uint8_t>(400, 0));
    // Twenty bytes end just after the size field of the format chunk, before its body.
    std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 20);
    // The header still declares 400 data bytes while only 300 remain.
    std::vector<std::uint8_t> shortData(good.begin(), good.end() - 100);
    std::vector<BadWav> cases = {
        {"truncated data", shortData, "truncated"},
        {"truncated header", headerOnly, "truncated"},
        {"float samples", fixtures::Wav(1, 22050, 32, {0, 0, 0, 0}, 3), "only PCM"},
        {"24-bit", fixtures::Wav(1, 22050, 24, {0, 0, 0}), "unsupported"},
        {"no riff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "neither"},
        {"empty", {}, "empty"},
    };
    for (const BadWav& c : cases) {
        std::string error;
        EXPECT_EQ(AudioDecoder::Decode(c.bytes, c.name, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
    }
}

TEST(AudioDecoder, DecodesGeneratedOggAndRejectsATruncatedOne) {
    std::vector<std::uint8_t> ogg =
        fixtures::ReadAll(std::filesystem::path(CHALKDUST_ASSET_DIR) / "music/mus_school.ogg");
    if (ogg.empty()) GTEST_SKIP() << "music is stored as WAV on this machine";
    std::string error;
    auto clip = AudioDecoder::Decode(ogg, "mus_school", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels, 1);
    EXPECT_GT(clip->length(), 5.0f);

    // Long enough to keep the Ogg signature, so the Ogg path is the one that has to refuse it.
    std::vector<std::uint8_t> truncated(ogg.begin(), ogg.begin() + 100);
    EXPECT_EQ(AudioDecoder::Decode(truncated, "cut", error), nullptr);
    EXPECT_NE(error.find("Ogg"), std::string::npos) << error;
}

}  // namespace
