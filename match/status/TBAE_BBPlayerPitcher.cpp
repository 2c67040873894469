// The pitcher's actions of the action brain: the wind-up, the pitch with its recorded parameters,
// the follow-through and the return to the rubber, the practice throws between innings and the
// dodge of a batted ball; and the status-end transitions of his statuses.
#include <stdexcept>

#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using A = TBA_STATUS_APPLY_TYPE;
using PMT = PLAYER_MOTION_TYPE;

// The pitcher's plate.
const Vector3 kRubber(0.0f, 0.0f, 18.44f);
// A batted ball makes the pitcher dodge when its path passes this close to him (metres) ...
constexpr float kDodgeReach = 2.0f;
// ... at this height or lower (metres); above kHighBall he dodges a high ball.
constexpr float kDodgeHeight = 2.5f;
constexpr float kHighBall = 1.0f;

}  // namespace

// ---------------------------------------------------------------- the pitch

void TBAE_BBPlayer::PitcherThrowStart(PLAYER_MOTION_TYPE ePMType) {
    Note("PitcherThrowStart", ePMType);
    QueueMotion(S::eTBA_PIT_THROW_START, ePMType, MotionTime(ePMType), TBE_DATA_TYPE::eTDT_THROW);
    if (!m_tPlayer) return;
    m_tPlayer->LookAt(Vector3::zero(), false);
    m_tPlayer->PlayAnimationForce(ePMType, 0.0f);
}

void TBAE_BBPlayer::PitcherThrow() {
    Note("PitcherThrow");
    const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT());
    if (!param) throw std::logic_error("TBAE_BBPlayer::PitcherThrow: no pitch parameters");
    // The pitch parameters are replaced at once by the follow-through and so reach the recorder,
    // from which a replay rebuilds the pitch.
    TBAStatus& pitch = QueueStatus(S::eTBA_PIT_TBPARAM, TBE_DATA_TYPE::eTDT_TBPARAM, 0.0f);
    pitch.D.Set(param->BuildTBParam());
    QueueStatus(S::eTBA_PIT_THROW, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(PMT::ePMT_P_THROW_END));
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_P_THROW_END, 0.0f);
}

void TBAE_BBPlayer::PitcherThrowEnd() {
    Note("PitcherThrowEnd");
    QueueStatus(S::eTBA_PIT_THROW_END, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f);
}

void TBAE_BBPlayer::PitcherReturn(bool bFirst) {
    Note("PitcherReturn", bFirst);
    const PMT motion = bFirst ? PMT::ePMT_P_RETURN_1 : PMT::ePMT_P_RETURN;
    SetPosition(kRubber);
    QueueStatus(S::eTBA_PIT_RETURN, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(motion));
    if (m_tPlayer) m_tPlayer->PlayAnimationForce(motion, 0.0f);
}

// ---------------------------------------------------------------- practice throws

void TBAE_BBPlayer::PitcherPracticeThrowWait(float fWaitTime, PLAYER_MOTION_TYPE ePMType) {
    Note("PitcherPracticeThrowWait", fWaitTime, ePMType);
    QueueMotion(S::eTBA_PIT_PRACTICE_THROW_WAIT, ePMType, fWaitTime, TBE_DATA_TYPE::eTDT_THROW);
}

void TBAE_BBPlayer::PitcherPracticeThrowStart(PLAYER_MOTION_TYPE ePMType) {
    Note("PitcherPracticeThrowStart", ePMType);
    QueueMotion(S::eTBA_PIT_PRACTICE_THROW_START, ePMType, MotionTime(ePMType), TBE_DATA_TYPE::eTDT_THROW);
    if (m_tPlayer) m_tPlayer->PlayAnimation(ePMType, 0.0f);
}

void TBAE_BBPlayer::PitcherPracticeThrow() {
    Note("PitcherPracticeThrow");
    QueueStatus(S::eTBA_PIT_PRACTICE_THROW, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(PMT::ePMT_P_THROW_END));
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_P_THROW_END, 0.0f);
}

void TBAE_BBPlayer::PitcherPracticeThrowReturn() {
    Note("PitcherPracticeThrowReturn");
    QueueStatus(S::eTBA_PIT_PRACTICE_THROW_END, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(PMT::ePMT_P_RETURN_1));
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_P_RETURN_1, 0.0f);
}

// ---------------------------------------------------------------- dodging a batted ball

void TBAE_BBPlayer::DEFPithcerDodgeCalc() {
    Note("DEFPithcerDodgeCalc");
    const BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    BBHitBallObject* ball = balls ? balls->HIT_BALL() : nullptr;
    if (ball && m_tPlayer) {
        const Vector3 pitcher = m_tPlayer->GetPosition();
        const float p = Vector3::Distance(pitcher, Vector3::zero());
        // Only a ball that has not yet passed him, on a path that comes near him, low enough.
        if (Vector3::Distance(ball->GetPosition(), Vector3::zero()) < p) {
            float nearTime = 0.0f;
            const Vector3 nearest = BBMath::GetFirstNearestPosition(*ball->BBall(), pitcher, nearTime);
            if (Vector3::Distance(nearest, pitcher) < kDodgeReach) {
                const float height = ball->BBall()->GetPositionFromDistance(p).y;
                if (height <= kDodgeHeight) {
                    PitcherDodge(ball->GetReachTime(p), height);
                    return;
                }
            }
        }
    }
    DEFWaitForReaction();
}

void TBAE_BBPlayer::PitcherDodge(float fReachTime, float fHeight) {
    Note("PitcherDodge", fReachTime, fHeight);
    const PMT motion = fHeight > kHighBall ? PMT::ePMT_P_DODGE_HIGHBALL : PMT::ePMT_P_DODGE_LOWBALL;
    const float wait = fReachTime - MotionTime(motion);
    if (wait >= 0.0f) {
        QueueMotion(S::eTBA_PIT_DODGE_WAIT, motion, wait, TBE_DATA_TYPE::eTDT_TARGET);
        return;
    }
    // No time to wait: he dodges at once.
    QueueStatus(S::eTBA_PIT_DODGE, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(motion));
    if (!m_tPlayer) return;
    m_tPlayer->PlayAnimationForce(motion, 0.0f);
    m_tPlayer->SetPosition(m_tPlayer->GetPosition());
}

// ---------------------------------------------------------------- status-end transitions

void TBAE_BBPlayer::OnExitPitcherStatus(const TBAStatus& tCurrent) {
    TBAEPlayer& player = *m_tPlayer;
    const PMT motion = tCurrent.D.Get<TBE_TARGET>().ePMotion;
    switch (tCurrent.m_eStatus) {
        case S::eTBA_PIT_THROW_START:
            RaisePlayEvent(PLAY_EVENT::ePE_TBA_PITCHER_THROW);
            player.PitcherThrow();
            break;
        case S::eTBA_PIT_RETURN: player.PlayAnimation(PMT::ePMT_P_RETURN_END_1, 0.0f); break;
        case S::eTBA_PIT_PRACTICE_THROW_WAIT: player.PitcherPracticeThrowStart(motion); break;
        case S::eTBA_PIT_PRACTICE_THROW_START: {
            // The practice ball flies from the current pitch parameters; the catcher waits out its
            // flight and catches it.
            BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
            const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT());
            if (!balls || !param)
                throw std::logic_error("TBAE_BBPlayer: a practice throw without a ball manager or pitch");
            balls->DestroyAllBall();
            BBPithcerThrowBall* ball = balls->CreatePitcherThrowBall();
            if (ball)
                ball->Initialize(*param, BALL_UPDATE_TYPE::e_BUT_NORMAL);
            else
                LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "TBAE_BBPlayer: no pitched ball for the practice throw");
            player.PitcherPracticeThrow();
            TBAEPlayInfo* play = PLAY_INFO();
            TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
            // The ball's flight time is the pitch's.
            if (TBAEPlayer* catcher = defense ? defense->CURR_CATHER() : nullptr)
                catcher->CatcherPracticeCatchEnd(ball ? ball->SecPerMeter() : param->SPEED());
            break;
        }
        case S::eTBA_PIT_DODGE_WAIT:
            QueueStatus(S::eTBA_PIT_DODGE, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(motion));
            player.PlayAnimationForce(motion, 0.0f);
            break;
        case S::eTBA_PIT_DODGE: {
            const PMT next = player.CalcNextMotion();
            QueueStatus(S::eTBA_PIT_DODGE_END, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(next));
            player.PlayAnimation(next, 0.0f);
            break;
        }
        case S::eTBA_PIT_DODGE_END:
            player.SetNextProcessRole();
            player.NCommand(NOTIFY_COMMAND::eNC_SLOW_MOVE);
            DefenderMoveStart();
            break;
        default: break;  // 97 to 100, 104, 105: nothing follows
    }
}

}  // namespace ballpark
