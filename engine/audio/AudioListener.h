#pragma once
// AudioListener: the ears of the scene. Sources are heard where a listener is; the UI plays its
// one-shot sounds on the audio source of the listener in use. A listener counts only while it is
// enabled and its object is active in the hierarchy (usable()).
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioListener : public Cloneable<AudioListener> {
public:
    AudioListener() = default;

    bool usable() const;
    // The usable listeners of the scene, in the order of the scene's roots and then depth first.
    static std::vector<AudioListener*> FindUsable();
};

}  // namespace engine
