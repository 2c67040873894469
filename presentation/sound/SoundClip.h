#pragma once
// SoundClip: one playback channel of the sound manager: an audio source of the scene (borrowed) with
// the channel's full volume and a linear volume fade, advanced by the manager each frame.
//
//     clip.Play(1.0f, true);   // fades in from 0 to the full volume over a second, looping
//     clip.Stop(0.5f);         // fades out from the full volume to 0, then the source stops
//     clip.Update();           // one fade step by the frame's delta time
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class SoundClip {
public:
    explicit SoundClip(engine::Ref<AudioSource> source = {});

    AudioSource* SSOURCE() const { return m_SSource.get(); }
    // The full volume, clamped to 0..1 (a volume outside it, NaN included, would reach the source
    // unchecked otherwise); the source takes it at once.
    void SetVolume(float fVolume);
    void SetAudioClip(std::shared_ptr<AudioClip> aclip);
    // Starts the source, fading in from 0 to the full volume over fFITime seconds when it is above 0.
    void Play(float fFITime, bool bLoop);
    // Starts the source after fDelay seconds, without a fade; the loop flag is left as it is.
    void PlayDelayed(float fDelay);
    // Stops at once when fFOTime ≤ 0; otherwise, when the source holds a clip, fades out from the
    // full volume to 0 over fFOTime seconds and stops there.
    void Stop(float fFOTime);
    void Update();

    engine::Ref<AudioSource> m_SSource;
    float m_fMaxVolume = 1.0f;
    float m_fStartVolume = 0.0f;
    float m_fEndVolume = 0.0f;
    float m_fCurrVolume = 0.0f;
    float m_fActionTIme = 0.0f;
    CustomTimer m_Timer;
    // The fade fraction of the last finishing step and of the last ongoing one.
    float t_fRate = 0.0f;
    float t_fRRate = 0.0f;
};

}  // namespace ballpark
