#pragma once
// The engine's time scale by kind and its fixed step by fixed-frame kind, reached as TINFO::TIME_SCALE().
// It holds the fixed-frame kinds and the last applied time-scale kind; it does not change the
// engine's clock rate by kind.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_FIXED_FRAME
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/E_FIXED_FRAME.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_TIME_SCALE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/E_TIME_SCALE.def"
#include "engine/enum/EnumDefine.inc"

class TimeScaleManager {
public:
    TimeScaleManager() = default;
    virtual ~TimeScaleManager() = default;

    void Initialize() {}
    // Selects the fixed-frame kind and sets the engine's fixed step to its length.
    void SetFixedFrame(E_FIXED_FRAME eFixedFrame);
    // 0.04 s for 25 frames a second, 0.033 for 30, 0.025 for 40, 0.02 for 50 and any other kind.
    float GetCurrentFixedFrameTime() const;
    static float FixedFrameTime(E_FIXED_FRAME eFixedFrame);

    // Remembers eScale as the last applied kind (the director sets eTS_NORMAL when a timed step of
    // a scripted scene ends).
    virtual void ApplyTimeScale(E_TIME_SCALE eScale) { m_eLastScale = eScale; }

    E_FIXED_FRAME m_eFixedFrame = E_FIXED_FRAME::eFF_NONE;
    E_TIME_SCALE m_eLastScale = E_TIME_SCALE::eTS_NORMAL;
};

}  // namespace ballpark
