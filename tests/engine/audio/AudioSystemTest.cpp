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
    EXPECT_EQ(scene.logLines.size(), 1u);
}

TEST(AudioSystemTest, OpenAlNullDriverOpensQuietly) {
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
    EXPECT_FLOAT_EQ(scene.audio->GroupGain(AudioGroup::Music), 0.5f);
    EXPECT_FLOAT_EQ(scene.audio->GroupGain(AudioGroup::Effects), 0.0f);
}

TEST(AudioSystemTest, SourcesOutlivingTheSystemStayHarmless) {
    auto scene = std::make_unique<AudioTestScene>();
    scene->source->clip = MakeClip(1.0);
    scene->source->Play();
    scene->Frames(1);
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
