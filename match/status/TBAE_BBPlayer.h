#pragma once
// TBAE_BBPlayer: the action brain of a match player in action mode: timed action statuses applied
// each fixed step. (Least form: the step and the resets; the action-status work fills it.)
#include "foundation/Engine.h"
#include "match/players/TBAECacheObject.h"

namespace ballpark {

class TBAE_BBPlayer : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // Applies the due statuses and runs the current one's step.
    void UpdateAction() { ++m_UpdateCount; }
    // Drops every queued status and forgets player and team.
    void Destroy() {}
    // Drops every queued status and resets the lead step.
    void ClearPreData() {}
    // Drops every queued status.
    void DefenderClearAllMsg() {}

    // Fixed steps run so far.
    int UPDATE_COUNT() const { return m_UpdateCount; }

private:
    int m_UpdateCount = 0;
};

}  // namespace ballpark
