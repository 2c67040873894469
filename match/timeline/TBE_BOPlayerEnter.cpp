// The playback body's enter steps by kind: the pitch and the bat, the fielders' moves, catching,
// throwing, receiving and tagging, and the runners.
#include <cmath>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "foundation/Debug.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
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
#include "match/timeline/TBE_BOPlayer.h"
#include "tables/RuleTypes.h"

namespace ballpark {

namespace {

using M = TBE_MSG;
using PMT = PLAYER_MOTION_TYPE;
using NC = NOTIFY_COMMAND;
using RS = RUNNER_STATE;
using AC = AI_COMMAND;
using OP = OBJECT_POSITION;

// The depth of the IK target object when the pitch arrives.
constexpr float kPickerDepthAtCatch = -1.1f;
// A catch move plays the run only when it covers more than this.
constexpr float kCatchMoveRunDist = 1.0f;

// The play state of the body's player, its fielding side and its batting runners, or none.
TBAEPlayInfo* Play(const TBAEPlayer& p) { return p.PLAY_INFO(); }

// Gives null when the player has no play state, so callers test the team before using it; a body
// without a match can still run the other parts of its step.
TBAETeam* Defence(const TBAEPlayer& p) {
    TBAEPlayInfo* play = Play(p);
    return play ? play->DEFENSE_TEAM() : nullptr;
}

// Walks from play to batting team to its runner manager and stops at the first null link. The
// pitch steps then leave out the runners' part and carry on.
TBAERunnerManager* AttackRunners(const TBAEPlayer& p) {
    TBAEPlayInfo* play = Play(p);
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    return attack ? attack->ATTACK_RUNNER() : nullptr;
}

// Without a play state the swing type is dropped silently, while the caller still plays its
// motion.
void SetSwingType(const TBAEPlayer& p, BATTER_SWING_TYPE eType) {
    if (TBAEPlayInfo* play = Play(p)) play->BSWING_TYPE(eType);
}

using BP = BodyPlayback;

Vector3 Position(OP ePosition) { return BP::Position(ePosition); }

// The batted-ball model of the match's play; none when no batted ball exists.
BBHitBall* HitBallModel() {
    // Null covers two cases, no match link and a link without a batted ball. The swing steps treat
    // both as "no contact known".
    TBEMatchLink* match = TBEMatchLink::Current();
    return match ? match->TBE_HITBALL() : nullptr;
}

// The zone point of the bat's contact when no batted ball exists.
Vector3 DefaultContact() { return {TBE_BOPlayer::kDefaultContactX, TBE_BOPlayer::kDefaultContactY, 0.0f}; }

// The last motions after which a catch's end leaves the fielder where the motion has put him.
bool KeepsCatchEndPlace(PMT eLast) {
    switch (eLast) {
        case PMT::ePMT_DC_FLYBALLCATCH_END:
        case PMT::ePMT_DC_JUMPCATCH_END:
            return true;
        default:
            return false;
    }
}

// The running catches' end motions.
bool IsRunCatchEnd(PMT eLast) {
    // Shared by two steps that must agree on the list: the end of the catch motion keeps the
    // fielder's place for these motions, and the wait after it answers them with the run-stop. A
    // running-catch end motion missing here would snap the fielder to the message's point and then
    // get no follow-up motion.
    switch (eLast) {
        case PMT::ePMT_DI_RUNCATCH1L_END:
        case PMT::ePMT_DI_RUNCATCH1R_END:
        case PMT::ePMT_DI_RUNCATCH1_END:
        case PMT::ePMT_DI_RUNCATCH2L_END:
        case PMT::ePMT_DI_RUNCATCH2R_END:
        case PMT::ePMT_DI_RUNCATCH2_END:
        case PMT::ePMT_DI_RUNCATCH3L_END:
        case PMT::ePMT_DI_RUNCATCH3R_END:
        case PMT::ePMT_DI_RUNCATCH3_END:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- helpers shared by the steps

void TBE_BOPlayer::LookAtThrownBall() {
    // The bound player is used without a test, so this may run only between Initialize and
    // Destroy. The ball manager, the ball, its object and the player's body may each be absent,
    // and then neither IK is touched.
    BBBallManager* balls = BP::Balls(m_tPlayer->PLAY_CONTEXT());
    BBThrowBallObject* ball = balls ? balls->THROW_BALL() : nullptr;
    TBAEObject* body = m_tPlayer->POBJECT();
    GameObject* object = ball ? ball->GetBaseObject() : nullptr;
    if (!body || !object) return;
    // The card is optional: without one the inner test is false and the flag comes out true, so an
    // unknown player is handled like one who does not field left-handed.
    const bool hand = !(m_tPlayer->PLAYER_CARD() && m_tPlayer->PLAYER_CARD()->IS_LEFT_DEFENDER());
    // Both targets are the ball object's transform, not a copied point. The receive step calls
    // StopIK on the body before it attaches the ball.
    body->SetPlayerLookIK(object->transform(), true);
    body->SetPlayerHandIK(object->transform(), hand);
}

void TBE_BOPlayer::LeadBackEnd() {
    TBAEPlayer& p = *m_tPlayer;
    // Works in two passes: the first turns a going-back state into the matching on-base state, the
    // second reads the state afresh to choose the facing. A runner in eRRE_BACK_TO_2B becomes
    // eRRE_2B and then faces first base. With the role eSR_OUTER the first pass is skipped, so a
    // going-back state stays and no turn follows.
    if (p.PLAYER_ROLE() != SIPLAYER_ROLE::eSR_OUTER) {
        switch (p.RUN_STATE()) {
            case RS::eRRE_BACK_TO_1B: p.RUN_STATE(RS::eRRE_1B); break;
            case RS::eRRE_BACK_TO_2B: p.RUN_STATE(RS::eRRE_2B); break;
            case RS::eRRE_BACK_TO_3B: p.RUN_STATE(RS::eRRE_3B); break;
            default: break;
        }
    }
    // The runner faces the base before his own: home from first, first from second, second from
    // third. In other states his facing is kept.
    switch (p.RUN_STATE()) {
        case RS::eRRE_1B: p.LookAt(Position(OP::eOP_HOME_BASE), false); break;
        case RS::eRRE_2B: p.LookAt(Position(OP::eOP_BASE_1B), false); break;
        case RS::eRRE_3B: p.LookAt(Position(OP::eOP_BASE_2B), false); break;
        default: break;
    }
}

// ---- the pitch and the bat

bool TBE_BOPlayer::EnterPitchAndBat(TBEMessage& tMsg) {
    // The kind decides which payload type is read from tMsg.D, so a new case must read the type
    // its sender has stored. Missing partners such as the catcher, the umpires or the runners are
    // skipped one by one, and the rest of the step still runs.
    TBAEPlayer& p = *m_tPlayer;
    switch (tMsg.eTMsg) {
        case M::eTMSG_SETUP: {
            const TBE_SETINFO set = tMsg.D.Get<TBE_SETINFO>();
            p.SetPosition(set.v3Pos);
            // LookAt takes a point, not a direction, hence the sum: at (1, 0, 2) with forward (0,
            // 0, 1) he looks at (1, 0, 3). Passing the bare forward would turn him toward a spot
            // near the origin.
            p.LookAt(set.v3Pos + set.v3Forward, false);
            p.LastSampleAnimation(set.ePMotion);
            return true;
        }
        case M::eTMSG_PIT_TBPARAM:
            if (TBParameter* pitch = MatchContext::PARAMS(p.PLAY_CONTEXT())) pitch->CalcThrowFromMsg(tMsg.D.Get<TBE_TBPARAM>(), Play(p));
            return true;
        case M::eTMSG_PIT_THROW_START: {
            p.CalcPitcherThrowPos(true);
            p.PlayAnimationForce(tMsg.D.Get<TBE_THROW>().ePMotion, 0.0f);
            // The pitcher is put on the fixed plate point (0, 0, 18.44) whatever place he had,
            // then faces the origin, so his view runs along negative z.
            p.SetPosition(kPitcherPlate);
            p.LookAt(Vector3::zero(), false);
            // Slot 0 is taken as the catcher. His last motion selects the ready pose: a
            // base-on-balls stand on the right or left goes to the ready pose of the same side,
            // and any other motion gives ePMT_C_CATCH_READY_5.
            if (TBAEPlayer* catcher = SlotPlayer(0)) {
                const PMT last = catcher->LAST_MOTION();
                PMT ready = PMT::ePMT_C_CATCH_READY_5;
                if (last == PMT::ePMT_C_BASEONBALL_R_STAND) ready = PMT::ePMT_C_BASEONBALL_R_READY;
                if (last == PMT::ePMT_C_BASEONBALL_L_STAND) ready = PMT::ePMT_C_BASEONBALL_L_READY;
                catcher->PlayAnimationForce(ready, 0.0f);
            }
            // The body may be bound without an owning playback; the fielders are then not started,
            // but the umpire and the play event still follow.
            if (m_Owner) m_Owner->DefenseStart();
            if (IUmpireManager* umpires = TBEPlayer::Umpires())
                umpires->PlayAnimationForce(UMPIRE_TYPE::eUPT_MAIN, IUmpireManager::kCU_ready);
            // Raised as the last act of the step, when the pitcher has been placed and the catcher
            // has been given his ready pose, so a listener meets the scene already set.
            TBEPlayer::RaisePlayEvent(p, PLAY_EVENT::ePE_TBO_PITCHER_THROW_START, &p);
            return true;
        }
        case M::eTMSG_PIT_THROW: {
            p.PlayAnimation(PMT::ePMT_P_THROW_END, 0.0f);
            // Launched with the update type e_BUT_TBEPLAYER, the same one the fielders' throws use
            // in eTMSG_DEF_CREATE_THROW_BALL.
            BP::LaunchPitch(p.PLAY_CONTEXT(), BALL_UPDATE_TYPE::e_BUT_TBEPLAYER);
            const TBParameter* pitch = MatchContext::PARAMS(p.PLAY_CONTEXT());
            if (IUmpireManager* umpires = TBEPlayer::Umpires())
                umpires->PlaySubUmpireAnimation(IUmpireManager::kU_ready);
            // Moves the IK target to where the pitch will arrive: x and y come from the pitch's
            // last position, z is the fixed catch depth. A last position with x 0.2 and y 0.9 puts
            // it at (0.2, 0.9, -1.1). Without the pitch parameters the target stays where it was.
            if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && pitch)
                objects->SetObjectPosition(GOB::IKPicker,
                                           Vector3(pitch->LAST_POS().x, pitch->LAST_POS().y, kPickerDepthAtCatch));
            // Starts the runners' IK on the pitched ball. The counterpart is AllATKPlayerStopIK in
            // eTMSG_PIT_THROW_END, so a pitch that gets no end message would leave it running.
            if (TBAERunnerManager* runners = AttackRunners(p)) runners->AllATKPlayerPThrowballIK();
            return true;
        }
        // Despite the prefix of its kind, this step plays catcher motions on the body's own player
        // and attaches the ball to him as the catcher. The IK target and the runners' IK are
        // released first, whatever the result was.
        case M::eTMSG_PIT_THROW_END: {
            BP::TargetIKPicker(p, nullptr);
            if (TBAERunnerManager* runners = AttackRunners(p)) runners->AllATKPlayerStopIK();
            // For this kind iTarget carries the pitch result, not a slot. On a dead ball the balls
            // are cleared and he merely stands; any other result takes the catch branch.
            if (tMsg.D.Get<TBE_TARGET>().iTarget == static_cast<int32_t>(SI_RESULT::eSI_DEAD_BALL)) {
                BP::ClearAllBalls(p.PLAY_CONTEXT());
                p.PlayAnimation(PMT::ePMT_C_STAND, 0.0f);
            } else {
                const TBParameter* pitch = MatchContext::PARAMS(p.PLAY_CONTEXT());
                // The catch motion is chosen from the x and y of the pitch's final point alone;
                // the depth is dropped. Without pitch parameters it is asked for the point (0, 0).
                const Vector3 fin = pitch ? pitch->FIN_POS() : Vector3::zero();
                p.CatcherCatchMotion(Vector2(fin.x, fin.y));
                BP::AttachBall(&p, E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH);
            }
            return true;
        }
        // Here iTarget is a base code: 3, 4 and 5 select the pick-off cameras of first, second and
        // third base. Another value keeps the present camera, yet the message still counts as
        // handled.
        case M::eTMSG_PIT_PICKOFF_START:
            switch (tMsg.D.Get<TBE_TARGET>().iTarget) {
                case 3: BP::ActiveCamera(E_CAMERA_TYPE::eCT_PICK_OFF_1B); break;
                case 4: BP::ActiveCamera(E_CAMERA_TYPE::eCT_PICK_OFF_2B); break;
                case 5: BP::ActiveCamera(E_CAMERA_TYPE::eCT_PICK_OFF_3B); break;
                default: break;
            }
            return true;
        case M::eTMSG_BAT_BUNT_START:
            p.PlayAnimation(PMT::ePMT_B_BUNT_START, 0.0f);
            SetSwingType(p, BATTER_SWING_TYPE::eBST_BUNT_SWING);
            return true;
        case M::eTMSG_BAT_BUNT_HIT_START:
            p.PlayAnimation(PMT::ePMT_B_BUNT_HIT, 0.0f);
            SetSwingType(p, BATTER_SWING_TYPE::eBST_BUNT_SWING);
            return true;
        // Unlike the two bunt kinds above, the motion comes with the message, while the swing type
        // is set to the bunt just the same.
        case M::eTMSG_SUDDEN_BUNT_START:
            p.PlayAnimation(tMsg.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            SetSwingType(p, BATTER_SWING_TYPE::eBST_BUNT_SWING);
            return true;
        case M::eTMSG_BAT_HIT_START: {
            // The contact is where the pitch is met: the start of the thrown-ball model of the play.
            Vector3 contact = DefaultContact();
            TBEMatchLink* match = TBEMatchLink::Current();
            BBThrowBall* pitched = match ? match->TBE_THROWBALL() : nullptr;
            // The batted ball serves only as the test that contact happens; the point itself comes
            // from the thrown-ball model. If either is missing, the swing is blended for the
            // default point (0, 0.7, 0).
            if (HitBallModel() && pitched) contact = pitched->BHitPos();
            SetSwingBlend(contact);
            p.PlayAnimationForce(PMT::ePMT_B_HIT_BLEND, 0.0f);
            SetSwingType(p, BATTER_SWING_TYPE::eBST_SWING);
            return true;
        }
        case M::eTMSG_BAT_HIT: {
            Vector3 contact = DefaultContact();
            // Now the contact comes from the batted ball itself, and the balls in play are cleared
            // only if there is one. On a miss they are left alone and the default point shapes the
            // swing. The swing type is not set here; eTMSG_BAT_HIT_START does that.
            if (BBHitBall* hit = HitBallModel()) {
                contact = hit->BHitPos();
                BP::ClearAllBalls(p.PLAY_CONTEXT());
            }
            SetSwingBlend(contact);
            p.PlayAnimationForce(PMT::ePMT_B_HIT_BLEND, 0.0f);
            return true;
        }
        // The batter counts as a runner toward first from the moment of the swing, as in
        // eTMSG_HIT_SWING, before any run message reaches him.
        case M::eTMSG_BUNT_SWING:
            p.RUN_STATE(RS::eRRE_TO_1B);
            p.PlayAnimation(PMT::ePMT_B_BUNT_SWING, 0.0f);
            return true;
        case M::eTMSG_HIT_SWING: {
            BBHitBall* hit = HitBallModel();
            if (!hit) Debug::LogError("eTMSG_HIT_SWING 히트볼이 없습니다.!!");
            p.RUN_STATE(RS::eRRE_TO_1B);
            // There is no default contact for this kind: a missing batted ball is logged and then
            // thrown as an error. The run state has already been changed by then, so a caller that
            // catches the error finds the batter marked as running to first.
            if (!hit) throw std::runtime_error("eTMSG_HIT_SWING: no batted ball for the swing");
            SetSwingBlend(hit->BHitPos());
            p.PlayAnimation(PMT::ePMT_B_SWING_BLEND, 0.0f);
            return true;
        }
        case M::eTMSG_CAT_ITN_4BALL_STAND:
        case M::eTMSG_BUNT_CANCEL_START:
        case M::eTMSG_DEF_MOVE_AF_MOTION:
        case M::eTMSG_PIT_DODGE:
        case M::eTMSG_PIT_DODGE_FIN:
            p.PlayAnimation(tMsg.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            return true;
        // These kinds read the same payload as the group above and differ from it only in using
        // the forced play call. Moving a kind between the two groups changes how its motion is
        // started.
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_FIN:
        case M::eTMSG_DEF_THROW_FIN:
        case M::eTMSG_DEF_THROW_FIN_MOTION:
        case M::eTMSG_DEF_CATCH_START_MOTION:
        case M::eTMSG_DEF_WAIT:
        case M::eTMSG_CAT_STAND:
            p.PlayAnimationForce(tMsg.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            return true;
        case M::eTMSG_DEF_MOVE_WAIT:
            // Only the catcher changes motion. For the other roles the message is still reported
            // as handled, which keeps their present motion.
            if (p.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_CATCHER) p.PlayAnimation(PMT::ePMT_C_STAND, 0.0f);
            return true;
        default:
            return false;
    }
}

// ---- the fielders' moves

bool TBE_BOPlayer::EnterFielderMove(TBEMessage& tMsg) {
    // The start kinds give facing, motion and base duty but do not place the player; the per-frame
    // Update carries him along the path. Most of the end kinds then set him on the exact final
    // point, so what is left over from the last frame does not add up across messages.
    TBAEPlayer& p = *m_tPlayer;
    switch (tMsg.eTMsg) {
        case M::eTMSG_DEF_MOVE:
        case M::eTMSG_DEF_MOVE_AF: {
            const TBE_MOVE move = tMsg.D.Get<TBE_MOVE>();
            p.LookAt(move.v3End, false);
            p.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
            RegistBase(static_cast<int32_t>(move.ePRole));
            return true;
        }
        case M::eTMSG_DEF_MOTION_MOVE: {
            const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
            // The state is only raised here, never lowered, and it outlives this message. As long
            // as it holds, eTMSG_DEF_RECV_START returns at once, so the fielder is not moved or
            // turned again by it. eTMSG_DEF_TAG_START resets it.
            if (tMsg.eNotify == NC::eNC_FORCEPLAY_READY) m_eNCommand = NC::eNC_FORCEPLAY_READY;
            p.LookAt(move.v3Target, false);
            p.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
            RegistBase(static_cast<int32_t>(move.ePRole));
            return true;
        }
        case M::eTMSG_DEF_CATCH_MOTION_MOVE: {
            const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
            p.LookAt(move.v3Target, false);
            // A short step is made without the run motion: 0.8 and exactly 1.0 do not play it, 1.2
            // does. The turn and the base duty apply at any distance.
            if (Vector3::Distance(move.v3Start, move.v3End) > kCatchMoveRunDist)
                p.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
            RegistBase(static_cast<int32_t>(move.ePRole));
            return true;
        }
        // A try at the ball takes no base duty: the role in the payload is left unread, and the
        // run motion is forced.
        case M::eTMSG_DEF_CATCHTRY_MOVE:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOVE:
            p.LookAt(tMsg.D.Get<TBE_MOTION_MOVE_SIM>().v3Target, false);
            p.PlayAnimationForce(PMT::ePMT_DC_RUN, 0.0f);
            return true;
        case M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE:
            p.LookAt(tMsg.D.Get<TBE_MOTION_MOVE_SIM>().v3Target, false);
            p.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
            return true;
        case M::eTMSG_DEF_BLEND_MOVE:
        case M::eTMSG_DEF_BLEND_SPLINE_MOVE: {
            const TBE_BLEND_MOVE move = tMsg.D.Get<TBE_BLEND_MOVE>();
            p.LookAt(move.v3End, false);
            p.PlayAnimation(PMT::ePMT_DC_RUN_BLEND, 0.0f);
            RegistBase(static_cast<int32_t>(move.ePRole));
            return true;
        }
        case M::eTMSG_DEF_SLOW_MOVE: {
            const TBE_MOVE move = tMsg.D.Get<TBE_MOVE>();
            p.LookAt(move.v3End, false);
            p.PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
            RegistBase(static_cast<int32_t>(move.ePRole));
            return true;
        }
        case M::eTMSG_DEF_SLOW_TARGET_MOVE: {
            // The jog is timed from where the fielder actually stands.
            TBE_MOVE move = tMsg.D.Get<TBE_MOVE>();
            move.v3Start = p.GetPosition();
            // The payload was read into a local copy, so the new start must be stored back, or the
            // per-frame move would still begin at the old point. With the fielder at (3, 0, 4) and
            // the end at (3, 0, 14), the duration becomes the slow-run time for 10 units.
            tMsg.D.Set(move);
            tMsg.fDur = TBAEPlayer::CalcSlowRunTime(Vector3::Distance(move.v3Start, move.v3End));
            p.LookAt(move.v3End, false);
            p.PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
            return true;
        }
        case M::eTMSG_DEF_FBMAN_POSITION:
            p.LookAt(tMsg.D.Get<TBE_MOVE>().v3End, false);
            p.PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
            return true;
        case M::eTMSG_DEF_FBMAN_POSITION_END:
            // Placed before the turn, so that the look toward the origin is taken from the final
            // point and not from wherever the last frame left him.
            p.SetPosition(tMsg.D.Get<TBE_MOVE>().v3End);
            p.CrossFade(PMT::ePMT_DI_DEFENSE_WAIT, 0.2f, 0.0f);
            p.LookAt(Vector3::zero(), true);
            return true;
        case M::eTMSG_DEF_MOVE_END:
        case M::eTMSG_DEF_BLEND_MOVE_END:
        case M::eTMSG_DEF_BLEND_SPLINE_MOVE_END:
            DefMoveEnd(tMsg);
            return true;
        case M::eTMSG_DEF_MOVE_AF_MOTION_END:
            // In this kind iTarget is a slot number. If the slot has no player, the facing is
            // kept.
            if (TBAEPlayer* other = SlotPlayer(tMsg.D.Get<TBE_TARGET>().iTarget)) p.LookAt(other->GetPosition(), false);
            return true;
        // The end of one kind of move and the start of another share this step, since both put the
        // player on the target point and force the motion of the payload.
        case M::eTMSG_DEF_MOTION_MOVE_END:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE: {
            const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
            p.SetPosition(move.v3Target);
            p.PlayAnimationForce(move.ePMotion, 0.0f);
            return true;
        }
        // Starts the motion without placing the player; the placement on v3Target waits for
        // eTMSG_DEF_CATCHTRY_MOTION_MOVE_END.
        case M::eTMSG_DEF_CATCHTRY_MOTION_MOVE:
            p.PlayAnimationForce(tMsg.D.Get<TBE_MOTION_MOVE_SIM>().ePMotion, 0.0f);
            return true;
        case M::eTMSG_DEF_CATCHTRY_MOTION_MOVE_END:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_END:
            p.SetPosition(tMsg.D.Get<TBE_MOTION_MOVE_SIM>().v3Target);
            return true;
        // The end point is asked of the payload through MoveEnd instead of reading one fixed type,
        // and the motion under way is left to go on.
        case M::eTMSG_DEF_CATCHTRY_MOVE_END:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOVE_END:
        case M::eTMSG_HIT_SWING_END:
            p.SetPosition(tMsg.D.MoveEnd());
            return true;
        case M::eTMSG_DEF_MOVE_STOP: {
            const PMT last = p.LAST_MOTION();
            // The stop motion follows only a run or a blended run. A fielder whose last motion is
            // something else, the slow run included, is not disturbed.
            if (last == PMT::ePMT_DC_RUN || last == PMT::ePMT_DC_RUN_BLEND) p.PlayAnimation(PMT::ePMT_DC_RUNSTOP, 0.0f);
            return true;
        }
        case M::eTNSG_DEF_SLOWRUN_STOP:
        case M::eTMSG_DEF_CATCH_WAIT:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_FIN_END:
            p.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
            return true;
        case M::eTMSG_DEF_SLOW_MOVE_END: {
            p.SetPosition(tMsg.D.Get<TBE_MOVE>().v3End);
            TBAETeam* defence = Defence(p);
            TBAEPlayer* receiver = defence ? defence->LAST_RECVPLAYER() : nullptr;
            // LookPlayer is called for its effect as well as its answer: the plain wait motion is
            // played only if it answers false or there is no last receiver. The null test must
            // stay first, as it keeps the call from being made with no receiver.
            if (!receiver || !p.LookPlayer(receiver)) p.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
            return true;
        }
        default:
            return false;
    }
}

// ---- catching, throwing, receiving and tagging

bool TBE_BOPlayer::EnterCatchAndThrow(TBEMessage& tMsg) {
    // A throw is spread over the bodies of two players: the thrower's steps name the receiver,
    // play the motion and launch the ball, the receiver's steps turn him to the thrower and attach
    // the ball. RoleIndex in the payload is the slot of the other man in both directions.
    TBAEPlayer& p = *m_tPlayer;
    switch (tMsg.eTMsg) {
        case M::eTMSG_DEF_CATCH_MOTION_MOVE_END:
        case M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE_END: {
            const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
            // The planned way of catching decides how the approach ends. In the running catches
            // the IK height is set before the motion is forced, so the motion starts with the
            // height of this ball. A command not listed does nothing, but the message still counts
            // as handled.
            switch (move.eAICommand) {
                case AC::eAC_MID_FLY_CATCH_STAND:
                case AC::eAC_MID_FLY_CATCH_JUMP:
                // The standing and jumping catches only wait here, facing the batted ball; the
                // fielder is neither placed nor given a catch height. Without a ball object his
                // present motion goes on.
                case AC::eAC_FLY_CATCH_STAND: {
                    BBBallManager* balls = BP::Balls(p.PLAY_CONTEXT());
                    if (BBHitBallObject* ball = balls ? balls->HIT_BALL() : nullptr) {
                        p.LookAt(ball->GetPosition(), false);
                        p.PlayAnimationForce(PMT::ePMT_DC_WAIT_01, 0.0f);
                    }
                    break;
                }
                case AC::eAC_MID_FLY_CATCH_RUN:
                    SetIKHeight(move.v3BallPos.y);
                    p.SetPosition(move.v3Target);
                    p.PlayAnimationForce(move.ePMotion, 0.0f);
                    break;
                case AC::eAC_FLY_CATCH_RUN:
                    // The facing for the catch is worked out while he still stands where the run
                    // left him. It has to precede the placement, because afterwards he would be on
                    // the very point he is to look toward.
                    p.CatchReadyMotionLookAt(move.v3Target, move.ePMotion);
                    SetIKHeight(move.v3BallPos.y);
                    p.PlayAnimationForce(move.ePMotion, 0.0f);
                    p.SetPosition(move.v3Target);
                    break;
                case AC::eAC_MID_GROUND_CATCH_RUN:
                    p.CatchReadyMotionLookAt(move.v3Target, move.ePMotion);
                    p.SetPosition(move.v3Target);
                    SetIKHeight(move.v3BallPos.y);
                    p.PlayAnimationForce(move.ePMotion, 0.0f);
                    break;
                // Following a ball on the ground places him and plays the motion, but sets no
                // catch height, so the height from an earlier catch is not renewed.
                case AC::eAC_GROUND_TRACE:
                    p.SetPosition(move.v3Target);
                    p.PlayAnimationForce(move.ePMotion, 0.0f);
                    break;
                default:
                    break;
            }
            return true;
        }
        case M::eTMSG_DEF_CATCH_WAIT_END: {
            const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
            // The ready pose for a fly ball is held at the end of the path; the other motions are
            // played from the target point. The two may differ, so the motion must be tested
            // before he is placed.
            p.SetPosition(move.ePMotion == PMT::ePMT_DC_FLYBALLCATCH_READY ? move.v3End : move.v3Target);
            SetIKHeight(move.v3BallPos.y);
            p.PlayAnimationForce(move.ePMotion, 0.0f);
            return true;
        }
        case M::eTMSG_DEF_CATCH_IMT:
        case M::eTMSG_DEF_CATCH_RUN_END: {
            const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
            p.SetPosition(move.v3Target);
            SetIKHeight(move.v3BallPos.y);
            p.PlayAnimationForce(move.ePMotion, 0.0f);
            return true;
        }
        case M::eTMSG_DEF_CATCH_END_MOTION:
            p.PlayAnimation(tMsg.D.Get<TBE_REPOSITION>().ePMotion, 0.0f);
            return true;
        case M::eTMSG_DEF_CATCH_END_MOTION_END: {
            const PMT last = p.LAST_MOTION();
            // These catches carry the fielder along with them. Setting him on the message's point
            // would make him jump back, so only the remaining motions are followed by a placement.
            if (!KeepsCatchEndPlace(last) && !IsRunCatchEnd(last)) p.SetPosition(tMsg.D.Get<TBE_TARGET>().v3Target);
            return true;
        }
        case M::eTMSG_DEF_CATCH_END_WAIT: {
            // The last motion selects the way into the wait: the normal catches fade over 0.5, the
            // running catches play the run-stop. For others, such as ePMT_DC_JUMPCATCH_END, the
            // motion number is logged and nothing new is played.
            const PMT last = p.LAST_MOTION();
            if (last == PMT::ePMT_DI_CATCH_NORMAL_END || last == PMT::ePMT_DI_CATCH_NORMALL_END ||
                last == PMT::ePMT_DI_CATCH_NORMALR_END)
                p.CrossFade(PMT::ePMT_DC_WAIT_00, 0.5f, 0.0f);
            else if (IsRunCatchEnd(last))
                p.PlayAnimation(PMT::ePMT_DC_RUNSTOP, 0.0f);
            else
                Debug::Log(" eTMSG_DEF_CATCH_END_WAIT 마지막모션 = ", static_cast<int32_t>(last));
            return true;
        }
        case M::eTMSG_DEF_CATCH_END:
        case M::eTMSG_DEF_CATCH_START_MOTION_END:
            BP::AttachBall(&p, E_ATTACH_TYPE::eAT_RECV);
            return true;
        case M::eTMSG_DEF_THROW_START: {
            const TBE_THROW thr = tMsg.D.Get<TBE_THROW>();
            // May be null when the slot has no player. The defence and the play event are then
            // given the null receiver, and the aim below falls back to the thrower's own position.
            TBAEPlayer* receiver = SlotPlayer(thr.RoleIndex);
            if (TBAETeam* defence = Defence(p)) {
                defence->SetThrowPlayer(&p);
                defence->SetRecvPlayer(receiver);
            }
            BP::AttachBall(&p, E_ATTACH_TYPE::eAT_THROW);
            TBEPlayer::RaisePlayEvent(p, PLAY_EVENT::ePE_DPLAYER_INFO_RECV_PLAYER, receiver);
            Vector3 aim = p.GetPosition();
            if (receiver)
                aim = receiver->IsBasePlayer() ? TBAEPlayer::GetBasePosition(receiver->BaseRole())
                                               : receiver->GetPosition();
            p.ThrowMotionLookAt(aim, thr.ePMotion);
            p.PlayAnimationForce(thr.ePMotion, 0.0f);
            return true;
        }
        case M::eTMSG_DEF_THROW_START_END: {
            BP::ClearAllBalls(p.PLAY_CONTEXT());
            const TBE_THROW thr = tMsg.D.Get<TBE_THROW>();
            TBAEPlayer* receiver = SlotPlayer(thr.RoleIndex);
            // With no receiver the point lies one step straight ahead, which keeps the facing: at
            // (2, 0, 5) with forward (0, 0, 1) it is (2, 0, 6).
            const Vector3 at = receiver ? receiver->GetPosition() : p.GetPosition() + p.GetForward();
            // The back throw has no end of its own here, so he is turned to the receiver and given
            // the normal throw's end motion. The closing look step still gets the original motion,
            // not the one just played.
            if (thr.ePMotion == PMT::ePMT_DC_GROUNDCATCH_BACKTHROW) {
                p.LookAt(at, false);
                p.PlayAnimationForce(PMT::ePMT_DO_THROW_NORMAL_END, 0.0f);
            }
            p.ThrowMotionLookAtEnd(at, thr.ePMotion);
            return true;
        }
        case M::eTMSG_DEF_NEXT_THROW_CALC:
            NextThrowCalc();
            return true;
        case M::eTMSG_DEF_CREATE_THROW_BALL: {
            const TBE_BALL ball = tMsg.D.Get<TBE_BALL>();
            BP::LaunchThrowBall(&p, ball, ball.v3EForce, BBMath::BALL_RATE(), BALL_UPDATE_TYPE::e_BUT_TBEPLAYER);
            return true;
        }
        case M::eTMSG_DEF_RECV_START: {
            // A fielder already set for the force play keeps his place and pose. True is returned
            // because the message belongs to this group, even though nothing was done.
            if (m_eNCommand == NC::eNC_FORCEPLAY_READY) return true;
            const TBE_RECV recv = tMsg.D.Get<TBE_RECV>();
            TBAETeam* defence = Defence(p);
            const BASE_ROLE base = defence ? defence->BASE_MANAGER()->GetBaseRole(&p) : BASE_ROLE::eBR_NONE;
            // A fielder recorded as a base's cover is put exactly on that base before he turns, so
            // the look toward the thrower is taken from the bag. One without a base receives where
            // he stands.
            if (base != BASE_ROLE::eBR_NONE) p.SetPosition(TBAEPlayer::GetBasePosition(base));
            if (TBAEPlayer* thrower = SlotPlayer(recv.RoleIndex)) p.LookAt(thrower->GetPosition(), false);
            p.PlayAnimation(recv.ePMotion, 0.0f);
            return true;
        }
        case M::eTMSG_DEF_RECV: {
            if (TBAEObject* body = p.POBJECT()) body->StopIK();
            // The ready pose for the force play leads to its own catch motion; the motion in the
            // payload is then ignored and the facing kept. Otherwise he first turns to the thrown
            // ball's hit point, if there is such a ball, and plays the payload's motion.
            if (p.LAST_MOTION() == PMT::ePMT_DI_FORCEPLAY_READY) {
                p.PlayAnimation(PMT::ePMT_DI_FORCEPLAY_CATCH, 0.0f);
            } else {
                BBBallManager* balls = BP::Balls(p.PLAY_CONTEXT());
                if (BBThrowBallObject* thrown = balls ? balls->THROW_BALL() : nullptr)
                    p.LookAt(thrown->BHitPos(), false);
                p.PlayAnimation(tMsg.D.Get<TBE_RECV>().ePMotion, 0.0f);
            }
            BP::AttachBall(&p, E_ATTACH_TYPE::eAT_RECV);
            return true;
        }
        case M::eTMSG_DEF_TAG_WAIT:
            p.CrossFade(PMT::ePMT_DI_BASECATCH_WAIT, 0.2f, 0.0f);
            return true;
        case M::eTMSG_DEF_TAG_START:
            // Clears what earlier messages have left, including the force-play mark, so that a
            // later reception is prepared in full again.
            m_eNCommand = NC::eNC_NONE;
            p.PlayAnimation(tMsg.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            return true;
        case M::eTMSG_DEF_TAG_END:
            m_eNCommand = NC::eNC_TAG_COMPLETE;
            // The payload repeats the tag motion that was started, and this picks the matching
            // end: ePMT_C_TAG leads to ePMT_C_TAG_END. With another motion nothing new is played,
            // though the tag is already marked complete.
            switch (tMsg.D.Get<TBE_TARGET>().ePMotion) {
                case PMT::ePMT_C_TAG: p.PlayAnimation(PMT::ePMT_C_TAG_END, 0.0f); break;
                case PMT::ePMT_DI_BASECATCH_TAGR: p.PlayAnimation(PMT::ePMT_DI_BASECATCH_TAGR_END, 0.0f); break;
                case PMT::ePMT_DI_BASECATCH_TAGL: p.PlayAnimation(PMT::ePMT_DI_BASECATCH_TAGL_END, 0.0f); break;
                default: break;
            }
            return true;
        default:
            return false;
    }
}

// ---- the runners

bool TBE_BOPlayer::EnterRunner(TBEMessage& tMsg) {
    TBAEPlayer& p = *m_tPlayer;
    // Moves the start of the message to where the runner really is and writes the changed copy
    // back, so that the per-frame move does not jump to the planned start. It also returns the
    // changed payload, and callers should use that one, not an earlier copy.
    auto startHere = [&] {
        TBE_MOVE move = tMsg.D.Get<TBE_MOVE>();
        move.v3Start = p.GetPosition();
        tMsg.D.Set(move);
        return move;
    };
    auto runOn = [&](const TBE_MOVE& move) {
        p.LookAt(move.v3End, false);
        p.PlayAnimationForce(PMT::ePMT_R_RUN, 0.0f);
        p.ProcessAdvance();
    };
    switch (tMsg.eTMsg) {
        case M::eTMSG_BASE_RUN_CAST:
        case M::eTMSG_FLYLEAD_CAST:
            // The role tells which base the runner holds, and the state becomes the run to the
            // next one: a runner from first gets eRRE_TO_2B. Other roles keep their state but play
            // the same start motion.
            switch (p.PLAYER_ROLE()) {
                case SIPLAYER_ROLE::eSR_3ST_RUNNER: p.RUN_STATE(RS::eRRE_TO_HOME); break;
                case SIPLAYER_ROLE::eSR_2ST_RUNNER: p.RUN_STATE(RS::eRRE_TO_3B); break;
                case SIPLAYER_ROLE::eSR_1ST_RUNNER: p.RUN_STATE(RS::eRRE_TO_2B); break;
                default: break;
            }
            p.PlayAnimation(PMT::ePMT_R_RUN_CAST_R, 0.0f);
            return true;
        case M::eTMSG_BASE_RUN_CAST_END:
        case M::eTMSG_FLYLEAD_CASTEND:
            p.LookAt(tMsg.D.Get<TBE_MOVE>().v3End, false);
            p.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
            return true;
        case M::eTMSG_BASE_RUN:
        case M::eTMSG_FLYLEAD_RUN:
        case M::eTMSG_BATTER_ROUND_RUN: {
            // The bat is hidden before the run begins. The call is made for the lead runs too,
            // whether or not that player was batting.
            if (TBAEObject* body = p.POBJECT()) body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, false);
            const TBE_MOVE move = startHere();
            // Must follow startHere: the spline built below uses the same rewritten start, so the
            // curve begins under the runner's feet. For the two other kinds the spline is left as
            // it was.
            runOn(move);
            if (tMsg.eTMsg == M::eTMSG_BATTER_ROUND_RUN)
                if (B4Spline* spline = p.B4SPLINE()) spline->Initialize(move.v3Start, move.v3End, -0.5f, 5.0f, false);
            return true;
        }
        case M::eTMSG_BASE_ROUND_RUN:
            // The state survives messages, so a slide noted at an earlier base would otherwise
            // still be found by eTMSG_BASE_RUN_END at the next one. The start point is taken as
            // sent, unlike in the runs above.
            m_eNCommand = NC::eNC_NONE;
            runOn(tMsg.D.Get<TBE_MOVE>());
            return true;
        // Prepares the curve alone: no motion, facing or position changes. A player without a
        // spline object passes through with the message handled.
        case M::eTMSG_BUILD_MOVE_SPLINE: {
            const TBE_ROUND_MOVE round = tMsg.D.Get<TBE_ROUND_MOVE>();
            if (B4Spline* spline = p.B4SPLINE())
                spline->Initialize(round.v3Start, round.v3End, round.fDelta1, round.fDelta2, round.bLeft);
            return true;
        }
        case M::eTMSG_BASE_RUN_END:
            // After either slide the notification state asks for ePMT_NONE in place of an arrival
            // motion. Reaching the base is processed in both cases, with or without a slide.
            if (m_eNCommand == NC::eNC_MOTION_HSLIDING_END || m_eNCommand == NC::eNC_MOTION_RSLIDING_END)
                p.PlayAnimation(PMT::ePMT_NONE, 0.0f);
            p.ProcessReachForce4SimPlayer();
            return true;
        case M::eTMSG_BASE_RUN_STOP:
            p.PlayAnimation(PMT::ePMT_R_FINISH_OUT, 0.0f);
            return true;
        case M::eTMSG_RUNNER_SLOW_RUN: {
            p.LookAt(tMsg.D.Get<TBE_MOVE>().v3End, false);
            p.PlayAnimation(PMT::ePMT_R_RUN_SLOW, 0.0f);
            // Only the start is rewritten; the returned payload is not needed. The duration stays
            // as sent, in contrast to the fielders' eTMSG_DEF_SLOW_TARGET_MOVE, which computes it
            // anew.
            startHere();
            return true;
        }
        case M::eTMSG_LEAD_BACK_START:
            p.PlayAnimation(PMT::ePMT_R_RUN_CAST_L, 0.0f);
            return true;
        case M::eTMSG_LEAD_BACK: {
            const Vector3 end = tMsg.D.Get<TBE_MOVE>().v3End;
            if (TBAEObject* body = p.POBJECT()) body->LastSample(PMT::ePMT_R_WAIT);
            p.PlayAnimation(PMT::ePMT_R_LEAD_RETURN, 0.0f);
            // The turn has to come before the placement: once he stands on the end point, there is
            // no direction left from him to it.
            p.LookAt(end, false);
            p.SetPosition(end);
            return true;
        }
        // Placed first, so that the look toward the target is taken from the shuffle's own start
        // point.
        case M::eTMSG_LEAD_SHUFFLE: {
            const TBE_MOTION_MOVE move = tMsg.D.Get<TBE_MOTION_MOVE>();
            p.SetPosition(move.v3Start);
            p.LookAt(move.v3Target, false);
            p.PlayAnimation(move.ePMotion, 0.0f);
            return true;
        }
        case M::eTMSG_LEAD_SHUFFLE_END:
            p.SetPosition(tMsg.D.Get<TBE_MOVE>().v3End);
            p.PlayAnimationForce(PMT::ePMT_R_LEAD_WAIT, 0.0f);
            return true;
        case M::eTMSG_BACKBASE_TURN_START:
            p.RUN_STATE(tMsg.D.Get<TBE_RSTATE>().eRState);
            p.PlayAnimation(PMT::ePMT_R_TURN_BACK, 0.0f);
            return true;
        // The state is set again from this message's own payload, so it is right even if it
        // differs from the one at the start of the turn. He is put on the turning point, and his
        // facing is not set here.
        case M::eTMSG_BACKBASE_TURN_END: {
            const TBE_RSTATE state = tMsg.D.Get<TBE_RSTATE>();
            p.RUN_STATE(state.eRState);
            p.SetPosition(state.v3Start);
            p.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
            return true;
        }
        case M::eTMSG_FLYLEAD_STOP: {
            p.SetPosition(tMsg.D.Get<TBE_MOVE>().v3End);
            // He goes on facing the base he was running to. In a state that is not one of these
            // three runs he looks at the origin.
            Vector3 face = Vector3::zero();
            switch (p.RUN_STATE()) {
                case RS::eRRE_TO_HOME: face = Position(OP::eOP_HOME_BASE); break;
                case RS::eRRE_TO_3B: face = Position(OP::eOP_BASE_3B); break;
                case RS::eRRE_TO_2B: face = Position(OP::eOP_BASE_2B); break;
                default: break;
            }
            p.LookAt(face, false);
            p.PlayAnimation(PMT::ePMT_R_FLYBALL_RUNSTOP, 0.0f);
            return true;
        }
        case M::eTMSG_FLYLEAD_TURN_START: {
            const TBE_RSTATE state = tMsg.D.Get<TBE_RSTATE>();
            p.RUN_STATE(state.eRState);
            p.SetPosition(state.v3Start);
            Vector3 way = Vector3::zero();
            bool along = true;
            // The difference of two bases gives a direction along one side of the diamond, at
            // right angles to the runner's own path, so he halts side-on. Toward third, for
            // instance, he faces the way from first to second.
            switch (state.eRState) {
                case RS::eRRE_TO_2B: way = Position(OP::eOP_BASE_2B) - Position(OP::eOP_BASE_3B); break;
                case RS::eRRE_TO_3B: way = Position(OP::eOP_BASE_2B) - Position(OP::eOP_BASE_1B); break;
                case RS::eRRE_TO_HOME: way = Position(OP::eOP_HOME_BASE) - Position(OP::eOP_BASE_1B); break;
                default: along = false; break;
            }
            // Only the direction counts, so it is cut to length one and added to his place: a way
            // of (0, 0, 8) from (5, 0, 30) gives the point (5, 0, 31). A state outside the three
            // looks at the origin.
            p.LookAt(along ? state.v3Start + way.normalized() : Vector3::zero(), false);
            p.PlayAnimation(PMT::ePMT_R_RUN_CAST_R, 0.0f);
            return true;
        }
        case M::eTMSG_FLYLEAD_TURN_END: {
            const TBE_RSTATE state = tMsg.D.Get<TBE_RSTATE>();
            p.RUN_STATE(state.eRState);
            p.SetPosition(state.v3Start);
            p.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
            // On the way back he faces the base he returns to. With another state the number is
            // logged and the facing stays as it was, while state, place and run motion have
            // already been set above.
            switch (state.eRState) {
                case RS::eRRE_BACK_TO_1B: p.LookAt(Position(OP::eOP_BASE_1B), false); break;
                case RS::eRRE_BACK_TO_2B: p.LookAt(Position(OP::eOP_BASE_2B), false); break;
                case RS::eRRE_BACK_TO_3B: p.LookAt(Position(OP::eOP_BASE_3B), false); break;
                default: Debug::Log("러너스테이스 오류= ", static_cast<int32_t>(state.eRState)); break;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace ballpark
