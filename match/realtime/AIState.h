#pragma once
// AIState: a value record held by the computer-controlled opponent: its state and the time it waits
// for (seconds).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE AI_STATE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/realtime/AI_STATE.def"
#include "engine/enum/EnumDefine.inc"

struct AIState {
    AI_STATE m_eSTATE = AI_STATE::eAS_NONE;
    float m_fTargetTime = 0.0f;

    void Initialize() {
        m_eSTATE = AI_STATE::eAS_NONE;
        m_fTargetTime = 0.0f;
    }
};

}  // namespace ballpark
