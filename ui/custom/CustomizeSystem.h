#pragma once
// CustomizeSystem (TINFO::CUST_SYSTEM(), made after patching): team emblems, uniforms and player looks.
// Initialize instantiates its template (PREFAB_NAME); the makers of emblems, names and back names and
// the face camera the template carries are built with the customisation work, so only the instance is
// kept.
#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class CustomizeSystem {
public:
    CustomizeSystem() = default;
    virtual ~CustomizeSystem() = default;

    const std::string& PREFAB_NAME() const { return m_PrefabName; }
    void PREFAB_NAME(const std::string& value) { m_PrefabName = value; }

    // Instantiates the template through the resource facade; false when it is missing (or there is
    // no facade).
    bool Initialize();
    GameObject* INSTANCE() const { return m_Instance.get(); }

private:
    std::string m_PrefabName;
    Ref<GameObject> m_Instance;
};

}  // namespace ballpark
