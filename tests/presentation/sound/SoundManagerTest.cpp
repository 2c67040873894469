// The sound channels on a recording device: the options gate effects and music, music is not
// restarted while it fades out, fades run from the full volume, the cheer songs follow ambience and
// crowd amount, the commentary queue plays back to back, and pausing holds every channel and the
// queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "support/engine/RecordingAudioOutput.h"
#include "support/presentation/SoundScene.h"

namespace ballpark::test {
namespace {

using engine::PlayerLoop;
using S = SOUND_TYPE;
using A = AUDIO_CLIP;

// Fixture for the channel tests. Time advances by a tenth of a second per frame, so frame counts
// below read as tenths: 12 frames are 1.2 seconds. The sound pointer is taken from scene, so scene
// has to be declared before it.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioOutput::Current(&output);
        // Every AUDIO_CLIP value is registered under its own number, which is why a clip can later
        // be compared by number or by its decimal text.
        for (int k = 0; k < static_cast<int>(A::eAC_MAX); ++k) scene.AddClip(k, 3.0f);
        // Commentary lines last only 1 second, short enough for a test to run past the end of one.
        for (int key : {2001, 2002, 2003, 2004}) scene.AddClip(key, 1.0f);
    }
    void TearDown() override { engine::AudioOutput::Current(nullptr); }
    // The device and the scene report clips by key as text, so the enum is converted to the same
    // form.
    std::string Clip(A clip) const { return std::to_string(static_cast<int>(clip)); }
    std::vector<int32_t> Queue() const { return {scene.sound->m_CommentaryQueue.begin(), scene.sound->m_CommentaryQueue.end()}; }

    SoundScene scene;
    engine::test::RecordingAudioOutput output;
    SoundManager* sound = scene.sound;
};

TEST_F(SoundManagerTest, TheFirstManagerIsTheInstanceAndEveryChannelStartsAtFullVolume) {
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_FALSE(sound->useGUILayout());
    // Each channel's entry must refer to the source at the same index. If they were mixed up,
    // volume and fades would act on a different channel than the one asked for.
    for (int i = 0; i < SoundManager::kChannelCount; ++i) {
        EXPECT_EQ(sound->m_SoundList[static_cast<size_t>(i)].SSOURCE(), sound->m_SoundSource[static_cast<size_t>(i)].get());
        EXPECT_EQ(sound->m_SoundList[static_cast<size_t>(i)].m_fMaxVolume, 1.0f);
    }
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("SoundManager2"));
    second->AddComponent<SoundManager>();
    EXPECT_FALSE(second);  // a later manager destroys its own object
    PlayerLoop::RunFrame();
    // Checked again after a frame, so the duplicate's removal must not have cleared or replaced
    // the instance.
    EXPECT_EQ(SoundManager::Instance(), sound);
}

TEST_F(SoundManagerTest, EffectAndMusicOptionsGateTheirChannels) {
    struct Case {
        bool music, effects;
        bool bgmPlays, efxPlays, callPlays;
    };
    // All four combinations. Music depends on the first option alone, while the second governs
    // both the effect and the call channel.
    for (const Case& c : {Case{true, true, true, true, true}, Case{false, true, false, true, true},
                          Case{true, false, true, false, false}, Case{false, false, false, false, false}}) {
        SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", effects " + (c.effects ? "on" : "off"));
        // Without this, a channel started by the previous row would still count as playing in a
        // row that expects silence.
        sound->StopAll(0.0f);
        GAME_OPTION_MANAGER::BGM_SOUND_ON(c.music);
        GAME_OPTION_MANAGER::EFFECT_SOUND_ON(c.effects);
        sound->PlayBGM();
        sound->Play(S::eST_EFX, A::eff_game_hit1, 0.0f, false);
        sound->Play(S::eST_EFX_CALL, A::eff_call_strike3, 0.0f, false);
        EXPECT_EQ(sound->IsPlaying(S::eST_BGM), c.bgmPlays);
        EXPECT_EQ(sound->IsPlaying(S::eST_EFX), c.efxPlays);
        EXPECT_EQ(sound->IsPlaying(S::eST_EFX_CALL), c.callPlays);
    }
    // PlayClip checks no option; a key the cache does not hold leaves the channel as it was.
    sound->PlayClip(S::eST_EFX, A::eff_game_mitt1, 0.0f, false);
    // The last row left both options off, so hearing this clip shows that PlayClip bypasses them.
    EXPECT_EQ(scene.ClipOn(S::eST_EFX), Clip(A::eff_game_mitt1));
    sound->PlayClip(S::eST_EFX, 777, 0.0f, false);
    EXPECT_EQ(scene.ClipOn(S::eST_EFX), Clip(A::eff_game_mitt1));
}

TEST_F(SoundManagerTest, ADelayedEffectIsHeardAfterItsDelayWhenEffectsAreOn) {
    GAME_OPTION_MANAGER::EFFECT_SOUND_ON(false);
    sound->PlayDelayed(S::eST_EFX_CALL, A::eff_call_playball3, 0.3f);
    // With effects off the request is refused when it is made, not held back until the option
    // returns.
    EXPECT_FALSE(sound->IsPlaying(S::eST_EFX_CALL));
    GAME_OPTION_MANAGER::EFFECT_SOUND_ON(true);
    sound->PlayDelayed(S::eST_EFX_CALL, A::eff_call_playball3, 0.3f);
    // A channel waiting out its delay already counts as playing, although the device has started
    // nothing yet.
    EXPECT_TRUE(sound->IsPlaying(S::eST_EFX_CALL));
    EXPECT_TRUE(output.started.empty());
    PlayerLoop::RunFrames(4);
    // Four frames pass the 0.3 second delay. Exactly one start also shows that the earlier refused
    // request was not kept.
    ASSERT_EQ(output.started.size(), 1u);
    EXPECT_EQ(output.started[0].clip, Clip(A::eff_call_playball3));
}

TEST_F(SoundManagerTest, MusicIsNotRestartedWhileItFadesOutAndIsHeardAgainOnceStopped) {
    sound->PlayBGM();
    PlayerLoop::RunFrames(12);  // the second's fade-in is over
    EXPECT_FLOAT_EQ(scene.Source(S::eST_BGM)->volume(), 1.0f);
    sound->Stop(S::eST_BGM, 1.0f);
    // Halfway through the one second fade-out the channel still counts as busy, so the PlayGame
    // below has no effect.
    PlayerLoop::RunFrames(5);
    sound->PlayGame();
    EXPECT_EQ(scene.ClipOn(S::eST_BGM), Clip(A::bgm_mr));  // still the lobby music, fading out
    // Together with the five frames before, 1.2 seconds have passed since Stop, so the fade has
    // run out and the channel is free.
    PlayerLoop::RunFrames(7);
    EXPECT_FALSE(sound->IsPlaying(S::eST_BGM));
    EXPECT_FLOAT_EQ(scene.Source(S::eST_BGM)->volume(), 0.0f);
    sound->PlayGame();
    EXPECT_EQ(scene.ClipOn(S::eST_BGM), Clip(A::bgm_start));
    EXPECT_FALSE(scene.Source(S::eST_BGM)->loop());
    PlayerLoop::RunFrames(5);
    // Five frames into a one second fade-in give 0.5. The finished fade-out left the source at 0,
    // so a start without a fade-in would have stayed silent.
    EXPECT_NEAR(scene.Source(S::eST_BGM)->volume(), 0.5f, 1e-5f);  // fading in again from 0
}

TEST_F(SoundManagerTest, AFadeOutStartsAtFullVolumeAndStopsTheChannelAtZero) {
    sound->PlayClip(S::eST_EFX_SPECIAL, A::cheer_People4, 1.0f, false);
    // A fade-in of 1 second starts the clip at volume 0. Five frames later it has reached half of
    // the full volume.
    EXPECT_EQ(output.started.back().volume, 0.0f);
    PlayerLoop::RunFrames(5);
    EXPECT_NEAR(scene.Source(S::eST_EFX_SPECIAL)->volume(), 0.5f, 1e-5f);
    sound->Stop(S::eST_EFX_SPECIAL, 1.0f);
    // One tenth of the fade-out takes the volume from 1 to 0.9. Stopping in the middle of a
    // fade-in therefore makes the sound jump up before it falls.
    PlayerLoop::RunFrame();
    EXPECT_NEAR(scene.Source(S::eST_EFX_SPECIAL)->volume(), 0.9f, 1e-5f);  // from 1, not from 0.5
    // Eleven frames in all, one more than the fade needs, so the check does not hang on rounding
    // at exactly 1 second.
    PlayerLoop::RunFrames(10);
    EXPECT_FALSE(sound->IsPlaying(S::eST_EFX_SPECIAL));
    EXPECT_EQ(sound->m_SoundList[static_cast<size_t>(S::eST_EFX_SPECIAL)].m_fActionTIme, 0.0f);
    // A fade-out asked of a channel that never had a clip changes nothing.
    sound->Stop(S::eST_EFX_CALL, 1.0f);
    // No fade timer may be left running on a channel that has nothing to stop.
    EXPECT_FALSE(sound->m_SoundList[static_cast<size_t>(S::eST_EFX_CALL)].m_Timer.ACTIVE());
}

TEST_F(SoundManagerTest, SetVolumeKeepsTheChannelsVolumeWithinZeroAndOne) {
    // One value above the range, one below and one inside: 1.5 is kept as 1, -1 as 0, and 0.25
    // unchanged.
    for (auto [asked, kept] : {std::pair{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}}) {
        sound->SetVolume(S::eST_EFX, asked);
        EXPECT_EQ(sound->m_SoundList[0].m_fMaxVolume, kept) << asked;
        // The source follows at once; no frame is run in between.
        EXPECT_EQ(scene.Source(S::eST_EFX)->volume(), kept) << asked;
    }
}

TEST_F(SoundManagerTest, CheerSongsFollowTheAmbientOptionAndTheCrowdAmount) {
    struct Case {
        bool ambient;
        float crowd;
        bool plays;
    };
    // Both conditions are needed: either the option off or a crowd of zero keeps both cheer
    // channels silent.
    for (const Case& c : {Case{true, 100.0f, true}, Case{false, 100.0f, false}, Case{true, 0.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.ambient) + " " + std::to_string(c.crowd));
        sound->StopAll(0.0f);
        GAME_OPTION_MANAGER::AMBIENT_SOUND_ON(c.ambient);
        GAME_OPTION_MANAGER::CROWD_AMOUNT(c.crowd);
        sound->PlayCheerSongPeople();
        sound->PlayCheerSongHR();
        EXPECT_EQ(sound->IsPlaying(S::eST_CHEER_SONG1), c.plays);
        EXPECT_EQ(sound->IsPlaying(S::eST_CHEER_SONG2), c.plays);
        // A silent channel has no song to check, so the clip numbers are read only for the row
        // that plays.
        if (!c.plays) continue;
        // The song is picked from several, so the test accepts the whole range, 13 to 16, instead
        // of one clip.
        const int people = std::stoi(scene.ClipOn(S::eST_CHEER_SONG1));
        EXPECT_GE(people, 13);
        EXPECT_LE(people, 16);
        const int homeRun = std::stoi(scene.ClipOn(S::eST_CHEER_SONG2));
        EXPECT_TRUE(homeRun == 26 || homeRun == 27) << homeRun;
        EXPECT_TRUE(scene.Source(S::eST_CHEER_SONG1)->loop());
    }
    // The drums wait for a silent second channel; PlayCheer cross-fades by itself.
    GAME_OPTION_MANAGER::AMBIENT_SOUND_ON(true);
    // The last row left the crowd at 0, which would mute the songs below.
    GAME_OPTION_MANAGER::CROWD_AMOUNT(50.0f);
    sound->StopAll(0.0f);
    sound->PlayCheerSong(true, 2);
    EXPECT_EQ(scene.ClipOn(S::eST_CHEER_SONG1), Clip(A::cheer_People_clap2));
    // The one-argument call uses the second cheer channel, the two-argument call above the first,
    // so both play at the same time.
    sound->PlayCheerSong(3);
    EXPECT_EQ(scene.ClipOn(S::eST_CHEER_SONG2), Clip(A::cheer_People_clap3));
    sound->PlayCheerSongDrun(true);
    // The drums were refused because clap 3 still holds the second channel. After StopAll the same
    // kind of request is accepted.
    EXPECT_EQ(scene.ClipOn(S::eST_CHEER_SONG2), Clip(A::cheer_People_clap3));
    sound->StopAll(0.0f);
    sound->PlayCheerSongDrun(false);
    EXPECT_EQ(scene.ClipOn(S::eST_CHEER_SONG2), Clip(A::cheer_game_drun2));
}

TEST_F(SoundManagerTest, GetCheerSongCountsOneTwoThreeZero) {
    std::vector<int32_t> counts;
    // The counter is raised before it is returned and wraps after 3, so the fifth call gives 1
    // again.
    for (int i = 0; i < 5; ++i) counts.push_back(sound->GetCheerSong(0));
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 0, 1}));
    // Kind 1 has its own counter: it starts at 1, although kind 0 has just been stepped five
    // times.
    EXPECT_EQ(sound->GetCheerSong(1), 1);
    EXPECT_EQ(sound->GetCheerSong(2), 0);  // no such kind
}

TEST_F(SoundManagerTest, CommentaryLinesPlayBackToBackAndACutEmptiesTheQueue) {
    sound->PlayCommentary(2001, false);
    sound->PlayCommentary(2002, false);
    sound->PlayCommentary(2003, false);
    EXPECT_EQ(scene.ClipOn(S::eST_COMMENTARY), "2001");
    EXPECT_EQ(Queue(), (std::vector<int32_t>{2002, 2003}));
    PlayerLoop::RunFrames(12);  // 2001 ends, 2002 follows
    EXPECT_EQ(scene.ClipOn(S::eST_COMMENTARY), "2002");
    EXPECT_EQ(Queue(), (std::vector<int32_t>{2003}));
    // With the option off nothing is said and the queue is kept, cut or not.
    GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON(false);
    // The option is tested before the cut, so even a cutting line leaves both the current line and
    // the queue alone.
    sound->PlayCommentary(2004, true);
    EXPECT_EQ(scene.ClipOn(S::eST_COMMENTARY), "2002");
    EXPECT_EQ(Queue(), (std::vector<int32_t>{2003}));
    GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON(true);
    sound->PlayCommentary(2004, true);
    EXPECT_EQ(scene.ClipOn(S::eST_COMMENTARY), "2004");
    EXPECT_TRUE(Queue().empty());
}

TEST_F(SoundManagerTest, StoppingTheCommentaryOrEverythingEmptiesTheQueue) {
    // Both ways of stopping must drop the queue. The second pass also relies on the first having
    // left the channel silent.
    for (bool all : {false, true}) {
        sound->PlayCommentary(2001, false);
        sound->PlayCommentary(2002, false);
        if (all)
            sound->StopAll(0.0f);
        else
            sound->Stop(S::eST_COMMENTARY, 0.0f);
        EXPECT_FALSE(sound->IsPlaying(S::eST_COMMENTARY)) << all;
        EXPECT_TRUE(Queue().empty()) << all;
        // Gives the manager a few frames in which a line left in the queue would start.
        PlayerLoop::RunFrames(3);
        EXPECT_FALSE(sound->IsPlaying(S::eST_COMMENTARY)) << all;
    }
}

TEST_F(SoundManagerTest, PauseHoldsThePlayingChannelsAndTheQueueUntilResume) {
    sound->PlayBGM();
    sound->PlayCommentary(2001, false);
    sound->PlayCommentary(2002, false);
    PlayerLoop::RunFrames(3);
    sound->OnPause();
    EXPECT_TRUE(sound->IS_PAUSE());
    // Only channels that were playing are marked, and OnResume uses the marks to know what to
    // continue. The idle effect channel stays unmarked.
    EXPECT_EQ(sound->m_PauseList[static_cast<size_t>(S::eST_BGM)], true);
    EXPECT_EQ(sound->m_PauseList[static_cast<size_t>(S::eST_EFX)], false);
    EXPECT_FALSE(sound->IsPlaying(S::eST_COMMENTARY));
    // Two seconds, twice the length of the line. A paused channel reports that it is not playing,
    // and the queue must not take that for the end of 2001.
    PlayerLoop::RunFrames(20);
    EXPECT_EQ(Queue(), (std::vector<int32_t>{2002}));  // the next line waits for the resume
    EXPECT_NEAR(scene.Source(S::eST_COMMENTARY)->time(), 0.3f, 1e-4f);
    sound->OnResume();
    EXPECT_FALSE(sound->IS_PAUSE());
    EXPECT_TRUE(sound->IsPlaying(S::eST_BGM));
    EXPECT_EQ(scene.ClipOn(S::eST_COMMENTARY), "2001");
    EXPECT_NEAR(scene.Source(S::eST_COMMENTARY)->time(), 0.3f, 1e-4f);  // goes on where it held
    // The marks are cleared on resume, so a later resume cannot revive a channel that was stopped
    // in the meantime.
    EXPECT_EQ(sound->m_PauseList, (std::array<bool, 7>{}));
    // A resume without a pause changes nothing but the flag.
    sound->OnResume();
    EXPECT_TRUE(sound->IsPlaying(S::eST_BGM));
    // One channel alone pauses without a flag.
    sound->OnPause(S::eST_BGM);
    EXPECT_FALSE(sound->IsPlaying(S::eST_BGM));
    // Pausing a single channel leaves no mark, so it is brought back by the OnResume that names
    // the channel.
    EXPECT_FALSE(sound->m_PauseList[static_cast<size_t>(S::eST_BGM)]);
    sound->OnResume(S::eST_BGM);
    EXPECT_TRUE(sound->IsPlaying(S::eST_BGM));
}

}  // namespace
}  // namespace ballpark::test
