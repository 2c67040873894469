#pragma once
// MOTION_CONVERT: the conversion of logical player motions into animation clip ids: the batter and
// runner maps by batting side, the fielder map, the mirroring for left-handed fielders and the test
// for the fielder motions sped up by the defence stat.
// for the fielder motions sped up by the defence stat, the side-arm and under-arm replacement of the
// pitcher clips, motion lengths and release points.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/MOTION_POSTYPE.h"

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
    // The arm angle a pitcher hand selects; false for the over-arm hands (and any other value).
    static bool PositionTypeOf(PITCHER_HAND eHand, MOTION_POSTYPE& eMPosType);
    // The side-arm or under-arm replacement of the first eight over-arm pitcher clips (return,
    // return ends, throws, throw end, waits); any other id unchanged.
    static int32_t OverrideMotion(MOTION_POSTYPE eMPosType, int32_t ePMotion);
    // The clip id after the arm-angle replacement of the player card's pitcher hand (the id
    // itself for an over-arm hand or a player without a card).
    static int32_t HandClip(const TBAEPlayer& tPlayer, int32_t iClipID);
    // The release point of a throwing motion relative to the player: the throw-and-catch row of
    // its clip (after the arm-angle replacement by the card's pitcher hand), the left-hand offset
    // for a left-handed pitcher; zero without a row.
    static Vector3 GetThrowPosition(const TBAEPlayer* tPlayer, PLAYER_MOTION_TYPE motionType);
    // Seconds a motion of the player lasts: its clip's length times (1 - its start rate), times the
    // player's defence ratio for a fielder motion sped up by the defence stat. A left-handed
    // fielder's pick-offs and base-catch tags are timed by their mirrored motions; a pitcher's
    // clips by his arm angle; the batter's ready motion by the costume form (0.733 s and 1 s for
    // forms 1 and 2). 0 without a clip row.
    static float GetMotionTime(const TBAEPlayer* tPlayer, PLAYER_MOTION_TYPE ePMType);
    // The clip table used in place of the registry's (none goes back to the registry). The
    // throw-and-catch rows come from PlayerTables.
    static void UseAnimationTable(const SIAnimationNameTBL* table) { S().s_AnimationTable = table; }
    // The clip table in use: the one set, else the registry's; none without either.
    static const SIAnimationNameTBL* AnimationTable();

private:
    // The state of the current client (a slot of its context).
    struct State {
        const SIAnimationNameTBL* s_AnimationTable = nullptr;
    };
    static State& S();
};

}  // namespace ballpark
