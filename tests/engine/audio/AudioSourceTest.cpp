/*
 * Pins down when sounds start, hold and end on an AudioSource, running each test once with the
 * null device and once with OpenAL requested. A test gives the source silent clips of known
 * length, calls Play or PlayOneShot, and steps the scene in frames of 0.1 s, so the expected end
 * is a plain frame count. Many lengths fall between two frames, which keeps rounding out of the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioTestScene.h"
#include "engine/core/GameObject.h"

namespace engine::test {
namespace {

// Every rule holds on the null device and on OpenAL Soft's own null driver alike.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    AudioSettings Settings() const {
        AudioSettings s;
        s.nullDevice = GetParam();
        return s;
    }
    AudioTestScene scene{Settings()};
    // Must stay declared after scene: the scene's constructor loads the scene that creates this
    // component.
    AudioSource& source = *scene.source;
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "NullDevice" : "OpenAl"; });

TEST_P(AudioSourceTest, ClipSoundsForItsLengthOnRealTimeWhateverTheTimeScale) {
    // 0.55 s is still sounding after five frames (0.5 s) and over after the sixth (0.6 s). The
    // same source is reused, so time() reading 0.5 in each pass also shows that Play starts again
    // from zero.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        scene.ctx.time.timeScale = scale;
        source.clip = MakeClip(0.55);
        source.Play();
        scene.Frames(5);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
        scene.Frames(1);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_P(AudioSourceTest, ClipOfWholeFramesEndsInItsLastFrame) {
    source.clip = MakeClip(0.5);
    source.Play();
    scene.Frames(4);
    EXPECT_TRUE(source.isPlaying());
    // The fifth frame brings the clock to 0.5 s, exactly the clip's length, and reaching the
    // length already counts as the end.
    scene.Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, OneShotsOverlapAndKeepTheSourcePlaying) {
    auto buzz = MakeClip(1.0, "buzz");
    source.PlayOneShot(buzz, 0.8f);
    scene.Frames(5);
    source.PlayOneShot(buzz);
    // The count rises with the call itself, before another frame runs; the first buzz still has
    // 0.5 s to go.
    EXPECT_EQ(source.oneShotCount(), 2);
    scene.Frames(6);  // 1.1 s: the first has ended, the second has 0.4 s left
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 1);
    scene.Frames(4);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, TheDeviceFollowsTheClock) {
    // The null device reports no voices, so this factor lets one set of expectations serve both.
    // It asks the system rather than GetParam() because a requested device can fall back to the
    // null one.
    const int perSound = scene.audio->usingNullDevice() ? 0 : 1;
    source.clip = MakeClip(0.35);
    source.Play();
    source.PlayOneShot(MakeClip(0.15));
    scene.Frames(1);
    EXPECT_EQ(scene.audio->deviceVoiceCount(), 2 * perSound);
    // At 0.2 s the 0.15 s one-shot is over and its voice is given back, while the 0.35 s clip
    // keeps its own.
    scene.Frames(1);
    EXPECT_EQ(scene.audio->deviceVoiceCount(), perSound);
    source.Stop();
    EXPECT_EQ(scene.audio->deviceVoiceCount(), 0);
}

TEST_P(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    source.clip = MakeClip(5.0);
    source.Play();
    source.PlayOneShot(MakeClip(5.0));
    source.PlayOneShot(MakeClip(5.0));
    scene.Frames(1);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 0);
    scene.Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, PitchScalesTheTimeASoundTakes) {
    struct Case {
        float pitch;
        int framesPlaying;  // of 0.1 s, for a 1 s clip
    };
    // A sound lasts its length divided by the pitch: at 2 the 1 s clip takes 0.5 s, so it plays
    // for four frames and ends in the fifth; at 0.5 it takes 2 s and ends in the twentieth. The
    // one-shot has to follow the pitch too, or isPlaying would stay true at pitch 2.
    for (Case c : {Case{2.0f, 4}, Case{0.5f, 19}, Case{1.0f, 9}}) {
        SCOPED_TRACE(c.pitch);
        source.pitch = c.pitch;
        source.clip = MakeClip(1.0);
        source.Play();
        source.PlayOneShot(MakeClip(1.0));
        scene.Frames(c.framesPlaying);
        EXPECT_TRUE(source.isPlaying());
        scene.Frames(1);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_P(AudioSourceTest, PitchZeroHoldsTheSoundWhereItIs) {
    source.clip = MakeClip(1.0);
    source.Play();
    scene.Frames(3);
    source.pitch = 0.0f;
    scene.Frames(50);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-4f);
    source.pitch = -4.0f;  // never runs backwards
    scene.Frames(2);
    EXPECT_NEAR(source.time(), 0.3f, 1e-4f);
    source.pitch = 1.0f;
    // The position is still 0.3 s, so 0.7 s remain: six frames reach 0.9 and the seventh ends the
    // clip.
    scene.Frames(6);
    EXPECT_TRUE(source.isPlaying());
    scene.Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, PauseHoldsClipAndOneShotsAndReadsNotPlaying) {
    source.clip = MakeClip(1.0);
    source.Play();
    source.PlayOneShot(MakeClip(1.0));
    scene.Frames(4);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // These 2 s must not count. Both sounds stopped at 0.4 s, so after UnPause five frames bring
    // them to 0.9 and a sixth ends them.
    scene.Frames(20);
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 1);
    scene.Frames(5);
    EXPECT_TRUE(source.isPlaying());
    scene.Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    source.clip = MakeClip(0.25);
    source.loop = true;
    source.Play();
    // 3.3 s is 13 passes of 0.25 s plus 0.05 s. With loop cleared there, 0.2 s remain, which the
    // next three frames more than cover.
    scene.Frames(33);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 0.25f);
    source.loop = false;
    scene.Frames(3);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, NothingPlaysOnAnInactiveObjectAndDeactivationStops) {
    source.clip = MakeClip(1.0);
    scene.object->SetActive(false);
    source.Play();
    source.PlayOneShot(MakeClip(1.0));
    EXPECT_FALSE(source.isPlaying());

    scene.object->SetActive(true);
    source.Play();
    source.PlayOneShot(MakeClip(1.0));
    // Deactivation ends the sounds rather than pausing them: switching the object back on does not
    // resume them.
    scene.object->SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    scene.object->SetActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, FullOneShotPoolCutsTheOldest) {
    // A buzz every frame for several seconds: the pool never runs dry and the newest sound.
    auto buzz = MakeClip(10.0, "buzz");
    auto last = MakeClip(0.35, "last");
    // One 10 s buzz per 0.1 s frame would pile up to about a hundred without a limit; the count
    // stays at 32.
    for (int i = 0; i < 100; ++i) {
        source.PlayOneShot(buzz);
        scene.Frames(1);
    }
    EXPECT_EQ(source.oneShotCount(), 32);
    source.PlayOneShot(last);
    EXPECT_EQ(source.oneShotCount(), 32);
    // Emptying the pool leaves `last` as the only sound, so its 0.35 s can be timed: three frames
    // playing, over in the fourth.
    source.Stop();
    source.PlayOneShot(last);
    scene.Frames(3);
    EXPECT_TRUE(source.isPlaying());
    scene.Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, EmptyClipsAndMissingClipsPlayNothing) {
    // No clip has been assigned yet, so this is the missing-clip case; MakeClip(0.0) below gives a
    // clip without samples.
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    source.clip = MakeClip(0.0);
    source.Play();
    scene.Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, DestroyedSourceLeavesTheSystemWorking) {
    source.PlayOneShot(MakeClip(1.0));
    // The object goes while its one-shot is sounding. After this `source` and scene.object must
    // not be used, so the test continues on a new object.
    scene.ctx.world.Destroy(*scene.object);
    scene.Frames(2);
    GameObject& other = scene.ctx.world.CreateObject("Other");
    auto& next = other.AddComponent<AudioSource>();
    next.PlayOneShot(MakeClip(0.15));
    scene.Frames(1);
    EXPECT_TRUE(next.isPlaying());
    scene.Frames(1);
    EXPECT_FALSE(next.isPlaying());
}

TEST_P(AudioSourceTest, BadSceneValuesKeepTheClock) {
    // These fields shape loudness, not timing, so the 0.25 s sounds must still play for two frames
    // and end in the third.
    source.volume = std::nanf("");
    source.spatialBlend = std::nanf("");
    source.minDistance = -5.0f;
    source.maxDistance = std::numeric_limits<float>::infinity();
    source.clip = MakeClip(0.25);
    source.Play();
    source.PlayOneShot(MakeClip(0.25), std::nanf(""));
    scene.Frames(2);
    EXPECT_TRUE(source.isPlaying());
    scene.Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine::test
