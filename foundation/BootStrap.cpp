/*
 * Creates a persistent network manager unless one is found by name, and destroys itself either
 * way.
 */
#include "foundation/BootStrap.h"

#include "engine/scene/Scene.h"

namespace ballpark {

void BootStrap::Awake() {
    if (GameObject::Find("NetworkManager") == nullptr && m_NetworkManager) {
        GameObject* manager = Instantiate(m_NetworkManager.get());
        // The search above looks for exactly this name, so the instance is found on the next scene
        // load.
        manager->name("NetworkManager");
        DontDestroyOnLoad(manager);
    }
    Destroy(gameObject());
}

}  // namespace ballpark
