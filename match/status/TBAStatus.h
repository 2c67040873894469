#pragma once
// TBAStatus: one timed action status of a player: what, from when to when, whose, and how it is
// applied against the queue. (Least form: the record's head; the action-status work adds the data.)
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"
#include "match/status/TBA_STATUS.h"

namespace ballpark {

#define ENUM_TYPE TBA_STATUS_APPLY_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/status/TBA_STATUS_APPLY_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class TBAStatus : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    TBA_STATUS m_eStatus = TBA_STATUS::eTBA_NONE;
    float m_fStartTime = 0.0f;
    float m_fTargetTime = 0.0f;
    uint64_t m_PlayerKey = 0;
    TBA_STATUS_APPLY_TYPE m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
};

}  // namespace ballpark
