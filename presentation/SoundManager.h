#pragma once
// SoundManager: the client's single sound service, reached through Instance: one playback channel
// per SOUND_TYPE, played by clip id.
// It plays nothing, as there is no audio output: it has no channels, fades, options or cheer songs,
// so a clip played, a channel stopped and a cheer song change nothing.
#include "engine/context/EngineContext.h"
#include "foundation/Engine.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "presentation/AudioCache.h"

namespace ballpark {

class SoundManager : public SoundOutlet {
public:
    // The current client's live instance, or none before its scene makes one.
    static SoundManager* Instance() { return engine::EngineContext::Current().Get<Live>().instance; }
    static void Instance(SoundManager* value) { engine::EngineContext::Current().Get<Live>().instance = value; }

    // The clip cache on the sound manager's scene object (borrowed), or none.
    AudioCache* AUDIO_CACHE() const { return m_AudioCache; }
    void AUDIO_CACHE(AudioCache* cache) { m_AudioCache = cache; }
    // Loads the cache's named clips once; nothing without a cache.
    void PreLoad() {
        if (m_AudioCache) m_AudioCache->PreLoad();
    }

    void Play(SOUND_TYPE /*eType*/, AUDIO_CLIP /*eClip*/, float /*fFade*/, bool /*bLoop*/) override {}
    void Stop(SOUND_TYPE /*eType*/) override {}
    // Stops every channel at once; no channel plays headless, so there is nothing to stop.
    void StopAll() {}
    void PlayCheerSong() override {}
    void PlayCheerSongPeople() override {}

private:
    struct Live {
        SoundManager* instance = nullptr;
    };
    AudioCache* m_AudioCache = nullptr;
};

}  // namespace ballpark
