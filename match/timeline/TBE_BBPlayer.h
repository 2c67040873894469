#pragma once
// TBE_BBPlayer: the timeline brain of a match player in engine mode; it addresses its messages by
// ROLE_INDEX. (Least form: the role index and the resets; the timeline work fills it.)
#include "foundation/Engine.h"
#include "match/players/TBAECacheObject.h"

namespace ballpark {

class TBE_BBPlayer : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    virtual void Destroy() { m_RoleIndex = 0; }
    // Resets the brain for the next play.
    void ClearPrevData() {}

    int ROLE_INDEX() const { return m_RoleIndex; }
    void ROLE_INDEX(int value) { m_RoleIndex = value; }

private:
    int m_RoleIndex = 0;
};

}  // namespace ballpark
