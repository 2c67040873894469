// The catch-player search of the fielding side: the area group of the ball's first impact picks the
// fielders to ask, each one's own catch check says whether and how he fields the ball, and the
// candidate with the least reach time becomes the catch player and the side's catch result.
#include "engine/context/EngineContext.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/AIBuildParam.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/CatchMath.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TeamTimelineOutlet.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using FAG = FIND_AREA_GROUP;
using AC = ::ballpark::AI_COMMAND;
using R = SIPLAYER_ROLE;

// The shared AI build parameters of the current pitch; a scratch set of the search's own while no
// pitch parameters exist.
AIBuildParam& BuildParam(const MatchContext* context) {
    if (TBParameter* param = MatchContext::PARAMS(context)) return *param->AI_BUILD_PARAM();
    return EngineContext::Current().Get<AIBuildParam>();
}

// The distances of the first impact and of first and second base from home plate, and the limit of
// the infield fly area beyond second base.
struct FieldDistances {
    float impact = 0.0f;
    float firstBase = 0.0f;
    float secondBase = 0.0f;
    // With first base at 20 and second base at 28 the limit is 28 + 8 * 1.5 = 40.
    float InfieldFlyLimit() const { return secondBase + (secondBase - firstBase) * 1.5f; }
};

// All three are straight lengths from the origin, so a height in the impact position counts too.
FieldDistances Distances(const Vector3& v3FirstImpact) {
    FieldDistances d;
    d.impact = v3FirstImpact.magnitude();
    d.firstBase = DefenseMath::BasePosition(BASE_ROLE::eBR_1BASE).magnitude();
    d.secondBase = DefenseMath::BasePosition(BASE_ROLE::eBR_2BASE).magnitude();
    return d;
}

// The area functions ask this first, because a distance alone cannot tell a ball behind the plate
// from one in front of it.
bool BehindHome(const Vector3& v3FirstImpact) { return v3FirstImpact.z <= TBAETeam::kBehindHomeDepth; }

// An angle of exactly 0 counts as right.
FAG Side(float fLRDegree, FAG left, FAG right) { return fLRDegree < 0.0f ? left : right; }

// One filled candidate slot.
void Fill(FElement& slot, TBAEPlayer* fielder, AC command, float playerTime, float ballTime,
          const Vector3& playerPos, const Vector3& ballPos) {
    slot.tPlayer = fielder;
    slot.fPlayerReachTime = playerTime;
    slot.fBallReachTime = ballTime;
    slot.eAICommand = command;
    slot.v3ResultPos = playerPos;
    slot.v3BallPos = ballPos;
}

}  // namespace

// ---------------------------------------------------------------- area groups

bool TBAETeam::CheckPossible2MiddleFlyBall(const BBHitBall& ball) {
    // Both ends belong to the range. It only decides whether FindCatchBallPlayer tries the middle
    // fly stage, not whether somebody reaches the ball.
    const float d = ball.GetFirstImpactPosition().magnitude();
    return d >= kMiddleFlyMinDist && d <= kMiddleFlyMaxDist;
}

// Three bands by distance, each starting at its own limit. With first base at 20 and second base
// at 28, an impact at 40 goes to the outfielders, one at 39 to the infielders, and one at 19 to a
// group that adds the pitcher and the catcher.
FIND_AREA_GROUP TBAETeam::CalcFlyBallArea(const Vector3& v3FirstImpact, float fLRDegree) {
    if (BehindHome(v3FirstImpact)) return FAG::eFAG_IN_CATCHER;
    const FieldDistances d = Distances(v3FirstImpact);
    if (d.impact >= d.InfieldFlyLimit()) return Side(fLRDegree, FAG::eFAG_OUT_LEFT, FAG::eFAG_OUT_RIGHT);
    if (d.impact >= d.firstBase) return Side(fLRDegree, FAG::eFAG_IN_LEFT, FAG::eFAG_IN_RIGHT);
    return Side(fLRDegree, FAG::eFAG_INC_LEFT, FAG::eFAG_INC_RIGHT);
}

// Uses the same infield limit as the fly ball but has no separate near band. The pitcher is in
// both bands, and the far one adds outfielders to the infielders instead of replacing them.
FIND_AREA_GROUP TBAETeam::CalcMiddleFlyBallArea(const Vector3& v3FirstImpact, float fLRDegree) {
    if (BehindHome(v3FirstImpact)) return FAG::eFAG_IN_CATCHER;
    const FieldDistances d = Distances(v3FirstImpact);
    if (d.impact < d.InfieldFlyLimit()) return Side(fLRDegree, FAG::eFAG_MID_IN_LEFT, FAG::eFAG_MID_IN_RIGHT);
    return Side(fLRDegree, FAG::eFAG_MID_OUT_LEFT, FAG::eFAG_MID_OUT_RIGHT);
}

// Works with fixed distances instead of the bases. Here a limit belongs to the nearer band, the
// opposite of the fly ball areas.
FIND_AREA_GROUP TBAETeam::CalcGroundBallArea(const Vector3& v3FirstImpact, float fLRDegree) {
    if (BehindHome(v3FirstImpact)) return FAG::eFAG_IN_CATCHER;
    const float d = v3FirstImpact.magnitude();
    if (d <= kGroundInfieldDist) return Side(fLRDegree, FAG::eFAG_INA_LEFT, FAG::eFAG_INA_RIGHT);
    if (d <= kGroundOutfieldDist) return Side(fLRDegree, FAG::eFAG_OUTA_LEFT, FAG::eFAG_OUTA_RIGHT);
    return Side(fLRDegree, FAG::eFAG_OUT_LEFT, FAG::eFAG_OUT_RIGHT);
}

FIND_AREA_GROUP TBAETeam::CalcFlyBallArea(const BBHitBall& ball) {
    return CalcFlyBallArea(ball.GetFirstImpactPosition(), ball.BLRDegree());
}

FIND_AREA_GROUP TBAETeam::CalcMiddleFlyBallArea(const BBHitBall& ball) {
    return CalcMiddleFlyBallArea(ball.GetFirstImpactPosition(), ball.BLRDegree());
}

FIND_AREA_GROUP TBAETeam::CalcGroundBallArea(const BBHitBall& ball) {
    return CalcGroundBallArea(ball.GetFirstImpactPosition(), ball.BLRDegree());
}

// The left and right groups of a band overlap on purpose of coverage: the center fielder is on
// both sides wherever outfielders are asked, so a ball near the middle does not lose him through a
// small change of angle. A group without a case has no fielders, and its stage finds nobody.
bool TBAETeam::CheckAreaPlayer(SIPLAYER_ROLE eRole, FIND_AREA_GROUP eGroup) {
    const auto in = [eRole](std::initializer_list<R> roles) {
        for (R r : roles)
            if (r == eRole) return true;
        return false;
    };
    switch (eGroup) {
        case FAG::eFAG_IN_CATCHER: return in({R::eSR_CATCHER});
        case FAG::eFAG_IN_LEFT: return in({R::eSR_SBMAN, R::eSR_TBMAN, R::eSR_SSMAN});
        case FAG::eFAG_IN_RIGHT: return in({R::eSR_FBMAN, R::eSR_SBMAN, R::eSR_SSMAN});
        case FAG::eFAG_INC_LEFT: return in({R::eSR_CATCHER, R::eSR_PITCHER, R::eSR_SBMAN, R::eSR_TBMAN, R::eSR_SSMAN});
        case FAG::eFAG_INC_RIGHT: return in({R::eSR_CATCHER, R::eSR_PITCHER, R::eSR_FBMAN, R::eSR_SBMAN, R::eSR_SSMAN});
        case FAG::eFAG_INA_LEFT:
            return in({R::eSR_CATCHER, R::eSR_PITCHER, R::eSR_SBMAN, R::eSR_TBMAN, R::eSR_SSMAN, R::eSR_LFMAN,
                       R::eSR_CFMAN});
        case FAG::eFAG_INA_RIGHT:
            return in({R::eSR_CATCHER, R::eSR_PITCHER, R::eSR_FBMAN, R::eSR_SBMAN, R::eSR_SSMAN, R::eSR_CFMAN,
                       R::eSR_RFMAN});
        case FAG::eFAG_OUT_LEFT: return in({R::eSR_LFMAN, R::eSR_CFMAN});
        case FAG::eFAG_OUT_RIGHT: return in({R::eSR_CFMAN, R::eSR_RFMAN});
        case FAG::eFAG_OUTA_LEFT: return in({R::eSR_TBMAN, R::eSR_SSMAN, R::eSR_LFMAN, R::eSR_CFMAN});
        case FAG::eFAG_OUTA_RIGHT: return in({R::eSR_FBMAN, R::eSR_SBMAN, R::eSR_CFMAN, R::eSR_RFMAN});
        case FAG::eFAG_MID_IN_LEFT: return in({R::eSR_PITCHER, R::eSR_TBMAN, R::eSR_SSMAN});
        case FAG::eFAG_MID_IN_RIGHT: return in({R::eSR_PITCHER, R::eSR_FBMAN, R::eSR_SBMAN});
        case FAG::eFAG_MID_OUT_LEFT:
            return in({R::eSR_PITCHER, R::eSR_TBMAN, R::eSR_SSMAN, R::eSR_LFMAN, R::eSR_CFMAN});
        case FAG::eFAG_MID_OUT_RIGHT:
            return in({R::eSR_PITCHER, R::eSR_FBMAN, R::eSR_SBMAN, R::eSR_CFMAN, R::eSR_RFMAN});
        default: return false;
    }
}

// A null fielder belongs to no group, which lets RunStage pass empty lineup places straight in.
bool TBAETeam::CheckAreaPlayer(const TBAEPlayer* tPlayer, FIND_AREA_GROUP eGroup) {
    return tPlayer && CheckAreaPlayer(tPlayer->PLAYER_ROLE(), eGroup);
}

// ---------------------------------------------------------------- search stages

namespace {

// One search stage: the list emptied, then each fielder of the area group in role order asked by the
// stage's check (his command, with where he goes, the ball there and both times); a command other
// than none fills the next slot. The best candidate goes to tResult.
template <typename Check>
void RunStage(const TBAETeam& team, TBAETeam::FindList& list, FIND_AREA_GROUP eGroup, Check check, FElement& tResult) {
    // The stages share one list, so a slot left from an earlier stage would compete in this one if
    // it were not emptied.
    for (FElement& slot : list) slot.Initialize();
    std::size_t next = 0;
    // The loop number is cast to the role, so the fielder roles must be the values from 0 up to
    // kFielderCount. A full list ends the stage early.
    for (int i = 0; i < TBAETeam::kFielderCount && next < list.size(); ++i) {
        TBAEPlayer* fielder = team.GetDefenceLineup(static_cast<R>(i));
        if (!TBAETeam::CheckAreaPlayer(fielder, eGroup)) continue;
        Vector3 playerPos, ballPos;
        float playerTime = 0.0f, ballTime = 0.0f;
        const AC command = check(*fielder, playerPos, ballPos, playerTime, ballTime);
        if (command == AC::eAC_NONE) continue;
        // Slots fill without gaps, since next moves only for a fielder who has a command.
        Fill(list[next++], fielder, command, playerTime, ballTime, playerPos, ballPos);
    }
    // tResult is overwritten even when no slot was filled; the searches then read a null tPlayer
    // as nobody found.
    tResult = TBAETeam::FindMinElement(list);
}

}  // namespace

void TBAETeam::FindMiddleCatchPlayer(const BBHitBall& ball, FindList& list, FElement& tResult) {
    AIBuildParam& param = BuildParam(PLAY_CONTEXT());
    RunStage(*this, list, CalcMiddleFlyBallArea(ball),
             [&](TBAEPlayer& fielder, Vector3& playerPos, Vector3& ballPos, float& playerTime, float& ballTime) {
                 const Vector3 pos = fielder.GetPosition();
                 // The parameters are shared by all fielders of the stage, so the position has to
                 // be written anew before each check.
                 param.v3PlayerPos = pos;
                 PLAYER_MOTION_TYPE motion = PLAYER_MOTION_TYPE::ePMT_NONE;
                 // The motion the check reports is dropped here; only the command, the positions
                 // and the times reach the slot.
                 return fielder.CheckMiddleFlyCatching(&param, pos, ball, playerPos, ballPos, playerTime, ballTime, motion);
             },
             tResult);
}

void TBAETeam::FindFlyCatchPlayer(const BBHitBall& ball, FindList& list, FElement& tResult) {
    RunStage(*this, list, CalcFlyBallArea(ball),
             [&](TBAEPlayer& fielder, Vector3& playerPos, Vector3& ballPos, float& playerTime, float& ballTime) {
                 return fielder.CheckFlyCatching(fielder.GetPosition(), ball, playerPos, playerTime, ballTime, ballPos);
             },
             tResult);
}

void TBAETeam::FindMiddleCatchBoundBall(const BBHitBall& ball, FindList& list, FElement& tResult) {
    AIBuildParam& param = BuildParam(PLAY_CONTEXT());
    RunStage(*this, list, CalcGroundBallArea(ball),
             [&](TBAEPlayer& fielder, Vector3& playerPos, Vector3& ballPos, float& playerTime, float& ballTime) {
                 // This check is given no position in its call, so the fielder's place is put into
                 // the shared parameters first.
                 param.v3PlayerPos = fielder.GetPosition();
                 return fielder.CalcMiddleCatchingBoundBall(ball, playerPos, ballPos, playerTime, ballTime);
             },
             tResult);
}

void TBAETeam::FindMiddleCatchRollBall(const BBHitBall& ball, FindList& list, FElement& tResult) {
    RunStage(*this, list, CalcGroundBallArea(ball),
             [&](TBAEPlayer& fielder, Vector3& playerPos, Vector3& ballPos, float& playerTime, float& ballTime) {
                 return fielder.CalcMiddleCatchingRolllBall(fielder.GetPosition(), ball, playerPos, ballPos, playerTime,
                                                            ballTime);
             },
             tResult);
}

// The last resort: it asks for no catch, only who gets first to the place where the ball's live
// time ends. Apart from the pitcher, each fielder in the area group becomes a candidate, so it
// finds nobody only if the group yields no one.
void TBAETeam::FindPickBall(const BBHitBall& ball, FindList& list, bool bFoul, FElement& tResult) {
    const bool leavesPark = BBMath::CheckHomeRun(ball) || BBMath::Check2BaseRun(ball);
    const Vector3 rest = ball.GetPosition(ball.BLiveTime());
    RunStage(*this, list, CalcGroundBallArea(ball),
             [&](TBAEPlayer& fielder, Vector3& playerPos, Vector3& ballPos, float& playerTime, float& ballTime) {
                 const Vector3 pos = fielder.GetPosition();
                 Vector3 target = rest;
                 // The adjusted target depends on where the fielder stands, so it is worked out
                 // per fielder and candidates may get different targets.
                 if (bFoul || leavesPark) target = PLAYER_AI::CalcFenceAdjustPosition(pos, target, kFenceStopRate);
                 // Low targets are put on the ground before the pitcher's check and the reach time
                 // use them.
                 if (target.y < kGroundTargetHeight) target.y = 0.0f;
                 // The pitcher chases only the balls he can pick up.
                 if (fielder.PLAYER_ROLE() == R::eSR_PITCHER && !CatchMath::CalcPitcherCatchRoll(ball, pos, target))
                     return AC::eAC_NONE;
                 playerPos = ballPos = target;
                 playerTime = fielder.PreCalcReachTime(pos, target, true);
                 // The ball time is the same for all candidates, so the fielder's own reach time
                 // decides between them.
                 ballTime = ball.BLiveTime();
                 return AC::eAC_GROUND_TRACE;
             },
             tResult);
}

// ---------------------------------------------------------------- the searches

FElement TBAETeam::FindCatchBallPlayer(const BBHitBall& ball) {
    // The ball goes into the shared parameters before the first stage, because the middle fly
    // check is handed that set.
    BuildParam(PLAY_CONTEXT()).hitBall = ball;
    FElement result;
    // A middle fly candidate is not final: the ordinary fly search runs as well and wins if it
    // finds somebody. It needs its own result variable, since a stage overwrites what it is given.
    // If the middle stage finds nobody, the normal sequence below starts with the fly search.
    if (CheckPossible2MiddleFlyBall(ball)) {
        FindMiddleCatchPlayer(ball, m_FindList, result);
        if (result.tPlayer) {
            FElement fly;
            FindFlyCatchPlayer(ball, m_FindList, fly);
            return fly.tPlayer ? fly : result;
        }
    }
    // The stages run from a catch in the air over the bouncing and the rolling ball to the
    // pick-up. The first one with a candidate ends the search, even if a later stage would offer a
    // shorter reach time.
    FindFlyCatchPlayer(ball, m_FindList, result);
    if (result.tPlayer) return result;
    FindMiddleCatchBoundBall(ball, m_FindList, result);
    if (result.tPlayer) return result;
    FindMiddleCatchRollBall(ball, m_FindList, result);
    if (result.tPlayer) return result;
    FindPickBall(ball, m_FindList, false, result);
    if (result.tPlayer) return result;
    return FElement();
}

// A foul ball is either caught in the air or picked up, so the bouncing and rolling stages are
// left out. The pick-up gets the foul flag, which always turns on the fence adjustment.
FElement TBAETeam::FindCatchBallPlayer4Foul(const BBHitBall& ball) {
    FElement result;
    FindFlyCatchPlayer(ball, m_FindList, result);
    if (result.tPlayer) return result;
    FindPickBall(ball, m_FindList, true, result);
    if (result.tPlayer) return result;
    return FElement();
}

bool TBAETeam::CalcFoulBall(const BBHitBall& ball) {
    return BBMath::CalcFoulBall(ball, DefenseMath::BasePosition(BASE_ROLE::eBR_1BASE));
}

// Searches for the fielder, turns his command into the side's ball result, gives him the catch
// role and stores the candidate. Only after BuildTeamResult are the times moved to the match clock
// and the timeline and catch range filled in.
void TBAETeam::BuildCatchPlayer(int32_t tLine, const BBHitBall& ball) {
    const bool foul = CalcFoulBall(ball);
    const FElement found = foul ? FindCatchBallPlayer4Foul(ball) : FindCatchBallPlayer(ball);

    switch (found.eAICommand) {
        case AC::eAC_MID_FLY_CATCH_STAND:
        case AC::eAC_MID_FLY_CATCH_RUN:
        case AC::eAC_MID_FLY_CATCH_JUMP:
        case AC::eAC_FLY_CATCH_STAND:
        // A foul ball caught in the air is a fly result too; the foul flag matters only for the
        // ground commands below.
        case AC::eAC_FLY_CATCH_RUN: m_BallResult = ::ballpark::BALL_RESULT::eBR_FLY_RESULT; break;
        case AC::eAC_MID_GROUND_CATCH_STAND:
        case AC::eAC_MID_GROUND_CATCH_RUN:
        case AC::eAC_GROUND_TRACE:
            m_BallResult = foul ? ::ballpark::BALL_RESULT::eBR_FOUL_RESULT : ::ballpark::BALL_RESULT::eBR_GROUND_RESULT;
            break;
        default: break;  // no command, the sliding catch and the position trace leave it as it was
    }

    // A search that found nobody has no fielder to give the role to.
    if (found.tPlayer) found.tPlayer->SetAction(PROCESS_ROLE::ePR_CATCH_PLAYER, PLAYER_STATUS::ePS_CALC_DEF_MOVE_WAIT);
    // This is a copy: the hit position and the clock added below change m_CalcResult, while found
    // keeps the plain search times.
    m_CalcResult = found;
    // Read from the member, not from the command, so a ball result the switch left alone also
    // decides this flag.
    m_bGroundBallInPlay = m_BallResult == ::ballpark::BALL_RESULT::eBR_GROUND_RESULT;
    m_eErrorRole = SIPLAYER_ROLE::eSR_NONE;
    m_CalcResult.v3HitPos = ball.BHitPos();

    // At this call m_CalcResult holds reach times without the clock offset.
    BuildTeamResult(ball, m_BallResult);

    // tLine counts thousandths of the clock's unit. With the engine on, a tLine of 1500 gives 1.5,
    // and a reach time of 2.0 becomes 3.5; otherwise the clock comes from the play context and
    // tLine is not used.
    const float clock = m_bUseTBEEngine ? static_cast<float>(tLine) * 0.001f : MatchContext::CLOCK(PLAY_CONTEXT());
    m_CalcResult.fPlayerReachTime += clock;
    // The offset is added even when nobody was found, so tPlayer and not a time tells whether
    // there is a catch player.
    m_CalcResult.fBallReachTime += clock;

    if (m_bUseTBEEngine && found.tPlayer) {
        TeamTimelineOutlet* timeline = TINFO::TEAM_TIMELINE();
        // Messages already queued for this role are removed before the new catch is pushed; the
        // other order could take out the new entry as well.
        timeline->RemoveAllMessage(found.tPlayer->PLAYER_ROLE());
        timeline->PushCatchInfo(timeline->TIME_LINE(), m_CalcResult.v3BallPos);
    }
    m_eCatchRangeType = CalcCatchRange(found.tPlayer);
}

// Null gives no range, and an infielder is classed without looking at the distance. For the others
// the catch position of the fielding side decides, not where the player stands now, and exactly
// kLongCatchDist counts as long.
CATCH_RANGE_TYPE TBAETeam::CalcCatchRange(const TBAEPlayer* tPlayer) const {
    if (!tPlayer) return CATCH_RANGE_TYPE::eCRT_NONE;
    if (tPlayer->IS_INFIELDER()) return CATCH_RANGE_TYPE::eCRT_INFIELDER;
    TBAEPlayInfo* play = PLAY_INFO();
    // Outside a play state, or when it names no fielding side, this team's own catch position is
    // used.
    const TBAETeam* defense = play && play->DEFENSE_TEAM() ? play->DEFENSE_TEAM() : this;
    return defense->CatchPosition().magnitude() < kLongCatchDist ? CATCH_RANGE_TYPE::eCRT_OUT_SHORT
                                                                  : CATCH_RANGE_TYPE::eCRT_OUT_LONG;
}

}  // namespace ballpark
