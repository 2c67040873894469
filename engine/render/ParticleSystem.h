#pragma once
// ParticleSystem: a particle effect's playback state. Headless nothing is simulated or drawn; the
// state (playing, simulation speed) is kept for code that controls or reports it.
//
//     ps->Play();            // this system and the systems of its children
//     ps->Stop(false);       // this one only
//
// Main thread only.
#include "engine/scene/Behaviour.h"

namespace engine {

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    ParticleSystem() = default;

    bool isPlaying() const { return m_playing; }
    // The playback speed multiplier (1 by default).
    float simulationSpeed() const { return m_simulationSpeed; }
    void simulationSpeed(float value) { m_simulationSpeed = value; }

    void Play(bool withChildren = true) { SetPlaying(true, withChildren); }
    void Stop(bool withChildren = true) { SetPlaying(false, withChildren); }

private:
    void SetPlaying(bool playing, bool withChildren);

    bool m_playing = false;
    float m_simulationSpeed = 1.0f;
};

}  // namespace engine
