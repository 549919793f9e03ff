/*
 * Checks which captions appear for the sounds being played, where they say a sound comes from, and
 * how long they stay. SetUp builds a camera, a CaptionScript with two lines and a small sound
 * table, and an asset library holding one voice line. A test then plays clips from placed sources,
 * runs frames and reads the lines. The clips' names matter and their samples do not, since the
 * names are what the captions are looked up by.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/services/NullServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CaptionScript.h"
#include "game/menus/GameSettings.h"

namespace game {
namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 0.1f;

// Makes a silent clip of the wanted length: at 100 samples a second, 0.2 seconds come to 20
// samples. The id has to match an entry in the caption table or the manifest for a caption to
// appear.
std::shared_ptr<engine::AudioClip> Clip(const std::string& id, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = id;
    clip->sampleRate = 100;
    clip->samples.assign(static_cast<std::size_t>(seconds * 100.0f), 0);
    return clip;
}

/// A camera at the origin looking along +Z, a captions object with two lines, and a voice line
/// in a one-line manifest, so voices are captioned from the asset table as in the game.
class Captions : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on side by side out of each other's folder. Tests
        // in one process share the path, so TearDown deletes it after each.
        dir_ = fs::temp_directory_path() / ("chalkdust-captions-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / engine::AssetLibrary::kManifestName)
            << "vo_bully_taunt_1\tvoice\tvoices/x.wav\tvoices.tsv\tspeaker=bully\tGot something?\n";
        // The manifest is complete by now, because the temporary stream above closes at the end of
        // its statement.
        assets_ = std::make_unique<engine::AssetLibrary>(dir_, ctx_.log);
        ctx_.assets = assets_.get();

        camera_ = &ctx_.world.CreateObject("Main Camera");
        engine::GameObject& canvas = ctx_.world.CreateObject("Captions");
        captions_ = &canvas.AddComponent<CaptionScript>();
        // Text and backdrop of a line sit on the same object and are added in the same order, so
        // one index serves both lists. Index 1 is the bottom line, where a single caption appears.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& line = ctx_.world.CreateObject("Line");
            line.AddComponent<engine::RectTransform>().sizeDelta = {1000.0f, 30.0f};
            captions_->lines.emplace_back(line.AddComponent<engine::Text>());
            captions_->backdrops.emplace_back(line.AddComponent<engine::Image>());
        }
        captions_->view = camera_;
        captions_->table.AddSpeaker("bully", "Bully", true);
        // The slap has a speaker and reads "Teacher (left): [ruler slap]", while the switch has an
        // empty one and shows its text alone.
        captions_->table.AddSound("snd_slap", {"Teacher", "[ruler slap]", true});
        captions_->table.AddSound("snd_switch", {"", "[switch clicks]", false});
        // One frame runs before any sound, so the caption script has started by the time a test
        // plays something.
        engine::RunFrame(ctx_, kFrame);
    }
    void TearDown() override { fs::remove_all(dir_); }

    engine::AudioSource& SourceAt(engine::Vec3 position) {
        engine::GameObject& object = ctx_.world.CreateObject("Source");
        object.transform().SetPosition(position);
        return object.AddComponent<engine::AudioSource>();
    }
    void RunSeconds(float seconds) {
        // Adding 0.1 over and over drifts a little. The small margin keeps 1.5 seconds at 15
        // frames where rounding might otherwise add one more.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) engine::RunFrame(ctx_, kFrame);
    }
    std::string BottomLine() const { return captions_->lines[1]->text; }

    // Declared first and so destroyed last: the services and the asset library below were given
    // this context or its log.
    engine::Context ctx_;
    engine::NullServices ctxServices{ctx_};
    fs::path dir_;
    std::unique_ptr<engine::AssetLibrary> assets_;
    engine::GameObject* camera_ = nullptr;
    CaptionScript* captions_ = nullptr;
};

TEST_F(Captions, AThreatSaysWhichSideItComesFromAsSeenByTheCamera) {
    struct Case {
        engine::Vec3 at;
        const char* expected;
    };
    // The larger horizontal offset picks the word. (1, 0, -10) is slightly to the right but mostly
    // behind, and the height of 5 in the last case plays no part.
    const Case cases[] = {
        {{-10.0f, 0.0f, 1.0f}, "Teacher (left): [ruler slap]"},
        {{10.0f, 0.0f, 1.0f}, "Teacher (right): [ruler slap]"},
        {{1.0f, 0.0f, -10.0f}, "Teacher (behind): [ruler slap]"},
        {{1.0f, 5.0f, 10.0f}, "Teacher (ahead): [ruler slap]"},
    };
    for (const Case& c : cases) {
        SourceAt(c.at).PlayOneShot(Clip("snd_slap", 0.2f));
        engine::RunFrame(ctx_, kFrame);
        EXPECT_EQ(BottomLine(), c.expected);
    }
    // The camera turns: the same slap, now on the right.
    camera_->transform().SetRotation(engine::EulerToQuat({0.0f, -90.0f, 0.0f}));
    // No new sound is played, so the side is worked out again from the camera as it now stands.
    // The slap at (1, 5, 10) was ahead, and for a camera looking along -x it lies to the right.
    engine::RunFrame(ctx_, kFrame);
    EXPECT_EQ(BottomLine(), "Teacher (right): [ruler slap]");
}

TEST_F(Captions, APlacedSoundTooFaintToHearGetsNone) {
    // The fall-off is 1 / distance from a minimum distance of 1: 40 units is the faintest heard.
    SourceAt({0.0f, 0.0f, 41.0f}).PlayOneShot(Clip("snd_slap", 0.2f));
    // At 41 units the volume is 1/41, about 0.0244, just under the 0.025 of 40 units. At 39 it is
    // about 0.0256, and the caption appears.
    engine::RunFrame(ctx_, kFrame);
    EXPECT_TRUE(captions_->ShownLines().empty());
    SourceAt({0.0f, 0.0f, 39.0f}).PlayOneShot(Clip("snd_slap", 0.2f));
    engine::RunFrame(ctx_, kFrame);
    EXPECT_EQ(BottomLine(), "Teacher (ahead): [ruler slap]");
    engine::AudioSource& flat = SourceAt({0.0f, 0.0f, 400.0f});
    // A blend of 0 takes position out of the volume, so 400 units away makes no difference.
    flat.spatialBlend = 0.0f;
    flat.PlayOneShot(Clip("snd_switch", 0.2f));
    engine::RunFrame(ctx_, kFrame);
    EXPECT_EQ(BottomLine(), "[switch clicks]") << "a flat sound is heard everywhere";
}

TEST_F(Captions, VoicesComeFromTheAssetTableAndFlatSoundsHaveNoSide) {
    engine::AudioSource& voice = SourceAt({0.0f, 0.0f, -5.0f});
    voice.PlayOneShot(Clip("vo_bully_taunt_1", 0.5f));
    engine::AudioSource& flat = SourceAt({-5.0f, 0.0f, 0.0f});
    flat.spatialBlend = 0.0f;
    flat.PlayOneShot(Clip("snd_switch", 0.1f));
    SourceAt({}).PlayOneShot(Clip("mus_school", 0.1f));  // music needs no caption
    engine::RunFrame(ctx_, kFrame);
    // The name comes from the speaker entry added in SetUp and the words from the manifest. Both
    // lines are checked, so a caption for the music would show up as a mismatch.
    EXPECT_EQ(captions_->lines[0]->text, "Bully (behind): Got something?");
    EXPECT_EQ(BottomLine(), "[switch clicks]");
}

TEST_F(Captions, StayForTheHoldOrTheLoopAndFollowTheSettings) {
    captions_->holdTime = 1.0f;
    SourceAt({0.0f, 0.0f, 5.0f}).PlayOneShot(Clip("snd_slap", 0.2f));
    engine::AudioSource& loop = SourceAt({0.0f, 0.0f, 5.0f});
    loop.clip = Clip("snd_switch", 0.2f);
    loop.loop = true;
    loop.Play();
    ctx_.time.timeScale = 0.0f;  // a paused game still reads its sounds
    // The slap lasts 0.2 seconds and the hold is 1, so after 1.5 seconds its caption is gone even
    // if the hold counts from the end. The loop is still playing and keeps its own.
    RunSeconds(1.5f);
    EXPECT_EQ(captions_->ShownLines(), std::vector<std::string>{"[switch clicks]"});
    // The settings take effect on the next frame. The loop plays on while captions are off, so its
    // line comes back as soon as they are switched on again.
    ctx_.settings->SetInt(GameSettings::kCaptions, 0);
    engine::RunFrame(ctx_, kFrame);
    EXPECT_EQ(BottomLine(), "");
    EXPECT_EQ(captions_->backdrops[1]->color.a, 0.0f);
    ctx_.settings->SetInt(GameSettings::kCaptions, 1);
    ctx_.settings->SetFloat(GameSettings::kCaptionScale, 2.0f);
    ctx_.settings->SetFloat(GameSettings::kCaptionBackground, 1.0f);
    engine::RunFrame(ctx_, kFrame);
    EXPECT_EQ(BottomLine(), "[switch clicks]");
    // The scale applies to the size of the drawn line, and the script's own fontSize stays the
    // base it is multiplied from.
    EXPECT_EQ(captions_->lines[1]->fontSize, 2 * captions_->fontSize);
    EXPECT_EQ(captions_->backdrops[1]->color.a, 1.0f);
    loop.Stop();
    // The loop has already been shown for longer than the hold, so its caption ends with the sound
    // and gets no further second.
    engine::RunFrame(ctx_, kFrame);
    EXPECT_TRUE(captions_->ShownLines().empty());
}

}  // namespace
}  // namespace game
