/*
 * Steps a clock through the current clip and turns it into a frame index on request; the current
 * clip is held as an index, so it survives the clip list growing.
 */
#include "engine/anim/BakedMeshAnimation.h"

#include <cmath>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

void BakedMeshAnimation::AddClip(BakedMeshClip clip) {
    m_Clips.push_back(std::move(clip));
    if (m_Current < 0) m_Current = 0;
}

// Playing the current clip again restarts it. If two clips share a name, the first one added is
// played.
bool BakedMeshAnimation::Play(const std::string& name) {
    for (size_t i = 0; i < m_Clips.size(); ++i) {
        if (m_Clips[i].name != name) continue;
        m_Current = static_cast<int>(i);
        m_Time = 0.0f;
        return true;
    }
    return false;
}

const BakedMeshClip* BakedMeshAnimation::currentClip() const {
    return m_Current >= 0 ? &m_Clips[static_cast<size_t>(m_Current)] : nullptr;
}

int BakedMeshAnimation::currentFrame() const {
    const BakedMeshClip* clip = currentClip();
    if (!clip || clip->frames.empty() || !(clip->frameRate > 0.0f)) return 0;
    const int count = static_cast<int>(clip->frames.size());
    const double played = std::floor(static_cast<double>(m_Time) * clip->frameRate);
    if (!(played >= 0.0)) return 0;
    // Wrapping comes before the conversion, so the value fits an int. At 30 frames a second, 0.5 s
    // is 15 frames played; a clip of 4 frames then shows frame 3.
    if (clip->loop) return static_cast<int>(std::fmod(played, static_cast<double>(count)));
    return played >= count ? count : static_cast<int>(played);
}

void BakedMeshAnimation::Update() {
    const BakedMeshClip* clip = currentClip();
    if (!clip) return;
    m_Time += Time::deltaTime();
    // A looping clip's time stays within one pass, so the float keeps its frame resolution.
    if (clip->loop && clip->frameRate > 0.0f && !clip->frames.empty()) {
        const float length = static_cast<float>(clip->frames.size()) / clip->frameRate;
        // The remainder is kept, not reset to 0, so a long update does not shift the loop's phase.
        if (m_Time >= length) m_Time = std::fmod(m_Time, length);
    }
}

}  // namespace engine
