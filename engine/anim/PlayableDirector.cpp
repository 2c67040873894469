/*
 * Runs a clock from 0 to the duration and, at each step, switches the target objects on or off by
 * whether the time lies in their span.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/time/Time.h"

namespace engine {

void PlayableDirector::AddActivation(GameObject* target, float start, float end) {
    m_activations.push_back({target, start, end});
}

void PlayableDirector::Play() {
    m_state = PlayState::Playing;
    m_time = 0.0f;
    Evaluate();
}

void PlayableDirector::Stop() {
    m_state = PlayState::Paused;
    m_time = 0.0f;
}

void PlayableDirector::Update() {
    if (m_state != PlayState::Playing) return;
    m_time += Time::deltaTime();
    if (m_time >= m_duration) {
        m_time = m_duration;
        // Evaluated while still Playing, because Evaluate leaves its loop once the state is
        // anything else. A span of 4.5 to 5 is already over at time 5, so its object is switched
        // off here.
        Evaluate();
        m_state = PlayState::Paused;
        return;
    }
    Evaluate();
}

void PlayableDirector::Evaluate() {
    // A copy: an object's OnEnable may stop or replay the timeline.
    const std::vector<Activation> clips = m_activations;
    for (const Activation& clip : clips) {
        GameObject* target = clip.target.get();
        if (!target) continue;
        const bool active = m_time >= clip.start && m_time < clip.end;
        if (target->activeSelf() != active) target->SetActive(active);
        if (m_state != PlayState::Playing) return;
    }
}

}  // namespace engine
