// The playback body: binding, the message steps' dispatch and leave step, the notices, and the
// per-frame movement with the runner's arrival and the timed motion.
#include "match/timeline/TBE_BOPlayer.h"

#include <string>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/Debug.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/TBParameter.h"
#include "match/players/DefenseMath.h"
#include "match/players/IUmpireManager.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/BodyPlayback.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBEPlayer.h"
#include "tables/RuleTypes.h"

namespace ballpark {

namespace {

using M = TBE_MSG;
using PMT = PLAYER_MOTION_TYPE;
using NC = NOTIFY_COMMAND;
using RS = RUNNER_STATE;
using PE = PLAY_EVENT;

// Radii of the runner's arrival: the finish past first base, the stop at another base, the slide.
constexpr float kFinishRadius = 3.0f;
// Smaller than the first-base radius: at 2.0 from the base a runner to first already finishes,
// while one going to another base keeps running.
constexpr float kBaseStopRadius = 1.7f;
// The largest of the three, so a slide begins well before an upright stop would.
constexpr float kSlideRadius = 6.2f;

// The base at which a runner's slide or stop is judged at the end of his run motion: the base of his
// leg, except the first-base leg toward it (a batter overruns first).
BASE_ROLE SlideBase(RS eRState) {
    // Returning no base tells the caller to keep the plain overrun and not consider a slide.
    return eRState == RS::eRRE_TO_1B ? BASE_ROLE::eBR_NONE : TBAERunnerManager::TargetBaseOf(eRState);
}

// Kinds whose position is a straight blend from start to end. Plain base runs are left out on
// purpose, because they must pass through CalcRunnerSliding, which can end the run early.
bool IsLinearMove(M eMsg) {
    switch (eMsg) {
        case M::eTMSG_DEF_MOVE:
        case M::eTMSG_DEF_MOVE_AF:
        case M::eTMSG_DEF_MOTION_MOVE:
        case M::eTMSG_DEF_CATCH_MOTION_MOVE:
        case M::eTMSG_DEF_CATCHTRY_MOVE:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOVE:
        case M::eTMSG_DEF_SLOW_MOVE:
        case M::eTMSG_DEF_SLOW_TARGET_MOVE:
        case M::eTMSG_DEF_FBMAN_POSITION:
        case M::eTMSG_RUNNER_SLOW_RUN:
            return true;
        default:
            return false;
    }
}

// The runner kinds whose every frame reports the runner to the match.
bool ReportsRunner(M eMsg) {
    // The default branch compares numbers, so it depends on the enum's order: any kind placed
    // between eTMSG_LEAD_SHUFFLE and eTMSG_FLYLEAD_CASTEND is reported too.
    const int32_t k = static_cast<int32_t>(eMsg);
    switch (eMsg) {
        case M::eTMSG_BASE_RUN:
        case M::eTMSG_FLYLEAD_RUN:
        case M::eTMSG_BATTER_ROUND_RUN:
        case M::eTMSG_BASE_ROUND_RUN:
        case M::eTMSG_BASE_RUN_CAST:
        case M::eTMSG_BASE_RUN_CAST_END:
        case M::eTMSG_BASE_RUN_END:
        case M::eTMSG_LEAD_BACK_START:
        case M::eTMSG_LEAD_BACK:
        case M::eTMSG_FLYLEAD_STOP:
            return true;
        default:
            return k >= static_cast<int32_t>(M::eTMSG_LEAD_SHUFFLE) && k <= static_cast<int32_t>(M::eTMSG_FLYLEAD_CASTEND);
    }
}

}  // namespace

// ---- pooled object and binding

Vector3 TBE_BOPlayer::GetPosition() { return m_tPlayer ? m_tPlayer->GetPosition() : Vector3::zero(); }

GameObject* TBE_BOPlayer::GetBaseObject() { return m_tPlayer ? m_tPlayer->GetBaseObject() : nullptr; }

// Both pointers are borrowed and Destroy merely drops them. The command, thrower and timed motion
// are reset so that nothing from an earlier player steers the new one.
void TBE_BOPlayer::Initialize(TBAEPlayer* tPlayer, TBEPlayer* tOwner) {
    m_tPlayer = tPlayer;
    m_Owner = tOwner;
    m_eNCommand = NC::eNC_NONE;
    m_ThrowPlayer = SIPLAYER_ROLE::eSR_NONE;
    m_MotionStatus.Clear();
}

void TBE_BOPlayer::Destroy() {
    m_tPlayer = nullptr;
    m_Owner = nullptr;
    m_eNCommand = NC::eNC_NONE;
    m_ThrowPlayer = SIPLAYER_ROLE::eSR_NONE;
    // Clearing the kind alone is enough: with no kind set, neither the leave step nor the movement
    // in Update acts on the data left behind.
    m_NowMessage.eTMsg = M::eTMSG_NONE;
    m_MotionStatus.Clear();
}

Animator* TBE_BOPlayer::GetBaseAnimator() { return m_tPlayer ? m_tPlayer->GetBaseAnimator() : nullptr; }

SIPLAYER_ROLE TBE_BOPlayer::ROLE() const { return m_tPlayer ? m_tPlayer->PLAYER_ROLE() : SIPLAYER_ROLE::eSR_NONE; }

void TBE_BOPlayer::ROLE(SIPLAYER_ROLE value) {
    if (m_tPlayer) m_tPlayer->PLAYER_ROLE(value);
}

void TBE_BOPlayer::SetPosition(const Vector3& v3Pos) {
    if (m_tPlayer) m_tPlayer->SetPosition(v3Pos);
}

void TBE_BOPlayer::LookAt(const Vector3& v3Pos) {
    if (m_tPlayer) m_tPlayer->LookAt(v3Pos, false);
}

TBE_BOPlayer* TBE_BOPlayer::Slot(int32_t slot) const { return m_Owner ? m_Owner->GetPlayer(slot) : nullptr; }

// Null covers three cases at once: no owner, no body in that slot, and a body with no player
// bound.
TBAEPlayer* TBE_BOPlayer::SlotPlayer(int32_t slot) const {
    TBE_BOPlayer* body = Slot(slot);
    return body ? body->PLAYER() : nullptr;
}

// ---- messages

void TBE_BOPlayer::ShowMessage(TBEMessage& tMsg) {
    // The steps below dereference the player without asking, so this test is what they all rely
    // on.
    if (!m_tPlayer) return;
    // A notice is handled and forgotten. It never becomes the current message, so a run or move in
    // progress goes on undisturbed beneath it.
    if (TBEMessage::IsNotify(tMsg.eTMsg)) {
        OnNotifyMessage(tMsg);
        return;
    }
    // The old message has to be left before it is overwritten, since its data decides the final
    // position. The body then keeps its own copy, which Update reads on every frame until the next
    // message.
    OnLeaveMessage(m_NowMessage);
    m_NowMessage.Copy(tMsg);
    OnEnterMessage(m_NowMessage);
}

void TBE_BOPlayer::OnLeaveMessage(const TBEMessage& tMsg) {
    // The body is set on the target when the next step begins, so that step starts from the exact
    // end of the move.
    if (tMsg.eTMsg == M::eTMSG_DEF_CATCHTRY_MOTION_MOVE_END) SetPosition(tMsg.D.Get<TBE_MOTION_MOVE_SIM>().v3Target);
}

void TBE_BOPlayer::OnEnterMessage(TBEMessage& tMsg) {
    // Each group reports whether the message was its own, and the first that takes it ends the
    // search. Runner messages come last and need no answer.
    if (EnterPitchAndBat(tMsg)) return;
    if (EnterFielderMove(tMsg)) return;
    if (EnterCatchAndThrow(tMsg)) return;
    EnterRunner(tMsg);
}

void TBE_BOPlayer::OnNotifyMessage(TBEMessage& tMsg) {
    TBAEPlayer& p = *m_tPlayer;
    switch (tMsg.eTMsg) {
        case M::eTMSG_NOTIFY_RUNNER_OUT:
            p.NCommand(tMsg.eNotify);
            // The umpire's base is found from the runner's state, so the call is made before the
            // out is processed.
            UpmpireJudge(UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_OUT);
            p.ProcessOut_TBO();
            TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_BASE_OUT, &p);
            break;
        case M::eTMSG_NOTIFY_RUNNER_SAFE:
            TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_BASE_SAFE, &p);
            UpmpireJudge(UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_SAFE);
            break;
        case M::eTMSG_NOTIFY_BATTER_ACTION:
            p.PlayAnimation(static_cast<PMT>(tMsg.D.Get<TBE_TARGET>().iTarget), 0.0f);
            break;
        case M::eTMSG_NOTIFY_BATTER_OUT:
            // The role is changed before the event goes out, so listeners already see him as out.
            // The same role later decides how a slide ends.
            p.PLAYER_ROLE(SIPLAYER_ROLE::eSR_OUTER);
            p.NCommand(tMsg.eNotify);
            TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_STRIKE_OUT, &p);
            break;
        case M::eTMSG_NOTIFY_BRUN_MOTIOMN_END: {
            const BASE_ROLE base = SlideBase(p.RUN_STATE());
            // The upright finish is the default. It stays for the leg to first, for a base without
            // a cover man, and when the last throw went to someone else; otherwise an even draw
            // picks one of two slides.
            m_eNCommand = NC::eNC_MOTION_OVERRUN_END;
            if (base == BASE_ROLE::eBR_NONE) break;
            TBAEPlayInfo* play = (m_tPlayer ? m_tPlayer->PLAY_INFO() : nullptr);
            TBAETeam* defence = play ? play->DEFENSE_TEAM() : nullptr;
            TBAEPlayer* cover = defence ? defence->BASE_MANAGER()->GetBasePlayer(base) : nullptr;
            // A slide only when the ball is on its way to the man on the base.
            if (cover && cover == defence->LAST_RECVPLAYER())
                m_eNCommand = BBMath::CalcRandomPer100(50.0f, p.MATCH_RANDOM()) ? NC::eNC_MOTION_HSLIDING_END : NC::eNC_MOTION_RSLIDING_END;
            break;
        }
        case M::eTMSG_NOTIFY_BRUN_MOTIOMN_ADVANCE:
            // With this command CalcRunnerSliding just moves him along, so he passes the base
            // without a stop.
            m_eNCommand = NC::eNC_MOTION_OVERRUN;
            break;
        case M::eTMSG_NOTIFY_DEF_RECV: {
            const TBE_RECV recv = tMsg.D.Get<TBE_RECV>();
            // This is the thrower's role: the notice is addressed to the receiver and names the
            // other end of the throw.
            m_ThrowPlayer = static_cast<SIPLAYER_ROLE>(recv.RoleIndex);
            const M now = m_NowMessage.eTMsg;
            // Only a man who is standing turns toward the ball; one still moving keeps the facing
            // of his run.
            if (now == M::eTMSG_DEF_MOVE_STOP || now == M::eTMSG_DEF_MOVE_END) {
                LookAtThrownBall();
                if (TBAEPlayer* thrower = SlotPlayer(recv.RoleIndex)) p.LookAt(thrower->GetPosition(), false);
            }
            // A man getting ready for a force play keeps that command; overwriting it would turn
            // him into an ordinary receiver.
            if (m_eNCommand != NC::eNC_FORCEPLAY_READY) m_eNCommand = NC::eNC_RECV_BALL;
            break;
        }
        case M::eTMSG_NOTIFY_DEF_RECV_MOTION:
            p.PlayAnimation(tMsg.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            break;
        case M::eTMSG_NOTIFY_TAG_RESULT:
            p.PlayAnimation(PMT::ePMT_NONE, 0.0f);
            break;
        case M::eTMSG_NOTIFY_BATTER_READY:
            BatterReady();
            break;
        case M::eTMSG_NOTIFY_PITCH_OUT_THROW:
            // The catcher is fetched from slot 0, whoever received the notice, and the batter in
            // slot 9 decides the side. Without a batter or his card the right-handed motion is
            // used.
            if (TBAEPlayer* catcher = SlotPlayer(0)) {
                const TBAEPlayer* batter = SlotPlayer(9);
                const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
                catcher->PlayAnimation(left ? PMT::ePMT_C_PITCHOUT_L_READY : PMT::ePMT_C_PITCHOUT_R_READY, 0.0f);
            }
            break;
        case M::eTMSG_NOTIFY_THROW_FIN:
            NotifyThrowFin(tMsg);
            break;
        case M::eTMSG_NOTIFY_4BALL_ADVANCE:
        case M::eTMSG_NOTIFY_HOMERUN_ADVANCE:
        case M::eTMSG_NOTIFY_2BASERUN_ADVANCE:
            // The notice carries the new run state as a plain number, and the later base lookups
            // depend on it.
            p.RUN_STATE(static_cast<RS>(tMsg.D.Get<TBE_TARGET>().iTarget));
            break;
        case M::eTMSG_NOTIFY_FOUL_BALL:
            TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_FOUL_BALL, &p);
            break;
        case M::eTMSG_NOTIFY_CALL_STRIKE:
            TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_STRIKE, &p);
            break;
        case M::eTMSG_NOTIFY_CALL_BALL:
            TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_BALL, &p);
            break;
        case M::eTMSG_NOTIFY_CALL_HIT_BY_PITCH:
            TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_HIT_BY_PITCH, &p);
            break;
        case M::eTMSG_NOTIFY_RUNNER_HOME_IN:
            TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_HOME_IN, &p);
            break;
        case M::eTMSG_NOTIFY_DEF_RECV_FIN_ACTION:
            NextThrowCalc();
            break;
        case M::eTMSG_NOTIFY_ACTIVE_STEALBASE:
            BodyPlayback::ActiveCamera(E_CAMERA_TYPE::eCT_SIM_STEAL_2B3B);
            break;
        default:
            break;
    }
}

void TBE_BOPlayer::NotifyThrowFin(const TBEMessage& tMsg) {
    TBAEPlayer* batter = SlotPlayer(9);
    TBAEPlayer* pitcher = SlotPlayer(1);
    IUmpireManager* umpires = TBEPlayer::Umpires();
    // Shared by the walk and the hit by pitch, which differ only in the batter's motion and the
    // event. Each participant is tested separately, so a missing one does not hold up the rest.
    auto endOfTurn = [&](PMT eBatterMotion, PE eEvent) {
        if (batter) batter->PlayAnimation(eBatterMotion, 0.0f);
        if (m_tPlayer) TBEPlayer::RaisePlayEvent(*m_tPlayer, eEvent, m_tPlayer);
        if (umpires) {
            umpires->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, IUmpireManager::kCU_stand);
            umpires->PlaySubUmpireAnimation(IUmpireManager::kU_stand);
        }
        if (m_Owner) m_Owner->DefenseEnd();
        if (pitcher) pitcher->PlayAnimation(PMT::ePMT_P_RETURN_1, 0.0f);
    };
    switch (static_cast<SI_RESULT>(tMsg.D.Get<TBE_TARGET>().iTarget)) {
        case SI_RESULT::eSI_LOOKING_OUT:
            // A called third strike differs only in the batter's reaction; it then falls through
            // to the steps both strikeouts share.
            if (batter) batter->CrossFade(PMT::ePMT_B_LOOKINGOUT, 0.3f, 0.25f);
            [[fallthrough]];
        case SI_RESULT::eSI_HUTSWING_OUT:
            if (m_tPlayer) TBEPlayer::RaisePlayEvent(*m_tPlayer, PE::ePE_TBO_STRIKE_OUT, m_tPlayer);
            if (umpires) umpires->PlaySubUmpireAnimation(IUmpireManager::kU_stand);
            if (m_Owner) m_Owner->DefenseEnd();
            if (pitcher) pitcher->PlayAnimation(PMT::ePMT_P_RETURN_1, 0.0f);
            break;
        case SI_RESULT::eSI_BASE_ON_BALLS:
            endOfTurn(PMT::ePMT_B_BASEONBALLS, PE::ePE_TBO_BASE_ON_BALLS);
            break;
        case SI_RESULT::eSI_DEAD_BALL:
            endOfTurn(PMT::ePMT_B_HITBYPITCH, PE::ePE_TBO_HIT_BY_PITCH);
            break;
        default:
            // Any other result leaves the defence running and merely brings the pitcher to his
            // waiting stance.
            if (pitcher) pitcher->CrossFade(PMT::ePMT_P_DEFENSE_WAIT, 0.1f, 0.0f);
            break;
    }
}

void TBE_BOPlayer::BatterReady() {
    TBAEPlayer& p = *m_tPlayer;
    // A player without a card is treated as right-handed.
    const bool left = p.PLAYER_CARD() && p.PLAYER_CARD()->IS_LEFTHITTER();
    // He is placed before he is turned, because the direction to the plate depends on the box he
    // stands in.
    p.SetPosition(BodyPlayback::Position(left ? OBJECT_POSITION::eOP_BATTER_POS_L : OBJECT_POSITION::eOP_BATTER_POS_R));
    p.LookAt(kPitcherPlate, false);
    p.PlayAnimationRate(PMT::ePMT_B_READY, BodyPlayback::ReadyRate(p), 0.0f);
}

// ---- helpers of the steps

void TBE_BOPlayer::RegistBase(int32_t ePRole) {
    // Process roles outside the four bases are ignored, so callers may pass whatever role the
    // message carries.
    if (ePRole < static_cast<int32_t>(PROCESS_ROLE::ePR_BASE1) ||
        ePRole > static_cast<int32_t>(PROCESS_ROLE::ePR_BASE_HOME))
        return;
    TBAEPlayInfo* play = (m_tPlayer ? m_tPlayer->PLAY_INFO() : nullptr);
    TBAETeam* defence = play ? play->DEFENSE_TEAM() : nullptr;
    // The role numbered n registers the base numbered n - 1, so the two enums must keep the same
    // order.
    if (defence) defence->BASE_MANAGER()->RegistBasePlayer(static_cast<BASE_ROLE>(ePRole - 1), m_tPlayer);
}

void TBE_BOPlayer::SetIKHeight(float fBallY) {
    if (TBAEObject* body = m_tPlayer->POBJECT()) body->SetIKCatchPos(Vector2(0.0f, fBallY));
}

void TBE_BOPlayer::NextThrowCalc() {
    TBAEPlayer& p = *m_tPlayer;
    const PMT last = p.LAST_MOTION();
    PMT next = PMT::ePMT_NONE;
    // The closing relay motion has already been played, so a repeated notice must not start it
    // again.
    if (last == PMT::ePMT_DC_RELAYCATCH_END) return;
    if (last == PMT::ePMT_DC_RELAYCATCH) {
        TBAEPlayInfo* play = (m_tPlayer ? m_tPlayer->PLAY_INFO() : nullptr);
        TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
        const int32_t live = attack ? attack->ATTACK_RUNNER()->CalcLiveRunnerCount() : 0;
        // With no live runner there is nobody left to throw out and he settles into waiting; one
        // or more brings the closing relay motion. A missing attacking team counts as no runners.
        next = live < 1 ? PMT::ePMT_DC_WAIT_00_C : PMT::ePMT_DC_RELAYCATCH_END;
    } else {
        // Outside the relay the follow-up depends on the last motion alone, and one without a
        // follow-up leaves him as he is.
        next = p.CalcNextMotion(last);
        if (next == PMT::ePMT_NONE) return;
    }
    // Needs the motion being left, so it runs before the next one is played.
    p.CatchMotionLookAtEnd(last);
    if (next == PMT::ePMT_DC_WAIT_00_C)
        p.CrossFade(next, 0.2f, 0.0f);
    else
        p.PlayAnimationForce(next, 0.0f);
}

void TBE_BOPlayer::DefMoveEnd(const TBEMessage& tMsg) {
    TBAEPlayer& p = *m_tPlayer;
    const PMT last = p.LAST_MOTION();
    // The force-play motions hold their own place at the base. Moving or turning him here would
    // break them, so not even the end position is applied.
    if (last == PMT::ePMT_DI_FORCEOUT || last == PMT::ePMT_DI_FORCEPLAY_READY || last == PMT::ePMT_DI_FORCEOUT_SLOW)
        return;
    const Vector3 end = tMsg.D.MoveEnd();
    const int32_t notify = static_cast<int32_t>(tMsg.eNotify);
    const int32_t throw1B = static_cast<int32_t>(NC::eNC_DEF_MOVE_THROW_1B);
    // These commands are consecutive, so the offset from the first is the base number: two past
    // eNC_DEF_MOVE_THROW_1B gives base value 2. He then faces that base and makes no turn toward
    // the ball.
    if (notify >= throw1B && notify <= static_cast<int32_t>(NC::eNC_DEF_MOVE_THROW_HOME)) {
        p.LookAt(TBAEPlayer::GetBasePosition(static_cast<BASE_ROLE>(notify - throw1B)), false);
        p.SetPosition(end);
        return;
    }
    // Set before the turn is chosen, since the direction below is measured from the end of the
    // run.
    p.SetPosition(end);
    const Vector3 catchPos = m_Owner ? m_Owner->CATCH_POS() : Vector3::zero();
    // A catch point ahead needs only a blend into waiting. One to the left gets the left turn, and
    // everything else, including behind him, gets the right. Each turn lasts as long as its
    // motion, so feet and facing finish together.
    switch (BBMath::CalcRelativePositionFBLR(p.GetForward(), catchPos - end)) {
        case TARGET_POS_TYPE::eTPT_LEFT:
            p.LookAtTurn(catchPos, MOTION_CONVERT::GetMotionTime(&p, PMT::ePMT_DC_TURN_L), true);
            p.PlayAnimation(PMT::ePMT_DC_TURN_L, 0.0f);
            break;
        case TARGET_POS_TYPE::eTPT_FORWARD:
            p.CrossFade(PMT::ePMT_DC_WAIT_00_C, 0.2f, 0.0f);
            break;
        default:
            p.LookAtTurn(catchPos, MOTION_CONVERT::GetMotionTime(&p, PMT::ePMT_DC_TURN_R), true);
            p.PlayAnimation(PMT::ePMT_DC_TURN_R, 0.0f);
            break;
    }
}

void TBE_BOPlayer::SetSwingBlend(const Vector3& v3Contact) {
    // Only the sideways and height parts of the contact point count; depth is dropped.
    const Vector2 rate = BBMath::CalcSZoneRate(Vector2(v3Contact.x, v3Contact.y));
    if (TBAEObject* body = m_tPlayer->POBJECT()) {
        body->AnimatorParam("BLR", rate.x);
        body->AnimatorParam("BLH", rate.y);
    }
}

void TBE_BOPlayer::UpmpireJudge(UMPIRE_JUDGE_TYPE eJudge) {
    // A runner whose state leads to no base gets no umpire call.
    const BASE_ROLE base = TBAERunnerManager::TargetBaseOf(m_tPlayer->RUN_STATE());
    if (base == BASE_ROLE::eBR_NONE) return;
    if (IUmpireManager* umpires = TBEPlayer::Umpires()) umpires->UmpireJudge(base, eJudge);
}

// ---- per-frame steps

float TBE_BOPlayer::Progress(float fActionTime) const {
    // The message time is in milliseconds and the action time in seconds. A message at 2500
    // lasting 2.0 s, asked at 3.0 s, is 0.5 s old and gives 0.25.
    const float elapsed = fActionTime - static_cast<float>(m_NowMessage.tLine) * 0.001f;
    const float fDur = m_NowMessage.fDur;
    // A step without duration jumps from 0 to 1 at its start time, which also avoids dividing by
    // zero.
    if (!(fDur > 0.0f)) return elapsed >= 0.0f ? 1.0f : 0.0f;
    return Mathf::Clamp(elapsed / fDur, 0.0f, 1.0f);
}

// Places the body for this frame from the current message alone. Kinds that match no branch leave
// the position untouched, and the timed motion is advanced whatever the kind.
void TBE_BOPlayer::Update(float fActionTime) {
    if (!m_tPlayer) return;
    TBAEPlayer& p = *m_tPlayer;
    const M kind = m_NowMessage.eTMsg;
    const float t = Progress(fActionTime);
    const Vector3 start = m_NowMessage.D.MoveStart();
    const Vector3 end = m_NowMessage.D.MoveEnd();
    const Vector3 linear = start + (end - start) * t;
    auto curvePoint = [&] {
        B4Spline* spline = p.B4SPLINE();
        // Until the curve is set up, the runner follows the straight line instead of standing
        // still.
        return spline && spline->Initialized() ? spline->GetPoint(t) : linear;
    };
    if (IsLinearMove(kind)) {
        p.SetPosition(linear);
    } else if (kind == M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE) {
        p.ApplyBezierPos(t);
    } else if (kind == M::eTMSG_DEF_BLEND_MOVE || kind == M::eTMSG_DEF_BLEND_SPLINE_MOVE) {
        if (kind == M::eTMSG_DEF_BLEND_MOVE)
            p.SetPosition(linear);
        else
            p.ApplyBezierPos(t);
        // The blend value is taken at the same progress as the position, so the legs keep pace
        // with the ground covered.
        if (TBAEObject* body = p.POBJECT())
            body->AnimatorParam("Speed", m_NowMessage.D.Get<TBE_BLEND_MOVE>().FindBlendMoveValue(t));
    } else if (kind == M::eTMSG_BASE_RUN || kind == M::eTMSG_FLYLEAD_RUN) {
        // Once he has finished at the base his position is no longer written; otherwise the next
        // frame would pull him back onto the path of the run.
        if (m_eNCommand != NC::eNC_MOTION_OVERRUN_COMPLETE) CalcRunnerSliding(linear);
    } else if (kind == M::eTMSG_BATTER_ROUND_RUN || kind == M::eTMSG_BASE_ROUND_RUN) {
        if (m_eNCommand != NC::eNC_MOTION_OVERRUN_COMPLETE) CalcRunnerSliding(curvePoint());
    } else if (kind == M::eTMSG_LEAD_BACK_END) {
        LeadBackEnd();
    }
    // Raised after the move, so listeners read this frame's position and not the last one's.
    if (ReportsRunner(kind)) TBEPlayer::RaisePlayEvent(p, PE::ePE_TBO_RUNNER_UPDATE, &p);
    UpdateMotionStatus();
}

void TBE_BOPlayer::CalcRunnerSliding(const Vector3& v3Pos) {
    TBAEPlayer& p = *m_tPlayer;
    const Vector3 end = m_NowMessage.D.MoveEnd();
    // Measured from the point he is about to take, not from where he stands, so the finish starts
    // on the very frame that enters the radius.
    const float dist = Vector3::Distance(v3Pos, end);
    const PMT last = p.LAST_MOTION();
    if (m_eNCommand == NC::eNC_MOTION_OVERRUN_END) {
        const RS state = p.RUN_STATE();
        const bool first = state == RS::eRRE_OUT_T_1B || state == RS::eRRE_TO_1B;
        const PMT finish = first ? PMT::ePMT_R_FINISH : PMT::ePMT_R_BASE_STOP;
        const float radius = first ? kFinishRadius : kBaseStopRadius;
        // At exactly the radius he still runs on. A distance of 2.0 finishes a run to first, where
        // the limit is 3.0, but not one to second, where it is 1.7.
        if (dist >= radius) {
            p.SetPosition(v3Pos);
            return;
        }
        if (last == finish) return;
        p.LookAt(end, false);
        // He is set on the base at once, and the finishing motion plays from there.
        p.SetPosition(end);
        p.PlayAnimationForce(finish, 0.0f);
        // Stops Update from moving him and keeps this branch from starting the motion again.
        m_eNCommand = NC::eNC_MOTION_OVERRUN_COMPLETE;
        return;
    }
    if (m_eNCommand == NC::eNC_MOTION_HSLIDING_END || m_eNCommand == NC::eNC_MOTION_RSLIDING_END) {
        const PMT slide = m_eNCommand == NC::eNC_MOTION_HSLIDING_END ? PMT::ePMT_R_SLIDING_1 : PMT::ePMT_R_SLIDING_2;
        if (dist >= kSlideRadius) {
            p.SetPosition(v3Pos);
            return;
        }
        const int32_t s = static_cast<int32_t>(slide);
        const int32_t l = static_cast<int32_t>(last);
        // Treats the slide's number and the two after it as one family, so a slide already playing
        // or ending is not restarted. The enum must keep them together.
        if (l >= s && l <= s + 2) return;
        p.LookAt(end, false);
        p.SetPosition(end);
        p.PlayAnimation(slide, 0.0f);
        // The slide is timed, and when it runs out OnExitMotionStatus picks how it ends.
        StartMotionStatus(slide, MOTION_CONVERT::GetMotionTime(&p, slide));
        m_eNCommand = NC::eNC_MOTION_OVERRUN_COMPLETE;
        return;
    }
    // Reached with no finishing command set, including the plain overrun: he just follows the run.
    p.SetPosition(v3Pos);
}

void TBE_BOPlayer::StartMotionStatus(PLAYER_MOTION_TYPE eMotion, float fFinTime) {
    m_MotionStatus.eMotion = eMotion;
    m_MotionStatus.fFinTime = fFinTime;
    m_MotionStatus.StatusTimer.ACTIVE(true);
}

void TBE_BOPlayer::UpdateMotionStatus() {
    CustomTimer& timer = m_MotionStatus.StatusTimer;
    if (!timer.ACTIVE()) return;
    // Adds up frame time and does not read the action time passed to Update, so a slide lasts its
    // own length whatever message is current.
    timer.TIME(timer.TIME() + R27_GLOBAL::UPDATE_TIME());
    if (!(timer.TIME() > m_MotionStatus.fFinTime)) return;
    const PMT motion = m_MotionStatus.eMotion;
    // The motion is copied out before the clear wipes it, and the clear comes before the exit step
    // so that a status started there would survive.
    m_MotionStatus.Clear();
    OnExitMotionStatus(motion);
}

void TBE_BOPlayer::OnExitMotionStatus(PLAYER_MOTION_TYPE eMotion) {
    // Asked when the slide ends, not when it began, so an out called during the slide still
    // selects the out motion. A motion other than the two slides ends without a follow-up.
    const bool out = m_tPlayer->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER;
    if (eMotion == PMT::ePMT_R_SLIDING_2)
        m_tPlayer->PlayAnimation(out ? PMT::ePMT_R_SLIDING_2_OUT : PMT::ePMT_R_SLIDING_2_END, 0.0f);
    else if (eMotion == PMT::ePMT_R_SLIDING_1)
        m_tPlayer->PlayAnimation(out ? PMT::ePMT_R_SLIDING_1_OUT : PMT::ePMT_R_SLIDING_1_END, 0.0f);
}

}  // namespace ballpark
