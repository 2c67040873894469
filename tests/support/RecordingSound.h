#pragma once
// The sound service for tests: it keeps the clips asked for, oldest first, as play requests, and
// every other call as a line of text ("Stop eST_EFX_CALL", "PlayBGM"); it plays nothing. A
// test sets it on the registry (TINFO::SOUND) and reads `played` and `calls`.
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "foundation/SoundOutlet.h"

namespace ballpark::test {

class RecordingSound : public SoundOutlet {
public:
    struct PlayRequest {
        SOUND_TYPE eType;
        AUDIO_CLIP eClip;
        float fFade;
        bool bLoop;
        bool operator==(const PlayRequest&) const = default;
    };

    void Play(SOUND_TYPE eType, AUDIO_CLIP eClip, float fFade, bool bLoop) override {
        played.push_back({eType, eClip, fFade, bLoop});
    }
    void Stop(SOUND_TYPE eType, float /*fFade*/) override { calls.push_back("Stop " + Enum<SOUND_TYPE>::ToString(eType)); }
    void PlayBGM() override { calls.push_back("PlayBGM"); }
    void PlayCheerSong() override { calls.push_back("PlayCheerSong"); }
    void PlayCheerSongPeople() override { calls.push_back("PlayCheerSongPeople"); }

    std::vector<PlayRequest> played;
    std::vector<std::string> calls;
};

}  // namespace ballpark::test
