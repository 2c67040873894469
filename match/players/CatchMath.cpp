/*
 * Chooses catch and throw-end motions by comparing motion lengths with the time left before the
 * ball arrives. The lengths come from the player's own motion table lookup, so the same ball can
 * suit one fielder and not another.
 */
#include "match/players/CatchMath.h"

#include "match/physics/BBBallFlight.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"

namespace ballpark {

namespace {

using PMT = PLAYER_MOTION_TYPE;

float Length(const TBAEPlayer& player, PMT eMotion) { return MOTION_CONVERT::GetMotionTime(&player, eMotion); }

}  // namespace

PLAYER_MOTION_TYPE CatchMath::FindMidCatchMotion(const TBAEPlayer& player, AI_COMMAND eCommand, float fDelta) {
    const PMT preferred =
        eCommand == AI_COMMAND::eAC_MID_FLY_CATCH_JUMP ? PMT::ePMT_DC_JUMPCATCH_READY : PMT::ePMT_DC_FLYBALLCATCH_READY;
    // The comparison is strict: a motion of 0.5 s does not fit a delta of 0.5. The run catch is
    // tried only after the preferred motion fails.
    if (Length(player, preferred) < fDelta) return preferred;
    if (Length(player, PMT::ePMT_DO_RUNCATCH_THROW_READY) < fDelta) return PMT::ePMT_DO_RUNCATCH_THROW_READY;
    return PMT::ePMT_NONE;
}

bool CatchMath::CalcFlyCatchMotion(const TBAEPlayer& player, float fBallTime, float fReachTime,
                                   PLAYER_MOTION_TYPE& eMotion) {
    eMotion = PMT::ePMT_DC_FLYBALLCATCH_READY;
    // With the ball at 2.0 and arrival at 1.4, a ready motion of 0.5 fits. The output is written
    // even on failure, when it holds the run catch.
    if (fBallTime > fReachTime + Length(player, eMotion)) return true;
    eMotion = PMT::ePMT_DO_RUNCATCH_THROW_READY;
    return fReachTime + Length(player, eMotion) < fBallTime;
}

bool CatchMath::CalcMotionReachTime(const TBAEPlayer& player, float fBallTime, float fReachTime,
                                    PLAYER_MOTION_TYPE eMotion) {
    return fReachTime + Length(player, eMotion) < fBallTime;
}

bool CatchMath::CalcPitcherCatchRoll(const BBBallFlight& ball, const Vector3& v3PlayerPos, const Vector3& v3BallPos) {
    // Any one of the three conditions is enough; both distances are strict and include height.
    return !(ball.BLRDegree() < 0.0f) || Vector3::Distance(Vector3::zero(), v3BallPos) < kPitcherZeroCatchDist ||
           Vector3::Distance(v3PlayerPos, v3BallPos) < kPitcherPosCatchDist;
}

PLAYER_MOTION_TYPE CatchMath::CalcFinMotion(const TBAEPlayer& player) {
    switch (player.LAST_MOTION()) {
        case PMT::ePMT_P_PICKOFF1B: return static_cast<PMT>(105);
        case PMT::ePMT_P_PICKOFF2B: return static_cast<PMT>(107);
        case PMT::ePMT_P_PICKOFF3B: return static_cast<PMT>(109);
        case PMT::ePMT_DC_THROW_SLOW: return static_cast<PMT>(156);
        case PMT::ePMT_DO_THROW_NORMAL: return static_cast<PMT>(303);
        default: return PMT::ePMT_DC_THROW_NORMAL_END;
    }
}

}  // namespace ballpark
