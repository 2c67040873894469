/*
 * Drives an AudioSource through whole frames of the player loop and checks both what the source
 * reports and what reaches the output. The fixture installs a recording output and a virtual clock
 * that moves 0.25 s a frame, so positions are exact and nothing waits for real time. A test gives
 * the source a clip, uses its controls, runs frames, then compares the source's state with the
 * recorder's started and calls lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/engine/RecordingAudioOutput.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        // Quarter seconds are exact in a float, which lets the tests compare times with EXPECT_EQ.
        Time::UseVirtualClock(0.25);
        AudioOutput::Current(&output);
        source = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // The output is a member of the fixture, so the current pointer must be cleared before the
        // fixture goes; doing it ahead of Scene::Reset also keeps the teardown out of the
        // recorder.
        AudioOutput::Current(nullptr);
        Scene::Reset();
        Time::Reset();
    }
    // A clip of `seconds` at 1000 samples a second.
    static std::shared_ptr<AudioClip> Clip(const char* name, int seconds) {
        return std::make_shared<AudioClip>(name, 1000, 1, seconds * 1000);
    }
    test::RecordingAudioOutput output;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayStartsTheClipOnTheOutputAndStopsAtTheClipsEnd) {
    source->clip(Clip("eff_btn_ok", 1));
    source->volume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->volume(0.5f);
    source->Play();
    ASSERT_EQ(output.started.size(), 1u);
    const auto& r = output.started[0];
    EXPECT_EQ(r.source, "SoundManager");
    EXPECT_EQ(r.clip, "eff_btn_ok");
    EXPECT_EQ(r.volume, 0.5f);
    EXPECT_FALSE(r.loop);
    // Three frames reach 0.75 s of the 1 s clip; the fourth reaches its end, where a source that
    // does not loop stops by itself.
    PlayerLoop::RunFrames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.75f);
    PlayerLoop::RunFrame();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourceStartsOverAndStopEndsIt) {
    source->clip(Clip("bgm_ar", 1));
    source->loop(true);
    source->Play();
    // Five frames make 1.25 s, so the 1 s clip has wrapped once and stands at 0.25 s.
    PlayerLoop::RunFrames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.25f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, NoClipOrADestroyedClipPlaysNothing) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    auto clip = Clip("gone", 1);
    source->clip(clip);
    source->Play();
    clip->Destroy();
    // The local pointer still holds the clip object, so a null here comes from its destroyed state
    // and not from its memory being gone.
    EXPECT_EQ(source->clip(), nullptr);
    PlayerLoop::RunFrame();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    // The one start is the Play made while the clip was alive; the Play calls before and after it
    // add none.
    EXPECT_EQ(output.started.size(), 1u);
}

TEST_F(AudioSourceTest, APausedSourceHoldsItsPlaceAndADelayedOneIsHeardAfterTheDelay) {
    source->clip(Clip("bgm_mr", 2));
    source->Play();
    PlayerLoop::RunFrames(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    PlayerLoop::RunFrames(4);
    EXPECT_EQ(source->time(), 0.5f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->volume(0.5f);
    source->Stop();
    source->volume(0.25f);  // a stopped source's volume reaches nothing
    EXPECT_EQ(output.calls, (std::vector<std::string>{"Pause SoundManager", "UnPause SoundManager",
                                                       "Volume SoundManager 0.50", "Stop SoundManager"}));
    source->PlayDelayed(0.5f);
    // A source waiting out its delay already counts as playing, though the output has no second
    // start yet.
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(output.started.size(), 1u);
    PlayerLoop::RunFrames(2);
    ASSERT_EQ(output.started.size(), 2u);
    EXPECT_EQ(output.started[1].frame - output.started[0].frame, 8);  // 2 + 4 paused + the 2 of the delay
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, AOneShotPlaysBesideTheSourcesClipAtItsPitchAndPriority) {
    source->clip(Clip("bgm_ar", 10));
    source->volume(0.5f);
    source->Play();
    source->pitch(1.5f);
    source->priority(50);
    source->PlayOneShot(Clip("eff_btn_ok", 1), 0.5f);
    source->PlayOneShot(Clip("eff_btn_ok", 1), 4.0f);  // the heard volume stays within 0..1
    source->PlayOneShot(nullptr);
    ASSERT_EQ(output.started.size(), 3u);
    const auto& shot = output.started[1];
    EXPECT_TRUE(shot.oneShot);
    EXPECT_EQ(shot.clip, "eff_btn_ok");
    EXPECT_EQ(shot.volume, 0.25f);
    EXPECT_EQ(shot.pitch, 1.5f);
    EXPECT_EQ(shot.priority, 50);
    // 0.5 * 4.0 is 2.0, cut to 1.0 after the product; limiting the scale to 1 beforehand would
    // give 0.5.
    EXPECT_EQ(output.started[2].volume, 1.0f);
    // The source's own clip plays on.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "bgm_ar");

    // Values past either end of -3..3 for pitch and 0..256 for priority land on that end; the last
    // row lies inside and comes back unchanged.
    struct Case {
        float pitch;
        int priority;
        float heardPitch;
        int heardPriority;
    } cases[] = {{5.0f, 300, 3.0f, 256}, {-4.0f, -1, -3.0f, 0}, {0.5f, 128, 0.5f, 128}};
    for (const Case& c : cases) {
        source->pitch(c.pitch);
        source->priority(c.priority);
        EXPECT_EQ(source->pitch(), c.heardPitch);
        EXPECT_EQ(source->priority(), c.heardPriority);
    }
}

}  // namespace
}  // namespace engine
