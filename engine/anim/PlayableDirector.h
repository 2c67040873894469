#pragma once
// PlayableDirector: the timeline player of a scene object. Its timeline is an activation track: each
// clip names an object and the span [start, end) of timeline seconds in which it is active. Playing
// advances the timeline by the frame's scaled time in Update and sets every clip's object active
// inside its span and inactive outside it (only on a change, so an object's OnEnable runs once as
// its span begins); the timeline stops by itself at its duration.
//
//     auto* director = go->AddComponent<engine::PlayableDirector>();
//     director->duration(5.0f);
//     director->AddActivation(endMarker, 4.5f, 5.0f);
//     director->Play();
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

enum class PlayState { Paused, Playing };

class PlayableDirector : public Cloneable<PlayableDirector> {
public:
    PlayableDirector() = default;

    float duration() const { return m_duration; }
    void duration(float value) { m_duration = value; }
    // The timeline's time in seconds.
    float time() const { return m_time; }
    PlayState state() const { return m_state; }

    // An activation clip; a clip whose object is gone is skipped.
    void AddActivation(GameObject* target, float start, float end);

    // From the start: the clips take their state at time 0 at once.
    void Play();
    // Stops and returns to time 0; the clips' objects keep the state they have.
    void Stop();

    void Update() override;

private:
    struct Activation {
        Ref<GameObject> target;
        float start = 0.0f;
        float end = 0.0f;
    };
    void Evaluate();

    std::vector<Activation> m_activations;
    float m_duration = 0.0f;
    float m_time = 0.0f;
    PlayState m_state = PlayState::Paused;
};

}  // namespace engine
