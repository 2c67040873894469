/*
 * Replays recorded statuses on one player's body. Each status acts up to three times: an entry
 * action when ShowMessage stores it, a position per frame in Update while it is the stored one,
 * and a leave action when the next status replaces it. ShowMessage offers the entry to the
 * fielder, the batter/pitcher/catcher and the runner function in turn until one returns true.
 * Update works from the stored status and the clock alone, so the status has to be shown before
 * the frame that is to move it. Initialize binds the player first; with none bound, showing and
 * updating do nothing.
 */
#include "engine/log/Verbose.h"
#include "match/timeline/TBA_BOPlayer.h"

#include <string>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/DefenseMath.h"
#include "match/players/IUmpireManager.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/BodyPlayback.h"
#include "match/timeline/TBAPlayer.h"
#include "match/timeline/TBEMatchLink.h"
#include "tables/RuleTypes.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using PMT = PLAYER_MOTION_TYPE;
using OP = OBJECT_POSITION;

// The ball rate of a replayed throw.
constexpr float kThrowBallRate = 1.3f;
// The point of the catcher's glove the blend-tree catch aims at: this far from the pitch's end
// toward the middle of the zone.
constexpr float kBlendCatchReach = 0.1f;
constexpr float kZoneMiddleY = 0.75f;

using BP = BodyPlayback;

Vector3 Position(OP ePosition) { return BP::Position(ePosition); }

// The motion a status carries where its payload type keeps one: the target, move-with-motion and
// reposition records; none for a payload without a motion. (The recorder writes some statuses with
// either of two payloads, and only the one it wrote tells the motion.)
PMT CarriedMotion(const TBAStatus& tStatus) {
    // The payload is read by its recorded type and not by the status kind, because reading the
    // wrong record would turn other data into a motion.
    switch (tStatus.eDType) {
        case TBE_DATA_TYPE::eTDT_TARGET: return tStatus.D.Get<TBE_TARGET>().ePMotion;
        case TBE_DATA_TYPE::eTDT_MOTION_MOVE: return tStatus.D.Get<TBE_MOTION_MOVE>().ePMotion;
        case TBE_DATA_TYPE::eTDT_REPOSITION: return tStatus.D.Get<TBE_REPOSITION>().ePMotion;
        default: return PMT::ePMT_NONE;
    }
}

bool IsLinearMove(S eStatus) {
    // The kinds Update moves on a straight line from the recorded start to the recorded end.
    // Membership here is independent of the entry functions: eTBA_DEF_CATCHTRY_MOTION_MOVE has no
    // entry action, yet it still moves.
    switch (eStatus) {
        case S::eTBA_DEF_MOTION_MOVE:
        case S::eTBA_DEF_MOVE:
        case S::eTBA_DEF_SLOW_MOVE:
        case S::eTBA_DEF_CATCHTRY_MOVE:
        case S::eTBA_DEF_CATCHTRY_MOTION_MOVE:
        case S::eTBA_DEF_CATCH_MOTION_MOVE:
        case S::eTBA_DEF_CATCH_MOVE_PIT:
        case S::eTBA_DEF_FBMAN_POSITION:
        case S::eTBA_BATTER_BASERUN:
        case S::eTBA_BATTER_HOMERUN_RUN:
        case S::eTBA_BATTER_HOMERUN_RUN2:
        case S::eTBA_BATTER_HOMERUN_RUN3:
        case S::eTBA_BASE_RUN:
        case S::eTBA_LEAD_RETURN:
        case S::eTBA_SLOW_RUN:
            return true;
        default:
            return false;
    }
}

bool IsCurveMove(S eStatus) {
    // The kinds Update moves along the player's spline. The first two build it on entry;
    // eTBA_BASE_RUN_ROUND does not, and eTBA_BUILD_MOVE_SPLINE is the status that sets up a spline
    // without starting a run.
    return eStatus == S::eTBA_DEF_OTF_CATCH_MOTION_MOVE || eStatus == S::eTBA_BATTER_ROUND_BASERUN ||
           eStatus == S::eTBA_BASE_RUN_ROUND;
}

// The statuses whose entry does nothing.
bool IsQuietEntry(S eStatus) {
    // Quiet on entry does not mean without effect: the status is still stored, and several of
    // these, such as eTBA_DEF_RECV_MOTION and eTBA_CAT_BLENDTREE_STATUS, do their work in
    // OnLeaveStatus when the next status arrives.
    switch (eStatus) {
        case S::eTBA_DEF_MOVE_WAIT:
        case S::eTBA_DEF_CATCH_LASTMOTION:
        case S::eTBA_DEF_CATCH_START_MOTION:
        case S::eTBA_DEF_SLOWRUN_STOP:
        case S::eTBA_DEF_RECV_CALC:
        case S::eTBA_DEF_RECV_MOTION:
        case S::eTBA_DEF_FBMAN_POSITION_WAIT:
        case S::eTBA_BATTER_READY_WAIT:
        case S::eTBA_STEALBASE_WAIT:
        case S::eTBA_CAT_CATCH_WAIT:
        case S::eTBA_CAT_MOTION_STATUS:
        case S::eTBA_CAT_BLENDTREE_STATUS:
        case S::eTBA_CAT_CATCH_READY_WAIT:
        case S::eTBA_RUNNER_OUT:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- binding

void TBA_BOPlayer::Initialize(TBAEPlayer* tPlayer, SIPLAYER_ROLE eStartRole, TBAPlayer* tOwner) {
    m_tPlayer = tPlayer;
    m_Owner = tOwner;
    m_eStartRole = eStartRole;
    // Resetting the kind is enough: eTBA_NONE matches no leave case and no move kind, so the first
    // ShowMessage finishes nothing and Update moves nothing, whatever payload remains from an
    // earlier use.
    m_TBAStatus.m_eStatus = S::eTBA_NONE;
}

// Drops the binding without running the leave action of the stored status. The player and owner
// pointers are borrowed, so nothing is deleted here.
void TBA_BOPlayer::Destroy() {
    m_TBAStatus.m_eStatus = S::eTBA_NONE;
    m_tPlayer = nullptr;
    m_Owner = nullptr;
    m_eStartRole = SIPLAYER_ROLE::eSR_NONE;
}

void TBA_BOPlayer::UpdateLOD() {
    if (m_tPlayer) m_tPlayer->UpdateLOD();
}

void TBA_BOPlayer::SetPosition(const Vector3& v3Pos) {
    if (m_tPlayer) m_tPlayer->SetPosition(v3Pos);
}

TBAEPlayer* TBA_BOPlayer::SlotPlayer(int32_t slot) const {
    // Gives the player as he stands in the replay now, so a throw or catch turns toward his
    // present place and not a recorded one. The result is null without an owner or for an empty
    // slot, and callers must test it.
    TBA_BOPlayer* body = m_Owner ? m_Owner->GetPlayer(slot) : nullptr;
    return body ? body->PLAYER() : nullptr;
}

// ---- statuses

void TBA_BOPlayer::ShowMessage(const TBAStatus& tStatus) {
    if (!m_tPlayer) return;
    // The old status must be finished before Copy overwrites it, since the leave action reads its
    // payload.
    OnLeaveStatus(m_TBAStatus);
    m_TBAStatus.Copy(tStatus);
    const S kind = m_TBAStatus.m_eStatus;
    if (IsQuietEntry(kind)) return;
    // The order matters only in that the first function to return true ends the search; a kind
    // handled in two of them would act in the first alone.
    if (EnterFielder(m_TBAStatus) || EnterBatterPitcherCatcher(m_TBAStatus) || EnterRunner(m_TBAStatus)) return;
    // Many kinds have no replay action by design (the pitcher's throw end and return among them): a
    // line for developers.
    engine::LogDebug(" 리플레이 핸들링 안됨 STATUS = " + Enum<S>::ToString(kind));
}

// Finishes a status at the moment the next one arrives, not at its target time, so the last status
// shown to a body gets no leave action. It dereferences the player unchecked; ShowMessage has made
// that test.
void TBA_BOPlayer::OnLeaveStatus(const TBAStatus& tStatus) {
    TBAEPlayer& p = *m_tPlayer;
    switch (tStatus.m_eStatus) {
        case S::eTBA_DEF_CATCH_MOTION_MOVE:
        case S::eTBA_DEF_CATCH_MOVE_PIT:
        case S::eTBA_DEF_OTF_CATCH_MOTION_MOVE: {
            const TBE_MOTION_MOVE move = tStatus.D.Get<TBE_MOTION_MOVE>();
            // The last frame may fall short of the end: with a run from 2.0 to 3.0 s and a final
            // Update at 2.98, the player has covered 98% of the way. For this command he is set on
            // the target and starts the recorded motion; for others he stays where the last frame
            // put him.
            if (move.eAICommand == AI_COMMAND::eAC_GROUND_TRACE) {
                p.SetPosition(move.v3Target);
                p.PlayAnimation(move.ePMotion, 0.0f);
            }
            break;
        }
        case S::eTBA_DEF_CATCH_WAIT:
        case S::eTBA_CAT_MOTION_STATUS:
            // A status without a motion leaves the current animation running.
            if (const PMT motion = CarriedMotion(tStatus); motion != PMT::ePMT_NONE) p.PlayAnimation(motion, 0.0f);
            break;
        case S::eTBA_DEF_SLOWRUN_STOP:
            p.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
            break;
        case S::eTBA_DEF_RECV_MOTION: {
            const TBE_RECV recv = tStatus.D.Get<TBE_RECV>();
            // Without a thrower at that slot the receiving motion still plays, just without the
            // turn.
            if (TBAEPlayer* thrower = SlotPlayer(recv.RoleIndex)) p.LookAt(thrower->GetPosition(), false);
            p.PlayAnimation(recv.ePMotion, 0.0f);
            break;
        }
        case S::eTBA_DEF_RECV:
            // The ball joins the receiver when the receive status ends, while its motion was
            // already started on entry.
            BP::AttachBall(&p, E_ATTACH_TYPE::eAT_RECV);
            break;
        case S::eTBA_DEF_FBMAN_POSITION:
            p.SetPosition(tStatus.D.Get<TBE_MOVE>().v3End);
            p.CrossFade(PMT::ePMT_DI_DEFENSE_WAIT, 0.2f, 0.0f);
            p.LookAt(Vector3::zero(), true);
            break;
        case S::eTBA_HIT_SWING:
            // The bat disappears once the swing is over. The batter's branch of eTBA_SET_POSITION
            // turns it on again.
            if (TBAEObject* body = p.POBJECT()) body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, false);
            break;
        case S::eTBA_CAT_BLENDTREE_STATUS: {
            const TBParameter* pitch = MatchContext::PARAMS(p.PLAY_CONTEXT());
            const Vector3 last = pitch ? pitch->LAST_POS() : Vector3::zero();
            // The aim point moves from the pitch's end toward x 0 and height 0.75 at the same
            // depth. A pitch ending at x 0.3 and height 0.35 gives the direction (-0.6, 0.8), so
            // the glove goes to x 0.24 and height 0.43. Without pitch parameters the end counts as
            // the origin.
            const Vector3 toward = (Vector3(0.0f, kZoneMiddleY, last.z) - last).normalized();
            const Vector3 glove = last + toward * kBlendCatchReach;
            BP::TargetIKPicker(p, &glove);
            BP::AttachBall(&p, E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH);
            p.PlayAnimation(std::string("C_Catch_Blend"));
            if (TBAEObject* body = p.POBJECT()) {
                // The x and y of this target are not a place on the field: they are the two blend
                // values of the catch animation started just above.
                const Vector3 at = tStatus.D.Get<TBE_TARGET>().v3Target;
                body->AnimatorParam("CLR", at.x);
                body->AnimatorParam("CLH", at.y);
            }
            break;
        }
        case S::eTBA_CAT_CATCH_READY_WAIT:
            p.PlayAnimation(PMT::ePMT_C_CATCH_WAIT_5, 0.0f);
            break;
        case S::eTBA_RUNNER_OUT_BASE_SLIDING:
            // This sliding motion has a variant for a runner who is out; after another slide the
            // animation is left as it is.
            if (tStatus.D.Get<TBE_REPOSITION>().ePMotion == PMT::ePMT_R_SLIDING_2)
                p.PlayAnimation(PMT::ePMT_R_SLIDING_2_OUT, 0.0f);
            break;
        case S::eTBA_UMPIRE_MOTION: {
            const TBE_UMPIRE umpire = tStatus.D.Get<TBE_UMPIRE>();
            TBEMatchLink* match = TBEMatchLink::Current();
            // Without a current match or its umpires the motion is dropped silently.
            if (IUmpireManager* umpires = match ? match->UP_MANAGER() : nullptr)
                umpires->PlayAnimation(umpire.eUType, umpire.ePMotion);
            break;
        }
        default:
            break;
    }
}

// True means the kind belongs to this function, even where a missing record or object left nothing
// to do; false passes it on to the next entry function. Each case has to read the payload type its
// kind was recorded with.
bool TBA_BOPlayer::EnterFielder(const TBAStatus& tStatus) {
    TBAEPlayer& p = *m_tPlayer;
    switch (tStatus.m_eStatus) {
        case S::eTBA_DEF_MOTION_MOVE: {
            const TBE_MOTION_MOVE move = tStatus.D.Get<TBE_MOTION_MOVE>();
            p.LookAt(move.v3Target, false);
            p.SetPosition(move.v3Start);
            p.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
            return true;
        }
        case S::eTBA_DEF_MOVE:
        case S::eTBA_DEF_CATCH_MOTION_MOVE:
            p.SetPosition(tStatus.D.MoveStart());
            p.LookAt(tStatus.D.MoveEnd(), false);
            p.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
            return true;
        case S::eTBA_DEF_SLOW_MOVE:
        case S::eTBA_DEF_FBMAN_POSITION:
            // No position is set here. Both kinds are linear moves, so the next Update places the
            // player on the line, at its start when the clock is at the start time.
            p.LookAt(tStatus.D.MoveEnd(), false);
            p.PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
            return true;
        case S::eTBA_DEF_MOVE_END: {
            const TBE_MOTION_MOVE move = tStatus.D.Get<TBE_MOTION_MOVE>();
            p.LookAt(move.v3Target, false);
            // This kind is not moved by Update, so the end position has to be set here.
            p.SetPosition(move.v3Target);
            p.PlayAnimation(move.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_DEF_CATCHTRY_MOVE:
            // Only the facing changes; the animation already running carries on while Update moves
            // the player.
            p.LookAt(tStatus.D.MoveEnd(), false);
            return true;
        case S::eTBA_DEF_CATCHTRY_MOVE_END:
        case S::eTBA_DEF_MOVE_STOP:
            p.PlayAnimation(PMT::ePMT_DC_RUNSTOP, 0.0f);
            return true;
        case S::eTBA_DEF_CATCH_MOVE_PIT: {
            const TBE_MOTION_MOVE move = tStatus.D.Get<TBE_MOTION_MOVE>();
            p.LookAt(move.v3Target, false);
            p.PlayAnimation(move.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_DEF_CATCH_WAIT:
            // The waiting motion plays from the catch point until the next status, when
            // OnLeaveStatus starts the motion carried by the record, if there is one.
            p.SetPosition(tStatus.D.Get<TBE_MOTION_MOVE>().v3Target);
            p.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
            return true;
        case S::eTBA_DEF_CATCH_IMT: {
            const TBE_MOTION_MOVE move = tStatus.D.Get<TBE_MOTION_MOVE>();
            p.LookAt(move.v3Target, false);
            const TBAETeam* team = p.PLAYER_TEAM();
            // The catch height comes from the team's value, 0 without a team, and is handed to the
            // body before the catch animation is forced.
            if (TBAEObject* body = p.POBJECT()) body->SetIKCatchPos(Vector2(0.0f, team ? team->BALL_CATCH_Y() : 0.0f));
            p.PlayAnimationForce(move.ePMotion, 0.0f);
            p.SetPosition(move.v3Target);
            return true;
        }
        case S::eTBA_DEF_CATCH: {
            const TBE_MOTION_MOVE move = tStatus.D.Get<TBE_MOTION_MOVE>();
            p.SetPosition(move.v3Start);
            // A zero end point stands for no facing, so the player keeps the one he has. Turning
            // anyway would point him at the origin.
            if (move.v3End != Vector3::zero()) p.LookAt(move.v3End, false);
            p.PlayAnimation(move.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_DEF_CATCH_END_MOTION:
            BP::AttachBall(&p, E_ATTACH_TYPE::eAT_NORMAL_CATCH);
            p.PlayAnimation(tStatus.D.Get<TBE_REPOSITION>().ePMotion, 0.0f);
            return true;
        case S::eTBA_DEF_RECV_END:
        case S::eTBA_DEF_WAIT:
        case S::eTBA_RUNNER_OUT_MOTION:
            // Only the motion of the record is used here; its position is ignored and the player
            // stays where he is.
            p.PlayAnimation(tStatus.D.Get<TBE_REPOSITION>().ePMotion, 0.0f);
            return true;
        case S::eTBA_DEF_OTF_CATCH_MOTION_MOVE: {
            const TBE_MOTION_MOVE move = tStatus.D.Get<TBE_MOTION_MOVE>();
            p.SetPosition(move.v3Start);
            p.LookAt(move.v3End, false);
            p.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
            // The motion-move record is read without any bend values, so this curve uses fixed
            // ones, unlike the runners' curves, which take both deltas and the side from their
            // record.
            if (B4Spline* spline = p.B4SPLINE()) spline->Initialize(move.v3Start, move.v3End, 1.0f, 1.0f, true);
            return true;
        }
        case S::eTBA_DEF_THROW_START: {
            const TBE_THROW thr = tStatus.D.Get<TBE_THROW>();
            // The role index is the receiver's slot. If nobody stands there, the throw plays in
            // the direction the player already faces.
            if (TBAEPlayer* receiver = SlotPlayer(thr.RoleIndex))
                p.ThrowMotionLookAt(receiver->GetPosition(), thr.ePMotion);
            p.PlayAnimation(thr.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_DEF_THROW_FIN: {
            const TBE_TARGET fin = tStatus.D.Get<TBE_TARGET>();
            // In this record iTarget is the receiver's slot. LAST_MOTION has to be read before the
            // finishing motion is played below, because the end turn belongs to the throw still in
            // progress.
            if (TBAEPlayer* receiver = SlotPlayer(fin.iTarget))
                p.ThrowMotionLookAtEnd(receiver->GetPosition(), p.LAST_MOTION());
            p.PlayAnimation(fin.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_DEF_RECV: {
            const TBE_MOTION_MOVE move = tStatus.D.Get<TBE_MOTION_MOVE>();
            p.LookAt(move.v3End, false);
            p.PlayAnimation(move.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_DEF_RECV_FIN:
            // No motion recorded means the receiving animation runs on.
            if (const PMT motion = tStatus.D.Get<TBE_REPOSITION>().ePMotion; motion != PMT::ePMT_NONE)
                p.PlayAnimation(motion, 0.0f);
            return true;
        case S::eTBA_DEF_TAG_START:
            // The start of a tag is read from a throw record, its end from a target record; the
            // two cases cannot share one read.
            p.PlayAnimation(tStatus.D.Get<TBE_THROW>().ePMotion, 0.0f);
            return true;
        case S::eTBA_DEF_TAG_END:
            p.PlayAnimation(tStatus.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            return true;
        case S::eTBA_DEF_BLEND_RUN:
        case S::eTBA_DEF_BLEND_SPLINE_RUN:
            // The run animation is started once here; Update then moves the player and feeds its
            // Speed parameter each frame.
            p.LookAt(tStatus.D.MoveEnd(), false);
            p.PlayAnimation(PMT::ePMT_DC_RUN_BLEND, 0.0f);
            return true;
        default:
            return false;
    }
}

bool TBA_BOPlayer::EnterBatterPitcherCatcher(const TBAStatus& tStatus) {
    TBAEPlayer& p = *m_tPlayer;
    switch (tStatus.m_eStatus) {
        case S::eTBA_BATTER_WAIT:
            p.PlayAnimation(PMT::ePMT_B_WAIT, 0.0f);
            return true;
        case S::eTBA_BATTER_READY: {
            // A batter who has already squared to bunt keeps that stance; the ready motion would
            // break it. The status still counts as handled.
            if (p.LAST_MOTION() == PMT::ePMT_B_BUNT_START) return true;
            p.PlayAnimationRate(PMT::ePMT_B_READY, BP::ReadyRate(p), 0.0f);
            return true;
        }
        case S::eTBA_HIT_START:
            // The body's IK is stopped before the hit animation is forced, so that it no longer
            // pulls on the pose.
            if (TBAEObject* body = p.POBJECT()) body->StopIK();
            p.PlayAnimationForce(PMT::ePMT_B_HIT_BLEND, 0.0f);
            return true;
        case S::eTBA_HIT_SWING:
            if (TBAEObject* body = p.POBJECT()) body->StopIK();
            p.PlayAnimationForce(tStatus.D.Get<TBE_MOTION_MOVE>().ePMotion, 0.0f);
            return true;
        case S::eTBA_BUNT_START:
            p.PlayAnimation(PMT::ePMT_B_BUNT_START, 0.0f);
            return true;
        case S::eTBA_BUNT_CANCEL:
        case S::eTBA_BUNT_MODE_CANCEL:
            p.PlayAnimation(PMT::ePMT_B_BUNT_CANCEL, 0.0f);
            return true;
        case S::eTBA_BUNT_HIT_START:
            p.PlayAnimation(PMT::ePMT_B_BUNT_HIT, 0.0f);
            return true;
        case S::eTBA_PIT_THROW_START:
        case S::eTBA_LEAD_SHUFFLE:
        case S::eTBA_PLAYER_MOTION:
            // The throw's and the target's motion lie at the same place.
            p.PlayAnimation(tStatus.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            return true;
        case S::eTBA_PIT_TBPARAM:
            // Works the recorded pitch out again in the play context's parameters. It must come
            // before eTBA_PIT_THROW, which reads nothing from its own status, and before the
            // catcher's statuses, which take the pitch's end point from the same parameters.
            if (TBParameter* pitch = MatchContext::PARAMS(p.PLAY_CONTEXT())) pitch->CalcThrowFromMsg(tStatus.D.Get<TBE_TBPARAM>(), p.PLAY_INFO());
            return true;
        case S::eTBA_PIT_THROW: {
            BP::LaunchPitch(p.PLAY_CONTEXT(), BALL_UPDATE_TYPE::e_BUT_TBAPLAYER);
            p.PlayAnimation(PMT::ePMT_P_THROW_END, 0.0f);
            return true;
        }
        case S::eTBA_CAT_CATCH_READY:
            p.PlayAnimation(PMT::ePMT_C_CATCH_READY_5, 0.0f);
            return true;
        case S::eTBA_CAT_STAND:
            p.PlayAnimation(PMT::ePMT_C_STAND, 0.0f);
            return true;
        case S::eTBA_CATCHER_THROW_END: {
            const TBE_TARGET end = tStatus.D.Get<TBE_TARGET>();
            // Only the value 1 plays the catch; with another value the status is accepted and
            // nothing happens.
            if (end.iTarget != 1) return true;
            const TBParameter* pitch = MatchContext::PARAMS(p.PLAY_CONTEXT());
            const Vector3 last = pitch ? pitch->LAST_POS() : Vector3::zero();
            // Here the hands aim at the pitch's end point itself, without the shift toward the
            // middle of the zone that the blend-tree catch uses. The x and y of the target choose
            // the catch motion.
            BP::TargetIKPicker(p, &last);
            p.CatcherCatchMotion(Vector2(end.v3Target.x, end.v3Target.y));
            BP::AttachBall(&p, E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH);
            return true;
        }
        case S::eTBA_CREATE_THROWBALL: {
            // A replayed throw has no extra force.
            BP::LaunchThrowBall(&p, tStatus.D.Get<TBE_BALL>(), Vector3::zero(), kThrowBallRate,
                                BALL_UPDATE_TYPE::e_BUT_NORMAL);
            return true;
        }
        case S::eTBA_CREATE_HITBALL: {
            const TBE_BALL ball = tStatus.D.Get<TBE_BALL>();
            // The ball's scene object is set on the recorded start point at launch. Either pointer
            // may be null, and then this step is skipped.
            if (BBHitBallObject* hit = BP::LaunchHitBall(p.PLAY_CONTEXT(), ball, BALL_UPDATE_TYPE::e_BUT_NORMAL))
                if (GameObject* object = hit->GetBaseObject()) object->transform()->position(ball.v3StartPos);
            // Of the hit types, only 1 switches to the hit camera.
            if (ball.btType == 1) BP::ActiveCamera(E_CAMERA_TYPE::eCT_HIT_PLAY);
            return true;
        }
        default:
            return false;
    }
}

bool TBA_BOPlayer::EnterRunner(const TBAStatus& tStatus) {
    TBAEPlayer& p = *m_tPlayer;
    // Starts a run from its recorded place: the player stands on the start before he turns, so he
    // faces along the path to the end.
    auto runFrom = [&](PMT eMotion) {
        p.SetPosition(tStatus.D.MoveStart());
        p.LookAt(tStatus.D.MoveEnd(), false);
        p.PlayAnimation(eMotion, 0.0f);
    };
    auto buildSpline = [&] {
        const TBE_ROUND_MOVE round = tStatus.D.Get<TBE_ROUND_MOVE>();
        // A player without a spline is skipped; the curve's shape comes entirely from the record.
        if (B4Spline* spline = p.B4SPLINE())
            spline->Initialize(round.v3Start, round.v3End, round.fDelta1, round.fDelta2, round.bLeft);
    };
    switch (tStatus.m_eStatus) {
        case S::eTBA_BATTER_BASERUN:
        case S::eTBA_BASE_RUN:
            runFrom(PMT::ePMT_R_RUN);
            return true;
        case S::eTBA_LEAD_RETURN:
            // The start is not set here; Update puts the runner on the line from the first frame
            // on.
            p.LookAt(tStatus.D.MoveEnd(), false);
            p.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
            return true;
        case S::eTBA_BATTER_ROUND_BASERUN:
            p.LookAt(tStatus.D.MoveEnd(), false);
            p.PlayAnimationForce(PMT::ePMT_R_RUN, 0.0f);
            // The curve has to be built on entry, as Update follows it from the next frame.
            buildSpline();
            return true;
        case S::eTBA_BUILD_MOVE_SPLINE:
            // Prepares the curve only: no facing, position or animation changes.
            buildSpline();
            return true;
        case S::eTBA_BATTER_HOMERUN_RUN:
            runFrom(PMT::ePMT_R_RUN_SLOW);
            return true;
        case S::eTBA_BATTER_HOMERUN_RUN2:
        case S::eTBA_BATTER_HOMERUN_RUN3:
            // The two kinds differ in the camera for their leg of the trip, first to second or
            // second to third; the run itself is the same.
            BP::ActiveCamera(tStatus.m_eStatus == S::eTBA_BATTER_HOMERUN_RUN2 ? E_CAMERA_TYPE::eCT_BATTER_HOMERUNADV_1B_2B
                                                                        : E_CAMERA_TYPE::eCT_BATTER_HOMERUNADV_2B_3B);
            runFrom(PMT::ePMT_R_RUN_SLOW);
            return true;
        case S::eTBA_LEAD_SLOW_RETURN:
            p.LookAt(tStatus.D.MoveEnd(), false);
            p.PlayAnimation(PMT::ePMT_R_RUN_SLOW, 0.0f);
            return true;
        case S::eTBA_BATTER_HOMERUN_RUN_END: {
            // Third base is kept as the position, home plate as the facing.
            const TBE_SETINFO set = tStatus.D.Get<TBE_SETINFO>();
            BP::ActiveCamera(E_CAMERA_TYPE::eCT_BATTER_HOMERUNADV_3B_HOME);
            // The first position serves only to get the facing: he is set at third, turned toward
            // home, and then moved there. Setting home first would leave no direction to turn to.
            p.SetPosition(set.v3Pos);
            p.LookAt(set.v3Forward, false);
            p.SetPosition(set.v3Forward);
            p.PlayAnimation(set.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_BASE_RUN_CAST:
        case S::eTBA_LEAD_RETURN_CAST:
        case S::eTBA_LEAD_RESET:
            // A cast recorded with a plain move (the steal and the back-to-base starts) has no place
            // or motion of its own; the statuses that follow set them.
            if (tStatus.eDType == TBE_DATA_TYPE::eTDT_TARGET) {
                const TBE_TARGET at = tStatus.D.Get<TBE_TARGET>();
                p.SetPosition(at.v3Target);
                p.PlayAnimation(at.ePMotion, 0.0f);
            }
            return true;
        case S::eTBA_BASE_RUN_ROUND:
            p.LookAt(tStatus.D.MoveEnd(), false);
            p.SetPosition(tStatus.D.MoveStart());
            p.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
            return true;
        case S::eTBA_BASE_SLIDING:
        case S::eTBA_RUNNER_OUT_BASE_SLIDING:
        case S::eTBA_DIRECTOR_SET_POSITION: {
            const TBE_REPOSITION at = tStatus.D.Get<TBE_REPOSITION>();
            p.SetPosition(at.v3Pos);
            p.PlayAnimation(at.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_LEAD_RETURN_END:
        case S::eTBA_LEAD_SLOW_RETURN_END: {
            const TBE_TARGET at = tStatus.D.Get<TBE_TARGET>();
            p.LookAt(at.v3Target, false);
            p.SetPosition(at.v3Target);
            p.PlayAnimation(at.ePMotion, 0.0f);
            return true;
        }
        case S::eTBA_RUNNER_WAIT:
            // With no motion recorded the runner keeps his animation; otherwise it fades in over
            // 0.2 seconds.
            if (const PMT motion = tStatus.D.Get<TBE_REPOSITION>().ePMotion; motion != PMT::ePMT_NONE)
                p.CrossFade(motion, 0.2f, 0.0f);
            return true;
        case S::eTBA_SLOW_RUN:
            p.SetPosition(tStatus.D.MoveStart());
            p.LookAt(tStatus.D.MoveEnd(), false);
            p.CrossFade(PMT::ePMT_R_RUN_SLOW, 0.2f, 0.0f);
            return true;
        case S::eTBA_SET_POSITION: {
            const TBE_REPOSITION at = tStatus.D.Get<TBE_REPOSITION>();
            p.SetPosition(at.v3Pos);
            // The facing follows the role given at Initialize: the batter gets his bat and faces
            // the pitcher's plate, the runners of second and third face the base before theirs,
            // and the others face the origin.
            switch (m_eStartRole) {
                case SIPLAYER_ROLE::eSR_BATTER:
                    if (TBAEObject* body = p.POBJECT()) body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, true);
                    p.LookAt(kPitcherPlate, false);
                    break;
                case SIPLAYER_ROLE::eSR_2ST_RUNNER: p.LookAt(Position(OP::eOP_BASE_1B), false); break;
                case SIPLAYER_ROLE::eSR_3ST_RUNNER: p.LookAt(Position(OP::eOP_BASE_2B), false); break;
                default: p.LookAt(Vector3::zero(), false); break;
            }
            p.LastSampleAnimation(at.ePMotion);
            return true;
        }
        default:
            return false;
    }
}

// ---- per frame

float TBA_BOPlayer::Progress(float fActionTime) const {
    const float span = m_TBAStatus.m_fTargetTime - m_TBAStatus.m_fStartTime;
    const float elapsed = fActionTime - m_TBAStatus.m_fStartTime;
    // A status without duration cannot be divided by its span, so it jumps: 0 before its start
    // time, 1 from then on. A negative or NaN span ends here too.
    if (!(span > 0.0f)) return elapsed >= 0.0f ? 1.0f : 0.0f;
    // From 2.0 to 4.0 s, a clock of 2.5 gives 0.25; a clock of 1.5 gives 0 and one of 5.0 gives 1,
    // so the player neither starts early nor runs past the end.
    return Mathf::Clamp(elapsed / span, 0.0f, 1.0f);
}

void TBA_BOPlayer::Update(float fActionTime) {
    if (!m_tPlayer) return;
    TBAEPlayer& p = *m_tPlayer;
    const S kind = m_TBAStatus.m_eStatus;
    const float t = Progress(fActionTime);
    // Read for every kind, but used only for the linear moves below; for the others the values
    // have no meaning.
    const Vector3 start = m_TBAStatus.D.MoveStart();
    const Vector3 end = m_TBAStatus.D.MoveEnd();
    // The place is worked out from the clock and not added up frame by frame, so uneven frames
    // leave no error and the same clock gives the same place.
    if (IsLinearMove(kind) || kind == S::eTBA_DEF_BLEND_RUN)
        p.SetPosition(start + (end - start) * t);
    else if (IsCurveMove(kind) || kind == S::eTBA_DEF_BLEND_SPLINE_RUN)
        p.ApplyBezierPos(t);
    // The blend runs also change their animation speed with the progress, looked up in their own
    // record; other kinds must not be read as that record.
    if (kind == S::eTBA_DEF_BLEND_RUN || kind == S::eTBA_DEF_BLEND_SPLINE_RUN)
        if (TBAEObject* body = p.POBJECT())
            body->AnimatorParam("Speed", m_TBAStatus.D.Get<TBE_BLEND_MOVE>().FindBlendMoveValue(t));
}

}  // namespace ballpark
