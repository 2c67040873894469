#pragma once
// DefenseMath: the clock of fielding. How long a fielder needs to react and run to a point, how long
// a throw takes to a base or a relay man, which throw motion follows the catch he has just made, how
// long the man covering a base still needs, and where a run must end so that a catch or tag motion
// ends on its target.
//
// The operations belong to the fielder (TBAEPlayer, always the first argument); they keep no state
// and read his AI stats (through his match player data), his card, his body and the registry's
// tables. Units: metres and seconds; a move speed is seconds per 100 m.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/BASE_REACH_RESULT.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/SI_PLAYER_AI_STAT.h"
#include "tables/DEFENSE_ROLE.h"
#include "tables/RuleTypes.h"

namespace ballpark {

class SIDefenseRuleTBL;
class SIOBJPositionTBL;
class TBAEPlayer;

class DefenseMath final {
public:
    DefenseMath() = delete;

    // Distances of the throw-motion choice.
    static constexpr float kTossDist = 9.0f;          // below: an underhand toss
    static constexpr float kOutfieldThrowDist = 38.0f;  // from here: the outfield throw
    static constexpr float kTurnThrowMaxDist = 40.0f;   // a right-hand run catch turns up to here
    // Fixed paces, seconds per 100 m.
    static constexpr float kSlowRunPace = 27.0f;
    static constexpr float kMidSlowRunPace = 15.0f;
    static constexpr float kWalkPace = 66.0f;
    // The point-to-point throw's fixed handling time.
    static constexpr float kThrowHandleTime = 0.45f;

    // An AI stat of the player's match data; 0 without match data.
    static float AIStatOf(const TBAEPlayer& player, SI_PLAYER_AI_STAT eStat);
    // Role above 5 compared as unsigned: left, centre and right field, and an unset role.
    static bool IsOutFielder(const TBAEPlayer& player);
    // One value of the defence rule table; std::runtime_error when the table is not loaded.
    static float DefenseRule(DEFENSE_RULE eRule);

    // ---- reaction and running
    static float CalcDEFWaitTime(const TBAEPlayer& player);
    // The target's height is dropped, the start keeps its own; the reaction delay is added when asked.
    static float PreCalcReachTime(const TBAEPlayer& player, const Vector3& v3PlayerPos, const Vector3& v3TargetPos,
                                  bool bUseReAction);
    static float CalcRunTime(TBAEPlayer& player, const Vector3& v3Pos);
    // Seconds the player runs over a distance at his own pace (no reaction).
    static float RunTimeByDist(const TBAEPlayer& player, float fDist) {
        return fDist * 0.01f * AIStatOf(player, SI_PLAYER_AI_STAT::E_MOVESPEED_TIME);
    }
    static float CalcRunTime2MyBase(TBAEPlayer& player);
    static float CalcSlowRunTime(float fDist) { return fDist * 0.01f * kSlowRunPace; }
    static float CalcMidSlowRunTime(float fDist) { return fDist * 0.01f * kMidSlowRunPace; }
    static float CalcWalkTime(float fDist) { return fDist * 0.01f * kWalkPace; }
    static float CalcSlowRunDistByTime(float fTime) { return fTime * 100.0f / kSlowRunPace; }
    static float CalcBaseManReachRemainTime(const TBAEPlayer& player);

    // ---- throw motions
    static PLAYER_MOTION_TYPE CalcThrowMotion(TBAEPlayer& player, BASE_ROLE eBRole, const Vector3& v3Target,
                                              float fDist);
    static PLAYER_MOTION_TYPE CalcThrowMotion2Base(TBAEPlayer& player, BASE_ROLE bRole);
    // The horizontal distance to the base and the base with y = 0 (the origin outside 0 to 3).
    static float CalcThrowDist2Base(TBAEPlayer& player, BASE_ROLE bRole, Vector3& v3Target);
    static Vector3 BasePosition(BASE_ROLE bRole);
    // A fixed field point of the object position table (no bound check).
    static Vector3 ObjectPosition(OBJECT_POSITION ePosition);

    // ---- throw times
    // Flight of the player's throw from one point to another over fDist; false (0) when it does not
    // carry so far.
    static bool CalcThrowFlight(const TBAEPlayer& player, const Vector3& v3Start, const Vector3& v3Target,
                                float fDist, float& fFlight);
    static bool CalcThrowTime2Base(TBAEPlayer& player, BASE_ROLE bRole, BASE_REACH_RESULT eBRResult,
                                   PLAYER_MOTION_TYPE& eMotion, float& fTime);
    // The reach result by the attacking runners: a force base, else a tag.
    static bool CalcThrowTime2Base(TBAEPlayer& player, BASE_ROLE bRole, PLAYER_MOTION_TYPE& eMotion, float& fTime);
    static bool CalcBallReach2Player(TBAEPlayer& player, BASE_ROLE bRole, PLAYER_MOTION_TYPE eMotion, float& fTime);
    static bool CalcThrowTime(const TBAEPlayer& player, const Vector3& v3Start, const Vector3& v3Target,
                              float& fTime);
    static bool CalcThrowTime2BaseFromOutFielder(TBAEPlayer& player, BASE_ROLE eBRole, float& fTime);
    static bool CalcThrowTime2BaseFromOutFielderBeforeCatch(TBAEPlayer& player, TBAEPlayer* tThrower,
                                                            const Vector3& v3ThrowPos, const Vector3& v3RelayPos,
                                                            BASE_ROLE eBRole, float& fTime);
    static float CalcThrowWaitTIme2Base(TBAEPlayer& player, BASE_ROLE bRole, PLAYER_MOTION_TYPE& eMotion);
    // The length of the throw motion toward the fielder of a defence role (his base role, his
    // position, the distance to him), floored at 0; without such a fielder motion ePMT_NONE and 0.
    static float CalcThrowWaitTime2Player(TBAEPlayer& player, DEFENSE_ROLE eDRole, PLAYER_MOTION_TYPE& eMotion);
    // The action brain's reach rate for a distance; 0 in engine mode or without an action brain.
    static float CalcRunnerReachRateByBallCatch(TBAEPlayer& player, float fDist);

    // ---- motion moves
    static Vector3 CalcMotionMovePosition(TBAEPlayer& player, const Vector3& v3Target, PLAYER_MOTION_TYPE eMotion,
                                          float& fStartDist);
    static float CalcMotionMoveStartDist(const TBAEPlayer& player, PLAYER_MOTION_TYPE eMotion);
    static float CalcMotionMoveEndDist(const TBAEPlayer& player, PLAYER_MOTION_TYPE eMotion);

    // Tables used in place of the registry's (none goes back to the registry).
    static void UseTables(const SIDefenseRuleTBL* defenseRule, const SIOBJPositionTBL* positions);

private:
    // The state of the current client (a slot of its context).
    struct State {
        const SIDefenseRuleTBL* s_DefenseRule = nullptr;
        const SIOBJPositionTBL* s_Positions = nullptr;
    };
    static State& S();
};

}  // namespace ballpark
