#pragma once
// AUDData: one crowd member of the stands: the references, flags and indexes its reset clears.
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"

namespace ballpark {

class AUDData : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // No scene object or material, not alive or active, crowd and group 0.
    void Initialize() {
        m_Object = nullptr;
        m_Material = nullptr;
        m_bAlive = false;
        m_bActive = false;
        m_CrowdIndex = 0;
        m_GroupIndex = 0;
    }

    GameObject* m_Object = nullptr;
    const void* m_Material = nullptr;
    bool m_bAlive = false;
    bool m_bActive = false;
    int m_CrowdIndex = 0;
    int m_GroupIndex = 0;
};

}  // namespace ballpark
