#pragma once
// SoundManager: the client's single sound service (a component of its scene object), reached through
// Instance. It owns one playback channel per SOUND_TYPE (a SoundClip on one of the seven audio
// sources of its object), plays clips of the audio cache by key on them, ties them to the user's
// sound options, runs the crowd's cheer songs on the two cheer channels and the queue of
// play-by-play lines on the commentary channel, and pauses everything around a full-screen advert.
//
//     sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_btn_ok, 0.0f, false);  // when effects are on
//     sound->PlayBGM();                             // lobby music, a second's fade-in, looping
//     sound->PlayCommentary(2017, false);           // said now, or after the line being said
//
// The sources and the cache are set on the object before it wakes. A key the cache does not hold
// is ignored and the channel keeps its clip. The cheer songs draw from the manager's own random
// stream, so sound never moves a match's random draws. Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/context/EngineContext.h"
#include "engine/random/Random.h"
#include "engine/scene/Object.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/Engine.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "presentation/AudioCache.h"
#include "presentation/sound/SoundClip.h"

namespace ballpark {

class SoundManager : public Cloneable<SoundManager>, public SoundOutlet {
public:
    static constexpr int kChannelCount = static_cast<int>(SOUND_TYPE::eST_MAX);

    // The current client's live instance, or none before its scene makes one.
    static SoundManager* Instance() { return engine::EngineContext::Current().Get<Live>().instance; }
    static void Instance(SoundManager* value) { engine::EngineContext::Current().Get<Live>().instance = value; }

    // The first manager becomes the instance (and survives scene loads when it is a root); a later
    // one destroys its object. Then the channels are built.
    void Awake() override;
    void OnDestroy() override;
    // The channels' fades, then the next queued commentary line once the commentary channel is
    // free (not while everything is paused).
    void Update() override;

    // Seven channels on the seven sources, each at full volume, and an empty commentary queue.
    void Initialize();
    void SetVolume(SOUND_TYPE type, float fVolume);
    // Loads the cache's named clips once; nothing without a cache.
    void PreLoad();

    AudioCache* AUDIO_CACHE() const { return m_AudioCache.get(); }
    void AUDIO_CACHE(AudioCache* cache) { m_AudioCache = cache; }
    // The cache's clip under the key, or none.
    std::shared_ptr<AudioClip> GetAudioClip(int32_t clip) const;

    // The clip on the channel, started with a fade-in of fFade seconds; no option is checked.
    void PlayClip(SOUND_TYPE type, AUDIO_CLIP clip, float fFade, bool bLoop);
    void PlayClip(SOUND_TYPE type, int32_t clipIndex, float fFade, bool bLoop);
    void PlayDelayedClip(SOUND_TYPE type, AUDIO_CLIP clip, float fDelay);
    // Music plays when the music option is on and the music channel is silent (a track fading out
    // still counts); every other channel when the effect option is on.
    void Play(SOUND_TYPE type, AUDIO_CLIP clip, float fFade, bool bLoop) override;
    void PlayDelayed(SOUND_TYPE type, AUDIO_CLIP clip, float fDelay);
    bool IsPlaying(SOUND_TYPE type) const;
    // Stops the channel (fading out over fFade seconds), clears its pause flag, and for the
    // commentary channel empties the queue.
    void Stop(SOUND_TYPE type, float fFade) override;
    // Stops every channel, clears every pause flag and empties the commentary queue, so no line
    // waiting from before is said afterwards.
    void StopAll(float fFade);
    void PlayBGM() override;
    void PlayGame();
    // With the commentary option on: with bStop the queue is emptied and the line said at once;
    // otherwise it is said at once on a silent channel or queued behind the line being said.
    void PlayCommentary(int32_t index, bool bStop);

    // Cheer songs: all but PlayCheer, StopCheerSong, AddCheerSong and GetCheerSong need the ambient
    // option on and a crowd amount above 0.
    void PlayCheer(AUDIO_CLIP eClip);
    void PlayCheerSong() override;
    void PlayCheerSong(bool bAtkTeam, int32_t runnerCount);
    void PlayCheerSong(int32_t runnerCount);
    void PlayCheerSongHR();
    void PlayCheerSongPeople() override;
    void PlayCheerSongDrun(bool bAttack);
    void StopCheerSong();
    // The rotating counter of a cheer kind (0 or 1): 1, 2, 3, 0, 1 ...; another kind counts nothing.
    void AddCheerSong(int32_t eTType);
    int32_t GetCheerSong(int32_t eTType);

    void OnPause();
    void OnResume();
    void OnPause(SOUND_TYPE type);
    void OnResume(SOUND_TYPE type);
    bool IS_PAUSE() const { return m_IsPause; }

    // The stream the cheer songs draw from.
    engine::RandomStream& RANDOM() { return m_Random; }

    std::array<SoundClip, kChannelCount> m_SoundList;
    std::array<engine::Ref<AudioSource>, kChannelCount> m_SoundSource;
    engine::Ref<AudioCache> m_AudioCache;
    std::deque<int32_t> m_CommentaryQueue;
    std::array<int32_t, 2> m_CheerSongCount{};
    bool m_IsPause = false;
    std::array<bool, kChannelCount> m_PauseList{};

private:
    struct Live {
        SoundManager* instance = nullptr;
    };
    // The channel of the type, or none for a value outside the seven.
    SoundClip* FindChannel(SOUND_TYPE type);
    const SoundClip* FindChannel(SOUND_TYPE type) const;
    bool CheerAllowed() const;
    AUDIO_CLIP RandomClip(AUDIO_CLIP first, int count);

    engine::RandomStream m_Random;
};

}  // namespace ballpark
