/*
 * Keeps a source's play state by the engine's clock and passes the audible changes to the
 * context's output, if there is one. Play and PlayDelayed set the state, Update counts down the
 * delay and advances the position, and Stop resets both. While a delay is pending the device has
 * not been given the clip, so volume changes, pauses and stops are not sent to it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/context/EngineContext.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// The context's sound device.
struct OutputState {
    AudioOutput* output = nullptr;
};

OutputState& S() { return EngineContext::Current().Get<OutputState>(); }

}  // namespace

AudioOutput* AudioOutput::Current() { return S().output; }

// Only swaps the pointer: sources already playing are not started on the new output.
void AudioOutput::Current(AudioOutput* output) { S().output = output; }

// A device may keep entries by source address, as MixerOutput does, so it is told before that
// address dies.
AudioSource::~AudioSource() {
    if (m_playing)
        if (AudioOutput* output = AudioOutput::Current()) output->Stop(*this);
}

void AudioSource::volume(float value) {
    // NaN differs from itself and would pass through clamp, so it is caught first and becomes
    // silence.
    m_volume = value != value ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (m_playing && m_delay <= 0.0f)
        if (AudioOutput* output = AudioOutput::Current()) output->Volume(*this);
}

void AudioSource::pitch(float value) { m_pitch = value != value ? 1.0f : std::clamp(value, -3.0f, 3.0f); }

void AudioSource::priority(int value) { m_priority = std::clamp(value, 0, 256); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !clip->alive()) return;
    const float scale = volumeScale != volumeScale ? 0.0f : std::max(volumeScale, 0.0f);
    // The product is capped: volume 0.8 at scale 2 gives 1.6, heard as 1.
    if (AudioOutput* output = AudioOutput::Current()) output->OneShot(*this, *clip, std::min(m_volume * scale, 1.0f));
}

void AudioSource::Play() {
    std::shared_ptr<AudioClip> c = clip();
    m_paused = false;
    m_delay = 0.0f;
    m_time = 0.0f;
    if (!c) {
        if (m_playing) Stop();
        return;
    }
    m_playing = true;
    if (AudioOutput* output = AudioOutput::Current()) output->Start(*this, *c);
}

void AudioSource::PlayDelayed(float delay) {
    // Written as a negation so that NaN, like zero and negative delays, starts at once.
    if (!(delay > 0.0f)) {
        Play();
        return;
    }
    if (!clip()) {
        if (m_playing) Stop();
        return;
    }
    // Whatever the source played so far ends now; the clip is heard once the delay has passed.
    if (m_playing)
        if (AudioOutput* output = AudioOutput::Current()) output->Stop(*this);
    m_playing = true;
    m_paused = false;
    m_delay = delay;
    m_time = 0.0f;
}

void AudioSource::Stop() {
    // Taken before the fields are reset, since it depends on them.
    const bool heard = m_playing && m_delay <= 0.0f;
    m_playing = false;
    m_paused = false;
    m_delay = 0.0f;
    m_time = 0.0f;
    if (heard)
        if (AudioOutput* output = AudioOutput::Current()) output->Stop(*this);
}

void AudioSource::Pause() {
    if (!m_playing || m_paused) return;
    m_paused = true;
    if (m_delay <= 0.0f)
        if (AudioOutput* output = AudioOutput::Current()) output->Pause(*this);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    if (m_playing && m_delay <= 0.0f)
        if (AudioOutput* output = AudioOutput::Current()) output->UnPause(*this);
}

void AudioSource::Update() {
    if (!m_playing || m_paused) return;
    std::shared_ptr<AudioClip> c = clip();
    if (!c) {
        Stop();
        return;
    }
    if (m_delay > 0.0f) {
        m_delay -= Time::unscaledDeltaTime();
        if (m_delay > 0.0f) return;
        // Time beyond the delay is dropped; the position starts at 0 in the frame that starts the
        // clip.
        m_delay = 0.0f;
        if (AudioOutput* output = AudioOutput::Current()) output->Start(*this, *c);
        return;
    }
    float length = c->length();
    m_time += Time::unscaledDeltaTime();
    if (m_time < length) return;
    // A 2 s clip at 4.5 s wraps to 0.5 s. The output is not started again, having been given the
    // loop flag at Start. A clip of zero length stops even when looping, which also keeps fmod
    // from dividing by zero.
    if (m_loop && length > 0.0f)
        m_time = std::fmod(m_time, length);
    else
        Stop();
}

}  // namespace engine
