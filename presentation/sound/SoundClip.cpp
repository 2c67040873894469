/*
 * Drives one audio source and its linear volume fade. Play and Stop only set up a fade's end
 * points and length; Update moves the volume, so a fade advances only while Update is called. The
 * source may be absent, so each use checks for it.
 */
#include "presentation/sound/SoundClip.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace ballpark {

SoundClip::SoundClip(engine::Ref<AudioSource> source) : m_SSource(std::move(source)) { m_Timer.ACTIVE(false); }

void SoundClip::SetVolume(float fVolume) {
    // NaN is the one value unequal to itself, and std::clamp would let it through.
    m_fMaxVolume = fVolume != fVolume ? 0.0f : std::clamp(fVolume, 0.0f, 1.0f);
    if (AudioSource* source = SSOURCE()) source->volume(m_fMaxVolume);
}

void SoundClip::SetAudioClip(std::shared_ptr<AudioClip> aclip) {
    if (AudioSource* source = SSOURCE()) source->clip(std::move(aclip));
}

void SoundClip::Play(float fFITime, bool bLoop) {
    AudioSource* source = SSOURCE();
    if (fFITime > 0.0f) {
        m_Timer.ACTIVE(true);
        m_fActionTIme = fFITime;
        m_fStartVolume = 0.0f;
        m_fEndVolume = m_fMaxVolume;
        // Silenced before the source starts, so nothing is heard at the old volume before the
        // first Update.
        if (source) source->volume(0.0f);
    } else {
        m_Timer.ACTIVE(false);
        m_fActionTIme = 0.0f;
        m_fStartVolume = 0.0f;
        m_fEndVolume = 0.0f;
    }
    if (!source) return;
    source->loop(bLoop);
    source->Play();
}

void SoundClip::PlayDelayed(float fDelay) {
    if (AudioSource* source = SSOURCE()) source->PlayDelayed(fDelay);
}

void SoundClip::Stop(float fFOTime) {
    AudioSource* source = SSOURCE();
    if (fFOTime > 0.0f) {
        if (!source || !source->clip()) return;
        m_Timer.ACTIVE(true);
        m_fActionTIme = fFOTime;
        m_fStartVolume = m_fMaxVolume;
        m_fEndVolume = 0.0f;
        return;
    }
    if (source) source->Stop();
}

void SoundClip::Update() {
    if (!m_Timer.ACTIVE()) return;
    m_Timer.TIME(m_Timer.TIME() + engine::Time::deltaTime());
    // The timer is switched on only with a length above 0, so the division holds; 0.6 s into a 0.5
    // s fade is capped at 1.
    const float rate = std::min(m_Timer.TIME() / m_fActionTIme, 1.0f);
    m_fCurrVolume = engine::Mathf::Lerp(m_fStartVolume, m_fEndVolume, rate);
    AudioSource* source = SSOURCE();
    if (source) source->volume(m_fCurrVolume);
    if (m_Timer.TIME() > m_fActionTIme) {
        t_fRate = rate;
        // Ends a fade-out; a fade-in to a volume above 0 plays on.
        if (source && m_fCurrVolume <= 0.0f) source->Stop();
        m_Timer.ACTIVE(false);
        m_fActionTIme = 0.0f;
    } else {
        t_fRRate = rate;
    }
}

}  // namespace ballpark
