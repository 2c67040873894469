/*
 * Gathers listeners by walking each scene root's subtree and testing usable() at the moment of the
 * call. Nothing is cached, so the returned pointers reflect that moment only.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

bool AudioListener::usable() const { return enabled() && gameObject()->activeInHierarchy(); }

std::vector<AudioListener*> AudioListener::FindUsable() {
    std::vector<AudioListener*> out;
    for (GameObject* root : Scene::GetRootGameObjects())
        for (AudioListener* listener : root->GetComponentsInChildren<AudioListener>())
            if (listener->usable()) out.push_back(listener);
    return out;
}

}  // namespace engine
