// The timeline brain's throws, receptions and tags: the throw starts the throw decision picks (to
// a base's cover man, to a player, out of the catch player's run), the release that builds the
// thrown ball and tells the receiver, the follow-through and the thrower's return toward a base;
// the reception at a base (a judgement or a tag), the base man running in for a moving throw, the
// delayed re-check of the next throw, and the tag itself.
#include <stdexcept>

#include "match/physics/BBThrowBall.h"
#include "match/players/RUNNER_RETURN_CASE.h"
#include "match/players/TBAEBasePlayerManager.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"

namespace ballpark {

namespace {

using M = TBE_MSG;
using PMT = PLAYER_MOTION_TYPE;
using NC = NOTIFY_COMMAND;

// The throws out of a running catch after which the thrower keeps his facing.
bool KeepsFacing(PMT eMotion) {
    return eMotion == PMT::ePMT_DI_RUNCATCH1R_TURNTHROW || eMotion == PMT::ePMT_DI_RUNCATCH1_THROW ||
           eMotion == PMT::ePMT_DI_RUNCATCH2R_TURNTHROW || eMotion == PMT::ePMT_DI_RUNCATCH2_THROW ||
           eMotion == PMT::ePMT_DI_RUNCATCH3_THROW;
}

Vector3 AtThrowHeight(Vector3 v3Pos) {
    v3Pos.y = TBE_BBPlayer::kThrowHeight;
    return v3Pos;
}

// The position of a base role; the origin without one.
Vector3 BasePoint(BASE_ROLE eBRole) {
    // Callers get no failure sign for eBR_NONE: a distance measured to the result is then simply
    // the distance to the origin.
    return eBRole == BASE_ROLE::eBR_NONE ? Vector3::zero() : TBAEPlayer::GetBasePosition(eBRole);
}

}  // namespace

// ---- throw starts

void TBE_BBPlayer::ThrowStartMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType,
                                     float fDist) {
    // The noted request is held in a named local, so it lives until the method returns and covers
    // the send below; a bare call would end it before the message goes out.
    const Request request = Note("ThrowStartMessage", ePMType, eTarget, eType, fDist);
    // The duration is the length of the throwing motion. The ball leaves the hand only when the
    // matching eTMSG_DEF_THROW_START_END arrives and ThrowRelease runs.
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_THROW_START, MotionTime(ePMType),
             TBE_THROW(static_cast<int32_t>(eTarget), eType, ePMType, fDist, THROW_BALL_SPEED_TYPE::eTBS_NORMAL));
}

void TBE_BBPlayer::ThrowWaitMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist,
                                    float fWaitTime) {
    const Request request = Note("ThrowWaitMessage", ePMType, eTarget, eType, fDist, fWaitTime);
    // Only the wait is timed here. The motion travels in the body, and its length is looked up
    // when eTMSG_DEF_THROW_WAIT_END turns the wait into a real throw start.
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_THROW_WAIT, fWaitTime,
             TBE_THROW(static_cast<int32_t>(eTarget), eType, ePMType, fDist, THROW_BALL_SPEED_TYPE::eTBS_NORMAL));
}

void TBE_BBPlayer::InitThrow2Player(SIPLAYER_ROLE eTarget) {
    const Request request = Note("InitThrow2Player", eTarget);
    ThrowToPlayer(eTarget);
}

void TBE_BBPlayer::InitThrow2Player(DEFENSE_ROLE eTarget) {
    const Request request = Note("InitThrow2Player", eTarget);
    // The cast goes through the number, so both role enums must give the same player the same
    // value.
    ThrowToPlayer(static_cast<SIPLAYER_ROLE>(static_cast<int32_t>(eTarget)));
}

void TBE_BBPlayer::ThrowToPlayer(SIPLAYER_ROLE eTarget) {
    TBAETeam* defense = DefenseTeam();
    TBAEPlayer* receiver = defense ? defense->GetDefenceLineup(eTarget) : nullptr;
    // Without a bound player or a man in the target role nothing is sent and nobody's state
    // changes.
    if (!m_tPlayer || !receiver) return;
    // Measured between the two at one height, so higher ground does not lengthen the throw.
    const Vector3 to = AtThrowHeight(receiver->GetPosition());
    const float dist = Vector3::Distance(AtThrowHeight(GetPosition()), to);
    // The motion is chosen from the receiver's base role as well as the distance, so the same
    // length of throw can look different toward a base man.
    const PMT motion = m_tPlayer->CalcThrowMotion(receiver->BaseRole(), to, dist);
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_THROW_START, MotionTime(motion),
             TBE_THROW(static_cast<int32_t>(eTarget), THROW_TYPE::eTT_PLAYER, motion, dist,
                       THROW_BALL_SPEED_TYPE::eTBS_NORMAL));
    // Distance and motion were worked out for the spot where the receiver stands now, so his move
    // is ended; if he ran on, they would no longer fit.
    receiver->DEFMoveStop();
}

void TBE_BBPlayer::InitThrow2BaseWithToss(BASE_ROLE eBRole) {
    const Request request = Note("InitThrow2BaseWithToss", eBRole);
    TBAETeam* defense = DefenseTeam();
    TBAEPlayer* cover = defense ? defense->BASE_MANAGER()->GetBasePlayer(eBRole) : nullptr;
    if (!m_tPlayer || !cover) return;
    // The aim is the base itself and not the cover man's present position, since he may still be
    // on his way there. The message nevertheless names him by role, because the release looks up a
    // player.
    const Vector3 aim = BasePoint(cover->BaseRole());
    const float dist = Vector3::Distance(GetPosition(), aim);
    const PMT motion = m_tPlayer->CalcThrowMotion(eBRole, aim, dist);
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_THROW_START, MotionTime(motion),
             TBE_THROW(static_cast<int32_t>(cover->PLAYER_ROLE()), THROW_TYPE::eTT_BASE, motion, dist,
                       THROW_BALL_SPEED_TYPE::eTBS_NORMAL));
}

// ---- release and follow-through

void TBE_BBPlayer::BuildTHrowBallMesage(const BBThrowBall& tBall) {
    // The body is read straight from the ball, so PLAYER_AI::BuildThrowBall must have filled it
    // before this call. The duration of zero marks a moment, not a step.
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_CREATE_THROW_BALL, 0.0f,
             TBE_BALL(TMSG_BALL_TTYPE{0}, tBall.BLHDegree(), tBall.BLRDegree(), tBall.BForce(), tBall.BHitPos(),
                      tBall.BEForce()));
}

// Runs at the end of the throwing motion. It builds the ball first, then records who threw and who
// receives, then tells the receiver, and last sends the thrower's follow-through; the notice needs
// values that exist only once the ball is built.
void TBE_BBPlayer::ThrowRelease(const TBEMessage& tMsg) {
    const int32_t T = tMsg.tLine;
    const TBE_THROW thr = tMsg.D.Get<TBE_THROW>();
    // Positions are brought to the release time first, because the facing, the ball and the
    // follow-through target all read where the receiver is now.
    UpdateAllUserPosition(T);
    TBAETeam* defense = DefenseTeam();
    TBAEPlayer* receiver = defense ? defense->GetDefenceLineup(static_cast<SIPLAYER_ROLE>(thr.RoleIndex)) : nullptr;
    if (!receiver) return;  // nobody to throw to: the ball stays with him
    TBEMatchLink* match = Match();
    BBThrowBall* ball = match ? match->TBE_THROWBALL() : nullptr;
    // A missing receiver is an ordinary case, but a missing ball breaks the simulation's setup.
    // The throw comes before the animation, the team's records or the ball's attachment have been
    // touched.
    if (!ball) throw std::logic_error("TBE_BBPlayer: a throw is released while the simulation has no thrown ball");

    m_tPlayer->PlayAnimationAI(thr.ePMotion, 0.0f);
    // The test reads the last motion, so it has to follow the call that plays the throw.
    if (!KeepsFacing(m_tPlayer->LAST_MOTION())) LookAt(receiver->GetPosition());
    // Fills the match's thrown ball in place. The returned value is passed on to the receiver in
    // the notice below.
    const float d2 =
        PLAYER_AI::BuildThrowBall(*ball, m_tPlayer, thr.eTType, receiver, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    MatchEvent(PLAY_EVENT::ePE_TBE_CREATE_THROW_BALL, receiver);
    BuildTHrowBallMesage(*ball);
    match->TBE_THROWBALL_TIME(Recorder().TIME_LINE());
    // The playback body reads the last receiver when a runner nears a base: he may slide only if
    // the man covering that base is this receiver.
    defense->LAST_THROWPLAYER(m_tPlayer);
    defense->LAST_RECVPLAYER(receiver);
    m_tPlayer->IsBallAttached(false);

    std::unique_ptr<TBEMessage> notice = NewMessage(T, M::eTMSG_NOTIFY_DEF_RECV, TBE_DATA_TYPE::eTDT_RECV);
    // The message's own role is the receiver, to whom it is addressed, while the role inside the
    // body is the thrower. Swapping them would make the receiver turn toward himself.
    notice->RoleIndex = thr.RoleIndex;
    // The last value is the ball's height after it has flown the distance measured at the throw's
    // start, so the receiver learns how high it comes in.
    notice->D.Set(TBE_RECV(m_RoleIndex, d2, receiver->IsBasePlayer(), PMT::ePMT_NONE,
                           ball->GetPositionFromDistance(thr.fDistance).y));
    Send(std::move(notice));

    TBE_TARGET fin;
    fin.ePMotion = m_tPlayer->ThrowFinMotion();
    fin.v3Target = receiver->GetPosition();
    const float length = MotionTime(fin.ePMotion);
    // A motion that passes this test is played at full length and ends there, since its end
    // message has no step. Any other is cut to kThrowFinShare of its length and leads on to the
    // wait after which an infielder may go back to a base.
    if (TBAEPlayer::ThrowEndReduce(fin.ePMotion))
        SendData(T, M::eTMSG_DEF_THROW_FIN_MOTION, length, fin);
    else
        SendData(T, M::eTMSG_DEF_THROW_FIN, kThrowFinShare * length, fin);
}

// Each timed step answers with its own end message, so one throw runs wait, wait end, start, start
// end (release), follow-through and its end. Dropping one link stops everything after it.
void TBE_BBPlayer::OnEnterThrow(const TBEMessage& tMsg) {
    const int32_t T = tMsg.tLine;
    switch (tMsg.eTMsg) {
        case M::eTMSG_DEF_THROW_WAIT: SendEnd<TBE_THROW>(tMsg, M::eTMSG_DEF_THROW_WAIT_END); return;
        case M::eTMSG_DEF_THROW_WAIT_END: {
            const TBE_THROW thr = tMsg.D.Get<TBE_THROW>();
            SendData(T, M::eTMSG_DEF_THROW_START, MotionTime(thr.ePMotion), thr);
            return;
        }
        case M::eTMSG_DEF_THROW_START: SendEnd<TBE_THROW>(tMsg, M::eTMSG_DEF_THROW_START_END); return;
        case M::eTMSG_DEF_THROW_START_END: ThrowRelease(tMsg); return;
        case M::eTMSG_DEF_THROW_FIN:
            m_tPlayer->PlayAnimationAI(tMsg.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            // The end is placed one duration after this message, so the follow-through occupies
            // exactly the time ThrowRelease gave it.
            SendNoBody(Later(T, tMsg.fDur), M::eTMSG_DEF_THROW_FIN_END);
            return;
        case M::eTMSG_DEF_THROW_FIN_MOTION:
            m_tPlayer->PlayAnimationAI(tMsg.D.Get<TBE_TARGET>().ePMotion, 0.0f);
            SendNoBody(Later(T, tMsg.fDur), M::eTMSG_DEF_THROW_FIN_MOTION_END);
            return;
        case M::eTMSG_DEF_THROW_FIN_END: SendNoBody(T, M::eTMSG_DEF_THROW_FINEND_WAIT, kThrowFinWait); return;
        case M::eTMSG_DEF_THROW_FINEND_WAIT: SendNoBody(Later(T, tMsg.fDur), M::eTMSG_DEF_THROW_FINEND_WAIT_END); return;
        case M::eTMSG_DEF_THROW_FINEND_WAIT_END: {
            // An outfielder stays where he threw from; only an infielder goes on to look for a
            // base to cover.
            if (!m_tPlayer->IS_INFIELDER()) return;
            TBAETeam* defense = DefenseTeam();
            const BASE_ROLE base = m_tPlayer->CalcNearestBase();
            TBAEPlayer* cover = defense ? defense->BASE_MANAGER()->GetBasePlayer(base) : nullptr;
            if (!cover) return;
            // The present cover man's position is brought to this time before the change of base
            // man is considered, so the two are not compared with a stale position.
            defense->UpdateDefenceTBEUserPosition(static_cast<DEFENSE_ROLE>(cover->PLAYER_ROLE()), T);
            m_tPlayer->CheckAndChangeBasemanForTag(base);
            return;
        }
        default: return;  // the full follow-through's end
    }
}

// ---- receptions, re-checks and tags

void TBE_BBPlayer::Reception(const TBEMessage& tMsg) {
    const int32_t T = tMsg.tLine;
    m_tPlayer->IsBallAttached(true);
    MatchEvent(PLAY_EVENT::ePE_TBE_DESTROY_ALL_ABALL, nullptr);
    UpdateAllUserPosition(T);
    if (m_tPlayer->IsBasePlayer()) {
        TBAERunnerManager* runners = AttackRunners();
        const BASE_ROLE base = m_tPlayer->BaseRole();
        TBAEPlayer* runner = runners ? runners->GetExistRunner(base) : nullptr;
        // A tag is needed only when a runner is bound for this base, he is not returning on a fly
        // ball, and no force applies. In every other case holding the ball at the base is enough,
        // and the runner is judged at once.
        if (runner && runner->RRCASE() != RUNNER_RETURN_CASE::eRRC_FLYBALL && !runners->CalcforceOutBase(base)) {
            BaseTagStart(runner);
            // The tag takes over from here: it skips the follow motion and eTMSG_DEF_RECV_END, and
            // TagEnd makes the next throw decision instead.
            return;
        }
        if (runners) runners->OnBaseJudge(m_tPlayer);
    }
    const PMT follow = tMsg.D.Get<TBE_RECV>().ePMotion;
    m_tPlayer->PlayAnimationAI(follow, 0.0f);
    SendNoBody(Later(T, MotionTime(follow)), M::eTMSG_DEF_RECV_END);
}

void TBE_BBPlayer::TagEnd(const TBEMessage& tMsg) {
    // Set ahead of the judgement, so the judgement is made on a player whose tag is already marked
    // complete.
    m_tPlayer->NCommand(NC::eNC_TAG_COMPLETE);
    TBAERunnerManager* runners = AttackRunners();
    if (runners) runners->OnBaseJudge(m_tPlayer);
    // Asked again after the judgement, so the result notice goes out only if a runner is still
    // found for this base.
    if (runners && runners->GetExistRunner(m_tPlayer->BaseRole()))
        SendNoBody(tMsg.tLine, M::eTMSG_NOTIFY_TAG_RESULT, 0.0f, Notify::eNone);
    // The lock is lifted before the next throw is worked out, in the same order as at the end of a
    // plain reception.
    m_tPlayer->LOCKSTATE(LOCK_SATTE::eLS_NONE);
    m_tPlayer->CalcThrow();
}

void TBE_BBPlayer::OnEnterRecvTag(const TBEMessage& tMsg) {
    const int32_t T = tMsg.tLine;
    switch (tMsg.eTMsg) {
        case M::eTMSG_DEF_RECV: Reception(tMsg); return;
        case M::eTMSG_DEF_RECV_END:
        // The end of a reception and the end of a delayed re-check share one step, so both decide
        // the next throw from fresh positions.
        case M::eTMSG_DEF_NEXT_THROW_CALC_END:
            UpdateAllUserPosition(T);
            m_tPlayer->LOCKSTATE(LOCK_SATTE::eLS_NONE);
            m_tPlayer->CalcThrow();
            return;
        case M::eTMSG_DEF_NEXT_THROW_CALC: SendNoBody(Later(T, tMsg.fDur), M::eTMSG_DEF_NEXT_THROW_CALC_END); return;
        case M::eTMSG_DEF_TAG_WAIT: {
            const TBE_THROW tag = tMsg.D.Get<TBE_THROW>();
            // The distance field of a tag carries the length of the tag motion in seconds, as
            // BaseTagStart stored it, and here becomes the duration of the start.
            SendData(Later(T, tMsg.fDur), M::eTMSG_DEF_TAG_START, tag.fDistance, tag);
            return;
        }
        case M::eTMSG_DEF_TAG_START: {
            const TBE_THROW tag = tMsg.D.Get<TBE_THROW>();
            m_tPlayer->PlayAnimationAI(tag.ePMotion, 0.0f);
            // The end comes one motion length after the start. With a start at 4.0 s and a motion
            // of 0.8 s, the tag is judged at 4.8 s.
            SendData(Later(T, tag.fDistance), M::eTMSG_DEF_TAG_END, 0.0f, tag);
            return;
        }
        case M::eTMSG_DEF_TAG_END: TagEnd(tMsg); return;
        default: return;
    }
}

void TBE_BBPlayer::DefNextThrowCalc(float fTime) {
    const Request request = Note("DefNextThrowCalc", fTime);
    SendNoBody(Recorder().TIME_LINE(), M::eTMSG_DEF_NEXT_THROW_CALC, fTime);
}

void TBE_BBPlayer::RecvFinAction() {
    const Request request = Note("RecvFinAction");
    // On playback this notice makes the body run its NextThrowCalc, which picks the motion that
    // follows the catch.
    SendNoBody(Recorder().TIME_LINE(), M::eTMSG_NOTIFY_DEF_RECV_FIN_ACTION);
}

void TBE_BBPlayer::RecvMovingThrow() {
    const Request request = Note("RecvMovingThrow");
    if (!m_tPlayer) return;
    // He is halted before anything is measured, so the run below starts from where he really
    // stopped.
    StopWhereHeIs();
    const Vector3 base = BasePoint(m_tPlayer->BaseRole());
    float startDist = 0.0f;
    // The run ends at the point from which the force-play motion carries him to the base, not on
    // the base itself, so he does not overshoot it.
    const Vector3 ready = m_tPlayer->CalcMotionMovePosition(base, PMT::ePMT_DI_FORCEPLAY_READY, startDist);
    m_tPlayer->NCommand(NC::eNC_FORCEPLAY_READY);
    TBAETeam* defense = DefenseTeam();
    const Vector3 ballPos = defense ? defense->BALL_CATCH_POS() : Vector3::zero();
    const Vector3 from = GetPosition();
    // The run is timed over the way to that ready point only. The base and the catch position ride
    // along for the step that plays the motion.
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_MOTION_MOVE, m_tPlayer->CalcRunTime(Vector3::Distance(from, ready)),
             TBE_MOTION_MOVE_SIM(from, ready, base, ballPos, PROCESS_ROLE::ePR_NONE, PMT::ePMT_DI_FORCEPLAY_READY,
                                 AI_COMMAND::eAC_NONE));
}

void TBE_BBPlayer::BaseTagStart(TBAEPlayer* tRunner) {
    const Request request = Note("BaseTagStart", static_cast<const TBAEPlayer*>(tRunner));
    if (!m_tPlayer || !tRunner) return;
    TBAEObject* body = m_tPlayer->POBJECT();
    // Without a body the angle counts as 0, which falls on the facing side.
    const float y = body ? body->GetRotationAngle().y : 0.0f;
    // True within 90 degrees either side of zero: 300 and 45 pass, while 180 and exactly 90 or 270
    // do not. The result mirrors the left and right tag motions below.
    const bool facing = y > 270.0f || y < 90.0f;
    PMT motion;
    if (m_tPlayer->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_CATCHER)
        motion = PMT::ePMT_C_TAG;
    else if (tRunner->IsTagLeft())
        motion = facing ? PMT::ePMT_DI_BASECATCH_TAGR : PMT::ePMT_DI_BASECATCH_TAGL;
    else
        motion = facing ? PMT::ePMT_DI_BASECATCH_TAGL : PMT::ePMT_DI_BASECATCH_TAGR;
    const float m = MotionTime(motion);
    const float r = tRunner->MoveRemain();
    m_tPlayer->NCommand(NC::eNC_NONE);
    // No ball is thrown here. The throw body is reused to carry the motion and, in its distance
    // field, the motion's length, which the later tag steps read as a duration.
    const TBE_THROW tag(0, THROW_TYPE::eTT_NONE, motion, m, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    // Times the tag to finish half a motion before the runner arrives. With 2.0 s left and a 1.0 s
    // motion he waits 0.5 s, tags until 1.5 s, and the runner comes in at 2.0 s. With 1.2 s left
    // the wait would be negative, so the tag starts at once.
    if (r - m > 0.0f && r - 1.5f * m > 0.0f)
        SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_TAG_WAIT, r - 1.5f * m, tag);
    else
        SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_TAG_START, m, tag);
}

float TBE_BBPlayer::CalcBaseManReachRemainTime() const {
    if (!m_tPlayer) return 0.0f;
    return m_tPlayer->CalcRunTime(Vector3::Distance(m_tPlayer->GetPosition(), BasePoint(m_tPlayer->BaseRole())));
}

}  // namespace ballpark
