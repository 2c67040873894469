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

void AudioOutput::Current(AudioOutput* output) { S().output = output; }

void AudioSource::volume(float value) { m_volume = value != value ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() {
    std::shared_ptr<AudioClip> c = clip();
    if (!c) {
        m_playing = false;
        return;
    }
    m_playing = true;
    m_time = 0.0f;
    if (AudioOutput* output = AudioOutput::Current()) output->Start(*this, *c);
}

void AudioSource::Stop() {
    m_playing = false;
    m_time = 0.0f;
}

void AudioSource::Update() {
    if (!m_playing) return;
    std::shared_ptr<AudioClip> c = clip();
    if (!c) {
        Stop();
        return;
    }
    float length = c->length();
    m_time += Time::unscaledDeltaTime();
    if (m_time < length) return;
    if (m_loop && length > 0.0f)
        m_time = std::fmod(m_time, length);
    else
        Stop();
}

}  // namespace engine
