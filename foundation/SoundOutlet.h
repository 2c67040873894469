#pragma once
// SoundOutlet: the sound service as the layers below the presentation reach it. The presentation's
// SoundManager is the one of the running client; the registry hands it out (TINFO::SOUND), none
// before the scene makes one.
#include "foundation/AUDIO_CLIP.h"
#include "foundation/Engine.h"
#include "foundation/SOUND_TYPE.h"

namespace ballpark {

class SoundOutlet {
public:
    virtual ~SoundOutlet() = default;
    // Plays the clip on the channel of that kind, fading in over fFade seconds, looping or once.
    virtual void Play(SOUND_TYPE eType, AUDIO_CLIP eClip, float fFade, bool bLoop) = 0;
    // Stops the channel of that kind, fading out over fFade seconds (at once when it is 0).
    virtual void Stop(SOUND_TYPE eType, float fFade) = 0;
    // The background music, looping with a second's fade-in, when the option BGM_SOUND_ON is on.
    virtual void PlayBGM() = 0;
    // The fielding team's cheer song, and the crowd's chant before an inning.
    virtual void PlayCheerSong() = 0;
    virtual void PlayCheerSongPeople() = 0;
};

}  // namespace ballpark
