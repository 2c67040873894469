#pragma once
// Makes sure a network manager object exists, then removes itself (once per scene load).
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class BootStrap : public Cloneable<BootStrap> {
public:
    // When no active "NetworkManager" exists and the template is set: an instance of the template,
    // named "NetworkManager" and kept across scene changes. Then its own object is destroyed.
    void Awake() override;

    // The network manager template, set with the scene.
    Ref<GameObject> m_NetworkManager;
};

}  // namespace ballpark
