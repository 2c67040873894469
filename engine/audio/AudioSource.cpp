#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/context/EngineContext.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct AudioPlayLog {
    std::vector<AudioPlayRecord> log;
};

std::vector<AudioPlayRecord>& Log() { return EngineContext::Current().Get<AudioPlayLog>().log; }

}  // namespace

void AudioSource::volume(float value) { m_volume = value != value ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() {
    std::shared_ptr<AudioClip> c = clip();
    if (!c) {
        m_playing = false;
        return;
    }
    m_playing = true;
    m_time = 0.0f;
    Log().push_back(AudioPlayRecord{name(), c->name(), m_volume, m_loop, Time::frameCount()});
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

const std::vector<AudioPlayRecord>& AudioSource::playLog() { return Log(); }

void AudioSource::ClearPlayLog() { Log().clear(); }

}  // namespace engine
