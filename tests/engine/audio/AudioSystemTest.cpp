/*
 * Covers the audio system itself: which device it ends up on and what it logs, how volumes combine
 * into gains, and what happens to sources when it is replaced. The volume tests ask for the null
 * device because they only read computed gains.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestScene.h"

namespace engine::test {
namespace {

TEST(AudioSystemTest, MissingDeviceFallsBackToTheNullDeviceWithOneLogLine) {
    AudioSettings settings;
    settings.deviceName = "Chalkdust test: no such device";
    AudioTestScene scene(settings);
    EXPECT_TRUE(scene.audio->usingNullDevice());
    ASSERT_EQ(scene.logLines.size(), 1u);
    EXPECT_NE(scene.logLines[0].find("null device"), std::string::npos);

    scene.source->clip = MakeClip(0.3);
    scene.source->Play();
    scene.Frames(2);
    EXPECT_TRUE(scene.source->isPlaying());
    scene.Frames(1);
    EXPECT_FALSE(scene.source->isPlaying());
    // Playing on the fallback device adds no further log lines.
    EXPECT_EQ(scene.logLines.size(), 1u);
}

TEST(AudioSystemTest, OpenAlNullDriverOpensQuietly) {
    // OpenAL Soft picks its backend from this variable; without it the result would depend on the
    // machine's sound hardware.
    if (std::getenv("ALSOFT_DRIVERS") == nullptr) GTEST_SKIP() << "ctest sets ALSOFT_DRIVERS=null";
    AudioTestScene scene;
    EXPECT_FALSE(scene.audio->usingNullDevice());
    EXPECT_TRUE(scene.logLines.empty());
}

TEST(AudioSystemTest, VolumesAreClampedToTheUnitRange) {
    AudioSettings settings;
    settings.nullDevice = true;
    AudioTestScene scene(settings);
    scene.audio->SetMasterVolume(2.0f);
    scene.audio->SetMusicVolume(0.5f);
    scene.audio->SetEffectsVolume(-1.0f);
    // Master 2.0 is clamped to 1, so music is 1 * 0.5; unclamped it would be 1.0.
    EXPECT_FLOAT_EQ(scene.audio->GroupGain(AudioGroup::Music), 0.5f);
    EXPECT_FLOAT_EQ(scene.audio->GroupGain(AudioGroup::Effects), 0.0f);
    scene.audio->SetVoiceVolume(1.5f);
    EXPECT_FLOAT_EQ(scene.audio->voiceVolume(), 1.0f);
}

TEST(AudioSystemTest, ASpokenLineFollowsTheVoiceVolumeFromASourceOfAnyGroup) {
    AudioSettings settings;
    settings.nullDevice = true;
    AudioTestScene scene(settings);
    scene.audio->SetMasterVolume(0.5f);
    scene.audio->SetMusicVolume(0.8f);
    scene.audio->SetEffectsVolume(0.6f);
    scene.audio->SetVoiceVolume(0.2f);
    auto line = MakeClip(0.5);
    line->spoken = true;
    const auto noise = MakeClip(0.5);
    // A spoken clip takes master times voice, 0.5 * 0.2 = 0.1, whichever group its source is in.
    // Other clips use their group: 0.5 * 0.6 = 0.3 and 0.5 * 0.8 = 0.4.
    for (AudioGroup group : {AudioGroup::Effects, AudioGroup::Music, AudioGroup::Voice})
        EXPECT_FLOAT_EQ(scene.audio->ClipGain(group, *line), 0.1f);
    EXPECT_FLOAT_EQ(scene.audio->ClipGain(AudioGroup::Effects, *noise), 0.3f);
    EXPECT_FLOAT_EQ(scene.audio->ClipGain(AudioGroup::Music, *noise), 0.4f);
}

TEST(AudioSystemTest, SourcesOutlivingTheSystemStayHarmless) {
    auto scene = std::make_unique<AudioTestScene>();
    scene->source->clip = MakeClip(1.0);
    scene->source->Play();
    scene->Frames(1);
    // The context holds raw pointers to the old system, so the list is cleared and ctx.audio moved
    // to the successor before the old one is freed.
    scene->ctx.systems.clear();
    AudioSettings silent;
    silent.nullDevice = true;
    AudioSystem successor(scene->ctx, silent);
    scene->ctx.audio = &successor;
    scene->audio.reset();
    scene->source->Stop();
    scene->source->PlayOneShot(MakeClip(1.0));
    scene.reset();
}

}  // namespace
}  // namespace engine::test
