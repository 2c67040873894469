/*
 * Sets the playing flag on this system alone, or on the systems found through its object and the
 * children.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/GameObject.h"

namespace engine {

void ParticleSystem::SetPlaying(bool playing, bool withChildren) {
    if (!withChildren) {
        m_playing = playing;
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) system->m_playing = playing;
}

}  // namespace engine
