#pragma once
// The play scene's object manager, reached as R27_GLOBAL::PS_OBJMANAGER().
// Initialize finds the objects named after the GOB values under the scene object "GObjGroup" and
// hides the marker.
#include <array>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"
#include "match/physics/GOB.h"

namespace ballpark {

class GObjectManager {
public:
    GObjectManager() = default;
    virtual ~GObjectManager() = default;
    // Registers the six aim objects: the children of the scene object "GObjGroup" named after their
    // GOB values (a missing one leaves its slot empty); the landing mark starts hidden.
    void Initialize() {
        m_ObjList.fill(nullptr);
        GameObject* group = GameObject::Find("GObjGroup");
        if (!group) return;
        for (int i = 0; i < kCount; ++i)
            m_ObjList[static_cast<std::size_t>(i)] = group->transform()->Find(Enum<GOB>::ToString(static_cast<GOB>(i)));
        if (GameObject* mark = GetObject(GOB::Mark)) mark->SetActive(false);
    }
    // The scene object registered under that value; none when its slot is empty or outside the list.
    GameObject* GetObject(GOB eObject) const {
        const int i = static_cast<int>(eObject);
        if (i < 0 || i >= kCount) return nullptr;
        Transform* t = m_ObjList[static_cast<std::size_t>(i)].get();
        return t ? t->gameObject() : nullptr;
    }

private:
    static constexpr int kCount = static_cast<int>(GOB::eGOMax);
    std::array<Ref<Transform>, kCount> m_ObjList{};
};

}  // namespace ballpark
