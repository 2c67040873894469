#pragma once
// SIBuildBall: the count and the final call of a simulated pitch sequence, as a value record.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/random/Random.h"
#include "foundation/Engine.h"

namespace ballpark {

// The call a simulated sequence ends with.
#define ENUM_TYPE BALL_RESULT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/BALL_RESULT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

struct SIBuildBall {
    int32_t m_BallCount = 0;
    int32_t m_StrikeCount = 0;
    BALL_RESULT_TYPE m_FinalBall = BALL_RESULT_TYPE::eBRT_NONE;

    int32_t BALL_COUNT() const { return m_BallCount; }
    int32_t STRIKE_COUNT() const { return m_StrikeCount; }
    BALL_RESULT_TYPE RESULT() const { return m_FinalBall; }
    // An integer drawn uniformly from min to max, both included.
    static int32_t RandRange(int32_t min, int32_t max) { return Random::Range(min, max + 1); }
};

}  // namespace ballpark
