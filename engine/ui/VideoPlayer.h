#pragma once
// VideoPlayer: plays a video clip by URL onto a target. No decoder is built: a video has no frames
// and no known length here, so Play marks the player as playing and, on the next frame's update,
// the clip reaches its end: loopPointReached is raised, and the player stops unless isLooping (a
// looping player stays playing and reports the end once per frame). Stop ends playing at once.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class VideoPlayer : public Cloneable<VideoPlayer> {
public:
    VideoPlayer() = default;

    const std::string& url() const { return m_url; }
    void url(const std::string& value) { m_url = value; }
    bool isLooping() const { return m_isLooping; }
    void isLooping(bool value) { m_isLooping = value; }
    bool playOnAwake() const { return m_playOnAwake; }
    void playOnAwake(bool value) { m_playOnAwake = value; }
    bool isPlaying() const { return m_isPlaying; }
    // The clip's length in seconds: 0, as no decoder reads it.
    double length() const { return 0.0; }
    UIEvent<VideoPlayer*>& loopPointReached() { return m_loopPointReached; }

    void Play() { m_isPlaying = true; }
    void Stop() { m_isPlaying = false; }

    void Start() override {
        if (m_playOnAwake) Play();
    }
    void Update() override {
        if (!m_isPlaying) return;
        if (!m_isLooping) m_isPlaying = false;
        m_loopPointReached.Invoke(this);
    }

private:
    std::string m_url;
    bool m_isLooping = false;
    bool m_playOnAwake = false;
    bool m_isPlaying = false;
    UIEvent<VideoPlayer*> m_loopPointReached;
};

}  // namespace engine
