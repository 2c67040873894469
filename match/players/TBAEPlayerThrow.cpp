// Throw execution: the throw starters, the moving throw, the throw forwards to the brain of the
// mode, and the motion rules of a throw (body turns, end motion, whether the end is played in full).
#include <algorithm>

#include "match/players/DefenseMath.h"
#include "match/players/IActionBrain.h"
#include "match/players/ITimelineBrain.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/SI_PLAYER_AI_STAT.h"
#include "match/players/TBAEBasePlayerManager.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBA_STATUS.h"
#include "match/players/TBE_MSG.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using PMT = PLAYER_MOTION_TYPE;

// Gives the player that the team's base manager has for the base, or null when the player has no
// team or nobody covers it. Callers must check for null and give up the throw.
TBAEPlayer* CoverManOf(const TBAEPlayer& player, BASE_ROLE bRole) {
    TBAETeam* team = player.PLAYER_TEAM();
    return team ? team->BASE_MANAGER()->GetBasePlayer(bRole) : nullptr;
}

// A player without a card counts as not left-handed, so the turn in ThrowMotionLookAt still gets a
// usable flag.
bool IsLeft(const TBAEPlayer& player) {
    const PlayerCard* card = player.PLAYER_CARD();
    return card && card->IS_LEFT_DEFENDER();
}

}  // namespace

// ---------------------------------------------------------------- throw starters

void TBAEPlayer::InitThrow(BASE_ROLE bRole, float fWaitTime, THROW_TYPE eTType, PLAYER_MOTION_TYPE ePMotion) {
    // The distance is measured to the base itself, not to the cover man, who may still be on his
    // way there.
    const float dist = Vector3::Distance(GetPosition(), DefenseMath::BasePosition(bRole));
    TBAEPlayer* cover = CoverManOf(*this, bRole);
    // With nobody at the base no message goes out, and the fielder's state stays as it was.
    if (!cover) return;
    const SIPLAYER_ROLE role = cover->PLAYER_ROLE();
    // Only eTT_WAIT and eTT_BASE survive as given; any other type is sent as eTT_PLAYER. The
    // choice below tests this reduced type, not the argument.
    const THROW_TYPE type = eTType == THROW_TYPE::eTT_WAIT || eTType == THROW_TYPE::eTT_BASE ? eTType
                                                                                            : THROW_TYPE::eTT_PLAYER;
    // The timeline brain is asked first and the action brain only when there is none, so one throw
    // never reaches both. With neither, the call does nothing.
    if (ITimelineBrain* t = TimelineBrain()) {
        // fWaitTime travels only with the wait message; for the other types the caller's value is
        // ignored.
        if (type == THROW_TYPE::eTT_WAIT)
            t->ThrowWaitMessage(ePMotion, role, type, dist, fWaitTime);
        else
            t->ThrowStartMessage(ePMotion, role, type, dist);
    } else if (IActionBrain* b = ActionBrain()) {
        if (type == THROW_TYPE::eTT_WAIT)
            b->ThrowWaitMessage(ePMotion, role, type, dist, fWaitTime);
        else
            b->ThrowStartMessage(ePMotion, role, type, dist);
    }
}

// The timeline brain gets the role alone, while the action brain is also told ePMT_NONE and normal
// ball speed. The overload for DEFENSE_ROLE follows the same pattern.
void TBAEPlayer::InitThrow2Player(SIPLAYER_ROLE eRole) {
    if (ITimelineBrain* t = TimelineBrain())
        t->InitThrow2Player(eRole);
    else if (IActionBrain* b = ActionBrain())
        b->InitThrow2Infielder(eRole, PMT::ePMT_NONE, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
}

void TBAEPlayer::InitThrow2Player(DEFENSE_ROLE eDRole) {
    if (ITimelineBrain* t = TimelineBrain())
        t->InitThrow2Player(eDRole);
    else if (IActionBrain* b = ActionBrain())
        b->InitThrow2Infielder(eDRole, PMT::ePMT_NONE, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
}

// On the action brain this differs from InitThrow2Player only in the motion and the ball speed
// type.
void TBAEPlayer::InitSlowThrow2Player(SIPLAYER_ROLE eRole) {
    // The timeline has no slow throw: a normal throw there.
    if (ITimelineBrain* t = TimelineBrain())
        t->InitThrow2Player(eRole);
    else if (IActionBrain* b = ActionBrain())
        b->InitThrow2Infielder(eRole, PMT::ePMT_DC_THROW_SLOW, THROW_BALL_SPEED_TYPE::eTBS_NEAR_SPEED);
}

// ---------------------------------------------------------------- forwards

void TBAEPlayer::BaseTagStart(TBAEPlayer* tRunner) {
    // A forward with no state of its own: the timeline brain has precedence, and a player with
    // neither brain ignores the call.
    if (ITimelineBrain* t = TimelineBrain())
        t->BaseTagStart(tRunner);
    else if (IActionBrain* b = ActionBrain())
        b->BaseTagStart(tRunner);
}

void TBAEPlayer::RecvFinAction() {
    if (ITimelineBrain* t = TimelineBrain())
        t->RecvFinAction();
    else if (IActionBrain* b = ActionBrain())
        b->RecvFinAction();
}

void TBAEPlayer::RecvMovingThrow() {
    if (ITimelineBrain* t = TimelineBrain())
        t->RecvMovingThrow();
    else if (IActionBrain* b = ActionBrain())
        b->RecvMovingThrow();
}

// The two brains name this step differently: DefNextThrowCalc on the timeline, DefWaitThrowCalc on
// the action brain. Both receive the same time.
void TBAEPlayer::DefWaitThrowCalc(float fTime) {
    if (ITimelineBrain* t = TimelineBrain())
        t->DefNextThrowCalc(fTime);
    else if (IActionBrain* b = ActionBrain())
        b->DefWaitThrowCalc(fTime);
}

void TBAEPlayer::DEFInfielerStop() {
    if (ITimelineBrain* t = TimelineBrain())
        t->DefInfielderStop();
    else if (IActionBrain* b = ActionBrain())
        b->DEFMoveStop();
}

// Outfielders share the infielders' stop, so a change to DEFInfielerStop reaches them too.
void TBAEPlayer::DEFOutFielderStop() { DEFInfielerStop(); }

// This forward and the three after it go to the action brain alone. For a player who has only a
// timeline brain they do nothing.
void TBAEPlayer::DefOutFielderThrowReady(TBAEPlayer* tReceiver) {
    if (IActionBrain* b = ActionBrain()) b->DefOutFielderThrowReady(tReceiver);
}

void TBAEPlayer::DefenderTHrowBallEvent(TBAEPlayer* tThrower, TBAEPlayer* tReceiver) {
    if (IActionBrain* b = ActionBrain()) b->DefenderTHrowBallEvent(tThrower, tReceiver);
}

void TBAEPlayer::CatcherStealbaseThrow() {
    if (IActionBrain* b = ActionBrain()) b->CatcherStealbaseThrow();
}

void TBAEPlayer::ExecuteFoulballAction() {
    if (IActionBrain* b = ActionBrain()) b->ExecuteFoulballAction();
}

// ---------------------------------------------------------------- moving throw

bool TBAEPlayer::CalcPossibleMovingThrow(BASE_ROLE bRole) {
    // The plain distance test comes first and spares the cover and motion lookups. A fielder
    // exactly at kMovingThrowMaxDist still passes.
    if (Vector3::Distance(GetPosition(), DefenseMath::BasePosition(bRole)) > kMovingThrowMaxDist) return false;
    TBAEPlayer* cover = CoverManOf(*this, bRole);
    if (!cover) return false;  // nobody to throw to at the end of the run
    const float motion = MOTION_CONVERT::GetMotionTime(this, DefenseMath::CalcThrowMotion2Base(*this, bRole));
    // The cover man's run must last at least as long as the throw motion, otherwise no time is
    // left to run with the ball. With 1.5 s of cover run and a 0.9 s motion, 0.6 s remain and the
    // answer is true; with a 0.6 s cover run it is -0.3 and false. This only asks; CalcMovingThrow
    // starts the move.
    return DefenseMath::CalcRunTime2MyBase(*cover) - motion >= 0.0f;
}

// Starts the move that CalcPossibleMovingThrow judges, without repeating its distance test. False
// comes back before anything has changed; true means the run has been set up and the cover man
// told.
bool TBAEPlayer::CalcMovingThrow(BASE_ROLE bRole) {
    TBAEPlayer* cover = CoverManOf(*this, bRole);
    if (!cover) return false;  // nobody to throw to: the fielder keeps his action
    const float coverTime = DefenseMath::CalcRunTime2MyBase(*cover);
    // The command must be set before the timeline message below, which carries it. A role outside
    // the four bases leaves the earlier command in place.
    switch (bRole) {
        case BASE_ROLE::eBR_1BASE: m_eNCommand = NOTIFY_COMMAND::eNC_DEF_MOVE_THROW_1B; break;
        case BASE_ROLE::eBR_2BASE: m_eNCommand = NOTIFY_COMMAND::eNC_DEF_MOVE_THROW_2B; break;
        case BASE_ROLE::eBR_3BASE: m_eNCommand = NOTIFY_COMMAND::eNC_DEF_MOVE_THROW_3B; break;
        case BASE_ROLE::eBR_HOME_BASE: m_eNCommand = NOTIFY_COMMAND::eNC_DEF_MOVE_THROW_HOME; break;
        default: break;
    }
    const float motion = MOTION_CONVERT::GetMotionTime(this, DefenseMath::CalcThrowMotion2Base(*this, bRole));
    // Time left for running once the throw motion is taken off. The clamp keeps it from going
    // negative when the cover man arrives sooner than the motion takes; the fielder then stays
    // where he is.
    const float run = std::max(coverTime - motion, 0.0f);

    // He covers run seconds of ground at his own pace, straight toward the base and never past it.
    const Vector3 start = GetPosition();
    const Vector3 base = DefenseMath::BasePosition(bRole);
    Vector3 toBase = base - start;
    // Dropping the height makes direction and length purely horizontal, so the end point keeps the
    // fielder's own height.
    toBase.y = 0.0f;
    const float pace = DefenseMath::AIStatOf(*this, SI_PLAYER_AI_STAT::E_MOVESPEED_TIME);
    // The pace is a time per 100 units of distance, so a smaller number is faster. With run 0.6
    // and pace 12 the reach is 0.6 * 100 / 12 = 5 units. A pace of zero or less gives no reach
    // instead of a division by zero.
    const float reach = pace > 0.0f ? run * 100.0f / pace : 0.0f;
    // The smaller length wins: with 5 units of reach and the base 3 away, he ends on the base. The
    // cap shortens only the path; the message still carries the full run time.
    const Vector3 end = start + toBase.normalized() * std::min(reach, toBase.magnitude());

    // The engine flag, not the presence of a brain, picks the branch here. The run animation
    // starts in both, even if the matching brain is missing.
    if (m_bUseTBEEngine) {
        PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
        if (ITimelineBrain* t = TimelineBrain())
            t->SendMoveMessage(TBE_MSG::eTMSG_DEF_MOVE, m_eNCommand, t->ROLE_INDEX(), run, start, end,
                               PROCESS_ROLE::ePR_CATCH_PLAYER);
    } else {
        // Only this branch takes the throw lock, and it does so before the move message goes out.
        m_eLockState = LOCK_SATTE::eLS_THROW_LOCK;
        if (IActionBrain* b = ActionBrain()) b->SendMoveMessage(TBA_STATUS::eTBA_DEF_MOVE, m_PlayerRole, run, start, end);
        PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
    }
    // The cover man is told last, once the thrower's own move is under way, and the notice goes to
    // his own brain.
    cover->RecvMovingThrow();
    return true;
}

// ---------------------------------------------------------------- body turns

void TBAEPlayer::ThrowMotionLookAt(const Vector3& v3Target, PLAYER_MOTION_TYPE ePMotion) {
    switch (ePMotion) {
        // Pick-offs and the straight run-catch throws leave the body as it is.
        case PMT::ePMT_P_PICKOFF1B:
        case PMT::ePMT_P_PICKOFF2B:
        case PMT::ePMT_P_PICKOFF3B:
        case PMT::ePMT_DI_RUNCATCH1_THROW:
        case PMT::ePMT_DI_RUNCATCH2_THROW:
        case PMT::ePMT_DI_RUNCATCH3_THROW:
            return;
        // Back and turn throws start with the back to the target.
        case PMT::ePMT_DC_GROUNDCATCH_BACKTHROW:
        case PMT::ePMT_DC_RELAYCATCH_THROW:
        case PMT::ePMT_DI_RUNCATCH1L_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH1R_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH1R_TURNTHROW:
        case PMT::ePMT_DI_RUNCATCH2L_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH2R_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH2R_TURNTHROW:
        case PMT::ePMT_DI_RUNCATCH3L_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH3R_BACKTHROW:
            // ThrowMotionLookAtEnd later settles most of these. The relay catch throw and the 1R
            // turn throw have no case there, so their end leaves the body alone.
            LookAtBack(v3Target, true);
            return;
        default:
            // The turn takes half the motion's length: a 0.8 s throw turns the body within 0.4 s.
            // The left-hander flag goes along with it.
            LookAtTurn(v3Target, MOTION_CONVERT::GetMotionTime(this, ePMotion) * 0.5f, IsLeft(*this));
            return;
    }
}

void TBAEPlayer::ThrowMotionLookAtEnd(const Vector3& v3Target, PLAYER_MOTION_TYPE ePMotion) {
    switch (ePMotion) {
        case PMT::ePMT_DC_GROUNDCATCH_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH1L_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH1R_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH2L_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH2R_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH3L_BACKTHROW:
        case PMT::ePMT_DI_RUNCATCH3R_BACKTHROW:
            // Throws begun with the back to the target now face it.
            LookAt(v3Target, false);
            return;
        case PMT::ePMT_DI_RUNCATCH2R_TURNTHROW:
            // The 2R turn throw is the exception: it is still set with its back to the target at
            // the end, with the flag false instead of the true used at the start.
            LookAtBack(v3Target, false);
            return;
        default:
            return;
    }
}

// ---------------------------------------------------------------- end motions

bool TBAEPlayer::ThrowEndReduce(PLAYER_MOTION_TYPE ePMotion) {
    // Expects an end motion as given by ThrowFinMotionOf, not the throw itself, which would yield
    // false. The true cases are the ends of the turn throws and of the straight run-catch throws.
    switch (ePMotion) {
        case PMT::ePMT_DI_RUNCATCH1L_TURNTHROW_END:
        case PMT::ePMT_DI_RUNCATCH1R_TURNTHROW_END:
        case PMT::ePMT_DI_RUNCATCH1_THROW_END:
        case PMT::ePMT_DI_RUNCATCH2L_TURNTHROW_END:
        case PMT::ePMT_DI_RUNCATCH2R_TURNTHROW_END:
        case PMT::ePMT_DI_RUNCATCH2_THROW_END:
        case PMT::ePMT_DI_RUNCATCH3_THROW_END:
            return true;
        default:
            return false;
    }
}

// Depends on the throw still being the last motion. Asked once an end motion has been played, the
// lookup finds no case and returns the normal end.
PLAYER_MOTION_TYPE TBAEPlayer::ThrowFinMotion() { return ThrowFinMotionOf(LAST_MOTION()); }

// Always yields an end motion, so callers need not handle a missing one. A new throw motion with
// its own ending needs a case here, or it gets the default.
PLAYER_MOTION_TYPE TBAEPlayer::ThrowFinMotionOf(PLAYER_MOTION_TYPE eThrow) {
    switch (eThrow) {
        case PMT::ePMT_P_PICKOFF1B: return PMT::ePMT_P_PICKOFF1B_THROW;
        case PMT::ePMT_P_PICKOFF2B: return PMT::ePMT_P_PICKOFF2B_THROW;
        case PMT::ePMT_P_PICKOFF3B: return PMT::ePMT_P_PICKOFF3B_THROW;
        case PMT::ePMT_DC_THROW_SLOW: return PMT::ePMT_DC_THROW_SLOW_END;
        case PMT::ePMT_DC_RELAYCATCH_THROW: return PMT::ePMT_DC_RELAYCATCH_THROW_END;
        case PMT::ePMT_DI_DOUBLEPLAY_THROW: return PMT::ePMT_DI_DOUBLEPLAY_THROW_END;
        case PMT::ePMT_DI_THROW_TOSS: return PMT::ePMT_DI_THROW_TOSS_END;
        case PMT::ePMT_DI_RUNCATCH1L_THROW:
        case PMT::ePMT_DI_RUNCATCH1R_THROW:
        case PMT::ePMT_DI_RUNCATCH2L_THROW:
        case PMT::ePMT_DI_RUNCATCH2R_THROW:
        case PMT::ePMT_DI_RUNCATCH3L_THROW:
        case PMT::ePMT_DI_RUNCATCH3R_THROW:
            // The sided run-catch throws have no ending of their own and share the normal infield
            // one.
            return PMT::ePMT_DI_THROW_NORMAL_END;
        case PMT::ePMT_DI_RUNCATCH1L_TURNTHROW: return PMT::ePMT_DI_RUNCATCH1L_TURNTHROW_END;
        case PMT::ePMT_DI_RUNCATCH1R_TURNTHROW: return PMT::ePMT_DI_RUNCATCH1R_TURNTHROW_END;
        case PMT::ePMT_DI_RUNCATCH1_THROW: return PMT::ePMT_DI_RUNCATCH1_THROW_END;
        case PMT::ePMT_DI_RUNCATCH2L_TURNTHROW: return PMT::ePMT_DI_RUNCATCH2L_TURNTHROW_END;
        case PMT::ePMT_DI_RUNCATCH2R_TURNTHROW: return PMT::ePMT_DI_RUNCATCH2R_TURNTHROW_END;
        case PMT::ePMT_DI_RUNCATCH2_THROW: return PMT::ePMT_DI_RUNCATCH2_THROW_END;
        case PMT::ePMT_DI_RUNCATCH3_THROW: return PMT::ePMT_DI_RUNCATCH3_THROW_END;
        // The ground catch back throw shares its ending with the ePMT_DO_ throws, although its own
        // name has the ePMT_DC_ prefix.
        case PMT::ePMT_DC_GROUNDCATCH_BACKTHROW:
        case PMT::ePMT_DO_THROW_NORMAL:
        case PMT::ePMT_DO_RUNCATCH1L_THROW:
        case PMT::ePMT_DO_RUNCATCH1R_THROW:
        case PMT::ePMT_DO_RUNCATCH1_THROW:
        case PMT::ePMT_DO_RUNCATCH2_THROW:
        case PMT::ePMT_DO_RUNCATCH3_THROW:
        case PMT::ePMT_DO_RUNCATCH4_THROW:
        case PMT::ePMT_DO_RUNCATCH2L_THROW:
        case PMT::ePMT_DO_RUNCATCH2R_THROW:
        case PMT::ePMT_DO_RUNCATCH3L_THROW:
        case PMT::ePMT_DO_RUNCATCH3R_THROW:
            return PMT::ePMT_DO_THROW_NORMAL_END;
        default:
            // Catches everything unlisted, including the run-catch back throws such as
            // ePMT_DI_RUNCATCH1L_BACKTHROW.
            return PMT::ePMT_DC_THROW_NORMAL_END;
    }
}

// ---------------------------------------------------------------- throw motions and times

PLAYER_MOTION_TYPE TBAEPlayer::CalcThrowMotion(BASE_ROLE eBRole, const Vector3& v3Target, float fDist) {
    // The throw rules live in DefenseMath; this and the methods below only pass the player in, so
    // a rule change belongs there.
    return DefenseMath::CalcThrowMotion(*this, eBRole, v3Target, fDist);
}

bool TBAEPlayer::CalcThrowTime2Base(BASE_ROLE bRole, BASE_REACH_RESULT eBRResult, PLAYER_MOTION_TYPE& eMotion,
                                    float& fTime) {
    // Motion and time are passed by reference and the bool is handed back unchanged. The overload
    // below leaves out the base reach result.
    return DefenseMath::CalcThrowTime2Base(*this, bRole, eBRResult, eMotion, fTime);
}

bool TBAEPlayer::CalcThrowTime2Base(BASE_ROLE bRole, PLAYER_MOTION_TYPE& eMotion, float& fTime) {
    return DefenseMath::CalcThrowTime2Base(*this, bRole, eMotion, fTime);
}

float TBAEPlayer::CalcThrowWaitTime2Player(DEFENSE_ROLE eDRole, PLAYER_MOTION_TYPE& eMotion) {
    return DefenseMath::CalcThrowWaitTime2Player(*this, eDRole, eMotion);
}

float TBAEPlayer::CalcRunnerReachRateByBallCatch(float fDist) {
    return DefenseMath::CalcRunnerReachRateByBallCatch(*this, fDist);
}

}  // namespace ballpark
