// The catcher's actions of the action brain: the practice catch, the rise from the crouch, the sign,
// the walk and catch waits, the catch motions, the steal throw's rise and the recorded catch at the
// end of a pitch; and the status-end transitions of his statuses.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using A = TBA_STATUS_APPLY_TYPE;
using PMT = PLAYER_MOTION_TYPE;

// Each sign is drawn with this percent chance, the second only when the first fails.
constexpr float kSignChance = 33.0f;
// The steal throw's rise after a pitch-out catch, and the speed of the rise at the quick (maximum)
// and the slow (minimum) end of the reaction statistic.
constexpr float kPitchOutThrowReady = 0.01f;
// These are playback rates, not seconds: at 2.5 the rise takes its normal length divided by 2.5.
constexpr float kQuickRise = 2.5f;
constexpr float kSlowRise = 1.5f;

}  // namespace

// Only holds the time. The ball is attached and the catch motion chosen when this status ends in
// OnExitCatcherStatus, so fDur decides when the catch is seen.
void TBAE_BBPlayer::CatcherPracticeCatchEnd(float fDur) {
    Note("CatcherPracticeCatchEnd", fDur);
    QueueStatus(S::eTBA_CAT_PRACTICE_CATCH_END, TBE_DATA_TYPE::eTDT_NO_BODY, fDur);
}

// The status lasts exactly as long as the rise, so his move for the play, started at the status's
// end, does not cut the motion short. The status is queued even without a player; only the
// animation needs one.
void TBAE_BBPlayer::CatcherStand() {
    Note("CatcherStand");
    QueueStatus(S::eTBA_CAT_STAND, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(PMT::ePMT_C_STAND));
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_C_STAND, 0.0f);
}

// Which sign he gives is drawn when this status ends, not here.
void TBAE_BBPlayer::CatcherSighReady() {
    Note("CatcherSighReady");
    QueueStatus(S::eTBA_CAT_SIGN_READY, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(PMT::ePMT_C_SIGN_READY));
    if (m_tPlayer) m_tPlayer->PlayAnimationForce(PMT::ePMT_C_SIGN_READY, 0.0f);
}

void TBAE_BBPlayer::Catcher4BallWait(bool bLeft, float fThrowTime) {
    Note("Catcher4BallWait", bLeft, fThrowTime);
    const PMT motion = bLeft ? PMT::ePMT_C_BASEONBALL_L_READY : PMT::ePMT_C_BASEONBALL_R_READY;
    QueueMotion(S::eTBA_CAT_4BALL_WAIT, motion, std::max(0.0f, fThrowTime - MotionTime(motion)),
                TBE_DATA_TYPE::eTDT_TARGET);
}

void TBAE_BBPlayer::CatcherCatchWait(float fThrowTime) {
    Note("CatcherCatchWait", fThrowTime);
    const PMT motion = PMT::ePMT_C_CATCH_READY_5;
    QueueMotion(S::eTBA_CAT_CATCH_WAIT, motion, std::max(0.0f, fThrowTime - MotionTime(motion)),
                TBE_DATA_TYPE::eTDT_TARGET);
    if (m_tPlayer) m_tPlayer->PlayAnimation(motion, 0.0f);
}

// The motion is stored with the status as well as played, because the status end decides by it:
// walk and pitch-out catches go on into another motion, while the rest stop there.
void TBAE_BBPlayer::CatcherCatchMotionSatus(PLAYER_MOTION_TYPE ePMotion) {
    Note("CatcherCatchMotionSatus", ePMotion);
    QueueMotion(S::eTBA_CAT_MOTION_STATUS, ePMotion, MotionTime(ePMotion), TBE_DATA_TYPE::eTDT_NO_BODY);
    if (m_tPlayer) m_tPlayer->PlayAnimation(ePMotion, 0.0f);
}

// The status is queued even when bActive is false or there is no body, so the catch position is
// recorded although nothing is animated.
void TBAE_BBPlayer::CatcherCatchBlendSatus(const Vector2& v2Pos, bool bActive) {
    Note("CatcherCatchBlendSatus", v2Pos, bActive);
    TBAStatus& status = QueueStatus(S::eTBA_CAT_BLENDTREE_STATUS, TBE_DATA_TYPE::eTDT_TARGET, 0.0f);
    // The payload is read into a local, changed and written back; without the Set the position
    // would stay in the local alone.
    TBE_TARGET target = status.D.Get<TBE_TARGET>();
    target.v3Target = Vector3(v2Pos.x, v2Pos.y, 0.0f);
    status.D.Set(target);
    TBAEObject* body = m_tPlayer ? m_tPlayer->POBJECT() : nullptr;
    if (!bActive || !body) return;
    body->PlayAnimation(std::string("C_Catch_Blend"));
    body->AnimatorParam("CLR", v2Pos.x);
    body->AnimatorParam("CLH", v2Pos.y);
}

// Both paths queue the same status, whose end calls CalcAIThrow; they differ in how long he needs
// before he can throw.
void TBAE_BBPlayer::CatcherStealbaseThrow() {
    Note("CatcherStealbaseThrow");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    switch (player.LAST_MOTION()) {
        case PMT::ePMT_C_PITCHOUT_L_CATCH:
        case PMT::ePMT_C_PITCHOUT_R_CATCH:
        case PMT::ePMT_C_PITCHOUT_END:
            // Up already after a pitch-out catch.
            QueueMotion(S::eTBA_CAT_STEALBASE_THROW_READY, PMT::ePMT_C_PITCHOUT_END, kPitchOutThrowReady,
                        TBE_DATA_TYPE::eTDT_TARGET);
            return;
        default: break;
    }
    // He rises first, the quicker the lower his reaction statistic stands between the table's ends.
    const float wait = DefenseMath::AIStatOf(player, SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME);
    const float quick = DefenseMath::DefenseRule(DEFENSE_RULE::eDR_DEF_ACTIONSPEED_MAX);
    const float slow = DefenseMath::DefenseRule(DEFENSE_RULE::eDR_DEF_ACTIONSPEED_MIN);
    // With ends of 0.2 and 0.6 and a wait of 0.4, k is 0.5 and the rate 2.0, so a rise of 0.8
    // seconds takes 0.4. The clamp keeps the rate between 1.5 and 2.5 for statistics outside the
    // table. Equal ends would divide by zero and take the quick rate instead.
    const float k = slow != quick ? Mathf::Clamp01((wait - quick) / (slow - quick)) : 0.0f;
    const float rate = kQuickRise + (kSlowRise - kQuickRise) * k;
    // The duration is divided by the same rate the animation is played at, so the throw is decided
    // just as the rise ends. Change one only together with the other.
    QueueMotion(S::eTBA_CAT_STEALBASE_THROW_READY, PMT::ePMT_C_STEEL_STAND, MotionTime(PMT::ePMT_C_STEEL_STAND) / rate,
                TBE_DATA_TYPE::eTDT_TARGET);
    player.PlayAnimationRate(PMT::ePMT_C_STEEL_STAND, rate, 0.0f);
}

// A status of no length that serves as a record: the place goes into v3Target, and iTarget holds 1
// for a catch and 0 for none.
void TBAE_BBPlayer::CatcherThrowEnd(const Vector3& v3Pos, bool bCatch) {
    Note("CatcherThrowEnd", v3Pos, bCatch);
    TBAStatus& status = QueueStatus(S::eTBA_CATCHER_THROW_END, TBE_DATA_TYPE::eTDT_TARGET, 0.0f);
    TBE_TARGET target = status.D.Get<TBE_TARGET>();
    target.iTarget = bCatch ? 1 : 0;
    target.v3Target = v3Pos;
    status.D.Set(target);
}

// ---------------------------------------------------------------- status-end transitions

void TBAE_BBPlayer::OnExitCatcherStatus(const TBAStatus& tCurrent) {
    // Precondition: m_tPlayer is set. The methods that queue these statuses mostly work without a
    // player, but their endings do not.
    TBAEPlayer& player = *m_tPlayer;
    // Read once for every status, but used only by those queued with a motion: the walk wait, the
    // catch wait and the motion status.
    const PMT motion = tCurrent.D.Get<TBE_TARGET>().ePMotion;
    switch (tCurrent.m_eStatus) {
        case S::eTBA_CAT_SIGN_READY: {
            // The second draw is made only after the first fails, so the odds are 33 percent for
            // ePMT_C_SIGN_2, about 22 (33 percent of the remaining 67) for ePMT_C_SIGN_1 and about
            // 45 for this default. The number of draws taken from the play's random source
            // therefore varies between one and two.
            PMT sign = PMT::ePMT_C_SIGN_3;
            if (BBMath::CalcRandomPer100(kSignChance, MatchContext::RANDOM(PLAY_CONTEXT())))
                sign = PMT::ePMT_C_SIGN_2;
            else if (BBMath::CalcRandomPer100(kSignChance, MatchContext::RANDOM(PLAY_CONTEXT())))
                sign = PMT::ePMT_C_SIGN_1;
            player.PlayAnimation(sign, 0.0f);
            break;
        }
        case S::eTBA_CAT_PRACTICE_CATCH_END: {
            const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT());
            // The catch motion is chosen from the pitch's last position, so there is no fallback
            // without the parameters. A missing ball manager is tolerated: the motion plays and no
            // ball is attached.
            if (!param) throw std::logic_error("TBAE_BBPlayer: a practice catch without a pitch");
            if (BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT()))
                balls->DestroyAndAttachBall(&player, E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH);
            player.CatcherCatchMotion(Vector2(param->LAST_POS().x, param->LAST_POS().y));
            break;
        }
        // The motion held back by Catcher4BallWait starts here, timed to end with the throw.
        case S::eTBA_CAT_4BALL_WAIT: player.PlayAnimation(motion, 0.0f); break;
        case S::eTBA_CAT_CATCH_WAIT:
            QueueStatus(S::eTBA_CAT_CATCH_READY, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(motion));
            break;
        case S::eTBA_CAT_CATCH_READY: {
            const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT());
            // Without pitch parameters the reach is aimed at the zero point instead of the pitch
            // position.
            player.CatcherIKMotionChange(param ? param->PITCH_POS() : Vector2::zero(), true);
            QueueStatus(S::eTBA_CAT_CATCH_READY_WAIT, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f);
            break;
        }
        case S::eTBA_CAT_STAND: {
            // He leaves his crouch for the play; on a foul ball only the fielder going for it moves.
            float time = 0.0f;
            Vector3 start = Vector3::zero();
            TBAETeam* team = player.PLAYER_TEAM();
            // Fills start through the reference, so it has to run before either move below.
            PLAYER_AI::DefenceMoveStartPos(&player, team, time, start);
            // Without a team the foul check cannot apply and he moves as on a ball in play.
            if (team && team->DR_RESULT() == DTEAM_RESULT::eDR_FOUL_BALL) {
                if (team->CatchPlayer() == &player) DefenderSlowMove(start);
            } else {
                DefenderMove(start);
            }
            break;
        }
        // The throw is decided only now that he is up, so it follows the state of the play at this
        // moment and not the one when the rise began.
        case S::eTBA_CAT_STEALBASE_THROW_READY: player.CalcAIThrow(); break;
        case S::eTBA_CAT_MOTION_STATUS:
            switch (motion) {
                case PMT::ePMT_C_BASEONBALL_L_CATCH:
                case PMT::ePMT_C_BASEONBALL_R_CATCH:
                case PMT::ePMT_C_PITCHOUT_L_CATCH:
                case PMT::ePMT_C_PITCHOUT_R_CATCH:
                    // Walk catches share the pitch-out's ending. The fade takes half of that
                    // motion's length, for example 0.5 seconds of a motion of 1.0.
                    player.CrossFade(PMT::ePMT_C_PITCHOUT_END, MotionTime(PMT::ePMT_C_PITCHOUT_END) * 0.5f, 0.0f);
                    break;
                default: break;  // an ordinary catch ends where it is
            }
            break;
        default: break;  // 110, 118, 119: nothing follows
    }
}

}  // namespace ballpark
