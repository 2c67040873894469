#pragma once
// VideoPlayer: plays a video clip by URL onto a target. No decoder is built: a video has no frames
// and no known length here. Prepare reads nothing, so the player is prepared as soon as it is asked
// (prepareCompleted is raised then); Play prepares first when needed and marks the player as
// playing, and on the next frame's update the clip reaches its end: loopPointReached is raised, and
// the player stops unless isLooping (a looping player stays playing and reports the end once per
// frame). Stop ends playing at once and leaves the player unprepared, as a player does. The playing
// time (`time`) is kept as set: with no frames it does not advance. The target render texture, when
// one is set, is where the frames would be drawn.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RenderTexture;

class VideoPlayer : public Cloneable<VideoPlayer> {
public:
    VideoPlayer() = default;

    const std::string& url() const { return m_url; }
    void url(const std::string& value) {
        if (value != m_url) m_isPrepared = false;
        m_url = value;
    }
    bool isLooping() const { return m_isLooping; }
    void isLooping(bool value) { m_isLooping = value; }
    bool playOnAwake() const { return m_playOnAwake; }
    void playOnAwake(bool value) { m_playOnAwake = value; }
    bool isPlaying() const { return m_isPlaying; }
    bool isPrepared() const { return m_isPrepared; }
    // The clip's length in seconds: 0, as no decoder reads it.
    double length() const { return 0.0; }
    double time() const { return m_time; }
    void time(double seconds) { m_time = seconds; }
    RenderTexture* targetTexture() const { return m_targetTexture; }
    void targetTexture(RenderTexture* value) { m_targetTexture = value; }
    UIEvent<VideoPlayer*>& loopPointReached() { return m_loopPointReached; }
    UIEvent<VideoPlayer*>& prepareCompleted() { return m_prepareCompleted; }

    void Prepare() {
        if (m_isPrepared) return;
        m_isPrepared = true;
        m_prepareCompleted.Invoke(this);
    }
    void Play() {
        Prepare();
        m_isPlaying = true;
    }
    void Stop() {
        m_isPlaying = false;
        m_isPrepared = false;
    }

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
    bool m_isPrepared = false;
    double m_time = 0.0;
    RenderTexture* m_targetTexture = nullptr;
    UIEvent<VideoPlayer*> m_loopPointReached;
    UIEvent<VideoPlayer*> m_prepareCompleted;
};

}  // namespace engine
