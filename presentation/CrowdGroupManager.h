#pragma once
// CrowdGroupManager (TINFO::CROWD_MANAGER()): the 3D crowd, a component of the crowd template the scene
// host instantiates when the 3D crowd option is on. Its meshes and position groups come from the
// template's data, which no template carries yet: Initialize builds no group, DataClear (the match's
// CrowdOutlet) has none to clear.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "match/framework/CrowdOutlet.h"

namespace ballpark {

class CrowdGroupManager : public Cloneable<CrowdGroupManager>, public CrowdOutlet {
public:
    // The camera the crowd is culled against.
    GameObject* CULL_CAMERA() const { return m_CullCamera.get(); }
    void CULL_CAMERA(GameObject* camera) { m_CullCamera = camera; }

    void Initialize() {}
    void DataClear() override {}

private:
    Ref<GameObject> m_CullCamera;
};

}  // namespace ballpark
