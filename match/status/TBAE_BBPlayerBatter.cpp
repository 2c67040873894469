// The batter's actions of the action brain: his stances and waits around a pitch, the swing and the
// slash swing, the bunt stance with its cancel and the bunt hit, the swings after contact, the
// practice swing and the swing-timing checks.
#include <algorithm>

#include "engine/math/Vector2.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/DefenseMath.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using A = TBA_STATUS_APPLY_TYPE;
using PMT = PLAYER_MOTION_TYPE;

// Seconds: the bunt stance lasts until a later status replaces it.
constexpr float kBuntStanceTime = 2000000.0f;
// The computer batter meets the ball at this share of its time to the zone.
constexpr float kAISwingShare = 0.95f;

// Only x and y count: the depth of the contact point is dropped before it becomes a strike zone
// rate.
Vector2 ZoneRate(const Vector3& v3ContactPos) { return BBMath::CalcSZoneRate(Vector2(v3ContactPos.x, v3ContactPos.y)); }

}  // namespace

// ---------------------------------------------------------------- stances and waits

void TBAE_BBPlayer::BatterWait() {
    Note("BatterWait");
    QueueStatus(S::eTBA_BATTER_WAIT, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f, A::eTSAT_REPLACE);
}

void TBAE_BBPlayer::BatterReady(float fBallTime) {
    Note("BatterReady", fBallTime);
    // A batter whose last motion is the bunt start keeps it: no ready status is queued over the
    // stance.
    if (m_tPlayer && m_tPlayer->LAST_MOTION() == PMT::ePMT_B_BUNT_START) return;
    QueueStatus(S::eTBA_BATTER_READY_WAIT, TBE_DATA_TYPE::eTDT_NO_BODY,
                std::max(0.0f, fBallTime - MotionTime(PMT::ePMT_B_READY)), A::eTSAT_IGNORE_TIME);
}

void TBAE_BBPlayer::Batter4BallThrowReady() {
    Note("Batter4BallThrowReady");
    // The pitch parameters supply the duration; without them the status is queued with 0.
    const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT());
    QueueStatus(S::eTBA_BATTER_4BTHROW_READY, TBE_DATA_TYPE::eTDT_NO_BODY, param ? param->SPEED() : 0.0f,
                A::eTSAT_IGNORE_TIME);
}

// ---------------------------------------------------------------- swings

void TBAE_BBPlayer::BatterSwingStart(const Vector3& v3ContactPos) {
    Note("BatterSwingStart", v3ContactPos);
    QueueBlendSwing(S::eTBA_HIT_START, v3ContactPos);
}

void TBAE_BBPlayer::BatterSlashHit(const Vector3& v3ContactPos) {
    Note("BatterSlashHit", v3ContactPos);
    QueueBlendSwing(S::eTBA_SLASH_HIT, v3ContactPos);
}

// Shared by the normal swing and the slash hit, which differ only in status. The target stored in
// the status is the zone rate with z at 0, not the contact position, and the same rate drives the
// blend. The status and blend are set even when there is no player to animate.
void TBAE_BBPlayer::QueueBlendSwing(TBA_STATUS eStatus, const Vector3& v3ContactPos) {
    const Vector2 rate = ZoneRate(v3ContactPos);
    TBAStatus& status = QueueStatus(eStatus, TBE_DATA_TYPE::eTDT_TARGET, 0.0f, A::eTSAT_IGNORE_TIME);
    TBE_TARGET target = status.D.Get<TBE_TARGET>();
    target.v3Target = Vector3(rate.x, rate.y, 0.0f);
    // The body was read into a local copy, so the change reaches the status only through this
    // write back.
    status.D.Set(target);
    SetSwingBlend(rate);
    if (m_tPlayer) m_tPlayer->PlayAnimationForce(PMT::ePMT_B_HIT_BLEND, 0.0f);
}

void TBAE_BBPlayer::BatterSlashSwingStart(const Vector3& v3ContactPos) {
    Note("BatterSlashSwingStart", v3ContactPos);
    // Outside the bunt stance there is nothing to pull back, so the slash hit starts at once.
    if (!InBuntStance()) {
        BatterSlashHit(v3ContactPos);
        return;
    }
    // The bunt is pulled back first; the end of the cancel makes the slash hit at the same point.
    TBAStatus& status = QueueStatus(S::eTBA_SLASH_HIT_START, TBE_DATA_TYPE::eTDT_TARGET,
                                    MotionTime(PMT::ePMT_B_BUNT_CANCEL), A::eTSAT_IGNORE_TIME);
    TBE_TARGET target = status.D.Get<TBE_TARGET>();
    // Unlike in QueueBlendSwing, the raw contact position is kept here. BatterSlashHit turns a
    // position into a rate itself, so storing a rate would convert it twice.
    target.v3Target = v3ContactPos;
    status.D.Set(target);
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_B_BUNT_CANCEL, 0.0f);
}

// ---------------------------------------------------------------- bunt

void TBAE_BBPlayer::BatterBuntStart() {
    Note("BatterBuntStart");
    // Read before the new status is queued, so it tells of the stance as it was before this call.
    // A repeated call then queues the status again without restarting the motion.
    const bool inStance = InBuntStance();
    QueueStatus(S::eTBA_BUNT_START, TBE_DATA_TYPE::eTDT_NO_BODY, kBuntStanceTime, A::eTSAT_IGNORE_TIME);
    if (!inStance && m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_B_BUNT_START, 0.0f);
}

// Queues the status alone, for the time the caller gives; the batter's motion is left as it is.
void TBAE_BBPlayer::BatterBuntCancelWait(float fDur) {
    Note("BatterBuntCancelWait", fDur);
    QueueStatus(S::eTBA_BUNT_CANCEL_WAIT, TBE_DATA_TYPE::eTDT_NO_BODY, fDur, A::eTSAT_IGNORE_TIME);
}

void TBAE_BBPlayer::BatterBuntCancel() {
    Note("BatterBuntCancel");
    QueueStatus(S::eTBA_BUNT_CANCEL, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f, A::eTSAT_IGNORE_TIME);
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_B_BUNT_CANCEL, 0.0f);
}

void TBAE_BBPlayer::BatterBuntModeCancel() {
    Note("BatterBuntModeCancel");
    QueueStatus(S::eTBA_BUNT_MODE_CANCEL, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f, A::eTSAT_IGNORE_TIME);
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_B_BUNT_CANCEL, 0.0f);
}

// Queues the same status as BatterBuntCancel, but lasting as long as the cancel motion instead of
// 0, and applied as a replacement.
void TBAE_BBPlayer::BatterBuntModeCancelWithTime() {
    Note("BatterBuntModeCancelWithTime");
    QueueStatus(S::eTBA_BUNT_CANCEL, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(PMT::ePMT_B_BUNT_CANCEL),
                A::eTSAT_REPLACE);
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_B_BUNT_CANCEL, 0.0f);
}

void TBAE_BBPlayer::BatterBuntHit() {
    Note("BatterBuntHit");
    QueueStatus(S::eTBA_BUNT_HIT_START, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f, A::eTSAT_IGNORE_TIME);
    if (m_tPlayer) m_tPlayer->PlayAnimationForce(PMT::ePMT_B_BUNT_HIT, 0.0f);
}

// Does nothing outside the stance, so callers need not check it before asking for a cancel.
void TBAE_BBPlayer::BuntCancel() {
    Note("BuntCancel");
    if (InBuntStance()) BatterBuntCancel();
}

void TBAE_BBPlayer::BuntModeCancel() {
    Note("BuntModeCancel");
    if (InBuntStance()) BatterBuntCancel();
}

// ---------------------------------------------------------------- after contact

void TBAE_BBPlayer::ATKHitWait(PLAYER_STATUS ePStatus) {
    Note("ATKHitWait", ePStatus);
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    // The motion played and the motion measured are kept apart because they differ for the normal
    // hit: the blended swing plays, while the plain swing gives the length and the end position.
    PMT lengthOf = PMT::ePMT_NONE;
    PMT motion = PMT::ePMT_NONE;
    switch (ePStatus) {
        case PLAYER_STATUS::ePS_HIT_WAIT:
            lengthOf = PMT::ePMT_B_SWING;
            motion = PMT::ePMT_B_SWING_BLEND;
            break;
        case PLAYER_STATUS::ePS_HIT_POWER_WAIT: lengthOf = motion = PMT::ePMT_B_POWERSWING; break;
        case PLAYER_STATUS::ePS_BUNT_WAIT: lengthOf = motion = PMT::ePMT_B_BUNT_SWING; break;
        default: break;  // a swing of no motion and no length
    }
    Vector3 end = Vector3::zero();
    float length = 0.0f;
    if (motion != PMT::ePMT_NONE) {
        player.PlayAnimationForce(motion, 0.0f);
        if (ePStatus == PLAYER_STATUS::ePS_HIT_WAIT) {
            // The blend follows the pitch's final position from the parameters, since this call
            // receives no contact point. Without parameters the blend is left unchanged.
            if (const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT())) SetSwingBlend(ZoneRate(param->FIN_POS()));
        }
        end = player.GetAnimationReposition(lengthOf);
        length = MotionTime(lengthOf);
    }
    TBAStatus& status = QueueStatus(S::eTBA_HIT_SWING, TBE_DATA_TYPE::eTDT_MOTION_MOVE, length);
    TBE_MOTION_MOVE move = status.D.Get<TBE_MOTION_MOVE>();
    move.v3Start = player.GetPosition();
    move.v3End = end;
    move.ePMotion = motion;
    status.D.Set(move);
    // Reached for every status passed in, including those that play no motion, so the batter
    // becomes a runner to first base in each case.
    player.RUN_STATE(RUNNER_STATE::eRRE_TO_1B);
}

void TBAE_BBPlayer::ATKFoulHitWait() {
    Note("ATKFoulHitWait");
    // An even chance between the two foul swings. The choice comes before the player check because
    // the status takes its length from the chosen motion.
    const PMT motion = BBMath::CalcRandomPer100(50.0f, MatchContext::RANDOM(PLAY_CONTEXT())) ? PMT::ePMT_B_FOULSWING_2 : PMT::ePMT_B_FOULSWING_1;
    QueueStatus(S::eTBA_HIT_FOUL_SWING, TBE_DATA_TYPE::eTDT_NO_BODY, MotionTime(motion));
    if (!m_tPlayer) return;
    m_tPlayer->RUN_STATE(RUNNER_STATE::eRRE_TO_1B);
    m_tPlayer->PlayAnimationForce(motion, 0.0f);
}

void TBAE_BBPlayer::DBY_BatterHitWait(bool bBunt) {
    Note("DBY_BatterHitWait", bBunt);
    const PMT motion = bBunt ? PMT::ePMT_B_BUNT_CANCEL : PMT::ePMT_B_PRACTICESWING_01;
    if (m_tPlayer) m_tPlayer->PlayAnimationForce(motion, 0.0f);
    // The practice swing's length, whichever motion plays.
    TBAStatus& status =
        QueueStatus(S::eTBA_DBY_HIT_SWING, TBE_DATA_TYPE::eTDT_MOTION_MOVE, MotionTime(PMT::ePMT_B_PRACTICESWING_01));
    TBE_MOTION_MOVE move = status.D.Get<TBE_MOTION_MOVE>();
    // Start and end are the same point, so the motion move keeps the batter where he stands.
    move.v3Start = move.v3End = GetPosition();
    move.ePMotion = motion;
    status.D.Set(move);
}

// ---------------------------------------------------------------- swing timing

void TBAE_BBPlayer::UpdateBatterSwingTiming(const BBPithcerThrowBall* pBall) {
    // Starts the bunt hit for the player's own team, and only while it attacks, a bunt mode is set
    // and the batter is in the stance.
    TBAEPlayInfo* play = PLAY_INFO();
    if (!pBall || !play || !m_tPlayer) return;
    const TBAETeam* mine = play->MY_TEAM();
    if (!mine || !mine->IS_ATTACK_TEAM()) return;
    const BATTER_SWING_MODE mode = play->BSWING_MODE();
    if (mode != BATTER_SWING_MODE::eBST_BUNT_SWING && mode != BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING) return;
    // The ball's time must be strictly past the hit timing: with a timing of 0.80 s, a ball at
    // 0.80 s still returns and one at 0.81 s goes on to the bunt hit.
    if (!InBuntStance() || m_BatterHitTimming - pBall->CUR_TIME() >= 0.0f) return;
    play->BSWING_TYPE(BATTER_SWING_TYPE::eBST_BUNT_SWING);
    m_tPlayer->BatterBuntHit();
}

void TBAE_BBPlayer::ForceUpdateBatterSwingTiming(const BBPithcerThrowBall* pBall) {
    TBAEPlayInfo* play = PLAY_INFO();
    if (!pBall || !play || !m_tPlayer) return;
    // While the away side fields the home side's computer batter has decided whether to swing.
    const TBAETeam* away = play->AWAY_TEAM();
    // This gate applies only while the away side defends; otherwise the swing depends on time and
    // motion alone. With no play context the decision counts as none, and the batter does not
    // swing.
    if (away && away->IS_DEFENSE_TEAM()) {
        const AIBATTER_RESULT decision = PLAY_CONTEXT() ? PLAY_CONTEXT()->AIBatterResult() : AIBATTER_RESULT::eABR_NONE;
        if (decision != AIBATTER_RESULT::eABR_HUT_SWING && decision != AIBATTER_RESULT::eABR_SWING) return;
    }
    const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT());
    const float zoneTime = param ? param->ZTIME() : 0.0f;
    // The swing starts early by the length of the hit motion. With a zone time of 1.0 s and a
    // motion of 0.3 s the limit is 0.95 - 0.3 = 0.65 s, and the swing waits until the ball's time
    // is beyond it.
    if (zoneTime * kAISwingShare - MotionTime(PMT::ePMT_B_HIT) - pBall->CUR_TIME() >= 0.0f) return;
    // The time test stays true for the rest of the pitch, so this check keeps later calls from
    // restarting a swing. The first case is the motion BatterSwingStart plays.
    switch (m_tPlayer->LAST_MOTION()) {
        case PMT::ePMT_B_HIT_BLEND:
        case PMT::ePMT_B_SWING_BLEND:
        case PMT::ePMT_B_SWING_MISS:
        case PMT::ePMT_B_SWINGOUT: return;  // already swinging
        default: break;
    }
    play->BSWING_TYPE(BATTER_SWING_TYPE::eBST_SWING);
    const PitchTrack* track = TINFO::PITCH_TRACK();
    // Without a pitch track the contact point falls back to the zero vector, which is still turned
    // into a zone rate like any other point.
    m_tPlayer->BatterSwingStart(track ? track->GetObjectPosition(E_SZONE_OBJECT::BContact) : Vector3::zero());
}

}  // namespace ballpark
