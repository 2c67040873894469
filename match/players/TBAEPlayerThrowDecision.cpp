// Throw decisions of the fielder holding the ball: to a base for an out, to the relay man, onto his
// own base, a wait before the throw, or the end of the play. The times come from the fielding
// clock through the defending side's out tests; the chosen throw goes to the throw starters.
#include <stdexcept>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/DefenseMath.h"
#include "match/players/IActionBrain.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using PMT = PLAYER_MOTION_TYPE;
using BR = BASE_ROLE;
using RS = RUNNER_STATE;
using SR = SIPLAYER_ROLE;
using BRC = BASE_ROLE_CALCTHROW;

// A missing play state is thrown here as a logic_error, so callers get a reference and need no
// null check of their own. DefenseTeam and Runners handle a missing side the same way.
TBAEPlayInfo& PlayInfo(const TBAEPlayer& self) {
    TBAEPlayInfo* play = self.PLAY_INFO();
    if (!play) throw std::logic_error("throw decision: the player is in no play state");
    return *play;
}

TBAETeam& DefenseTeam(TBAEPlayInfo& info) {
    TBAETeam* team = info.DEFENSE_TEAM();
    if (!team) throw std::logic_error("throw decision: no fielding side");
    return *team;
}

TBAERunnerManager& Runners(TBAEPlayInfo& info) {
    TBAETeam* team = info.ATTACK_TEAM();
    if (!team) throw std::logic_error("throw decision: no batting side");
    return *team->ATTACK_RUNNER();
}

// Who is bound for each base (toward or back to it; toward home).
struct RunnerFlags {
    bool r1, r2, r3, rH;
};

// Takes a snapshot, so it must be built after anything that moves runners on or judges a fly.
// Flags are per base, not per runner: one runner going to second and another going back to it set
// only r2, so the runner count can exceed the number of flags set. The decision tables need a
// fall-through for that case.
RunnerFlags FlagsOf(const TBAERunnerManager& runners) {
    return {runners.GetExistRunner(RS::eRRE_TO_1B) || runners.GetExistRunner(RS::eRRE_BACK_TO_1B),
            runners.GetExistRunner(RS::eRRE_TO_2B) || runners.GetExistRunner(RS::eRRE_BACK_TO_2B),
            runners.GetExistRunner(RS::eRRE_TO_3B) || runners.GetExistRunner(RS::eRRE_BACK_TO_3B),
            runners.GetExistRunner(RS::eRRE_TO_HOME) != nullptr};
}

// The answer of the out test for a throw to one base, with the throw it yields.
struct OutThrow {
    // CalcPossible2Out fills type, wait and motion by reference next to its answer. The defaults
    // keep them defined if it leaves one unwritten.
    bool out = false;
    THROW_TYPE type = THROW_TYPE::eTT_NONE;
    float wait = 0.0f;
    PMT motion = PMT::ePMT_NONE;
};

bool IsPitcherThirdOrShort(SR role) {
    return role == SR::eSR_PITCHER || role == SR::eSR_TBMAN || role == SR::eSR_SSMAN;
}

// The decisions of one fielder in one play state: the notation of the decision tables.
class Decision {
public:
    explicit Decision(TBAEPlayer& self)
        : self(self), info(PlayInfo(self)), def(DefenseTeam(info)), runners(Runners(info)) {}

    TBAEPlayer& self;
    // Members initialise in declaration order, and def and runners are both built from info, so
    // info has to stay declared before them.
    TBAEPlayInfo& info;
    TBAETeam& def;
    TBAERunnerManager& runners;

    // Count() and Outs() ask the play state again on each call. CheckNotThrowCase depends on this
    // when it reads them once more after a fly ball has been judged.
    int Count() const { return runners.CalcRuunerCount(); }
    int Outs() const { return info.OUT_COUNT(); }

    // P(b)
    OutThrow Test(BR b) const {
        OutThrow o;
        o.out = def.CalcPossible2Out(&self, b, o.type, o.wait, o.motion);
        return o;
    }
    // throw b, with what P(b) yielded
    bool Throw(BR b, const OutThrow& o) const {
        // The constant true lets a throw end an || chain: once one has been started, the later
        // alternatives are not evaluated. This matters because each alternative may start an
        // action itself.
        self.InitThrow(b, o.wait, o.type, o.motion);
        return true;
    }
    // P(b) -> throw b; false (nothing done) when no out
    bool ThrowIfOut(BR b) const {
        // The test runs once and its own wait, type and motion go into the throw, so the throw
        // matches the timing that was judged an out.
        const OutThrow o = Test(b);
        return o.out && Throw(b, o);
    }
    // plain throw b
    bool Plain(BR b) const {
        // Throws without asking whether there is an out: no wait, type eTT_BASE, motion chosen
        // from the thrower and the base. It never answers false, so it fits as the last link of a
        // chain.
        self.InitThrow(b, 0.0f, THROW_TYPE::eTT_BASE, DefenseMath::CalcThrowMotion2Base(self, b));
        return true;
    }
    // Ends the fielder's action first, then lets the play state work out the end of the turn. The
    // answer false tells the caller that no throw was started.
    bool Finish() const {
        self.RecvFinAction();
        info.CalcTurnEndMessage(&self);
        return false;
    }
    bool Log() const {
        runners.LogRunnerState();
        return false;
    }
    // CheckThrowAndWaitThrow starts a throw on both of its paths, so this answers true and
    // anything chained after it would never run.
    bool WaitThrow(BR first, BR second) const { return self.CheckThrowAndWaitThrow(&def, first, second); }
    // A = cover first, else wait-throw (1B, 1B)
    bool A() const { return self.CheckAndChangeBaseman(BR::eBR_1BASE) || WaitThrow(BR::eBR_1BASE, BR::eBR_1BASE); }
    // C = P(2B) -> throw 2B, else wait-throw (1B, 1B)
    bool C() const { return ThrowIfOut(BR::eBR_2BASE) || WaitThrow(BR::eBR_1BASE, BR::eBR_1BASE); }
    // The slow throw still beats the runner in that state by the margin.
    bool SlowThrowCounts(BR b, RS s) const {
        return def.CalcPossible2OutwithMotion(&self, b, s, PMT::ePMT_DC_THROW_SLOW, TBAEPlayer::kSlowThrowMargin);
    }
};

// The base each runner state heads for among the three steal targets, in the order they are tried.
constexpr struct {
    RS state;
    BR base;
} kStealTargets[] = {{RS::eRRE_TO_HOME, BR::eBR_HOME_BASE}, {RS::eRRE_TO_3B, BR::eBR_3BASE}, {RS::eRRE_TO_2B, BR::eBR_2BASE}};

// Either the status or the pending command is enough, so a runner who has been ordered to steal
// but does not yet have a running status counts too.
bool IsStealing(const TBAEPlayer& runner) {
    const PLAYER_STATUS status = runner.PSTATUS();
    const NOTIFY_COMMAND command = runner.NCommand();
    return status == PLAYER_STATUS::ePS_RUNNER_BASE_RUN_START || status == PLAYER_STATUS::ePS_RUNNER_BASE_RUN ||
           command == NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE || command == NOTIFY_COMMAND::eNC_ACTTION_STEALBASE;
}

// Whether a throw of the player from one point carries to another before its second bounce.
bool ThrowCarries(const TBAEPlayer& player, const Vector3& v3From, const Vector3& v3To) {
    BBBallManager* balls = MatchContext::BALLS(player.PLAY_CONTEXT());
    if (!balls) throw std::logic_error("throw decision: no ball manager to judge a throw");
    const bool outfielder = DefenseMath::IsOutFielder(player);
    // One outfielder flag selects both the arm stat and, below, the angle limit. The two have to
    // change together, or an outfield arm would be judged under the infield limit.
    const float arm = DefenseMath::AIStatOf(player, outfielder ? SI_PLAYER_AI_STAT::E_OF_THROW_POWER
                                                               : SI_PLAYER_AI_STAT::E_IF_THROW_POWER);
    const float force = BBMath::ConvertForce(arm);
    const float limit = outfielder ? BBMath::cfOTFThrowAngleLimit : BBMath::cfINTThrowAngleLimit;
    const float angle = BBMath::CalcThrowAngle(v3From, v3To, force, limit);
    // The flight starts at v3From along the unit direction to the target, and the straight
    // distance between the points is what the ball has to cover. The ball manager gives the
    // verdict.
    return balls->CalcBBallReachDist((v3To - v3From).normalized(), v3From, angle, force,
                                     Vector3::Distance(v3From, v3To));
}

// Sets the height instead of adding to it: a point at y = 0.2 and one at y = 0 both become 1.5, so
// the throw is judged between two level points. The vector is taken by value, so the caller's
// position stays unchanged.
Vector3 Raised(Vector3 v) {
    v.y = 1.5f;
    return v;
}

}  // namespace

// ---------------------------------------------------------------- dispatch

bool TBAEPlayer::CalcThrow() { return CalcAIThrow(); }

// Order matters. The defence result comes first, because pick-offs and steals have their own throw
// and a home run, a two-base result or a foul ends the action without one. Then comes the error
// roll, and only then the choice by kind of fielder, with outfielders sorted out before the base
// test.
bool TBAEPlayer::CalcAIThrow() {
    TBAEPlayInfo& info = PlayInfo(*this);
    switch (DefenseTeam(info).DR_RESULT()) {
        case DTEAM_RESULT::eDR_PICK_OFF_1B:
        case DTEAM_RESULT::eDR_PICK_OFF_2B:
        case DTEAM_RESULT::eDR_PICK_OFF_3B:
        case DTEAM_RESULT::eDR_STEAL_BASE:
            return CalcThrowStealBase();
        case DTEAM_RESULT::eDR_HOME_RUN:
        case DTEAM_RESULT::eDR_2BASE:
        case DTEAM_RESULT::eDR_CALL_FOUL_BALL:
            RecvFinAction();
            return false;
        default:
            break;
    }
    // True means the fielder has fumbled and his delay is already set, so choosing a throw now
    // would override it.
    if (CalcFieldingError()) return true;
    if (DefenseMath::IsOutFielder(*this)) return CalcThrowOutfielder();
    if (!IsBasePlayer()) return CalcThrowInfielder();
    return CalcThrowBasePlayer();
}

// Decides whether the fielder boots the ball he has just fielded. True means the error was
// recorded and the delay started; false leaves the ordinary throw decision to go on.
bool TBAEPlayer::CalcFieldingError() {
    TBAEPlayInfo& info = PlayInfo(*this);
    TBAETeam& def = DefenseTeam(info);
    // TakeFieldedBall is called even when FieldingErrors() is false. Swapping the operands would
    // skip that call.
    if (!def.TakeFieldedBall(this) || !info.FieldingErrors()) return false;
    const float rate = DefenseMath::AIStatOf(*this, SI_PLAYER_AI_STAT::E_ERROR_CATCH_RATE);
    if (rate <= 0.0f) return false;
    // Only a ball that ordinary play turns into an out is an error when it is booted.
    bool outable = false;
    // Stops at the first base with a possible out, since one is enough. The locals are made anew
    // for each base, so nothing from one test leaks into the next, and the throw they describe is
    // dropped.
    for (BR base : {BR::eBR_1BASE, BR::eBR_2BASE, BR::eBR_3BASE, BR::eBR_HOME_BASE}) {
        THROW_TYPE type = THROW_TYPE::eTT_NONE;
        float wait = 0.0f;
        PMT motion = PMT::ePMT_NONE;
        if (def.CalcPossible2Out(this, base, type, wait, motion)) {
            outable = true;
            break;
        }
    }
    if (!outable) return false;
    // The random draw comes last, so a play with a zero rate or no possible out takes nothing from
    // MATCH_RANDOM() here. Moving it up would change which draws later decisions receive.
    if (!BBMath::CalcRandomPer100(rate, MATCH_RANDOM())) return false;
    def.ERROR_ROLE(PLAYER_ROLE());
    DefWaitThrowCalc(kFumbleTime);
    return true;
}

// Serves pick-offs as well as steals. The throw goes off at once with a fixed motion and no out
// test. With three outs, no runners or nobody stealing, the play is finished instead.
bool TBAEPlayer::CalcThrowStealBase() {
    const Decision d(*this);
    if (d.Outs() < 3 && d.Count() > 0) {
        // The table order is the priority: with one runner stealing second and another stealing
        // third, the throw goes to third. A runner found in a state but not stealing is passed
        // over and the next target is tried.
        for (const auto& target : kStealTargets) {
            const TBAEPlayer* runner = d.runners.GetExistRunner(target.state);
            if (!runner || !IsStealing(*runner)) continue;
            InitThrow(target.base, 0.0f, THROW_TYPE::eTT_BASE, PMT::ePMT_DC_THROW_NORMAL);
            return true;
        }
    }
    return d.Finish();
}

// ---------------------------------------------------------------- base player

bool TBAEPlayer::CalcThrowBasePlayer() {
    const Decision d(*this);
    if (d.Outs() >= 3) return d.Finish();
    const RunnerFlags f = FlagsOf(d.runners);
    switch (d.Count()) {
        case 1:
            if (f.r1) {
                if (d.ThrowIfOut(BR::eBR_1BASE)) return true;
                // No out at first and the runner already there: a throw would gain nothing, so the
                // play ends. Only a runner still on his way draws the plain throw.
                if (d.runners.GetExistReachRunner(BR::eBR_1BASE)) return d.Finish();
                return d.Plain(BR::eBR_1BASE);
            }
            for (const auto& [flag, base] : {std::pair{f.r2, BR::eBR_2BASE}, std::pair{f.r3, BR::eBR_3BASE},
                                             std::pair{f.rH, BR::eBR_HOME_BASE}}) {
                if (flag) return d.ThrowIfOut(base) || d.Plain(base);
            }
            return d.Finish();
        case 2:
            // The out at second is tried before the one at first. If neither is possible the ball
            // still goes to first, without a wait.
            if (f.r1 && f.r2) return d.ThrowIfOut(BR::eBR_2BASE) || d.ThrowIfOut(BR::eBR_1BASE) || d.Plain(BR::eBR_1BASE);
            if (f.r1 && (f.r3 || f.rH)) return d.ThrowIfOut(BR::eBR_1BASE) || d.Plain(BR::eBR_1BASE);
            if (f.r2 && f.r3) return d.ThrowIfOut(BR::eBR_2BASE) || d.ThrowIfOut(BR::eBR_3BASE) || d.Plain(BR::eBR_2BASE);
            if (f.r2 && f.rH)
                return d.ThrowIfOut(BR::eBR_2BASE) || d.ThrowIfOut(BR::eBR_HOME_BASE) || d.Plain(BR::eBR_2BASE);
            if (f.r3 && f.rH)
                return d.ThrowIfOut(BR::eBR_3BASE) || d.ThrowIfOut(BR::eBR_HOME_BASE) || d.Plain(BR::eBR_3BASE);
            return d.Finish();
        case 3: {
            // Bases are tested from first to home and the first possible out wins. With runners
            // bound for first, second and home, no out at first and one at second, the throw goes
            // to second and home is never tested.
            for (const auto& [flag, base] : {std::pair{f.r1, BR::eBR_1BASE}, std::pair{f.r2, BR::eBR_2BASE},
                                             std::pair{f.r3, BR::eBR_3BASE}, std::pair{f.rH, BR::eBR_HOME_BASE}}) {
                if (!flag) continue;
                const OutThrow o = d.Test(base);
                if (!o.out) continue;
                // The out is at the base this fielder holds, so he starts the tag himself instead
                // of throwing to his own base.
                if (BaseRole() == base) {
                    BaseTagStart(d.runners.GetExistRunner(base));
                    return true;
                }
                return d.Throw(base, o);
            }
            // No out anywhere: the ball goes to the lowest base with a runner bound for it,
            // leaving out the thrower's own. A fielder on first with runners for first, third and
            // home finds r2 false and r3 true, and throws to third. The last base of each row is
            // taken without looking at its flag.
            switch (BaseRole()) {
                case BR::eBR_1BASE:
                    return d.Plain(f.r2 ? BR::eBR_2BASE : f.r3 ? BR::eBR_3BASE : BR::eBR_HOME_BASE);
                case BR::eBR_2BASE:
                    return d.Plain(f.r1 ? BR::eBR_1BASE : f.r3 ? BR::eBR_3BASE : BR::eBR_HOME_BASE);
                case BR::eBR_3BASE:
                    return d.Plain(f.r1 ? BR::eBR_1BASE : f.r2 ? BR::eBR_2BASE : BR::eBR_HOME_BASE);
                case BR::eBR_HOME_BASE:
                    return d.Plain(f.r1 ? BR::eBR_1BASE : f.r2 ? BR::eBR_2BASE : BR::eBR_3BASE);
                default:
                    return d.Finish();
            }
        }
        default:
            return d.Finish();
    }
}

// Names a base and starts no throw, so it can be asked ahead of the decision. eBRC_NONE stands for
// three outs, a runner already on first, or runners that fit no row.
BASE_ROLE_CALCTHROW TBAEPlayer::CalcPossible2ThrowBasePlayer() {
    const Decision d(*this);
    if (d.Outs() >= 3) return BRC::eBRC_NONE;
    const RunnerFlags f = FlagsOf(d.runners);
    const auto out = [&](BR b) { return d.Test(b).out; };
    // The plain cast relies on both enums giving the four bases the same values. Renumbering one
    // of them alone would silently return the wrong base.
    const auto as = [](BR b) { return static_cast<BRC>(static_cast<int32_t>(b)); };
    switch (d.Count()) {
        case 1:
            if (f.r1) {
                if (out(BR::eBR_1BASE)) return BRC::eBRC_1BASE;
                return d.runners.GetExistReachRunner(BR::eBR_1BASE) ? BRC::eBRC_NONE : BRC::eBRC_1BASE;
            }
            for (const auto& [flag, base] : {std::pair{f.r2, BR::eBR_2BASE}, std::pair{f.r3, BR::eBR_3BASE},
                                             std::pair{f.rH, BR::eBR_HOME_BASE}}) {
                if (!flag) continue;
                (void)out(base);  // evaluated as the throw would be; the base is the answer either way
                return as(base);
            }
            return BRC::eBRC_NONE;
        case 2:
            if (f.r1 && f.r2) return out(BR::eBR_2BASE) ? BRC::eBRC_2BASE : BRC::eBRC_1BASE;
            // No test is needed here, since the answer is first base whether or not there is an
            // out.
            if (f.r1 && (f.r3 || f.rH)) return BRC::eBRC_1BASE;
            if (f.r2 && f.r3) return out(BR::eBR_2BASE) ? BRC::eBRC_2BASE : BRC::eBRC_3BASE;
            // Second base appears twice on purpose: first as a possible out, then as the fallback
            // when neither second nor home gives one.
            if (f.r2 && f.rH)
                return out(BR::eBR_2BASE) ? BRC::eBRC_2BASE : out(BR::eBR_HOME_BASE) ? BRC::eBRC_HOME_BASE : BRC::eBRC_2BASE;
            if (f.r3 && f.rH)
                return out(BR::eBR_3BASE) ? BRC::eBRC_3BASE : out(BR::eBR_HOME_BASE) ? BRC::eBRC_HOME_BASE : BRC::eBRC_3BASE;
            return BRC::eBRC_NONE;
        case 3: {
            for (const auto& [flag, base] : {std::pair{f.r1, BR::eBR_1BASE}, std::pair{f.r2, BR::eBR_2BASE},
                                             std::pair{f.r3, BR::eBR_3BASE}, std::pair{f.rH, BR::eBR_HOME_BASE}}) {
                if (!flag || !out(base)) continue;
                const int32_t b = static_cast<int32_t>(base);
                // Adding 4 marks an out at the base the player himself holds. For a base whose
                // value is 2 the answer is 2 as a throw, or 6 when he is on that base, so callers
                // must expect values beyond the four bases.
                return static_cast<BRC>(BaseRole() == base ? b + 4 : b);
            }
            switch (BaseRole()) {
                case BR::eBR_1BASE:
                    return f.r2 ? BRC::eBRC_2BASE : f.r3 ? BRC::eBRC_3BASE : BRC::eBRC_HOME_BASE;
                case BR::eBR_2BASE:
                    return f.r1 ? BRC::eBRC_1BASE : f.r3 ? BRC::eBRC_3BASE : BRC::eBRC_HOME_BASE;
                case BR::eBR_3BASE:
                    return f.r1 ? BRC::eBRC_1BASE : f.r2 ? BRC::eBRC_2BASE : BRC::eBRC_HOME_BASE;
                case BR::eBR_HOME_BASE:
                    return f.r1 ? BRC::eBRC_1BASE : f.r2 ? BRC::eBRC_2BASE : BRC::eBRC_3BASE;
                default:
                    return BRC::eBRC_NONE;
            }
        }
        default:
            return BRC::eBRC_NONE;
    }
}

// ---------------------------------------------------------------- infielder without a base

bool TBAEPlayer::CalcThrowInfielder() {
    Decision d(*this);
    // False means the play was ended in there and nothing may be thrown. The call can also judge a
    // fly ball, so the counts passed in may be out of date when it returns.
    if (!CheckNotThrowCase(d.Count(), d.Outs(), d.def.BallResult())) return false;
    // Count, outs and flags are read only now, after the fly ball judgement. Reading them earlier
    // could pick a row for runners who are already out.
    const int n = d.Count();
    const int outs = d.Outs();
    const RunnerFlags f = FlagsOf(d.runners);
    const SR role = PLAYER_ROLE();
    using B = BR;
    switch (n) {
        case 1:
            if (f.r1) {
                // A fielder who is not relaying uses the full one-runner decision, and the answer
                // is true whatever that returns. A relay man only checks for the out at first.
                if (!IsRelayPlayer()) {
                    CalcInfielder1Runner(B::eBR_1BASE, RS::eRRE_TO_1B);
                    return true;
                }
                if (d.ThrowIfOut(B::eBR_1BASE)) return true;
                if (!USE_TBE()) return ProcessNextThrowCalc(&d.runners, B::eBR_1BASE);
                return true;
            }
            // With the same base given twice, it is tested for an out and, failing that, still
            // receives the throw with a calculated wait.
            if (f.r2) return d.WaitThrow(B::eBR_2BASE, B::eBR_2BASE);
            if (f.r3) return d.WaitThrow(B::eBR_3BASE, B::eBR_3BASE);
            if (f.rH) return d.WaitThrow(B::eBR_HOME_BASE, B::eBR_HOME_BASE);
            return d.Log();
        case 2:
            // With two outs, one more out ends the inning, so first base is tried ahead of the
            // ordinary two-runner rows. If neither covering nor throwing works, control falls
            // through to those rows.
            if (outs >= 2 && f.r1) {
                if (CheckAndChangeBaseman(B::eBR_1BASE) || d.ThrowIfOut(B::eBR_1BASE)) return true;
            }
            if (f.r1 && f.r2) {
                if (role == SR::eSR_FBMAN) return d.ThrowIfOut(B::eBR_2BASE) || d.A();
                if (role == SR::eSR_SBMAN || role == SR::eSR_SSMAN) {
                    // If the second-base cover has already arrived, this fielder may only replace
                    // him; if not, he may take the base over. When neither works, the decision
                    // goes on to C().
                    if (CheckBasemanReach(&d.def, B::eBR_2BASE)) {
                        if (CheckAndReplaceBaseman(&d.def, B::eBR_2BASE)) return true;
                    } else if (CheckAndChangeBaseman(B::eBR_2BASE)) {
                        return true;
                    }
                }
                return d.C();
            }
            if (f.r1 && f.r3) return d.A();
            if (f.r1 && f.rH) {
                return d.ThrowIfOut(B::eBR_HOME_BASE) || CheckAndChangeBaseman(B::eBR_1BASE) ||
                       d.WaitThrow(B::eBR_1BASE, B::eBR_HOME_BASE);
            }
            if (f.r2 && f.r3) return d.ThrowIfOut(B::eBR_3BASE) || d.WaitThrow(B::eBR_2BASE, B::eBR_2BASE);
            if (f.r2 && f.rH) {
                // Home is considered only if the throw carries there. IsBasePlayer() is asked
                // first and saves the flight calculation when true. Otherwise the decision stays
                // with second base.
                if (IsBasePlayer() || CalcThrow2Player(B::eBR_HOME_BASE))
                    return d.ThrowIfOut(B::eBR_HOME_BASE) || d.WaitThrow(B::eBR_2BASE, B::eBR_HOME_BASE);
                return d.ThrowIfOut(B::eBR_2BASE) || d.WaitThrow(B::eBR_2BASE, B::eBR_2BASE);
            }
            if (f.r3 && f.rH) {
                // If the throw carries home, home and then third are tried and the ball goes to
                // the catcher when neither gives an out. If it does not carry, only third is tried
                // and the pitcher gets the ball.
                if (IsBasePlayer() || CalcThrow2Player(B::eBR_HOME_BASE)) {
                    if (d.ThrowIfOut(B::eBR_HOME_BASE) || d.ThrowIfOut(B::eBR_3BASE)) return true;
                    InitThrow2Player(DEFENSE_ROLE::eDR_CATCHER);
                    return true;
                }
                if (d.ThrowIfOut(B::eBR_3BASE)) return true;
                InitThrow2Player(DEFENSE_ROLE::eDR_PITCHER);
                return true;
            }
            {
                d.runners.LogRunnerState();
                // Reached when two runners do not fill two different flags, as when both are bound
                // for the same base. The throw follows a runner going back and is made even if the
                // test finds no out; with no such runner the play ends.
                const BR back = d.runners.FindBack2BasePlayer();
                if (back == B::eBR_NONE) return d.Finish();
                return d.Throw(back, d.Test(back));
            }
        case 3:
            if (outs >= 2 && f.r1) return d.A();
            if (f.r1 && f.r2 && f.r3) {
                switch (role) {
                    case SR::eSR_CATCHER:
                    case SR::eSR_PITCHER:
                    case SR::eSR_FBMAN:
                    case SR::eSR_SBMAN:
                    case SR::eSR_SSMAN:
                        return d.WaitThrow(B::eBR_2BASE, B::eBR_1BASE);
                    case SR::eSR_TBMAN:
                        return IF_TBManCatchThrow_3Run(0, true, true, true, true);
                    default:
                        return d.Log();
                }
            }
            if (f.r1 && f.r2 && f.rH) {
                if (role == SR::eSR_CATCHER)
                    return CheckAndChangeBaseman(B::eBR_HOME_BASE) || d.WaitThrow(B::eBR_2BASE, B::eBR_1BASE);
                // The range 1 to 5 works on the numeric values of SIPLAYER_ROLE, so reordering
                // that enum would change who throws here. The catcher has already been handled
                // above.
                const int r = static_cast<int>(role);
                if (r >= 1 && r <= 5) return d.WaitThrow(B::eBR_2BASE, B::eBR_1BASE);
                return d.Log();
            }
            if (f.r1 && f.r3 && f.rH) {
                return d.ThrowIfOut(B::eBR_HOME_BASE) || d.ThrowIfOut(B::eBR_3BASE) ||
                       d.WaitThrow(B::eBR_1BASE, B::eBR_HOME_BASE);
            }
            if (f.r2 && f.r3 && f.rH) {
                return d.ThrowIfOut(B::eBR_HOME_BASE) || d.ThrowIfOut(B::eBR_3BASE) ||
                       d.WaitThrow(B::eBR_2BASE, B::eBR_HOME_BASE);
            }
            return d.Log();
        case 4:
            if (outs == 0) {
                // With nobody out, fielders other than the catcher and pitcher work on second
                // base, either covering it or throwing there. The catcher and pitcher look to home
                // first.
                if (role != SR::eSR_CATCHER && role != SR::eSR_PITCHER)
                    return CheckAndChangeBaseman(B::eBR_2BASE) || d.C();
                const bool covering = CheckAndChangeBaseman(B::eBR_HOME_BASE);
                if (covering) return true;
                const float fromHome = Vector3::Distance(GetPosition(), DefenseMath::BasePosition(B::eBR_HOME_BASE));
                // Farther out than kCatcherNearHomeDist, home gets a throw only for an out, and
                // the rest is left to C(). At that distance or closer, home is tested and the
                // fallback is a timed throw to first.
                if (fromHome > kCatcherNearHomeDist) return d.ThrowIfOut(B::eBR_HOME_BASE) || d.C();
                return d.WaitThrow(B::eBR_HOME_BASE, B::eBR_1BASE);
            }
            if (outs == 1) {
                if (CheckAndChangeBaseman(B::eBR_2BASE)) return true;
                const OutThrow o = d.Test(B::eBR_2BASE);
                if (!o.out) return d.WaitThrow(B::eBR_1BASE, B::eBR_1BASE);
                // An out at second that needs no wait is taken at once. If the throw would have to
                // wait, home is tested first, and second gets the timed throw only when home gives
                // no out.
                if (o.wait <= 0.0f) return d.Throw(B::eBR_2BASE, o);
                return d.WaitThrow(B::eBR_HOME_BASE, B::eBR_2BASE);
            }
            return d.A();
        default:
            return d.Log();
    }
}

// True lets the throw decision go on; false means the play has been closed here. Only a fly result
// still to be judged changes the runners; otherwise the passed count is used as it is.
bool TBAEPlayer::CheckNotThrowCase(int32_t nRunnerCount, int32_t /*nOutCount*/, BALL_RESULT eBResult) {
    const Decision d(*this);
    if (eBResult == BALL_RESULT::eBR_FLY_CATCH_RESULT && d.Outs() > 2) return d.Finish();
    int32_t n = nRunnerCount;
    if (eBResult == BALL_RESULT::eBR_FLY_RESULT) {
        d.runners.OnFlyBallJudge(this);
        // The judgement can remove runners or add outs, so nRunnerCount no longer holds. If the
        // count drops from 1 to 0, the infielders are stopped and the turn ends even with fewer
        // than three outs.
        n = d.Count();
        if (n == 0 || d.Outs() > 2) {
            RecvFinAction();
            d.def.DEFInfielerStop();
            // The runners' inning end belongs to the third out alone. A play that ends for lack of
            // runners skips it, but both cases send the turn-end message last.
            if (d.Outs() > 2) d.runners.RunnerInningEnd();
            d.info.CalcTurnEndMessage(this);
            return false;
        }
    }
    if (n > 0) return true;
    return d.Finish();
}

// Handles a single runner bound for one base. A cover already there gets the ball at once;
// otherwise the fielder may take the base himself, then come the slow, moving, waiting and plain
// throws. A force out and a tag out use different checks for taking the base.
bool TBAEPlayer::CalcInfielder1Runner(BASE_ROLE eBRole, RUNNER_STATE eRState) {
    const Decision d(*this);
    TBAEPlayer* cover = d.def.BASE_MANAGER()->GetBasePlayer(eBRole);
    const bool force = d.runners.CalcforceOutBase(eBRole);
    const bool slowThrower = IsPitcherThirdOrShort(PLAYER_ROLE());
    if (cover) {
        if (cover->BASE_REACH()) {
            PMT motion = DefenseMath::CalcThrowMotion2Base(*this, eBRole);
            // The slow throw replaces the normal motion only for the pitcher, third baseman or
            // shortstop, only to first, and only if it still beats the runner by the margin.
            if (slowThrower && eBRole == BR::eBR_1BASE && d.SlowThrowCounts(eBRole, eRState))
                motion = PMT::ePMT_DC_THROW_SLOW;
            InitThrow(eBRole, 0.0f, THROW_TYPE::eTT_PLAYER, motion);
            return true;
        }
        if (force) {
            if (CheckAndChangeBaseman(eBRole)) return true;
            // On a force with the cover still running, everyone but the pitcher is settled inside
            // this block. The pitcher goes on to the waiting throw below, as do tag plays and
            // bases without a cover when the fielder cannot take the base himself.
            if (PLAYER_ROLE() != SR::eSR_PITCHER) {
                if (d.SlowThrowCounts(eBRole, eRState)) {
                    InitThrow(eBRole, 0.0f, THROW_TYPE::eTT_BASE, PMT::ePMT_DC_THROW_SLOW);
                    return true;
                }
                // A throw on the move is tried only if the cover still needs at least
                // kMovingThrowMinRemain to reach the base. With less time left, the plain throw is
                // used.
                if (DefenseMath::CalcBaseManReachRemainTime(*cover) >= kMovingThrowMinRemain &&
                    CalcPossibleMovingThrow(eBRole))
                    return CalcMovingThrow(eBRole);
                return d.Plain(eBRole);
            }
        } else if (CheckAndChangeBasemanForTag(eBRole)) {
            return true;
        }
    } else if (force ? CheckAndChangeBaseman(eBRole) : CheckAndChangeBasemanForTag(eBRole)) {
        return true;
    }
    // If the out survives a delay, the throw is held for the calculated wait, and the same call
    // supplies the motion that fits it.
    if (d.def.CalcPossibleWaitOut(eBRole, eRState)) {
        PMT motion = PMT::ePMT_NONE;
        const float wait = DefenseMath::CalcThrowWaitTIme2Base(*this, eBRole, motion);
        InitThrow(eBRole, wait, THROW_TYPE::eTT_WAIT, motion);
        return true;
    }
    if (CalcPossibleMovingThrow(eBRole)) return CalcMovingThrow(eBRole);
    return d.Plain(eBRole);
}

// Throws to eFirst if that gives an out, otherwise to eSecond without testing it for one. With a
// fielding side given, a throw is started either way.
bool TBAEPlayer::CheckThrowAndWaitThrow(TBAETeam* tDefTeam, BASE_ROLE eFirst, BASE_ROLE eSecond) {
    if (!tDefTeam) throw std::invalid_argument("CheckThrowAndWaitThrow: no fielding side");
    OutThrow o;
    o.out = tDefTeam->CalcPossible2Out(this, eFirst, o.type, o.wait, o.motion);
    if (o.out) {
        InitThrow(eFirst, o.wait, o.type, o.motion);
        return true;
    }
    PMT motion = PMT::ePMT_NONE;
    const float wait = DefenseMath::CalcThrowWaitTIme2Base(*this, eSecond, motion);
    // The wait also picks the type: 0.4 gives eTT_WAIT held for 0.4, while 0 gives eTT_BASE and
    // the ball leaves at once.
    InitThrow(eSecond, wait, wait > 0.0f ? THROW_TYPE::eTT_WAIT : THROW_TYPE::eTT_BASE, motion);
    return true;
}

bool TBAEPlayer::IF_TBManCatchThrow_3Run(int32_t /*nOutCount*/, bool bBatter, bool b1stRunner, bool b2ndRunner,
                                         bool /*b3rdRunner*/) {
    // False without any action unless the batter and the runners from first and second are all
    // flagged. The out count and the last flag are not read.
    if (!(bBatter && b1stRunner && b2ndRunner)) return false;
    const float toThird = Vector3::Distance(GetPosition(), DefenseMath::BasePosition(BR::eBR_3BASE));
    // The third baseman takes his own base only from within kThirdBaseStepDist, limit included.
    // The distance is compared first, so from farther away the cover assignment is left alone.
    if (toThird <= kThirdBaseStepDist && CheckAndChangeBaseman(BR::eBR_3BASE)) return true;
    const Decision d(*this);
    return d.WaitThrow(BR::eBR_2BASE, BR::eBR_1BASE);
}

bool TBAEPlayer::ProcessNextThrowCalc(TBAERunnerManager* tRunnerManager, BASE_ROLE eBRole) {
    if (!tRunnerManager) throw std::invalid_argument("ProcessNextThrowCalc: no runner manager");
    // Starts at zero so the delay is defined even if no time is written, which then gives 0.1. A
    // remaining time of 2.0 gives 2.0 * 1.5 + 0.1 = 3.1. The answer is false because the fielder
    // only waits.
    float remain = 0.0f;
    tRunnerManager->CalacReachRemainTime(eBRole, remain);
    DefWaitThrowCalc(remain * 1.5f + 0.1f);
    return false;
}

bool TBAEPlayer::IsRelayPlayer() const {
    const int r = static_cast<int>(m_eProcessRole);
    // Tests an inclusive range of enum values, so every relay role has to stay between ePR_RELAY
    // and ePR_RELAY_HOME in PROCESS_ROLE.
    return r >= static_cast<int>(PROCESS_ROLE::ePR_RELAY) && r <= static_cast<int>(PROCESS_ROLE::ePR_RELAY_HOME);
}

// Measures to the fixed position of the base, whoever covers it. The overload for a defence role
// measures to where that player stands now, and answers false if the lineup has nobody in that
// role.
bool TBAEPlayer::CalcThrow2Player(BASE_ROLE eBRole) {
    return ThrowCarries(*this, Raised(GetPosition()), Raised(DefenseMath::BasePosition(eBRole)));
}

bool TBAEPlayer::CalcThrow2Player(DEFENSE_ROLE eDRole) {
    TBAEPlayer* target = DefenseTeam(PlayInfo(*this)).GetDefenceLineup(eDRole);
    if (!target) return false;
    return ThrowCarries(*this, Raised(GetPosition()), Raised(target->GetPosition()));
}

// ---------------------------------------------------------------- outfielders

bool TBAEPlayer::CalcThrowOutfielder() {
    const Decision d(*this);
    // After the third out the fielder's action is closed and the turn ends. The other outfielders
    // are stopped on both paths, here before the turn-end message and below before the throw.
    if (d.Outs() > 2) {
        RecvFinAction();
        d.def.DEFOutFielderStop(this);
        d.info.CalcTurnEndMessage(this);
        return false;
    }
    d.def.DEFOutFielderStop(this);
    return OutFielderThrow2Relay(d.Count());
}

bool TBAEPlayer::OutFielderThrow2Relay(int32_t nRunnerCount) {
    const Decision d(*this);
    TBAEPlayer* relay = d.def.GetRelayPlayer();
    // Without a relay man nothing is thrown, even if a direct throw to a base might have been
    // possible. The check also covers the uses of relay further down.
    if (!relay) return false;
    if (nRunnerCount > 0) {
        switch (PLAYER_ROLE()) {
            case SR::eSR_RFMAN:
                return CalcRFThrow();
            case SR::eSR_CFMAN:
                return CalcCFThrow();
            case SR::eSR_LFMAN:
                return CalcLFTHrow();
            default:
                return false;
        }
    }
    // With nobody to put out, the ball just goes back to the relay man. The slow throw needs both
    // the count by role below one and a distance under kSlowRelayDist.
    if (d.runners.CalcRuunerCountByRole() < 1 &&
        Vector3::Distance(GetPosition(), relay->GetPosition()) < kSlowRelayDist)
        InitSlowThrow2Player(relay->PLAYER_ROLE());
    else
        InitThrow2Player(relay->PLAYER_ROLE());
    return true;
}

namespace {

// The outfielder's throw toward home, third or second, or to the relay man. bNeedOwnReach: a throw
// to second or third also needs the thrower's own notification eNC_DEF_BASE_REACHED.
bool OutfieldThrow(TBAEPlayer& self, bool bNeedOwnReach) {
    const Decision d(self);
    TBAEPlayer* relay = d.def.GetRelayPlayer();
    const auto toRelay = [&] {
        if (relay) self.InitThrow2Player(relay->PLAYER_ROLE());
        return true;
    };
    // From this distance on, the relay man gets the ball whatever the runners do, so no target or
    // flight is worked out.
    if (Vector3::Distance(self.GetPosition(), DefenseMath::BasePosition(BR::eBR_HOME_BASE)) >= TBAEPlayer::kRelayOnlyDist)
        return toRelay();
    BR target = BR::eBR_NONE;
    bool home = false;
    // A runner heading home decides alone: if he cannot be thrown out, the ball goes to the relay
    // man, and third and second are not considered.
    if (d.runners.GetExistRunner(RS::eRRE_TO_HOME)) {
        float rate = 0.0f;
        // The negated comparison also sends a rate equal to the limit to the relay man, and a NaN
        // too, since it compares false with everything.
        if (!d.runners.CalcRunnerTargetReachRate(RS::eRRE_TO_HOME, rate) || !(rate < TBAEPlayer::kHomeThrowRate))
            return toRelay();
        target = BR::eBR_HOME_BASE;
        home = true;
    } else {
        const RunnerFlags f = FlagsOf(d.runners);
        if (f.r3)
            target = BR::eBR_3BASE;
        else if (f.r2)
            target = BR::eBR_2BASE;
        else
            return toRelay();
    }
    if (!self.CalcThrow2Player(target)) return toRelay();
    // Only the left fielder passes bNeedOwnReach, and a throw home is exempt from it. Without the
    // notification he uses the relay man even though his throw would carry.
    if (!home && bNeedOwnReach && self.NCommand() != NOTIFY_COMMAND::eNC_DEF_BASE_REACHED) return toRelay();
    TBAEPlayer* cover = d.def.BASE_MANAGER()->GetBasePlayer(target);
    if (!cover) return toRelay();
    // The ball goes to the player covering the base rather than to the base itself, which is why a
    // base without a cover falls back on the relay man above.
    self.InitThrow2Player(cover->PLAYER_ROLE());
    return true;
}

}  // namespace

bool TBAEPlayer::CalcLFTHrow() { return OutfieldThrow(*this, true); }

bool TBAEPlayer::CalcCFThrow() { return OutfieldThrow(*this, false); }

bool TBAEPlayer::CalcRFThrow() { return OutfieldThrow(*this, false); }

bool TBAEPlayer::CalcThrowOutfielder2() {
    DefOutFielderThrowReady(DefenseTeam(PlayInfo(*this)).GetRelayPlayer());
    return true;
}

// True only when there was a fly result to judge. OnFlyBallJudge may change runners and outs, so
// counts taken before this call must be read again.
bool TBAEPlayer::CalcFlyBallOut() {
    const Decision d(*this);
    if (d.def.BallResult() != BALL_RESULT::eBR_FLY_RESULT) return false;
    d.runners.OnFlyBallJudge(this);
    return true;
}

// ---------------------------------------------------------------- user-directed throws

bool TBAEPlayer::CalcUserThrow() {
    TBAETeam* own = PLAYER_TEAM();
    if (!own) throw std::logic_error("CalcUserThrow: the fielder has no team");
    const auto relay = [&] {
        if (TBAEPlayer* man = own->GetRelayPlayer()) InitThrow2Player(man->PLAYER_ROLE());
        return true;
    };
    const bool outfielder = DefenseMath::IsOutFielder(*this);
    BR base = BR::eBR_NONE;
    switch (own->DTHROW_EVENT()) {
        case DEFENCE_THROW_EVENT::eDTE_THROW_1B:
            base = BR::eBR_1BASE;
            break;
        case DEFENCE_THROW_EVENT::eDTE_THROW_2B:
            base = BR::eBR_2BASE;
            break;
        case DEFENCE_THROW_EVENT::eDTE_THROW_3B:
            base = BR::eBR_3BASE;
            break;
        case DEFENCE_THROW_EVENT::eDTE_THROW_HOME: {
            if (BaseRole() == BR::eBR_HOME_BASE) return false;
            // A throw that does not carry home is broken up: an outfielder uses the relay man, an
            // infielder the player covering second.
            const bool carries = CalcThrow2Player(BR::eBR_HOME_BASE);
            if (carries) {
                UserThrow2Base(BR::eBR_HOME_BASE);
                return true;
            }
            if (outfielder) return relay();
            if (TBAEPlayer* second = DefenseTeam(PlayInfo(*this)).BASE_MANAGER()->GetBasePlayer(BR::eBR_2BASE))
                InitThrow2Player(second->PLAYER_ROLE());
            return true;
        }
        case DEFENCE_THROW_EVENT::eDTE_THROW_RELAY:
            // The relay man cannot relay to himself, and infielders do not use the relay at all.
            if (m_eProcessRole == PROCESS_ROLE::ePR_RELAY || IS_INFIELDER()) return false;
            return relay();
        default:
            return true;
    }
    if (BaseRole() == base) return false;
    // Only outfielders are checked for distance on throws to first, second or third. An
    // infielder's throw to these bases is started without a flight test.
    if (outfielder && !CalcThrow2Player(base)) return relay();
    UserThrow2Base(base);
    return true;
}

// Picks motion and type for an ordered throw by whether the cover has arrived and whether a runner
// is bound for the base. Without a cover nothing happens.
void TBAEPlayer::UserThrow2Base(BASE_ROLE eBRole) {
    const Decision d(*this);
    TBAEPlayer* cover = d.def.BASE_MANAGER()->GetBasePlayer(eBRole);
    if (!cover) return;
    TBAEPlayer* runner = d.runners.GetExistRunner(eBRole);
    PMT motion = PMT::ePMT_NONE;
    THROW_TYPE type = THROW_TYPE::eTT_PLAYER;
    if (cover->NCommand() == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED) {
        if (runner) {
            motion = DefenseMath::CalcThrowMotion2Base(*this, eBRole);
            // A double-play motion is kept as it is. Otherwise the pitcher, third baseman or
            // shortstop may use the slow throw if it still beats this runner in his present state.
            if (motion != PMT::ePMT_DI_DOUBLEPLAY_THROW && IsPitcherThirdOrShort(PLAYER_ROLE()) &&
                d.SlowThrowCounts(eBRole, runner->RUN_STATE()))
                motion = PMT::ePMT_DC_THROW_SLOW;
        } else if (DefenseMath::IsOutFielder(*this)) {
            // With no runner to hurry for, an outfielder's motion is chosen from the actual
            // distance to the cover.
            const Vector3 at = cover->GetPosition();
            motion = DefenseMath::CalcThrowMotion(*this, cover->BaseRole(), at, Vector3::Distance(GetPosition(), at));
        } else {
            motion = DefenseMath::CalcThrowMotion2Base(*this, eBRole);
        }
    } else {
        // No cover on the base yet and no runner for it: there is nothing to throw for, so the
        // fielder's action simply ends.
        if (!runner) {
            RecvFinAction();
            return;
        }
        if (CheckAndChangeBaseman(eBRole)) {
            // The fielder has taken the base himself, so the throw is locked and the function
            // returns before InitThrow.
            LOCKSTATE(LOCK_SATTE::eLS_THROW_LOCK);
            return;
        }
        // Compares the slow throw's motion time with the time the cover still needs. A motion of
        // 0.8 against 1.0 remaining would end before he arrives, so a moving throw is tried first,
        // then the usual motion. If the cover arrives sooner, the slow throw is considered.
        if (MOTION_CONVERT::GetMotionTime(this, PMT::ePMT_DC_THROW_SLOW) <= cover->MoveRemain()) {
            if (CalcPossibleMovingThrow(eBRole)) {
                CalcMovingThrow(eBRole);
                return;
            }
            motion = DefenseMath::CalcThrowMotion2Base(*this, eBRole);
        } else {
            motion = d.SlowThrowCounts(eBRole, RS::eRRE_NONE) ? PMT::ePMT_DC_THROW_SLOW
                                                              : DefenseMath::CalcThrowMotion2Base(*this, eBRole);
        }
        // The cover is still on his way, so the throw is aimed at the base instead of the player.
        type = THROW_TYPE::eTT_BASE;
    }
    InitThrow(eBRole, 0.0f, type, motion);
}

// Sends the catcher to tag at home only while a runner is heading there. False leaves his current
// action untouched.
bool TBAEPlayer::CalcCatcherHomeTag() {
    if (USE_TBE()) return false;
    const Decision d(*this);
    if (!d.runners.GetExistRunner(RS::eRRE_TO_HOME)) return false;
    SetAction(PROCESS_ROLE::ePR_BASE_HOME, PLAYER_STATUS::ePS_NONE, NOTIFY_COMMAND::eNC_NONE);
    // The new action is set before the movement starts, so the brain begins with the home role in
    // place. A player without a brain keeps the action and skips the start call.
    if (IActionBrain* brain = TBA_PLAYER()) brain->DefenderMoveStart();
    return true;
}

}  // namespace ballpark
