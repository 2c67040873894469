// Runner state and base running: reaching, setting off, being put out or called safe, the
// ground-rule double and the home run, the running actions handed to the brains, run times, and the
// runner's advance decision against an outfielder's throw.
#include <any>
#include <stdexcept>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/BehaviourExt.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/DefenseMath.h"
#include "match/players/IActionBrain.h"
#include "match/players/ITimelineBrain.h"
#include "match/players/IUmpireManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using RS = RUNNER_STATE;
using BR = BASE_ROLE;
using RAT = RUNNER_ADVANCE_TYPE;


// One base length past the base: 27.26 m at the runner's pace.
constexpr float kOverRunRate = 0.2726f;
// The throw height of the direct-throw checks.
constexpr float kThrowHeight = 1.5f;
// A runner with no next base needs this long to get there.
constexpr float kNoNextBaseTime = 10.0f;
// The start of a home-run trot leg: this far from the base he leaves.
constexpr float kHomeRunLegStart = 0.3f;
// A direct throw beats the runner unless it takes this much longer than he does.
constexpr float kDirectThrowRatio = 1.1f;

// Null without a play or a defending team; callers test the result before using it.
TBAETeam* DefenseTeam(const TBAEPlayer& self) {
    TBAEPlayInfo* play = self.PLAY_INFO();
    return play ? play->DEFENSE_TEAM() : nullptr;
}

// The player's calls and outs: the match handles them after the step (nothing in it reads what
// they change).
void PostEvent(const TBAEPlayer& self, PLAY_EVENT ePlayEvent, std::any object = {}) {
    // A player outside a match has no context, and his event is dropped without notice. The object
    // travels in a std::any, so its receiver must ask for exactly the type that was put in.
    if (const MatchContext* context = self.PLAY_CONTEXT()) context->Post(static_cast<int32_t>(ePlayEvent), std::move(object));
}

// The call of the umpire in charge of the base, by the umpires of the player's match.
void Judge(const TBAEPlayer& self, BR eBRole, UMPIRE_JUDGE_TYPE eType) {
    const MatchContext* context = self.PLAY_CONTEXT();
    // Without a context or umpires the call is skipped.
    if (IUmpireManager* umpires = context ? context->Umpires() : nullptr) umpires->UmpireJudge(eBRole, eType);
}

// The base of a runner's leg, toward it or back to it; eBR_NONE for a runner on no leg.
BR LegBase(RS eRState) {
    // Standing on a base is not a leg, so eRRE_1B and the like give eBR_NONE; StandingBase answers
    // for those.
    switch (eRState) {
        case RS::eRRE_TO_1B:
        case RS::eRRE_BACK_TO_1B:
            return BR::eBR_1BASE;
        case RS::eRRE_TO_2B:
        case RS::eRRE_BACK_TO_2B:
            return BR::eBR_2BASE;
        case RS::eRRE_TO_3B:
        case RS::eRRE_BACK_TO_3B:
            return BR::eBR_3BASE;
        case RS::eRRE_TO_HOME:
            return BR::eBR_HOME_BASE;
        default:
            return BR::eBR_NONE;
    }
}

// The registry slot and the standing state of a base reached.
struct Reach {
    // False for home, which has no registry slot. The type stored beside it then means nothing, so
    // test slot before reading type.
    bool slot;
    RUNNER_TYPE type;
    RS state;
};

// Running to a base and going back to it end in the same standing state. When the runner is on no
// leg the result is false and reach is left as it was.
bool ReachOf(RS eRState, Reach& reach) {
    switch (LegBase(eRState)) {
        case BR::eBR_1BASE:
            reach = {true, RUNNER_TYPE::eRT_1ST_BASE, RS::eRRE_1B};
            return true;
        case BR::eBR_2BASE:
            reach = {true, RUNNER_TYPE::eRT_2ST_BASE, RS::eRRE_2B};
            return true;
        case BR::eBR_3BASE:
            reach = {true, RUNNER_TYPE::eRT_3ST_BASE, RS::eRRE_3B};
            return true;
        case BR::eBR_HOME_BASE:
            reach = {false, RUNNER_TYPE::eRT_BATTER, RS::eRRE_HOME};
            return true;
        default:
            return false;
    }
}

bool IsStandingOnBase(RS eRState) {
    return eRState == RS::eRRE_1B || eRState == RS::eRRE_2B || eRState == RS::eRRE_3B || eRState == RS::eRRE_HOME;
}

// The way toward a base and the way back have separate out states, and a runner standing on the
// base shares the one toward it: both eRRE_TO_2B and eRRE_2B give eRRE_OUT_T_2B.
RS OutStateOf(RS eRState) {
    switch (eRState) {
        case RS::eRRE_BATTER:
            return RS::eRRE_OUT_BATTER;
        case RS::eRRE_TO_1B:
        case RS::eRRE_1B:
            return RS::eRRE_OUT_T_1B;
        case RS::eRRE_BACK_TO_1B:
            return RS::eRRE_OUT_B_1B;
        case RS::eRRE_TO_2B:
        case RS::eRRE_2B:
            return RS::eRRE_OUT_T_2B;
        case RS::eRRE_BACK_TO_2B:
            return RS::eRRE_OUT_B_2B;
        case RS::eRRE_TO_3B:
        case RS::eRRE_3B:
            return RS::eRRE_OUT_T_3B;
        case RS::eRRE_BACK_TO_3B:
            return RS::eRRE_OUT_B_3B;
        case RS::eRRE_TO_HOME:
        case RS::eRRE_HOME:
            return RS::eRRE_OUT_HOME;
        default:
            // The unchanged state is the sign that there is no out to make; ProcessOut_TBO and
            // ProcessOut both compare against the old state to see it.
            return eRState;
    }
}

// The base a standing state is on (the origin's eBR_NONE for any other).
BR StandingBase(RS eRState) {
    switch (eRState) {
        case RS::eRRE_1B:
            return BR::eBR_1BASE;
        case RS::eRRE_2B:
            return BR::eBR_2BASE;
        case RS::eRRE_3B:
            return BR::eBR_3BASE;
        case RS::eRRE_HOME:
            return BR::eBR_HOME_BASE;
        default:
            return BR::eBR_NONE;
    }
}

// Serves as the test for an outfielder and rests on the numeric order of the role enum: infield
// roles must stay at 5 or below.
bool IsAboveFive(SIPLAYER_ROLE eRole) { return static_cast<int32_t>(eRole) > 5; }

// The throw of tThrower from the catch point C to base B, both lifted to the throw height, with the
// arm the player the check is made on calls for: direction, start, angle, force and distance.
struct DirectThrow {
    Vector3 dir;
    Vector3 start;
    float angle;
    float force;
    float dist;
};

DirectThrow BuildDirectThrow(const TBAEPlayer& checker, const TBAEPlayer& thrower, const Vector3& v3CatchPos,
                             BR eBRole) {
    const bool outfield = IsAboveFive(checker.PLAYER_ROLE());
    const float arm = DefenseMath::AIStatOf(thrower, outfield ? SI_PLAYER_AI_STAT::E_OF_THROW_POWER
                                                              : SI_PLAYER_AI_STAT::E_IF_THROW_POWER);
    const float limit = outfield ? BBMath::cfOTFThrowAngleLimit : BBMath::cfINTThrowAngleLimit;
    const Vector3 base = TBAEPlayer::GetBasePosition(eBRole);
    // Start and target share the height of 1.5 m, so the angle is that of a level throw, whatever
    // height the catch was made at.
    const Vector3 c(v3CatchPos.x, kThrowHeight, v3CatchPos.z);
    const Vector3 b(base.x, kThrowHeight, base.z);
    DirectThrow t;
    t.force = BBMath::ConvertForce(arm);
    t.angle = BBMath::CalcThrowAngle(c, b, t.force, limit);
    t.dir = (b - c).normalized();
    t.start = c;
    t.dist = Vector3::Distance(c, base);
    return t;
}

BBBallManager& Balls(const TBAEPlayer& player) {
    BBBallManager* balls = MatchContext::BALLS(player.PLAY_CONTEXT());
    // Throws because no answer would be right: a made-up time would turn straight into a decision
    // to run or to stop.
    if (!balls) throw std::logic_error("runner: no ball manager to time a throw");
    return *balls;
}

TBAEPlayer& Required(TBAEPlayer* player, const char* what) {
    // The text names the player that was absent, so thrower and catcher can be told apart in the
    // exception.
    if (!player) throw std::invalid_argument(std::string("runner: no ") + what);
    return *player;
}

}  // namespace

Vector3 TBAEPlayer::GetBasePosition(BASE_ROLE eBRole) { return DefenseMath::BasePosition(eBRole); }

// ---------------------------------------------------------------- runner state changes

bool TBAEPlayer::ProcessReach(TBAEPlayInfo* PLAY_INFO) {
    // A missing play state is a caller's error and throws, while a missing attacking team merely
    // skips the registration and the reach event.
    if (!PLAY_INFO) throw std::invalid_argument("TBAEPlayer::ProcessReach: no play state");
    TBAERunnerManager* runners = PLAY_INFO->ATTACK_TEAM() ? PLAY_INFO->ATTACK_TEAM()->ATTACK_RUNNER() : nullptr;
    // A runner already on his base is not registered again; the reach event is repeated and the
    // call counts as a success.
    if (IsStandingOnBase(m_eRunnerState)) {
        if (runners) runners->ActionBaseReachEvent(this);
        return true;
    }
    Reach reach{};
    if (!ReachOf(m_eRunnerState, reach)) return false;
    if (TBAETeam* defense = PLAY_INFO->DEFENSE_TEAM()) {
        TBAEPlayer* cover = defense->BASE_MANAGER()->GetBasePlayer(LegBase(m_eRunnerState));
        // A fielder blocking the base for a tag keeps the runner from reaching it. His state stays
        // on the leg, so the call can be repeated once the block is gone. Home plate is covered by
        // this too.
        if (cover && cover->NCommand() == NOTIFY_COMMAND::eNC_TAG_BLOCK) return false;
    }
    // Registration may be refused, so it comes before the state change; a refused runner is still
    // on his leg.
    if (reach.slot && runners && !runners->RegistBaseRunner(this, reach.type)) return false;
    // The state is set before the notices go out, so whoever handles them finds him already on the
    // base.
    m_eRunnerState = reach.state;
    if (reach.state == RS::eRRE_HOME) NotifyHomeIn();
    if (runners) runners->ActionBaseReachEvent(this);
    return true;
}

bool TBAEPlayer::ProcessReachForce4SimPlayer() {
    // The forced variant asks neither for a blocking fielder nor for the registry's consent, and
    // it uses the player's own team, not the play's. A runner already standing on a base gets
    // false here, where ProcessReach returns true.
    Reach reach{};
    if (!ReachOf(m_eRunnerState, reach)) return false;
    TBAERunnerManager* runners = m_Team ? m_Team->ATTACK_RUNNER() : nullptr;
    if (reach.slot && runners) runners->ForceRegistBaseRunner(this, reach.type);
    m_eRunnerState = reach.state;
    if (runners) runners->ActionBaseReachEvent(this);
    return true;
}

bool TBAEPlayer::ProcessAdvance() {
    RUNNER_TYPE slot;
    RS next;
    switch (m_eRunnerState) {
        // The slot is that of the base he leaves. A runner already on the way takes the same case,
        // so a second call clears the same slot again and leaves his state as it is.
        case RS::eRRE_1B:
        case RS::eRRE_TO_2B:
            slot = RUNNER_TYPE::eRT_1ST_BASE;
            next = RS::eRRE_TO_2B;
            break;
        case RS::eRRE_2B:
        case RS::eRRE_TO_3B:
            slot = RUNNER_TYPE::eRT_2ST_BASE;
            next = RS::eRRE_TO_3B;
            break;
        case RS::eRRE_3B:
        case RS::eRRE_TO_HOME:
            slot = RUNNER_TYPE::eRT_3ST_BASE;
            next = RS::eRRE_TO_HOME;
            break;
        case RS::eRRE_HOME:
            return false;
        // Nothing changes for these, yet the answer is true: a runner going to first has no base
        // behind him to give up, and one going back stays on his way back.
        case RS::eRRE_TO_1B:
        case RS::eRRE_BACK_TO_1B:
        case RS::eRRE_BACK_TO_2B:
        case RS::eRRE_BACK_TO_3B:
            return true;
        default:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  "여기로 들어오면 안됨!! 러너스테이트 = " + Enum<RS>::ToString(m_eRunnerState));
            return false;
    }
    // Frees the base behind him before he takes the state of the new leg; from eRRE_1B the
    // first-base slot is cleared and he becomes eRRE_TO_2B.
    if (m_Team) m_Team->ATTACK_RUNNER()->ClearBaseRunner(this, slot);
    m_eRunnerState = next;
    return true;
}

void TBAEPlayer::ProcessOut_TBO(PLAYER_OUT_TYPE ePOutType) {
    RS out = OutStateOf(m_eRunnerState);
    // A batter caught out on a fly is out on the catch, wherever he has run: his out is a batter's
    // before first base, not a runner's thrown out at the base he was running to. The playback of a
    // simulated play does not name the kind of its outs; a batter put out on a ball that the
    // fielders take in the air is out on the catch there too.
    if (out != m_eRunnerState && m_PlayerRole == SIPLAYER_ROLE::eSR_BATTER) {
        const TBAETeam* defense = DefenseTeam(*this);
        // Without a defending team the ball result is unknown, and an unnamed out is then not
        // turned into a fly out.
        const BALL_RESULT ball = defense ? defense->BallResult() : BALL_RESULT::eBR_NONE;
        const bool inTheAir = ball == BALL_RESULT::eBR_FLY_RESULT || ball == BALL_RESULT::eBR_FLY_CATCH_RESULT;
        // Changes this function's own copy: NoteOut below sees the fly out, while ProcessOut goes
        // on with the kind it was given.
        if (ePOutType == PLAYER_OUT_TYPE::ePOT_NONE && inTheAir) ePOutType = PLAYER_OUT_TYPE::ePOT_FLY_BALL;
        // A batter who had already rounded first and was running to second when the fly was caught
        // gets eRRE_OUT_T_1B instead of eRRE_OUT_T_2B.
        if (ePOutType == PLAYER_OUT_TYPE::ePOT_FLY_BALL) out = RS::eRRE_OUT_T_1B;
    }
    // The runner manager judges the out (the third one decides the runs of the play) while the
    // player still has his role and state.
    if (m_Team && out != m_eRunnerState) m_Team->ATTACK_RUNNER()->NoteOut(*this, m_eRunnerState, ePOutType);
    // From here on the steps also run for a player whose state has no out: he loses his role and
    // his base slot, and the state is assigned to itself.
    m_PlayerRole = SIPLAYER_ROLE::eSR_OUTER;
    if (m_Team) m_Team->ATTACK_RUNNER()->ClearBaseRunner(this);
    m_eRunnerState = out;
}

void TBAEPlayer::ProcessOut(PLAYER_OUT_TYPE ePOutType, SI_RESULT siResult) {
    // Has to be saved first, because ProcessOut_TBO overwrites the state and the comparison below
    // is how a real out is recognised.
    const RS before = m_eRunnerState;
    ProcessOut_TBO(ePOutType);
    // A state with no out of its own (already out, or no runner) stays, and no umpire calls it.
    const bool putOut = m_eRunnerState != before;
    TBAEPlayInfo* play = PLAY_INFO();
    // The body that plays the out depends on the engine in use; the out count and the last player
    // below are kept for both.
    if (m_bUseTBEEngine) {
        if (m_TBEPlayer) m_TBEPlayer->ProcessOut();
    } else if (m_TBAPlayer) {
        m_TBAPlayer->ProcessOutMotion();
    }
    // A player who is already out (or no runner) makes no second out.
    if (play && putOut) {
        play->AddOutCount();
        // Receives the state after the out, so it can tell at which base and on which way the
        // runner was put out.
        play->CalcLastPlayer(this, ePOutType, m_eRunnerState);
    }
    // With the TBE engine neither umpire calls nor events are raised here.
    if (m_bUseTBEEngine) return;

    const auto out = UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_OUT;
    // A player who was not put out is sent to the default case, so a leftover out state from
    // earlier cannot bring a second umpire call.
    switch (putOut ? m_eRunnerState : RS::eRRE_NONE) {
        case RS::eRRE_OUT_T_2B:
        case RS::eRRE_OUT_B_2B:
            Judge(*this, BR::eBR_2BASE, out);
            PostEvent(*this, PLAY_EVENT::ePE_UPIRE_2BASE_OUT);
            break;
        case RS::eRRE_OUT_T_3B:
        case RS::eRRE_OUT_B_3B:
            Judge(*this, BR::eBR_3BASE, out);
            PostEvent(*this, PLAY_EVENT::ePE_UPIRE_3BASE_OUT);
            break;
        case RS::eRRE_OUT_HOME:
            Judge(*this, BR::eBR_HOME_BASE, out);
            PostEvent(*this, PLAY_EVENT::ePE_UPIRE_HOME_OUT);
            break;
        // An out at the plate as batter is called at first base, like the outs on the way there.
        // For a caught fly the catch event follows the call.
        case RS::eRRE_OUT_BATTER:
        case RS::eRRE_OUT_T_1B:
        case RS::eRRE_OUT_B_1B:
            PostEvent(*this, PLAY_EVENT::ePE_UPIRE_1BASE_OUT);
            Judge(*this, BR::eBR_1BASE, out);
            if (ePOutType == PLAYER_OUT_TYPE::ePOT_FLY_BALL) PostEvent(*this, PLAY_EVENT::ePE_TBA_FLYBALL_CATCH);
            break;
        default:
            break;
    }
    // Raised when the caller passed no result, whether or not this call made an out. The cast
    // matters: std::any matches the exact stored type, so a receiver asking for TBEObject* would
    // not find a TBAEPlayer*.
    if (siResult == SI_RESULT::eSI_NONE) PostEvent(*this, PLAY_EVENT::ePE_TBA_BASE_OUT, static_cast<TBEObject*>(this));
}

void TBAEPlayer::ProcessSafe() {
    if (m_bUseTBEEngine) {
        if (m_TBEPlayer) m_TBEPlayer->ProcessSafe();
        return;
    }
    // A runner still on a leg stands on no base, so no umpire calls him safe, but the safe event
    // is posted all the same.
    const BR base = StandingBase(m_eRunnerState);
    if (base != BR::eBR_NONE) Judge(*this, base, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_SAFE);
    PostEvent(*this, PLAY_EVENT::ePE_TBA_BASE_SAFE, static_cast<TBEObject*>(this));
}

void TBAEPlayer::Process2BAdvance(RUNNER_STATE eRState) {
    if (m_bUseTBEEngine) {
        if (m_TBEPlayer) m_TBEPlayer->ProcessAdvance(TBE_MSG::eTMSG_NOTIFY_2BASERUN_ADVANCE, eRState);
        return;
    }
    // Expects a standing state such as eRRE_3B, because StandingBase picks the spot from it and
    // gives eBR_NONE for a leg. He is set on the base at once, without running.
    m_eRunnerState = eRState;
    SetPosition(GetBasePosition(StandingBase(eRState)));
    // The old command and advance decision are dropped so that neither sends him off again from
    // the new base.
    m_eNCommand = NOTIFY_COMMAND::eNC_NONE;
    m_eRunnerAdvanceType = RAT::eRAT_NONE;
    LookAt(GetBasePosition(BR::eBR_HOME_BASE), false);
    PlayAnimation(PLAYER_MOTION_TYPE::ePMT_R_WAIT, 0.0f);
    ClearAllStatus();
}

void TBAEPlayer::ProcessHomeRunAdvance() {
    if (m_bUseTBEEngine) {
        if (m_TBEPlayer) m_TBEPlayer->ProcessAdvance(TBE_MSG::eTMSG_NOTIFY_HOMERUN_ADVANCE, RS::eRRE_HOME);
        return;
    }
    // Changes the state alone; position and motion are left to the home-run calls further down.
    m_eRunnerState = RS::eRRE_HOME;
}

bool TBAEPlayer::IsTagLeft() const {
    // The leg to home is not included, nor are the ways back.
    return m_eRunnerState == RS::eRRE_TO_1B || m_eRunnerState == RS::eRRE_TO_2B || m_eRunnerState == RS::eRRE_TO_3B;
}

// ---------------------------------------------------------------- running actions

void TBAEPlayer::BaseRunStart() {
    m_eRunnerAdvanceType = RAT::eRAT_NONE;
    TBAETeam* defense = DefenseTeam(*this);
    // Setting off on a ball that was caught in the air marks the return as a normal one;
    // RetouchStart applies the same rule. This happens before the engine check, so it holds for
    // both engines.
    if (defense && defense->BallResult() == BALL_RESULT::eBR_FLY_CATCH_RESULT)
        m_eReturnCase = RUNNER_RETURN_CASE::eRRC_NORMAL;
    if (m_bUseTBEEngine) return;
    if (m_TBAPlayer) m_TBAPlayer->BaseRunStart();
    // Comes after the runner's own start, so the defence reacts to a runner who is already moving.
    if (defense) defense->DefenceRunerBaseRunEvent();
}

void TBAEPlayer::RaisePlayEvent(PLAY_EVENT ePlayEvent, TBAEPlayer* tPlayer) const {
    const MatchContext* context = PLAY_CONTEXT();
    if (!context) return;
    // Without a player the event carries an empty object. With one, the pointer is stored as
    // TBEObject*, the type a receiver has to ask for.
    std::any object = tPlayer ? std::any(static_cast<TBEObject*>(tPlayer)) : std::any();
    // The contact starts the hit within the step: the batted ball is built against the pitch where it
    // is now, and the batter's and runners' statuses of the step follow it. It is handled at once;
    // the runner commands after the step.
    const bool contact = ePlayEvent == PLAY_EVENT::ePE_TBA_BATTER_HIT_START || ePlayEvent == PLAY_EVENT::ePE_TBA_BATTER_BUNT_HIT;
    // Send handles the event within this call and Post queues it. The object may be moved into
    // Post because nothing reads it afterwards.
    if (contact)
        context->Send(static_cast<int32_t>(ePlayEvent), object);
    else
        context->Post(static_cast<int32_t>(ePlayEvent), std::move(object));
}

void TBAEPlayer::BackBaseStart() {
    // The action brain carries out the request; a player without one ignores it, here and in the
    // two calls below.
    if (auto* b = ActionBrain()) b->BackBaseStart();
}

void TBAEPlayer::BaseRunAdvance() {
    if (auto* b = ActionBrain()) b->BaseRunAdvance();
}

void TBAEPlayer::StopActionAdvance() {
    if (auto* b = ActionBrain()) b->StopActionAdvance();
}

bool TBAEPlayer::CheckAdance() {
    auto* b = ActionBrain();
    // No action brain means no advance.
    return b && b->CheckAdance();
}

void TBAEPlayer::BaseRun(const Vector3& v3TargetPos) {
    // The timeline brain goes first, and the action brain is asked only in its absence, so the run
    // is never started twice. BaseRunRound and RetouchStart choose the same way.
    if (auto* t = TimelineBrain())
        t->BaseRun(v3TargetPos);
    else if (auto* b = ActionBrain())
        b->BaseRun(v3TargetPos);
}

void TBAEPlayer::BaseRunRound(const Vector3& v3TargetPos) {
    if (auto* t = TimelineBrain())
        t->BaseRunRound(v3TargetPos);
    else if (auto* b = ActionBrain())
        b->BaseRunRound(v3TargetPos);
}

bool TBAEPlayer::CalcRunnerAdvance2() {
    auto* t = TimelineBrain();
    // This check belongs to the timeline brain alone; a player who has only an action brain gets
    // false.
    return t && t->CalcRunnerAdvance2();
}

void TBAEPlayer::MarkTimelineAdvance(bool bAdvance) {
    if (auto* t = TimelineBrain()) t->Advance(bAdvance);
}

void TBAEPlayer::CalcRunnerAdvance() {
    if (m_bUseTBEEngine || !m_TBAPlayer) return;
    TBAEPlayInfo* play = PLAY_INFO();
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    // While the attack waits for the user, the automatic decision is held back, so a runner is
    // neither sent nor stopped unless he was given the active advance command.
    if (attack && attack->CheckAttackWaitUserControl() && m_eNCommand != NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE) return;
    // One of the two actions follows each time: a failed check stops a runner who may already be
    // moving.
    if (m_TBAPlayer->CheckAdance())
        m_TBAPlayer->ActiveActionAdvance();
    else
        m_TBAPlayer->StopActionAdvance();
}

void TBAEPlayer::ActiveReTouch() {
    // A runner who has taken a lead on a fly ball goes back by the lead return, whatever base he
    // is on. Without that status, runners standing on second or third retouch, and for other
    // states nothing happens.
    if (m_ePlayerStatus == PLAYER_STATUS::ePS_RUNNER_FLYBALL_LEAD) {
        LeadReturnStart();
        return;
    }
    if (m_eRunnerState == RS::eRRE_2B || m_eRunnerState == RS::eRRE_3B) {
        // Set before the start, so the brain finds the decision already in place.
        m_eRunnerAdvanceType = RAT::eRAT_RETOUCH;
        RetouchStart();
    }
}

void TBAEPlayer::RetouchStart() {
    TBAETeam* defense = DefenseTeam(*this);
    if (defense && defense->BallResult() == BALL_RESULT::eBR_FLY_CATCH_RESULT)
        m_eReturnCase = RUNNER_RETURN_CASE::eRRC_NORMAL;
    if (auto* t = TimelineBrain())
        t->RetouchStart();
    else if (auto* b = ActionBrain())
        b->RetouchStart();
}

void TBAEPlayer::LeadReturnStart() {
    // A waiting runner may be sent back too, so callers need not check for an actual lead. Other
    // statuses are ignored.
    if (m_ePlayerStatus != PLAYER_STATUS::ePS_RUNNER_FLYBALL_LEAD &&
        m_ePlayerStatus != PLAYER_STATUS::ePS_RUNNER_BASE_WAIT)
        return;
    if (auto* t = TimelineBrain())
        t->FlyLeadTurnStart();
    else if (auto* b = ActionBrain())
        b->LeadReturnStart();
}

void TBAEPlayer::PickOffLeadReturnWait(float fThrowMotionTime) {
    // Meant for a runner waiting at his base; one already running or leading on a fly is left
    // alone.
    if (m_ePlayerStatus != PLAYER_STATUS::ePS_RUNNER_BASE_WAIT) return;
    if (auto* b = ActionBrain()) b->PickOffLeadReturnWait(fThrowMotionTime);
}

void TBAEPlayer::FoulSlowRun() {
    // Slows down a runner whose last motion was the run, so a standing runner does not start
    // moving on a foul. He keeps heading for the base of his current leg.
    if (LAST_MOTION() != PLAYER_MOTION_TYPE::ePMT_R_RUN) return;
    if (m_TBAPlayer) m_TBAPlayer->RunnerSlowRun(GetBasePosition(LegBase(m_eRunnerState)));
}

void TBAEPlayer::RunnerHomeRunAdvance(TBA_STATUS eStatus, BASE_ROLE eStart, BASE_ROLE eEnd) {
    // Without an action brain the trot is skipped, and the leg's positions are not worked out.
    auto* b = ActionBrain();
    if (!b) return;
    const Vector3 end = GetBasePosition(eEnd);
    b->BatterHomeRunAdvance(eStatus, BBMath::CalcRatePosition(GetBasePosition(eStart), end, kHomeRunLegStart), end);
}

void TBAEPlayer::RunnerHomeRunEnd() {
    if (m_bUseTBEEngine) return;
    const Vector3 third = GetBasePosition(BR::eBR_3BASE);
    const Vector3 home = GetBasePosition(BR::eBR_HOME_BASE);
    // The order fixes his facing: from third he looks at home, and then he is moved there with
    // that direction kept. Turning him once he stood on home would give no direction to turn to.
    SetPosition(third);
    LookAt(home, false);
    SetPosition(home);
    if (m_TBAPlayer) m_TBAPlayer->RunnerHomeRunEnd(third, Vector3::zero());
}

// ---------------------------------------------------------------- run times and distances

float TBAEPlayer::CalcRunTime(float fDistance) const {
    return DefenseMath::RunTimeByDist(*this, fDistance);
}

float TBAEPlayer::CalcRunDistByTime(float fDuration) const {
    // No running time yet (the stats are not computed): he covers no ground rather than infinite.
    const float pace = DefenseMath::AIStatOf(*this, SI_PLAYER_AI_STAT::E_MOVESPEED_TIME);
    // The pace is the time for 100 m: at 12.5 s, 2.5 s of running cover 2.5 * 100 / 12.5 = 20 m.
    return pace > 0.0f ? fDuration * 100.0f / pace : 0.0f;
}

Vector3 TBAEPlayer::CalcRunnerPosition2TargetByTime(const Vector3& v3TargetPos, float fDuration) {
    const float reach = CalcRunDistByTime(fDuration);
    const Vector3 from = GetPosition();
    // The target is never overrun: with 5 m of reach and 20 m to go he gets 5 m along the line,
    // with 25 m of reach exactly the target. A runner already on the target takes the other
    // return, so a zero-length direction is not normalised.
    if (reach < Vector3::Distance(from, v3TargetPos)) return from + (v3TargetPos - from).normalized() * reach;
    return v3TargetPos;
}

float TBAEPlayer::CalcNextBaseReachTime(BASE_ROLE& eBRole) {
    BR from;
    switch (m_eRunnerState) {
        // A runner on the way to a base is treated as if he had reached it: the time covers the
        // full stretch from that base to the next and leaves out what he still has to run.
        case RS::eRRE_TO_1B:
        case RS::eRRE_1B:
            from = BR::eBR_1BASE;
            eBRole = BR::eBR_2BASE;
            break;
        case RS::eRRE_TO_2B:
        case RS::eRRE_2B:
            from = BR::eBR_2BASE;
            eBRole = BR::eBR_3BASE;
            break;
        case RS::eRRE_TO_3B:
        case RS::eRRE_3B:
            from = BR::eBR_3BASE;
            eBRole = BR::eBR_HOME_BASE;
            break;
        default:
            // Runners at home, going home, going back or out have no next base; they get eBR_NONE
            // with a fixed time of 10 s, so check the base before trusting the time.
            eBRole = BR::eBR_NONE;
            return kNoNextBaseTime;
    }
    return CalcRunTime(Vector3::Distance(GetBasePosition(from), GetBasePosition(eBRole)));
}

float TBAEPlayer::CalcRunnerBaseReachTIme() {
    // Measured from where he is now to the base of his leg, so it makes sense for a runner on a
    // leg.
    return CalcRunTime(Vector3::Distance(GetPosition(), GetBasePosition(LegBase(m_eRunnerState))));
}

float TBAEPlayer::CalcRunnerReachDist(BASE_ROLE eBRole) {
    return Vector3::Distance(GetPosition(), GetBasePosition(eBRole));
}

float TBAEPlayer::CalcRunnerOverRunTime(BASE_ROLE eTBRole) {
    const float pace = DefenseMath::AIStatOf(*this, SI_PLAYER_AI_STAT::E_MOVESPEED_TIME);
    // What is left to the base, plus one base length beyond it. At a pace of 12 s per 100 m with
    // 10 m to go, that is 1.2 s + 3.27 s, about 4.47 s.
    return CalcRunnerReachDist(eTBRole) * 0.01f * pace + pace * kOverRunRate;
}

// ---------------------------------------------------------------- advance against an outfielder

bool TBAEPlayer::CheckDirectThrow2Base(TBAEPlayer* tThrowPlayer, const Vector3& v3CatchPos, BASE_ROLE eBRole) {
    // Asks whether the throw carries to the base at all. CheckDirectThrowTime builds the same
    // throw with the same helper, so the two answers concern one and the same ball.
    const DirectThrow t = BuildDirectThrow(*this, Required(tThrowPlayer, "thrower"), v3CatchPos, eBRole);
    return Balls(*this).CalcBBallReachDist(t.dir, t.start, t.angle, t.force, t.dist);
}

bool TBAEPlayer::CheckDirectThrowTime(TBAEPlayer* tThrowPlayer, const Vector3& v3CatchPos, BASE_ROLE eBRole,
                                      float& fThowTime) {
    const DirectThrow t = BuildDirectThrow(*this, Required(tThrowPlayer, "thrower"), v3CatchPos, eBRole);
    return Balls(*this).CalcTBallReachTime2(t.dir, t.start, t.angle, t.force, t.dist, fThowTime);
}

bool TBAEPlayer::CalcThrowTime2BaseFromOutFielderBeforeCatch(TBAEPlayer* tThrowPlayer, const Vector3& v3ThrowPos,
                                                             BASE_ROLE eBRole, float& fThrowTime) {
    TBAEPlayer& thrower = Required(tThrowPlayer, "thrower");
    // Stays 0 on each false return, because the legs are gathered in locals and written out only
    // once the throw is complete.
    fThrowTime = 0.0f;
    TBAETeam* defense = DefenseTeam(*this);
    TBAEPlayer* relay = defense ? defense->GetRelayPlayer() : nullptr;
    // The throw goes by way of the relay man; without him, or without a target base, there is
    // nothing to time.
    if (!relay || eBRole == BR::eBR_NONE) return false;
    const Vector3 relayPos = relay->GetPosition();
    float leg1 = 0.0f;
    if (!DefenseMath::CalcThrowTime(thrower, v3ThrowPos, relayPos, leg1)) return false;
    const int base = static_cast<int>(eBRole);
    // For a target that is not one of the four bases the time ends at the relay man.
    if (base < 0 || base > 3) {
        fThrowTime = leg1;
        return true;
    }
    float leg2 = 0.0f;
    if (!DefenseMath::CalcThrowTime(*relay, relayPos, GetBasePosition(eBRole), leg2)) return false;
    // Thrower to relay and relay to base are simply added: 1.6 s and 1.3 s give 2.9 s. The relay
    // man's handling of the ball is not counted here.
    fThrowTime = leg1 + leg2;
    return true;
}

RUNNER_ADVANCE_TYPE TBAEPlayer::CalcBallCatchProcess(float fDeltaTime) {
    TBAETeam* defense = DefenseTeam(*this);
    TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
    // The question is put only when an outfielder made the catch; a catch by an infielder, or no
    // catcher at all, stops the runner. One already heading home has no further base to decide on
    // and also gets the stop.
    if (catcher && IsAboveFive(catcher->PLAYER_ROLE()) && m_eRunnerState != RS::eRRE_TO_HOME)
        return CalcNextRunnerAdvanceByOutFielder2(catcher, fDeltaTime);
    return RAT::eRAT_STOP;
}

RUNNER_ADVANCE_TYPE TBAEPlayer::CalcNextRunnerAdvanceByOutFielder2(TBAEPlayer* tCatchPlayer, float fDelta) {
    TBAEPlayer& catcher = Required(tCatchPlayer, "catch player");
    BR next;
    BR own;
    float relayRatio;
    switch (m_eRunnerState) {
        case RS::eRRE_TO_1B:
        case RS::eRRE_1B:
            next = BR::eBR_2BASE;
            own = BR::eBR_1BASE;
            // The relayed throw to second needs to take just over 0.9 of the runner's time for him
            // to go, while third and home ask for 1.1, so the runner is bolder on the way to
            // second.
            relayRatio = 0.9f;
            break;
        case RS::eRRE_TO_2B:
        case RS::eRRE_2B:
            next = BR::eBR_3BASE;
            own = BR::eBR_2BASE;
            relayRatio = 1.1f;
            break;
        case RS::eRRE_TO_3B:
        case RS::eRRE_3B:
            next = BR::eBR_HOME_BASE;
            own = BR::eBR_3BASE;
            relayRatio = 1.1f;
            break;
        default:
            return RAT::eRAT_STOP;
    }
    if (!catcher.PLAYER_TEAM()) throw std::invalid_argument("runner: the catch player has no team");
    const Vector3 catchPos = catcher.PLAYER_TEAM()->CatchPosition();
    // Counts from where he is through his own base to the next, so a runner still short of first
    // pays for the rest of that leg too.
    const float runner = CalcRunnerOverRunTime(own);
    float throwTime = 0.0f;
    if (CheckDirectThrow2Base(&catcher, catchPos, next)) {
        // A throw that reaches the base but cannot be timed is taken as a danger, and the runner
        // stays.
        if (!CheckDirectThrowTime(&catcher, catchPos, next, throwTime)) return RAT::eRAT_STOP;
        // fDelta is added to the defence's side. With a runner's time of 4.0 s, a throw of 4.2 s
        // and a delta of 0.3 s give 1.125 and he goes; a throw of 4.0 s gives 1.075 and he stays.
        return (throwTime + fDelta) / runner > kDirectThrowRatio ? RAT::eRAT_ADVANCE : RAT::eRAT_STOP;
    }
    // If the throw neither carries directly nor can be relayed, nothing holds the runner and he
    // goes, the opposite of the direct throw without a time.
    if (!CalcThrowTime2BaseFromOutFielderBeforeCatch(&catcher, catchPos, next, throwTime)) return RAT::eRAT_ADVANCE;
    // With a runner's time of 4.0 s, a relay of 3.4 s and a delta of 0.3 s give 0.925: enough to
    // go to second at 0.9, too little for third or home at 1.1.
    return (throwTime + fDelta) / runner > relayRatio ? RAT::eRAT_ADVANCE : RAT::eRAT_STOP;
}

RUNNER_ADVANCE_TYPE TBAEPlayer::CalcNextRunnerAdvanceByOutFielder(TBAEPlayer* tCatchPlayer, float /*fDelta*/) {
    TBAEPlayer& catcher = Required(tCatchPlayer, "catch player");
    if (!catcher.PLAYER_TEAM()) throw std::invalid_argument("runner: the catch player has no team");
    const Vector3 catchPos = catcher.PLAYER_TEAM()->CatchPosition();
    // This variant decides by the depth of the catch from home plate and the catcher's role;
    // running and throwing times play no part.
    const float d = Vector3::Distance(GetBasePosition(BR::eBR_HOME_BASE), catchPos);
    const SIPLAYER_ROLE role = catcher.PLAYER_ROLE();
    const bool right = role == SIPLAYER_ROLE::eSR_RFMAN;
    bool advance = false;
    switch (m_eRunnerState) {
        case RS::eRRE_TO_1B:
        case RS::eRRE_1B:
            // From first he needs more than 90 m. At 92 m he goes on a ball caught by the left or
            // right fielder but not by the centre fielder, for whom it takes more than 95 m.
            if (d > 90.0f) advance = role == SIPLAYER_ROLE::eSR_LFMAN || right || d > 95.0f;
            break;
        case RS::eRRE_TO_2B:
        case RS::eRRE_2B:
            // The shallower the catch, the farther to the right it has to be: over 95 m he goes on
            // any, over 85 m on one by the right fielder or by the centre fielder at x above 15,
            // over 75 m on one by the right fielder at x above 19. At 88 m the centre fielder's
            // catch at x = 20 sends him, at x = 5 it does not.
            if (d > 95.0f)
                advance = true;
            else if (d > 85.0f)
                advance = right || (role == SIPLAYER_ROLE::eSR_CFMAN && catchPos.x > 15.0f);
            else if (d > 75.0f)
                advance = right && catchPos.x > 19.0f;
            break;
        case RS::eRRE_TO_3B:
        case RS::eRRE_3B:
            // From third, 80 m is enough when the right fielder has the ball; with another catcher
            // it takes more than 85 m.
            advance = d > 85.0f || (d > 75.0f && right);
            break;
        default:
            break;
    }
    return advance ? RAT::eRAT_ADVANCE : RAT::eRAT_STOP;
}

}  // namespace ballpark
