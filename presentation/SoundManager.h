#pragma once
// SoundManager: the client's single sound service, reached through Instance: one playback channel
// per SOUND_TYPE, played by clip id.
// It plays nothing, as there is no audio output: it keeps the clips asked for, oldest first, and has
// no channels, fades, options or cheer songs.
#include <cstdint>
#include <vector>

#include "foundation/AudioCache.h"
#include "foundation/Engine.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/SoundOutlet.h"

namespace ballpark {

class SoundManager : public SoundOutlet {
public:
    struct PlayRequest {
        SOUND_TYPE eType;
        AUDIO_CLIP eClip;
        float fFade;
        bool bLoop;
        bool operator==(const PlayRequest&) const = default;
    };

    // The live instance, or none before the scene makes one.
    static SoundManager* Instance() { return s_Instance; }
    static void Instance(SoundManager* value) { s_Instance = value; }

    void Play(SOUND_TYPE eType, AUDIO_CLIP eClip, float fFade, bool bLoop) override {
        m_Played.push_back({eType, eClip, fFade, bLoop});
    }
    // The clips asked for, oldest first.
    const std::vector<PlayRequest>& PLAYED() const { return m_Played; }

private:
    static inline SoundManager* s_Instance = nullptr;
    std::vector<PlayRequest> m_Played;
};

}  // namespace ballpark
