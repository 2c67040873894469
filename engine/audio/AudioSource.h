#pragma once
// AudioSource: plays a clip on its object. A source keeps its play state and its play position, and
// tells the context's sound device (AudioOutput) what it does; headless there is none and nothing is
// heard.
//
//     auto* src = go->AddComponent<engine::AudioSource>();
//     src->clip(cache->GetAudioClip(5));
//     src->loop(true);
//     src->volume(0.8f);
//     src->Play();                       // isPlaying() until Stop (or the clip's end when not looping)
//
// The play position advances with the frame's unscaled time (sound does not slow with timeScale);
// at the clip's end a looping source starts over and any other stops. Play without a clip (or with
// a destroyed one) plays nothing and starts nothing on the output. PlayDelayed starts the clip once
// the delay has passed and reports playing from the call on. A paused source holds its position and
// does not report playing until UnPause; Play always starts the clip from its beginning. volume is
// clamped to 0..1, pitch (the playback speed, 1 the clip's own) to -3..3 and priority (0 the most
// important, 256 the least) to 0..256.
//
// PlayOneShot plays a clip once at the source's volume times a scale, beside whatever the source
// plays: it neither replaces the source's clip nor changes its play state (isPlaying, time), and
// one-shots may overlap. Main thread only.

#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // The clip, or null (none set, or the one set was destroyed).
    std::shared_ptr<AudioClip> clip() const { return m_clip && m_clip->alive() ? m_clip : nullptr; }
    void clip(std::shared_ptr<AudioClip> value) { m_clip = std::move(value); }
    float volume() const { return m_volume; }
    void volume(float value);
    bool loop() const { return m_loop; }
    void loop(bool value) { m_loop = value; }
    float pitch() const { return m_pitch; }
    void pitch(float value);
    int priority() const { return m_priority; }
    void priority(int value);

    void Play();
    void PlayDelayed(float delay);
    // Nothing for a null (or destroyed) clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return m_playing && !m_paused; }
    // Seconds into the clip.
    float time() const { return m_time; }

    void Update() override;

private:
    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    float m_pitch = 1.0f;
    int m_priority = 128;
    bool m_playing = false;
    bool m_paused = false;
    // Seconds left before a delayed start is heard; 0 when none is pending.
    float m_delay = 0.0f;
    float m_time = 0.0f;
};

}  // namespace engine
