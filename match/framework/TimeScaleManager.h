#pragma once
// TimeScaleManager (TINFO::TIME_SCALE(), made when the scene host is created): the engine's time
// scale by kind, from the time-scale rows of the adjust-rule table, and the engine's fixed step by
// fixed-frame kind. The global update clock, and with it every state timer, runs on that step scaled
// by the time scale (R27_GLOBAL::UPDATE_TIME()).
//
//     kind        adjust-rule row          fixed frame     step (s)
//     eTS_NORMAL  7                        eFF_FRAME_25    0.04
//     eTS_STOP    6                        eFF_FRAME_30    0.033
//     eTS_SLOW    8                        eFF_FRAME_40    0.025
//     eTS_FAST    9                        eFF_FRAME_50    0.02
//     eTS_SYNC    8                        eFF_NONE, other 0.02
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark {

#define ENUM_TYPE E_FIXED_FRAME
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/E_FIXED_FRAME.def"
#include "engine/enum/EnumDefine.inc"

class TimeScaleManager : public TimeScaleOutlet {
public:
    TimeScaleManager() = default;
    ~TimeScaleManager() override = default;

    // Last kind eTS_NORMAL, engine time scale 1.
    void Initialize();
    // Applies eTS_NORMAL from the table, which exists from the after-patch set-up on.
    void After_Patch_Initialize();

    // Remembers the kind; for kinds 0 to 4 sets the engine time scale to the kind's row of the
    // adjust-rule table. A kind above 4 is remembered and changes nothing; so does any kind before the
    // tables are loaded (there is no row to read yet). A row that is not a time scale (negative or
    // not finite) throws std::runtime_error naming the row, and the engine scale stays as it was.
    void ApplyTimeScale(E_TIME_SCALE eScale) override;
    E_TIME_SCALE LAST_TIME_SCALE() const { return m_eLastScale; }
    // The adjust-rule row of a kind; -1 for a kind above 4.
    static int32_t TimeScaleRow(E_TIME_SCALE eScale);

    // Remembers the kind and sets the engine's fixed step to its length.
    void SetFixedFrame(E_FIXED_FRAME eFixedFrame);
    // The step length of the remembered kind.
    float GetCurrentFixedFrameTime() const;
    static float FixedFrameTime(E_FIXED_FRAME eFixedFrame);

    E_TIME_SCALE m_eLastScale = E_TIME_SCALE::eTS_NORMAL;
    E_FIXED_FRAME m_eFixedFrame = E_FIXED_FRAME::eFF_NONE;
};

}  // namespace ballpark
