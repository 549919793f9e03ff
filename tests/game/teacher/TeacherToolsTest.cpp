/*
 * Tests the teacher's helpers on TeacherRig: the wander point picker, the alarm clock, the tape
 * player and the voice queue. Most of them are driven by frames of a sixtieth of a second, and the
 * effect is read from the teacher's priority, destination or deafness and from the state of an
 * audio source. Sounds are silent clips of a chosen length on a null audio device, so only their
 * duration matters. ClockRig and TapeRig add one gadget each and run a first frame before the test
 * takes over.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/teacher/AlarmClockScript.h"
#include "game/teacher/AudioQueueScript.h"
#include "game/teacher/TapePlayerScript.h"
#include "tests/game/teacher/TeacherRig.h"

namespace game::test {
namespace {

// The length is given by the number of samples: 0.5 s at 8000 a second makes 4000 zeros. A
// fraction of a sample is cut off.
std::shared_ptr<engine::AudioClip> Silence(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = 8000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 8000.0f), 0);
    return clip;
}

TEST(WanderPointPicker, RangesAndTheirHalfWeightedEnds) {
    // One picking method with the smallest and largest id it may draw, both included.
    struct Case {
        const char* what;
        void (AILocationSelectorScript::*pick)();
        int first, last;
    };
    const Case cases[] = {
        {"anywhere", &AILocationSelectorScript::GetNewTarget, 0, 28},
        {"halls", &AILocationSelectorScript::GetNewTargetHallway, 0, 15},
        {"quarter", &AILocationSelectorScript::QuarterExclusive, 1, 15},
    };
    // Enough draws to keep chance well inside the tolerance. Ids 0 to 28 with half-weighted ends
    // share 28 full weights, so an inner id gets about 2143 draws and an end about 1071, a ratio
    // of 0.5.
    constexpr int kDraws = 60000;
    for (const Case& c : cases) {
        TeacherRig rig;
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            (rig.picker->*c.pick)();
            ++counts[rig.picker->id];
        }
        // The map is sorted by id, so its first and last keys are the extremes that were drawn.
        EXPECT_EQ(counts.begin()->first, c.first) << c.what;
        EXPECT_EQ(counts.rbegin()->first, c.last) << c.what;
        const double inner = counts[c.first + 1];
        // The neighbour of the first id stands for all inner ones. Ends at half weight are what an
        // evenly spread real number gives when it is rounded to the nearest whole one.
        EXPECT_NEAR(counts[c.first] / inner, 0.5, 0.1) << c.what;
        EXPECT_NEAR(counts[c.last] / inner, 0.5, 0.1) << c.what;
        // Picking also moves the marker, which must now stand on the point of the last draw.
        const auto& point = rig.picker->newLocation[static_cast<std::size_t>(rig.picker->id)];
        EXPECT_EQ(rig.picker->transform().position(), point->transform().position()) << c.what;
    }
}

// The player is hidden so that the teacher's sight cannot change its destination or priority;
// whatever the tests read then comes from the clock.
struct ClockRig : TeacherRig {
    ClockRig() {
        HidePlayer();
        engine::GameObject& object = ctx.world.CreateObject("AlarmClock");
        object.transform().SetPosition({-30.0f, 0.0f, 0.0f});
        sound = &object.AddComponent<engine::AudioSource>();
        clock = &object.AddComponent<AlarmClockScript>();
        clock->obrik = obrik;
        clock->ring = Silence(1.0f);
        clock->audioDevice = sound;
        Frame();
    }
    engine::AudioSource* sound = nullptr;
    // A Ref rather than a plain pointer, because the clock destroys its object and the test must
    // still be able to ask whether it is there.
    engine::Ref<AlarmClockScript> clock;
};

TEST(AlarmClock, RingsOnceAtTheFirstFrameBelowZeroThenVanishes) {
    ClockRig rig;
    rig.Seconds(29.9);
    EXPECT_FALSE(rig.clock->rang);
    while (rig.clock->timeLeft >= 0.0f) rig.Frame();
    EXPECT_FALSE(rig.clock->rang) << "the countdown first passes zero";
    // The ring comes one frame after the frame that took timeLeft below zero.
    rig.Frame();
    EXPECT_TRUE(rig.clock->rang);
    EXPECT_TRUE(rig.sound->isPlaying());
    EXPECT_EQ(rig.obrik->currentPriority, 8.0f);
    EXPECT_EQ(rig.agent->destination(), rig.clock->transform().position());
    // Cleared by hand so that a second alarm would raise it again.
    rig.obrik->currentPriority = 0.0f;
    rig.Seconds(2.0);
    EXPECT_EQ(rig.obrik->currentPriority, 0.0f) << "never twice";
    // About 30 s to the ring, then 2 s and 3.2 s more, which passes the 35 s mark.
    rig.Seconds(3.2);
    EXPECT_FALSE(rig.clock) << "gone about 35 s after it was set down";
}

TEST(AlarmClock, ADisabledTeacherHearsNothing) {
    ClockRig rig;
    rig.obrik->SetEnabled(false);
    rig.Seconds(30.1);
    // The clock rings all the same; it is the teacher that does not react.
    EXPECT_TRUE(rig.clock->rang);
    EXPECT_EQ(rig.obrik->currentPriority, 0.0f);
}

// The 60 s clip outlasts the 30 s of deafness, so a tape that falls silent in these tests was
// paused and did not simply run out.
struct TapeRig : TeacherRig {
    TapeRig() {
        engine::GameObject& object = ctx.world.CreateObject("TapePlayer");
        tapeSound = &object.AddComponent<engine::AudioSource>();
        tapeSound->clip = Silence(60.0f);
        tape = &object.AddComponent<TapePlayerScript>();
        tape->obrik = obrik;
        Frame();
        tape->Play();
    }
    engine::AudioSource* tapeSound = nullptr;
    TapePlayerScript* tape = nullptr;
};

TEST(TapePlayer, DeafensAndPausesWithTheClock) {
    TapeRig rig;
    EXPECT_TRUE(rig.obrik->antiHearing);
    EXPECT_FLOAT_EQ(rig.obrik->antiHearingTime, 30.0f);
    rig.Frame();
    EXPECT_TRUE(rig.tapeSound->isPlaying());
    rig.ctx.time.timeScale = 0.0f;
    rig.Frame(2);
    EXPECT_TRUE(rig.tapeSound->isPaused());
    rig.ctx.time.timeScale = 1.0f;
    rig.Frame(2);
    EXPECT_TRUE(rig.tapeSound->isPlaying()) << "resumes while the deafness lasts";
}

TEST(TapePlayer, DoesNotResumeOnceTheDeafnessIsOver) {
    TapeRig rig;
    rig.Seconds(30.1);
    EXPECT_FALSE(rig.obrik->antiHearing);
    // Time is stopped and started again after the deafness has ended, so the tape has no reason
    // left to resume.
    rig.ctx.time.timeScale = 0.0f;
    rig.Frame(2);
    rig.ctx.time.timeScale = 1.0f;
    rig.Frame(2);
    EXPECT_TRUE(rig.tapeSound->isPaused());
}

TEST(VoiceQueue, PlaysInTurnAndDropsWhenFull) {
    TeacherRig rig;
    engine::GameObject& object = rig.ctx.world.CreateObject("Queue");
    auto& voice = object.AddComponent<engine::AudioSource>();
    auto& queue = object.AddComponent<AudioQueueScript>();
    rig.Frame();
    const auto first = Silence(0.5f);
    const auto second = Silence(0.5f);
    queue.QueueAudio(first);
    queue.QueueAudio(second);
    rig.Frame();
    // The first clip has left the queue to be played, and the second has moved up to slot 0.
    EXPECT_EQ(queue.audioInQueue, 1);
    EXPECT_EQ(queue.audioQueue[0], second);
    rig.Seconds(0.3);
    EXPECT_EQ(queue.audioInQueue, 1) << "waits for the first to finish";
    // 0.6 s in total, just past the end of the 0.5 s clip, so the second has been taken up.
    rig.Seconds(0.3);
    EXPECT_EQ(queue.audioInQueue, 0);
    EXPECT_TRUE(voice.isPlaying());

    queue.ClearAudioQueue();
    // Gives the second clip time to end.
    rig.Seconds(1.0);
    rig.ctx.time.timeScale = 0.0f;  // audio keeps its real clock; nothing drains the queue now
    queue.audioDevice = nullptr;
    // Five more than there are slots; the surplus is dropped and the count stays at kSlots.
    for (int i = 0; i < AudioQueueScript::kSlots + 5; ++i) queue.QueueAudio(Silence(0.1f));
    EXPECT_EQ(queue.audioInQueue, AudioQueueScript::kSlots);
}

}  // namespace
}  // namespace game::test
