#pragma once
// MOTION_CONVERT: the conversion of logical player motions into animation clip ids: the batter and
// runner maps by batting side, the fielder map, the mirroring for left-handed fielders and the test
// for the fielder motions sped up by the defence stat.
// (Least form: the maps and tests the match players need; the presentation work adds the motion
// lengths, release points and pitcher overrides.)
#include <cstdint>

#include "foundation/Engine.h"
#include "match/players/PLAYER_MOTION_TYPE.h"

namespace ballpark {

class SIAnimationNameTBL;
class TBAEPlayer;

class MOTION_CONVERT final {
public:
    MOTION_CONVERT() = delete;

    // Batter motions 0-24: 100000 + n (left) or 200000 + n (right); runner motions 338-364:
    // 800000 + (n - 338); 0 for any other value.
    static int32_t ATTACKER_L_MOTION(PLAYER_MOTION_TYPE ePMType);
    static int32_t ATTACKER_R_MOTION(PLAYER_MOTION_TYPE ePMType);
    // Fielder motions 25-337 from the fixed fielder table; 0 for any other value.
    static int32_t DEFENDER_MOTION(PLAYER_MOTION_TYPE ePMType);
    // The mirrored motion of a left-handed fielder: the first- and third-base pick-offs and the left
    // and right base-catch tags change places; every other motion stays.
    static PLAYER_MOTION_TYPE CheckSWAPMotion(PLAYER_MOTION_TYPE eCheckMotion);
    // 1 for a fielder motion played faster by the defence stat, else 0.
    static int32_t CHECK_D_STAT_MOTION(PLAYER_MOTION_TYPE ePMotion);
    // Seconds a motion of the player lasts: its clip's length times (1 - its start rate), times the
    // player's defence ratio for a fielder motion sped up by the defence stat; 0 without a clip row.
    static float GetMotionTime(const TBAEPlayer* tPlayer, PLAYER_MOTION_TYPE ePMType);
    // The clip table used in place of the registry's (none goes back to the registry).
    static void UseAnimationTable(const SIAnimationNameTBL* table) { s_AnimationTable = table; }

private:
    static const SIAnimationNameTBL* s_AnimationTable;
};

}  // namespace ballpark
