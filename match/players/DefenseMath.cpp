/*
 * Estimates how long a fielder needs to react, run and throw, and picks the throw motion that
 * follows his last catch. A throw estimate goes from base position to distance, then to motion and
 * ball flight, and adds the flight to the motion's length; relayed throws add two such legs. Stats
 * come from the player, rules and positions from tables, and flight from the context's ball
 * manager. The table overrides are the state held here, one set per engine context. Functions
 * returning bool report whether the throw gets there, and their time output matters only then.
 */
#include "match/players/DefenseMath.h"

#include <stdexcept>
#include <string>

#include "cards/PlayerCard.h"
#include "engine/context/EngineContext.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/IActionBrain.h"
#include "match/players/ITimelineBrain.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBAETeam.h"
#include "tables/SIDefenseRuleTBL.h"
#include "tables/SIOBJPositionTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

// The state lives in the current engine context, so table overrides set in one context do not
// reach another.
DefenseMath::State& DefenseMath::S() { return EngineContext::Current().Get<State>(); }

namespace {

using PMT = PLAYER_MOTION_TYPE;
using TPT = TARGET_POS_TYPE;

template <class T>
const T& Table(const T* own, TBL id, const char* name) {
    // An override wins over the loaded table. With neither present this throws, so a missing table
    // cannot pass as zero distances or times.
    if (own) return *own;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const T* table = tables ? tables->GetTable<T>(id) : nullptr;
    if (!table) throw std::runtime_error(std::string("defense math: the table ") + name + " is not loaded");
    return *table;
}

// Drops the height, so a ball in the air or a raised base does not lengthen a distance along the
// ground.
Vector3 Ground(const Vector3& p) { return {p.x, 0.0f, p.z}; }

float HorizontalDistance(const Vector3& a, const Vector3& b) { return Vector3::Distance(Ground(a), Ground(b)); }

// Accepts the four indices that BasePosition can look up; a negative "none" and larger values are
// refused before they reach that array.
bool IsBase(BASE_ROLE eBRole) {
    const int i = static_cast<int>(eBRole);
    return i >= 0 && i < 4;
}

float MotionLength(const TBAEPlayer& player, PMT eMotion) { return MOTION_CONVERT::GetMotionTime(&player, eMotion); }

bool IsLeft(const TBAEPlayer& player) {
    const PlayerCard* card = player.PLAYER_CARD();
    // A player without a card counts as right-handed here, while TurnAllowed refuses him a turning
    // throw.
    return card && card->IS_LEFT_DEFENDER();
}

// Turning throws: a right-handed card allowing them, not the pitcher.
bool TurnAllowed(const TBAEPlayer& player) {
    const PlayerCard* card = player.PLAYER_CARD();
    return card && !card->IS_LEFT_DEFENDER() && player.PLAYER_ROLE() != SIPLAYER_ROLE::eSR_PITCHER &&
           card->IsPossibleDefAction(DEFENSE_ACTION_TYPE::E_TURN_THROW);
}

// The run-catch throw to first base of a straight-on run catch: the third baseman and the shortstop
// throw across the body (eAcross) unless left-handed.
PMT FirstBaseThrow(const TBAEPlayer& player, PMT eAcross, PMT eNormal) {
    const SIPLAYER_ROLE role = player.PLAYER_ROLE();
    const bool crossing = role == SIPLAYER_ROLE::eSR_TBMAN || role == SIPLAYER_ROLE::eSR_SSMAN;
    return crossing && !IsLeft(player) ? eAcross : eNormal;
}

}  // namespace

// The pointers are kept, not copied, so the tables must outlive their use. Passing null for one
// returns that table to the loaded version.
void DefenseMath::UseTables(const SIDefenseRuleTBL* defenseRule, const SIOBJPositionTBL* positions) {
    S().s_DefenseRule = defenseRule;
    S().s_Positions = positions;
}

float DefenseMath::AIStatOf(const TBAEPlayer& player, SI_PLAYER_AI_STAT eStat) {
    const TBDPlayer* data = player.TBD_PLAYER();
    // Missing match data gives 0 rather than an error, so a player without it has no reaction
    // delay and no arm strength.
    return data ? data->AI_STAT().GetAIStat(eStat) : 0.0f;
}

float DefenseMath::DefenseRule(DEFENSE_RULE eRule) {
    return Table(S().s_DefenseRule, TBL::eTBL_SIDEFENSE_RULE_TBL, "SIDefenseRuleTBL").GetData(eRule);
}

bool DefenseMath::IsOutFielder(const TBAEPlayer& player) {
    // Roles 0 to 5 are not outfielders. The unsigned cast makes a negative role very large, so it
    // passes the test as well.
    return static_cast<uint32_t>(static_cast<int32_t>(player.PLAYER_ROLE())) > 5u;
}

// ---------------------------------------------------------------- reaction and running

float DefenseMath::CalcDEFWaitTime(const TBAEPlayer& player) {
    // The order of these tests matters: outfielders return before the base check, and a pitcher
    // already on his base reacts at once instead of using the pitcher rule.
    if (IsOutFielder(player)) return AIStatOf(player, SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME_OUTFIELDER);
    // The timeline brain's reaction: an infielder already on his base reacts at once.
    if (player.USE_TBE() && player.NCommand() == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED) return 0.0f;
    if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER)
        return DefenseRule(DEFENSE_RULE::eDR_DEF_PITCHER_ACTION_SPEED);
    return AIStatOf(player, SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME);
}

float DefenseMath::PreCalcReachTime(const TBAEPlayer& player, const Vector3& v3PlayerPos, const Vector3& v3TargetPos,
                                    bool bUseReAction) {
    // Only the target is brought to the ground, so a fly ball's height does not count as running
    // distance. v3PlayerPos is used as given and should already be at ground level.
    const float dist = Vector3::Distance(v3PlayerPos, Ground(v3TargetPos));
    float time = RunTimeByDist(player, dist);
    if (bUseReAction) time += CalcDEFWaitTime(player);
    return time;
}

float DefenseMath::CalcRunTime(TBAEPlayer& player, const Vector3& v3Pos) {
    return RunTimeByDist(player, Vector3::Distance(player.GetPosition(), v3Pos));
}

float DefenseMath::CalcRunTime2MyBase(TBAEPlayer& player) {
    // Without a base to cover the answer is 0, the same value as for a player already standing
    // there, so callers that care must check the base role.
    if (!IsBase(player.BaseRole())) return 0.0f;
    // The brain of the mode times the run (it adds what is left of a move wait); without one the
    // plain run time.
    const float dist = Vector3::Distance(player.GetPosition(), BasePosition(player.BaseRole()));
    if (player.USE_TBE()) {
        if (const ITimelineBrain* brain = player.TBE_PLAYER()) return brain->CalcTimeToMove(dist);
    } else if (const IActionBrain* brain = player.TBA_PLAYER()) {
        return brain->CalcTimeToMove(dist);
    }
    return CalcRunTime(player, BasePosition(player.BaseRole()));
}

float DefenseMath::CalcBaseManReachRemainTime(const TBAEPlayer& player) { return player.MoveRemain(); }

// ---------------------------------------------------------------- throw motions

PLAYER_MOTION_TYPE DefenseMath::CalcThrowMotion(TBAEPlayer& player, BASE_ROLE eBRole, const Vector3& v3Target,
                                                float fDist) {
    // The last motion decides which throws can follow, so this must be called while LAST_MOTION
    // still names the catch.
    const PMT last = player.LAST_MOTION();
    Vector3 dir = v3Target - player.GetPosition();
    dir.y = 0.0f;
    // The side is judged from where the body faces, with height removed, so turning the player
    // before this call can change the chosen throw.
    const TPT side = BBMath::CalcRelativePositionMaxFBMinLR(player.GetForward(), dir.normalized());
    const bool toss = fDist < kTossDist;
    const bool toFirst = eBRole == BASE_ROLE::eBR_1BASE;
    const bool lateral = side == TPT::eTPT_LEFT || side == TPT::eTPT_RIGHT;

    switch (last) {
        case PMT::ePMT_DC_GROUNDCATCH_READY:
            if (IsOutFielder(player) && player.POBJECT()) {
                const float yaw = player.POBJECT()->GetRotationAngle().y;
                // True for a yaw strictly within 90 degrees of 0: 300 and 45 qualify, 180 does
                // not. Other fielders, and outfielders facing the other way, go on to the distance
                // choice at the end.
                if (yaw > 270.0f || yaw < 90.0f) return PMT::ePMT_DC_GROUNDCATCH_BACKTHROW;
            }
            break;
        case PMT::ePMT_DC_SLIDINGCATCH_END:
        case PMT::ePMT_DC_RELAYCATCH:
            // Relay and double-play catches have a fixed follow-up throw, so neither the distance
            // nor the side is looked at, even for a short throw.
            return PMT::ePMT_DC_RELAYCATCH_THROW;
        case PMT::ePMT_DI_DOUBLEPLAY_END:
            return PMT::ePMT_DI_DOUBLEPLAY_THROW;
        case PMT::ePMT_DI_RUNCATCH1L_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            if (side == TPT::eTPT_BACKWARD) return PMT::ePMT_DI_RUNCATCH1L_BACKTHROW;
            if (lateral) return PMT::ePMT_DI_RUNCATCH1L_THROW;
            // Backward and sideways targets are handled above, which leaves those ahead. The
            // left-side catch needs a turn for them, and players not allowed to turn use the plain
            // throw.
            return TurnAllowed(player) ? PMT::ePMT_DI_RUNCATCH1L_TURNTHROW : PMT::ePMT_DI_RUNCATCH1L_THROW;
        case PMT::ePMT_DI_RUNCATCH1R_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            if (side == TPT::eTPT_FORWARD) return PMT::ePMT_DI_RUNCATCH1R_THROW;
            if (lateral) return PMT::ePMT_DI_RUNCATCH1R_BACKTHROW;
            // The right-side catch mirrors the left one: ahead is the plain throw, and the turn is
            // for targets behind. Here the turn also has a distance limit, inclusive, beyond which
            // the back throw is used.
            return TurnAllowed(player) && fDist <= kTurnThrowMaxDist ? PMT::ePMT_DI_RUNCATCH1R_TURNTHROW
                                                                     : PMT::ePMT_DI_RUNCATCH1R_BACKTHROW;
        case PMT::ePMT_DI_RUNCATCH1_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            if (side == TPT::eTPT_BACKWARD) return PMT::ePMT_DI_RUNCATCH1R_BACKTHROW;
            if (!toFirst) return PMT::ePMT_DI_RUNCATCH1R_THROW;
            // Only throws to first depend on the fielder's role. Other bases were answered on the
            // line before.
            return FirstBaseThrow(player, PMT::ePMT_DI_RUNCATCH1_THROW, PMT::ePMT_DI_RUNCATCH1R_THROW);
        case PMT::ePMT_DI_RUNCATCH2L_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            if (side == TPT::eTPT_BACKWARD) return PMT::ePMT_DI_RUNCATCH2L_BACKTHROW;
            if (lateral) return PMT::ePMT_DI_RUNCATCH2L_THROW;
            return TurnAllowed(player) ? PMT::ePMT_DI_RUNCATCH2L_TURNTHROW : PMT::ePMT_DI_RUNCATCH2L_THROW;
        case PMT::ePMT_DI_RUNCATCH2R_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            if (side == TPT::eTPT_FORWARD) return PMT::ePMT_DI_RUNCATCH2R_THROW;
            if (lateral) return PMT::ePMT_DI_RUNCATCH2R_BACKTHROW;
            return TurnAllowed(player) && fDist <= kTurnThrowMaxDist ? PMT::ePMT_DI_RUNCATCH2R_TURNTHROW
                                                                     : PMT::ePMT_DI_RUNCATCH2R_BACKTHROW;
        case PMT::ePMT_DI_RUNCATCH2_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            if (side == TPT::eTPT_BACKWARD) return PMT::ePMT_DI_RUNCATCH2R_BACKTHROW;
            if (!toFirst) return PMT::ePMT_DI_RUNCATCH2R_THROW;
            return FirstBaseThrow(player, PMT::ePMT_DI_RUNCATCH2_THROW, PMT::ePMT_DI_RUNCATCH2R_THROW);
        case PMT::ePMT_DI_RUNCATCH3L_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            // This catch has no turning throw, so any target that is not behind gets the plain
            // throw.
            return side == TPT::eTPT_BACKWARD ? PMT::ePMT_DI_RUNCATCH3L_BACKTHROW : PMT::ePMT_DI_RUNCATCH3L_THROW;
        case PMT::ePMT_DI_RUNCATCH3R_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            return side == TPT::eTPT_FORWARD ? PMT::ePMT_DI_RUNCATCH3R_THROW : PMT::ePMT_DI_RUNCATCH3R_BACKTHROW;
        case PMT::ePMT_DI_RUNCATCH3_END:
            if (toss) return PMT::ePMT_DI_THROW_TOSS;
            if (side == TPT::eTPT_BACKWARD) return PMT::ePMT_DI_RUNCATCH3R_BACKTHROW;
            if (!toFirst) return PMT::ePMT_DI_RUNCATCH3R_THROW;
            return FirstBaseThrow(player, PMT::ePMT_DI_RUNCATCH3_THROW, PMT::ePMT_DI_RUNCATCH3R_THROW);
        case PMT::ePMT_DO_RUNCATCH1L_END:
        case PMT::ePMT_DO_RUNCATCH1R_END:
        case PMT::ePMT_DO_RUNCATCH1_END:
        case PMT::ePMT_DO_RUNCATCH2_END:
        case PMT::ePMT_DO_RUNCATCH3_END:
        case PMT::ePMT_DO_RUNCATCH4_END:
        case PMT::ePMT_DO_RUNCATCH2L_END:
        case PMT::ePMT_DO_RUNCATCH2R_END:
        case PMT::ePMT_DO_RUNCATCH3L_END:
        case PMT::ePMT_DO_RUNCATCH3R_END:
            // Relies on the enumeration placing each of these catches' throw two values after its
            // end motion. Inserting or reordering values between them would select a wrong motion
            // without any error.
            return static_cast<PMT>(static_cast<int32_t>(last) + 2);
        default:
            break;
    }
    // Reached by motions without a throw of their own. The distance bands are strict at their
    // upper ends, so a throw of exactly kOutfieldThrowDist already uses the long throw.
    if (toss) return PMT::ePMT_DI_THROW_TOSS;
    if (fDist < kOutfieldThrowDist) return PMT::ePMT_DC_THROW_NORMAL;
    return PMT::ePMT_DO_THROW_NORMAL;
}

Vector3 DefenseMath::BasePosition(BASE_ROLE bRole) {
    // A role that is not a base gives the origin instead of an error, so check the role first
    // where the two must be told apart.
    if (!IsBase(bRole)) return Vector3::zero();
    // The order must follow the base role values 0 to 3: first, second, third, home.
    static constexpr OBJECT_POSITION kRows[4] = {OBJECT_POSITION::eOP_BASE_1B, OBJECT_POSITION::eOP_BASE_2B,
                                                 OBJECT_POSITION::eOP_BASE_3B, OBJECT_POSITION::eOP_HOME_BASE};
    return ObjectPosition(kRows[static_cast<int>(bRole)]);
}

Vector3 DefenseMath::ObjectPosition(OBJECT_POSITION ePosition) {
    return Table(S().s_Positions, TBL::eTBL_SIOBJPOSITION_TBL, "SIOBJPositionTBL").GetData(ePosition);
}

PLAYER_MOTION_TYPE DefenseMath::CalcThrowMotion2Base(TBAEPlayer& player, BASE_ROLE bRole) {
    Vector3 base = BasePosition(bRole);
    // Both ends are put at the same height, so the measured distance is purely horizontal and the
    // base's own height cannot push it over a motion limit.
    base.y = 1.5f;
    Vector3 from = player.GetPosition();
    from.y = 1.5f;
    return CalcThrowMotion(player, bRole, base, Vector3::Distance(from, base));
}

float DefenseMath::CalcThrowDist2Base(TBAEPlayer& player, BASE_ROLE bRole, Vector3& v3Target) {
    // The target is handed back at height 0, and callers aim the flight at that same point.
    v3Target = Ground(BasePosition(bRole));
    return HorizontalDistance(player.GetPosition(), v3Target);
}

// ---------------------------------------------------------------- throw times

bool DefenseMath::CalcThrowFlight(const TBAEPlayer& player, const Vector3& v3Start, const Vector3& v3Target,
                                  float fDist, float& fFlight) {
    fFlight = 0.0f;
    BBBallManager* balls = MatchContext::BALLS(player.PLAY_CONTEXT());
    // Throws when there is no ball manager, because a zero flight time would look like an instant
    // throw.
    if (!balls) throw std::logic_error("defense math: no ball manager to compute a throw");
    const bool outfielder = IsOutFielder(player);
    // Outfielders and infielders use different arm stats and different angle limits. Both must
    // switch together, or an outfield arm would be tried with the infield limit.
    const float arm = AIStatOf(player, outfielder ? SI_PLAYER_AI_STAT::E_OF_THROW_POWER
                                                  : SI_PLAYER_AI_STAT::E_IF_THROW_POWER);
    const float force = BBMath::ConvertForce(arm);
    const float limit = outfielder ? BBMath::cfOTFThrowAngleLimit : BBMath::cfINTThrowAngleLimit;
    // The angle depends on the force, so the arm stat has to be converted first; the flight is
    // then computed from the same start, force and angle.
    const float angle = BBMath::CalcThrowAngle(v3Start, v3Target, force, limit);
    const Vector3 dir = (v3Target - v3Start).normalized();
    return balls->CalcTBallReachTime2(dir, v3Start, angle, force, fDist, fFlight);
}

bool DefenseMath::CalcThrowTime2Base(TBAEPlayer& player, BASE_ROLE bRole, BASE_REACH_RESULT eBRResult,
                                     PLAYER_MOTION_TYPE& eMotion, float& fTime) {
    Vector3 target;
    const float dist = CalcThrowDist2Base(player, bRole, target);
    eMotion = CalcThrowMotion(player, bRole, target, dist);
    float flight = 0.0f;
    // On failure the time is 0 but the motion is already set, so the result has to be checked
    // before the time is compared with a runner's.
    if (!CalcThrowFlight(player, player.GetPosition(), target, dist, flight)) {
        fTime = 0.0f;
        return false;
    }
    // Only a share of the throw motion counts. With a factor of 0.5, a flight of 1.2 and a motion
    // of 0.8 the time is 1.6; a tag adds the length of the tag motion.
    fTime = flight + BBMath::cfThrowMotionTimeAdjust * MotionLength(player, eMotion);
    if (eBRResult == BASE_REACH_RESULT::eBR_TAG_OUT) fTime += MotionLength(player, PMT::ePMT_DI_BASECATCH_TAGL);
    return true;
}

bool DefenseMath::CalcThrowTime2Base(TBAEPlayer& player, BASE_ROLE bRole, PLAYER_MOTION_TYPE& eMotion,
                                     float& fTime) {
    const TBAETeam* team = player.PLAYER_TEAM();
    TBAETeam* attack = team ? team->CurrentAttackTeam() : nullptr;
    // Without a team or an attacking team this is false, and the play is timed as a tag, which
    // includes the extra tag motion.
    const bool force = attack && attack->ATTACK_RUNNER()->CalcforceOutBase(bRole);
    return CalcThrowTime2Base(player, bRole, force ? BASE_REACH_RESULT::eBR_FORCE_OUT : BASE_REACH_RESULT::eBR_TAG_OUT,
                              eMotion, fTime);
}

bool DefenseMath::CalcBallReach2Player(TBAEPlayer& player, BASE_ROLE bRole, PLAYER_MOTION_TYPE eMotion,
                                       float& fTime) {
    Vector3 target;
    const float dist = CalcThrowDist2Base(player, bRole, target);
    float flight = 0.0f;
    const bool carried = CalcThrowFlight(player, player.GetPosition(), target, dist, flight);
    // Adds the full length of the given motion, without the adjustment used by CalcThrowTime2Base.
    // The time is written even when the ball does not carry, so the returned flag decides whether
    // it means anything.
    fTime = flight + MotionLength(player, eMotion);
    return carried;
}

bool DefenseMath::CalcThrowTime(const TBAEPlayer& player, const Vector3& v3Start, const Vector3& v3Target,
                                float& fTime) {
    float flight = 0.0f;
    if (!CalcThrowFlight(player, v3Start, v3Target, Vector3::Distance(v3Start, v3Target), flight)) {
        fTime = 0.0f;
        return false;
    }
    // Uses a fixed handling time in place of a motion length, because no motion is chosen for a
    // throw between two free points.
    fTime = flight + kThrowHandleTime;
    return true;
}

bool DefenseMath::CalcThrowTime2BaseFromOutFielder(TBAEPlayer& player, BASE_ROLE eBRole, float& fTime) {
    TBAETeam* team = player.PLAYER_TEAM();
    TBAEPlayer* relay = team ? team->GetRelayPlayer() : nullptr;
    fTime = 0.0f;
    // An outfield throw goes through the relay man, so without one there is no estimate, and the
    // time stays 0.
    if (!relay) return false;
    return CalcThrowTime2BaseFromOutFielderBeforeCatch(player, &player, player.GetPosition(), relay->GetPosition(),
                                                       eBRole, fTime);
}

bool DefenseMath::CalcThrowTime2BaseFromOutFielderBeforeCatch(TBAEPlayer& player, TBAEPlayer* tThrower,
                                                              const Vector3& v3ThrowPos, const Vector3& v3RelayPos,
                                                              BASE_ROLE eBRole, float& fTime) {
    fTime = 0.0f;
    // The thrower may be someone other than the player; null means the player himself. The team
    // and its relay man still come from the player.
    const TBAEPlayer& thrower = tThrower ? *tThrower : player;
    float leg1 = 0.0f;
    if (!CalcThrowTime(thrower, v3ThrowPos, v3RelayPos, leg1)) return false;
    if (eBRole == BASE_ROLE::eBR_NONE) return false;
    // A role that is neither "none" nor one of the four bases ends the play at the relay man, so
    // the first leg alone is the answer.
    if (!IsBase(eBRole)) {
        fTime = leg1;
        return true;
    }
    TBAETeam* team = player.PLAYER_TEAM();
    TBAEPlayer* relay = team ? team->GetRelayPlayer() : nullptr;
    // The second leg uses the relay man's arm, with the thrower's as a fallback when the team has
    // none.
    const TBAEPlayer& relayArm = relay ? *relay : thrower;
    float leg2 = 0.0f;
    if (!CalcThrowTime(relayArm, v3RelayPos, BasePosition(eBRole), leg2)) return false;
    // Each leg already holds its handling time, so the relay man's catch and release are covered:
    // legs of 1.5 and 1.2 give 2.7.
    fTime = leg1 + leg2;
    return true;
}

float DefenseMath::CalcThrowWaitTIme2Base(TBAEPlayer& player, BASE_ROLE bRole, PLAYER_MOTION_TYPE& eMotion) {
    TBAETeam* team = player.PLAYER_TEAM();
    TBAEPlayer* baseman = team ? team->BASE_MANAGER()->GetBasePlayer(bRole) : nullptr;
    if (!baseman) {
        eMotion = PMT::ePMT_NONE;
        return 0.0f;
    }
    Vector3 target;
    const float dist = CalcThrowDist2Base(player, bRole, target);
    eMotion = CalcThrowMotion(player, bRole, target, dist);
    // Delays the throw so that its motion ends as the baseman arrives: a run of 2.0 and a motion
    // of 0.6 give 1.4, and a run of 0.5 gives 0. Ball flight is not counted.
    const float wait = CalcRunTime2MyBase(*baseman) - MotionLength(player, eMotion);
    return wait > 0.0f ? wait : 0.0f;
}

float DefenseMath::CalcThrowWaitTime2Player(TBAEPlayer& player, DEFENSE_ROLE eDRole, PLAYER_MOTION_TYPE& eMotion) {
    TBAETeam* team = player.PLAYER_TEAM();
    TBAEPlayer* receiver = team ? team->GetDefenceLineup(eDRole) : nullptr;
    if (!receiver) {
        eMotion = PMT::ePMT_NONE;
        return 0.0f;
    }
    const Vector3 target = receiver->GetPosition();
    // The receiver's own base role is passed on, so a throw to the man covering first can still
    // get the first-base motions.
    eMotion = CalcThrowMotion(player, receiver->BaseRole(), target, Vector3::Distance(player.GetPosition(), target));
    const float length = MotionLength(player, eMotion);
    // Returns the length of the throw motion itself; the receiver's running time plays no part,
    // unlike in the wait for a base.
    return length > 0.0f ? length : 0.0f;
}

float DefenseMath::CalcRunnerReachRateByBallCatch(TBAEPlayer& player, float fDist) {
    // In timeline mode the rate is 0 without asking a brain, the same answer as for a player
    // without an action brain.
    if (player.USE_TBE()) return 0.0f;
    const IActionBrain* brain = player.TBA_PLAYER();
    return brain ? brain->CalcRunnerReachRateByBallCatch(fDist) : 0.0f;
}

// ---------------------------------------------------------------- motion moves

Vector3 DefenseMath::CalcMotionMovePosition(TBAEPlayer& player, const Vector3& v3Target, PLAYER_MOTION_TYPE eMotion,
                                            float& fStartDist) {
    fStartDist = CalcMotionMoveStartDist(player, eMotion);
    const Vector3 from = player.GetPosition();
    const float dist = Vector3::Distance(from, v3Target);
    // Stops short of the target by the distance the motion itself covers: with the target 10 m
    // away and a start distance of 2, the point is 8 m along the line.
    return from + (v3Target - from).normalized() * (dist - fStartDist);
}

float DefenseMath::CalcMotionMoveStartDist(const TBAEPlayer& player, PLAYER_MOTION_TYPE eMotion) {
    return player.GetAnimationRepositionStartDist(eMotion);
}

float DefenseMath::CalcMotionMoveEndDist(const TBAEPlayer& player, PLAYER_MOTION_TYPE eMotion) {
    return player.GetAnimationRepositionEndDist(eMotion);
}

}  // namespace ballpark
