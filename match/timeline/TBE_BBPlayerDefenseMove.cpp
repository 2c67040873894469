// The timeline brain of a fielder before and between his catches and throws: his reaction wait
// once the ball is in play, the pitcher's dodge of a batted ball, the run of his process role
// (blended or curved at full speed, a jog, a stand), his arrival (a base man with or without the
// ball, the catch player), the stops and take-overs of a base, and the first baseman stepping off
// the bag during the pitch.
#include "foundation/TINFO.h"
#include "match/physics/B4Spline.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/DTEAM_RESULT.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"

namespace ballpark {

namespace {

using M = TBE_MSG;
using PR = PROCESS_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using NC = NOTIFY_COMMAND;

// Both range tests rest on the declaration order of PROCESS_ROLE: a value inserted between the two
// ends becomes a base role, or a catch-try role, without a change here.
bool IsBaseRole(PR eRole) { return eRole >= PR::ePR_BASE1 && eRole <= PR::ePR_BASE_HOME; }
bool IsCatchTry(PR eRole) { return eRole >= PR::ePR_IF_CATCHTRY_BASE_1B && eRole <= PR::ePR_IF_CATCHTRY_RELAY_HOME; }

// The point the first baseman holding a runner steps toward.
const Vector3 kFBManStepToward(0.0f, 0.0f, 28.44f);

}  // namespace

// ---- reaction

float TBE_BBPlayer::GetReactionTime() const {
    // A missing player gives a wait of zero.
    if (!m_tPlayer) return 0.0f;
    // The pitcher's rule value comes with the rest of his throw; the others by their own stats.
    const float base = DefenseMath::CalcDEFWaitTime(*m_tPlayer);
    // The pitcher cannot react until his delivery is finished, so the remainder of the throw is
    // added: 0.3 s of throw left and a base wait of 0.2 s give 0.5 s.
    if (m_tPlayer->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER) return m_tPlayer->THROW_REMAIN() + base;
    return base;
}

// Asks PLAYER_AI for the spot that fits his current role. The time it also returns is dropped,
// because the callers work out their own run time. It reads the team through m_tPlayer, so a
// player must be set.
Vector3 TBE_BBPlayer::DefenceMoveTarget() {
    float fTime = 0.0f;
    Vector3 target = Vector3::zero();
    PLAYER_AI::DefenceMoveStartPos(m_tPlayer, m_tPlayer->PLAYER_TEAM(), fTime, target);
    return target;
}

// Starts the chain for a ball in play: the wait message sent here is followed by its end message,
// and entering that one calls DefenderMoveStart.
void TBE_BBPlayer::DEFWaitForReaction(int32_t tLine) {
    const Request request = Note("DEFWaitForReaction", static_cast<int>(tLine));
    if (!m_tPlayer) return;
    if (m_tPlayer->IsBasePlayer() && IsBaseRole(m_tPlayer->PR_ROLE())) {
        const Vector3 target = DefenceMoveTarget();
        // A base man who is already as good as on his bag is marked as arrived at once. No wait is
        // sent, so no run follows from here, and DefenderMoveEnd is not needed to set the command.
        if (PLAYER_AI::CalcRunTime(m_tPlayer, GetPosition(), target) <= kBaseReachedTime) {
            m_tPlayer->NCommand(NC::eNC_DEF_BASE_REACHED);
            ClearPlayerStatus();
            return;
        }
    }
    SendData(tLine, M::eTMSG_DEF_MOVE_WAIT, GetReactionTime(),
             TBE_MOVE(Vector3::zero(), Vector3::zero(), m_tPlayer->PR_ROLE()));
    ClearPlayerStatus();
}

// Decides whether the batted ball passes close enough and low enough to make the pitcher duck.
// Without a ball, or when either test fails, he goes through the ordinary reaction wait like the
// other fielders.
void TBE_BBPlayer::DEFPithcerDodgeCalc(int32_t tLine) {
    const Request request = Note("DEFPithcerDodgeCalc", static_cast<int>(tLine));
    if (!m_tPlayer) return;
    TBEMatchLink* match = Match();
    const BBHitBall* ball = match ? match->TBE_HITBALL() : nullptr;
    if (ball) {
        const Vector3 p = GetPosition();
        // His distance from the field origin serves as the ball's travelled distance, which gives
        // the height and the time at which the ball comes level with him.
        const float fDist = p.magnitude();
        float fTime = 0.0f;
        // fTime is filled by the call but not used; the reach time below comes from the distance
        // instead.
        const Vector3 nearest = BBMath::GetFirstNearestPosition(*ball, p, fTime);
        if (Vector3::Distance(p, nearest) < kDodgeNearDist) {
            const float fY = ball->GetPositionFromDistance(fDist).y;
            const float fReachTime = ball->GetReachTime(fDist);
            if (fY <= kDodgeMaxHeight) {
                PitcherDodge(tLine, fReachTime, fY);
                return;
            }
        }
    }
    DEFWaitForReaction(tLine);
}

// Picks the dodge by ball height and times it so that the motion ends as the ball arrives, as far
// as there is time for it.
void TBE_BBPlayer::PitcherDodge(int32_t tLine, float fReachTime, float fY) {
    const Request request = Note("PitcherDodge", static_cast<int>(tLine), fReachTime, fY);
    if (!m_tPlayer) return;
    const PMT motion = fY > kDodgeHighBall ? PMT::ePMT_P_DODGE_HIGHBALL : PMT::ePMT_P_DODGE_LOWBALL;
    const float m = MotionTime(motion);
    TBE_TARGET target;
    target.ePMotion = motion;
    // With a 0.8 s motion and the ball 0.5 s away the difference is negative, so the dodge plays
    // right now. With the ball 1.2 s away he first waits 0.4 s. A difference of exactly zero takes
    // the wait branch with no duration.
    if (fReachTime - m < 0.0f) {
        SendData(tLine, M::eTMSG_PIT_DODGE, m, target);
        m_tPlayer->PlayAnimationAI(motion, 0.0f);
    } else {
        SendData(tLine, M::eTMSG_PIT_DODGE_WAIT, fReachTime - m, target);
    }
}

// ---- move start and runs

void TBE_BBPlayer::DefenderMoveStart(int32_t tLine) {
    // Entered when the reaction wait ends. The tests run from the most specific role to the
    // general case, and the process role is checked before the fielding position: a catcher who is
    // the catch player goes after the ball instead of standing up.
    const Request request = Note("DefenderMoveStart", static_cast<int>(tLine));
    if (!m_tPlayer) return;
    const PR role = m_tPlayer->PR_ROLE();
    if (role == PR::ePR_IF_CATCH_BACKUP) {
        DefenderBlendMove(tLine, DefenceMoveTarget());
        return;
    }
    if (IsCatchTry(role)) {
        DefCatchTry(tLine);
        return;
    }
    if (role == PR::ePR_CATCH_PLAYER) {
        DefMoveStartCatchPlayer(tLine);
        return;
    }
    if (role == PR::ePR_DEF_WAIT) {
        DefenderDefWait(tLine);
        return;
    }
    if (m_tPlayer->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_CATCHER) {
        CatcherStand(tLine);
        return;
    }
    // The dodge calculation was a temporary role. The pitcher now takes the role stored behind it,
    // and it must be set before the target is looked up and the run is built, since the run
    // message carries PR_ROLE.
    if (m_tPlayer->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER && role == PR::ePR_DEF_DODGE_CALC) {
        if (m_tPlayer->PR_NEXT_ROLE() == PR::ePR_DEF_WAIT) {
            DefenderDefWait(tLine);
            return;
        }
        m_tPlayer->PR_ROLE(m_tPlayer->PR_NEXT_ROLE());
    }
    // The slow-move command wins over the full-speed runs. Otherwise infielders run straight and
    // the rest run a curve. The jog takes no tLine because it starts at the recorder's current
    // time.
    const Vector3 target = DefenceMoveTarget();
    if (m_tPlayer->NCommand() == NC::eNC_SLOW_MOVE)
        DefenderSlowMove(target);
    else if (m_tPlayer->IS_INFIELDER())
        DefenderBlendMove(tLine, target);
    else
        DefenderBlendSplineMove(tLine, target);
}

// Straight run at full speed. The duration comes from the distance that BuildMinMaxData stored in
// the body, so the body has to be built before the message is sent.
void TBE_BBPlayer::DefenderBlendMove(int32_t tLine, const Vector3& v3Target) {
    const Request request = Note("DefenderBlendMove", static_cast<int>(tLine), v3Target);
    if (!m_tPlayer) return;
    const Vector3 from = GetPosition();
    TBE_BLEND_MOVE run;
    run.BuildMinMaxData(from, v3Target, m_tPlayer->PR_ROLE());
    SendData(tLine, M::eTMSG_DEF_BLEND_MOVE, m_tPlayer->CalcRunTime(run.fDist), run);
    m_tPlayer->PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
}

// Works out how far the run bows and to which side, from the angle between his facing and the
// target. The callers must have checked m_tPlayer.
void TBE_BBPlayer::CurveOf(const Vector3& v3Target, float fDist, float& fSpan, bool& bLeft) const {
    const Vector3 forward = m_tPlayer->GetForward();
    Vector3 dir = v3Target - m_tPlayer->GetPosition();
    // Height is removed so that the angle is measured on the ground plane.
    dir.y = 0.0f;
    dir = dir.normalized();
    bLeft = BBMath::CalcRelativePositionLR(forward, dir) == TARGET_POS_TYPE::eTPT_LEFT;
    // The bend grows with the turn he has to make. At half of kCurveFullAngle he gets half of
    // kCurveBend, and straight ahead gives none. The second branch mirrors this for angles just
    // below 360, so a small turn to the other side is also a small bend. In between, the full bend
    // applies.
    const float a = BBMath::ContAngle(forward, dir);
    float k = kCurveBend;
    if (a < kCurveFullAngle)
        k = kCurveBend * a / kCurveFullAngle;
    else if (a > 360.0f - kCurveFullAngle)
        k = kCurveBend * (360.0f - a) / kCurveFullAngle;
    // The bend is a share of the distance, so a long run bows wider than a short one at the same
    // angle.
    fSpan = fDist * k;
}

void TBE_BBPlayer::DefenderBlendSplineMove(int32_t tLine, const Vector3& v3Target) {
    const Request request = Note("DefenderBlendSplineMove", static_cast<int>(tLine), v3Target);
    if (!m_tPlayer) return;
    const Vector3 from = GetPosition();
    const float d = Vector3::Distance(from, v3Target);
    float span = 0.0f;
    bool bLeft = false;
    // The curve is measured from his present facing, so this stays ahead of LookAt; once he faced
    // the target, the turn that shapes the bend would be gone.
    CurveOf(v3Target, d, span, bLeft);
    Vector3 end = v3Target;
    // The spline returns the end point that the run then uses. Without a spline the end stays at
    // the requested target.
    if (B4Spline* curve = m_tPlayer->B4SPLINE()) end = curve->Initialize(from, v3Target, 0.0f, 0.0f, span, bLeft);
    LookAt(v3Target);
    // The build message has no duration and shares tLine with the run. It is sent first so that
    // the curve data precede the run that follows them.
    SendData(tLine, M::eTMSG_BUILD_MOVE_SPLINE, 0.0f, TBE_ROUND_MOVE(from, end, 0.0f, span, bLeft));
    TBE_BLEND_MOVE run;
    run.BuildMinMaxData(from, end, m_tPlayer->PR_ROLE());
    // The time is taken from the straight distance d, not from the length of the curve.
    SendData(tLine, M::eTMSG_DEF_BLEND_SPLINE_MOVE, m_tPlayer->CalcRunTime(d), run);
    m_tPlayer->PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
}

// Shared body of both jogs, which differ in their message alone. It starts at the recorder's
// current time and relies on the caller for the null check.
void TBE_BBPlayer::Jog(TBE_MSG eMsg, const Vector3& v3Target) {
    const Vector3 from = GetPosition();
    SendData(Recorder().TIME_LINE(), eMsg, TBAEPlayer::CalcSlowRunTime(Vector3::Distance(from, v3Target)),
             TBE_MOVE(from, v3Target, m_tPlayer->PR_ROLE()));
    LookAt(v3Target);
    m_tPlayer->PlayAnimationAI(PMT::ePMT_DC_RUN_SLOW, 0.0f);
}

void TBE_BBPlayer::DefenderSlowMove(const Vector3& v3Target) {
    const Request request = Note("DefenderSlowMove", v3Target);
    if (m_tPlayer) Jog(M::eTMSG_DEF_SLOW_MOVE, v3Target);
}

// Unlike the slow move, this message gets no end message in OnEnterDefenseMove, so no arrival step
// sets his position there.
void TBE_BBPlayer::DefenderSlowTargetMove(const Vector3& v3Target) {
    const Request request = Note("DefenderSlowTargetMove", v3Target);
    if (m_tPlayer) Jog(M::eTMSG_DEF_SLOW_TARGET_MOVE, v3Target);
}

// A pause without a body. When it ends, he jogs back to his defence position.
void TBE_BBPlayer::DefenderWaitTime(float fDur) {
    const Request request = Note("DefenderWaitTime", fDur);
    SendNoBody(Recorder().TIME_LINE(), M::eTMSG_DEF_WAIT_TIME, fDur);
}

void TBE_BBPlayer::DefenderDefWait(int32_t tLine) {
    const Request request = Note("DefenderDefWait", static_cast<int>(tLine));
    if (!m_tPlayer) return;
    TBE_TARGET wait;
    wait.ePMotion = m_tPlayer->IS_INFIELDER() ? PMT::ePMT_DI_DEFENSE_END : PMT::ePMT_DO_DEFENSE_END;
    SendData(tLine, M::eTMSG_DEF_WAIT, MotionTime(wait.ePMotion), wait);
}

// The catcher rises first; the end of this message starts his jog to the target of his role.
void TBE_BBPlayer::CatcherStand(int32_t tLine) {
    const Request request = Note("CatcherStand", static_cast<int>(tLine));
    TBE_TARGET stand;
    stand.ePMotion = PMT::ePMT_C_STAND;
    SendData(tLine, M::eTMSG_CAT_STAND, MotionTime(stand.ePMotion), stand);
}

// ---- the first baseman holding a runner

void TBE_BBPlayer::DEFFBManDefencePosition_Wait() {
    const Request request = Note("DEFFBManDefencePosition_Wait");
    if (!m_tPlayer) return;
    TBE_TARGET wait;
    wait.ePMotion = m_tPlayer->LAST_MOTION();
    wait.v3Target = GetPosition();
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_FBMAN_POSITION_WAIT, kFBManWaitTime, wait);
}

// Steps him off the bag in time with the pitch: the move lasts as long as the pitcher's throwing
// motion.
void TBE_BBPlayer::DEFFBManDefencePosition() {
    const Request request = Note("DEFFBManDefencePosition");
    if (!m_tPlayer) return;
    TBAETeam* team = m_tPlayer->PLAYER_TEAM();
    const TBAEPlayer* pitcher = team ? team->CURR_PITCHER() : nullptr;
    const float d = MOTION_CONVERT::GetMotionTime(pitcher, PMT::ePMT_P_THROW_1);
    const Vector3 from = GetPosition();
    // The distance is fitted to the time, not the other way round. If a slow run covers 4 units
    // during the throw, he ends 4 units from his start in the direction of kFBManStepToward.
    const Vector3 end = from + (kFBManStepToward - from).normalized() * TBAEPlayer::CalcSlowRunDistByTime(d);
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_FBMAN_POSITION, d, TBE_MOVE(from, end, m_tPlayer->PR_ROLE()),
             Notify::eNone);
}

// ---- stops

void TBE_BBPlayer::StopWhereHeIs() {
    TBE_Recorder& recorder = Recorder();
    UpdatePosition(recorder.TIME_LINE());
    recorder.RemoveAllMessage(m_tPlayer->PLAYER_ROLE());
}

void TBE_BBPlayer::DEFMoveStop() {
    const Request request = Note("DEFMoveStop");
    if (!m_tPlayer) return;
    StopWhereHeIs();
    const PMT last = m_tPlayer->LAST_MOTION();
    const Vector3 at = GetPosition();
    // The last motion decides the stop: a full run gets the run-stop motion on the spot, a jog
    // gets a plain stop message, and other motions need none. Start and end are equal, so the stop
    // does not shift him.
    if (last == PMT::ePMT_DC_RUN || last == PMT::ePMT_DC_RUN_BLEND)
        SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_MOVE_STOP, MotionTime(PMT::ePMT_DC_RUNSTOP),
                 TBE_MOVE(at, at, PR::ePR_NONE));
    else if (last == PMT::ePMT_DC_RUN_SLOW)
        SendNoBody(Recorder().TIME_LINE(), M::eTNSG_DEF_SLOWRUN_STOP);
}

void TBE_BBPlayer::DefInfielderStop() {
    const Request request = Note("DefInfielderStop");
    if (!m_tPlayer) return;
    StopWhereHeIs();
    // Runs and catch moves get a proper stop through DEFMoveStop. In another message he is just
    // left where he is, with his pending messages removed.
    switch (m_NowMessage.eTMsg) {
        case M::eTMSG_DEF_MOVE:
        case M::eTMSG_DEF_MOVE_AF:
        case M::eTMSG_DEF_CATCH_MOTION_MOVE:
        case M::eTMSG_DEF_BLEND_MOVE:
        case M::eTMSG_DEF_BLEND_SPLINE_MOVE: DEFMoveStop(); return;
        default: return;
    }
}

// Used when his role changes mid-run. The role change is recorded before the stop, and the stop
// motion is sent whatever his last motion was, unlike in DEFMoveStop.
void TBE_BBPlayer::DEFChangedRoleAndMoveStop() {
    const Request request = Note("DEFChangedRoleAndMoveStop");
    if (!m_tPlayer) return;
    StopWhereHeIs();
    // SendMoveMessage ends by looking at its target, so the zero target passed here also turns him
    // toward the field origin.
    SendMoveMessage(M::eTMSG_NOTIFY_ROLE_CHANGE, m_tPlayer->NCommand(), m_RoleIndex, 0.0f, Vector3::zero(),
                    Vector3::zero(), PR::ePR_NONE);
    const Vector3 at = GetPosition();
    SendData(Recorder().TIME_LINE(), M::eTMSG_DEF_MOVE_STOP, MotionTime(PMT::ePMT_DC_RUNSTOP),
             TBE_MOVE(at, at, PR::ePR_NONE));
}

// ---- builders for a fielder taking over a base

void TBE_BBPlayer::SendMoveMessage(TBE_MSG eMsg, NOTIFY_COMMAND eNotify, int roleIndex, float fDur,
                                   const Vector3& v3Start, const Vector3& v3Target, PROCESS_ROLE ePRole) {
    const Request request = Note("SendMoveMessage", eMsg, eNotify, roleIndex, fDur, v3Start, v3Target, ePRole);
    std::unique_ptr<TBEMessage> msg = NewMessage(Recorder().TIME_LINE(), eMsg, TBE_DATA_TYPE::eTDT_MOVE, fDur);
    msg->eNotify = eNotify;
    msg->RoleIndex = roleIndex;
    msg->D.Set(TBE_MOVE(v3Start, v3Target, ePRole));
    Send(std::move(msg));
    LookAt(v3Target);
}

// The same for a move that carries its own motion. He is turned toward v3Target, not v3End, and
// entering eTMSG_DEF_MOTION_MOVE_END later places him at the v3Target of the body.
void TBE_BBPlayer::SendMotionMoveMessage(TBE_MSG eMsg, NOTIFY_COMMAND eNotify, int roleIndex, PROCESS_ROLE ePRole,
                                         float fDur, const Vector3& v3Start, const Vector3& v3End,
                                         const Vector3& v3Target, PLAYER_MOTION_TYPE ePMType) {
    const Request request = Note("SendMotionMoveMessage", eMsg, eNotify, roleIndex, ePRole, fDur, v3Start, v3End, v3Target, ePMType);
    std::unique_ptr<TBEMessage> msg =
        NewMessage(Recorder().TIME_LINE(), eMsg, TBE_DATA_TYPE::eTDT_MOTION_MOVE_SIM, fDur);
    msg->eNotify = eNotify;
    msg->RoleIndex = roleIndex;
    msg->D.Set(TBE_MOTION_MOVE_SIM(v3Start, v3End, v3Target, Vector3::zero(), ePRole, ePMType, AI_COMMAND::eAC_NONE));
    Send(std::move(msg));
    LookAt(v3Target);
}

// Seconds he needs to cover fDist from now, including what is left of his reaction wait.
float TBE_BBPlayer::CalcTimeToMove(float fDist) const {
    if (!m_tPlayer) return 0.0f;
    float time = DefenseMath::RunTimeByDist(*m_tPlayer, fDist);
    if (m_NowMessage.eTMsg == M::eTMSG_DEF_MOVE_WAIT) {
        const TBE_Recorder* recorder = TBE_Recorder::OF(m_tPlayer->PLAY_CONTEXT());
        const int32_t now = recorder ? recorder->TIME_LINE() : m_NowMessage.tLine;
        // The time line is in milliseconds and fDur in seconds. A wait begun at 5000 with fDur 0.4
        // ends at 5400; at 5100 this adds 0.3 s to the run.
        time += (static_cast<float>(m_NowMessage.tLine) + m_NowMessage.fDur * 1000.0f - static_cast<float>(now)) *
                0.001f;
    }
    return time;
}

// ---- arrival

void TBE_BBPlayer::DefenderMoveEnd(const TBEMessage& tMsg) {
    // A stop raised this flag when its message was entered. The next arrival is swallowed once and
    // the flag cleared, so a halted fielder is not put at the target he never reached.
    if (m_eMOCommand == MO_COMMAND::eMC_MOVE_STOP) {
        m_eMOCommand = MO_COMMAND::eMC_NONE;
        return;
    }
    SetPosition(tMsg.D.MoveEnd());
    const PR role = m_tPlayer->PR_ROLE();
    TBAETeam* defense = DefenseTeam();
    // A base man is marked as arrived even without the ball. With the ball in hand the play at the
    // base is settled at once.
    if (IsBaseRole(role)) {
        m_tPlayer->NCommand(NC::eNC_DEF_BASE_REACHED);
        if (!m_tPlayer->IsBallAttached()) return;
        // Everyone is brought to the moment of arrival before the runner is looked up, so that the
        // judgement uses positions of the same time.
        UpdateAllUserPosition(tMsg.tLine);
        TBAERunnerManager* runners = AttackRunners();
        const BASE_ROLE base = m_tPlayer->BaseRole();
        if (TBAEPlayer* runner = runners ? runners->GetExistRunner(base) : nullptr) {
            if (defense) defense->LAST_THROWPLAYER(m_tPlayer);
            // A runner who is not forced has to be tagged, and the tag takes over from here. A
            // forced runner, or an empty base, goes on to the base judgement and then to the next
            // throw.
            if (!runners->CalcforceOutBase(base)) {
                BaseTagStart(runner);
                return;
            }
        }
        if (runners) runners->OnBaseJudge(m_tPlayer);
        m_tPlayer->LOCKSTATE(LOCK_SATTE::eLS_NONE);
        m_tPlayer->CalcThrow();
        return;
    }
    // After a home run or a two-base result the catch player has nothing to catch, so he just
    // keeps the position set above.
    if (role == PR::ePR_CATCH_PLAYER && defense && defense->DR_RESULT() != DTEAM_RESULT::eDR_HOME_RUN &&
        defense->DR_RESULT() != DTEAM_RESULT::eDR_2BASE) {
        // A command to throw to a base turns the arrival straight into that throw; the catch
        // message below is then skipped.
        switch (m_tPlayer->NCommand()) {
            case NC::eNC_DEF_MOVE_THROW_1B: InitThrow2BaseWithToss(BASE_ROLE::eBR_1BASE); return;
            case NC::eNC_DEF_MOVE_THROW_2B: InitThrow2BaseWithToss(BASE_ROLE::eBR_2BASE); return;
            case NC::eNC_DEF_MOVE_THROW_3B: InitThrow2BaseWithToss(BASE_ROLE::eBR_3BASE); return;
            case NC::eNC_DEF_MOVE_THROW_HOME: InitThrow2BaseWithToss(BASE_ROLE::eBR_HOME_BASE); return;
            default: break;
        }
        const int32_t now = Recorder().TIME_LINE();
        // He may be early. With the catch due at 7.5 s and the clock at 6200 he waits 1.3 s; when
        // he is late the value is negative and the wait becomes zero.
        const float wait = defense->BallCatchTime() - static_cast<float>(now) * 0.001f;
        SendData(now, M::eTMSG_DEF_CATCH, wait > 0.0f ? wait : 0.0f, tMsg.D.Get<TBE_MOVE>());
        // The role is cleared after the catch is sent, so a later arrival does not send a second
        // catch.
        m_tPlayer->PR_ROLE(PR::ePR_NONE);
        m_tPlayer->NCommand(NC::eNC_DEF_REACHED);
    }
}

// ---- entering the fielders' messages

void TBE_BBPlayer::OnEnterDefenseMove(const TBEMessage& tMsg) {
    const int32_t now = Recorder().TIME_LINE();
    switch (tMsg.eTMsg) {
        case M::eTMSG_DEF_MOVE_WAIT: SendEnd<TBE_MOVE>(tMsg, M::eTMSG_DEF_MOVE_WAIT_END); return;
        case M::eTMSG_DEF_MOVE_WAIT_END: DefenderMoveStart(tMsg.tLine); return;
        case M::eTMSG_DEF_MOVE: {
            std::unique_ptr<TBEMessage> end = NewMessage(Later(tMsg.tLine, tMsg.fDur), M::eTMSG_DEF_MOVE_END,
                                                         TBE_DATA_TYPE::eTDT_MOVE);
            const TBAETeam* defense = DefenseTeam();
            const DTEAM_RESULT result = defense ? defense->DR_RESULT() : DTEAM_RESULT::eDR_NORMAL;
            // The end of the run carries a special notify when there is no play on the ball.
            if (result == DTEAM_RESULT::eDR_HOME_RUN || result == DTEAM_RESULT::eDR_2BASE)
                end->eNotify = NC::eNC_DEF_MOVE_STOP_HOME_RUN;
            end->D.Set(tMsg.D.Get<TBE_MOVE>());
            Send(std::move(end));
            return;
        }
        case M::eTMSG_DEF_MOVE_END:
        case M::eTMSG_DEF_BLEND_MOVE_END:
        case M::eTMSG_DEF_BLEND_SPLINE_MOVE_END: DefenderMoveEnd(tMsg); return;
        case M::eTMSG_DEF_MOTION_MOVE:
            SendEnd<TBE_MOTION_MOVE_SIM>(tMsg, M::eTMSG_DEF_MOTION_MOVE_END, Notify::eNone);
            return;
        case M::eTMSG_DEF_MOTION_MOVE_END: {
            const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
            SetPosition(move.v3Target);
            m_tPlayer->PlayAnimationAI(move.ePMotion, 0.0f);
            // Share of the motion that plays before he counts as arrived. A 1.5 s motion gives
            // 0.12 s by default and 0.24 s for the slow force-out; the ready pose is played in
            // full.
            float share = 0.08f;
            if (move.ePMotion == PMT::ePMT_DI_FORCEOUT_SLOW) share = 0.16f;
            if (move.ePMotion == PMT::ePMT_DI_FORCEPLAY_READY) share = 1.0f;
            std::unique_ptr<TBEMessage> end = NewMessage(Later(now, MotionTime(move.ePMotion) * share),
                                                         M::eTMSG_DEF_MOVE_END, TBE_DATA_TYPE::eTDT_MOVE);
            end->eNotify = NC::eNC_DEF_MOTION_MOVE;
            // Start and end are both the spot he already stands on, so the arrival that follows
            // runs DefenderMoveEnd without moving him.
            TBE_MOVE at = end->D.Get<TBE_MOVE>();
            at.v3Start = move.v3Target;
            at.v3End = move.v3Target;
            end->D.Set(at);
            Send(std::move(end));
            return;
        }
        case M::eTMSG_DEF_CATCH_MOTION_MOVE:
            SendEnd<TBE_MOTION_MOVE_SIM>(tMsg, M::eTMSG_DEF_CATCH_MOTION_MOVE_END);
            return;
        case M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE:
            SendEnd<TBE_MOTION_MOVE_SIM>(tMsg, M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE_END);
            return;
        case M::eTMSG_DEF_CATCH_MOTION_MOVE_END:
        case M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE_END: CatchMotionMoveEnd(tMsg); return;
        case M::eTMSG_DEF_MOVE_STOP:
            // Tells DefenderMoveEnd to ignore the next run end.
            m_eMOCommand = MO_COMMAND::eMC_MOVE_STOP;
            SendEnd<TBE_MOVE>(tMsg, M::eTMSG_DEF_MOVE_STOP_END);
            return;
        case M::eTMSG_DEF_MOVE_STOP_END:
            // Outfielders pause and then jog back to their places; infielders stay where they
            // stopped.
            if (!m_tPlayer->IS_INFIELDER()) DefenderWaitTime(kStoppedWaitTime);
            return;
        case M::eTMSG_DEF_SLOW_MOVE: SendEnd<TBE_MOVE>(tMsg, M::eTMSG_DEF_SLOW_MOVE_END); return;
        case M::eTMSG_DEF_SLOW_MOVE_END: SetPosition(tMsg.D.MoveEnd()); return;
        case M::eTMSG_DEF_WAIT_TIME: SendNoBody(Later(tMsg.tLine, tMsg.fDur), M::eTMSG_DEF_WAIT_TIME_END); return;
        case M::eTMSG_DEF_WAIT_TIME_END: {
            const TBAETeam* team = m_tPlayer->PLAYER_TEAM();
            const int32_t slot = static_cast<int32_t>(m_tPlayer->PLAYER_ROLE());
            DefenderSlowTargetMove(team ? team->GetDefencePosition(slot) : Vector3::zero());
            return;
        }
        case M::eTMSG_DEF_BLEND_MOVE: SendEnd<TBE_BLEND_MOVE>(tMsg, M::eTMSG_DEF_BLEND_MOVE_END); return;
        case M::eTMSG_DEF_BLEND_SPLINE_MOVE: SendEnd<TBE_BLEND_MOVE>(tMsg, M::eTMSG_DEF_BLEND_SPLINE_MOVE_END); return;
        case M::eTMSG_DEF_FBMAN_POSITION_WAIT:
            SendNoBody(Later(tMsg.tLine, tMsg.fDur), M::eTMSG_DEF_FBMAN_POSITION_WAIT_END);
            return;
        case M::eTMSG_DEF_FBMAN_POSITION_WAIT_END: DEFFBManDefencePosition(); return;
        case M::eTMSG_DEF_FBMAN_POSITION: SendEnd<TBE_MOVE>(tMsg, M::eTMSG_DEF_FBMAN_POSITION_END); return;
        case M::eTMSG_DEF_FBMAN_POSITION_END:
            SetPosition(tMsg.D.MoveEnd());
            // After stepping off the bag he turns toward the field origin.
            LookAt(Vector3::zero());
            return;
        case M::eTMSG_CAT_STAND: SendNoBody(Later(tMsg.tLine, tMsg.fDur), M::eTMSG_CAT_STAND_END); return;
        case M::eTMSG_CAT_STAND_END: DefenderSlowMove(DefenceMoveTarget()); return;
        default: return;  // the jog stops, the target jog, the stand and the curve build
    }
}

}  // namespace ballpark
