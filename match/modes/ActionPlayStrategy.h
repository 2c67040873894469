#pragma once
// ActionPlayStrategy: what a side of an action-play match (the AI match, the simulated match) tries
// in the strategy turn before a pitch. The draws are the substitute's decision module's (QRB9_AI) at
// the match's level. The computer's side draws every play by those rules (its decisions go through no
// control, so the in-game aids do not limit them) and the mode applies its plan to the play state; the
// user's side tries only the plays whose controls the in-game aids table shows at the match's level,
// and the auto-player presses the controls that make them.
//
//   - batting: the runners' lead, a bunt kind (sudden, sacrifice, squeeze, fake) with its side, and a
//     steal play, which sends every runner on base;
//   - fielding: a throw to a base to pick a runner off, by the runners' lead, else the pitch.
#include <cstdint>

#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/team/AIBATTER_BUNT_DIRECTION.h"
#include "tables/QRB9_ATATCK_AI_TYPE.h"

namespace ballpark {

class SIQRB9AttackActionAIData;
class TBAEPlayInfo;
class TBParameter;

// The strategy plays open to a side: to the user's, those the in-game aids show at the match's level;
// to the computer's, every one.
struct ActionPlayPlays {
    bool bunt = false;
    bool steal = false;
    bool lead = false;
    bool pickOff = false;
    static ActionPlayPlays AtLevel(uint8_t matchLevel);
};

// A batting side's plan for the coming pitch.
struct ActionPlayAttackPlan {
    bool bLeads = false;  // a lead was drawn (eLead may still be none: the runners stay on their bases)
    RUNNER_LEAD_DIST eLead = RUNNER_LEAD_DIST::eRLD_B_NONE;
    QRB9_ATATCK_AI_TYPE eBunt = QRB9_ATATCK_AI_TYPE::eQAAT_NONE;
    AIBATTER_BUNT_DIRECTION eBuntDirection = AIBATTER_BUNT_DIRECTION::eABD_1B;
    bool bSteal = false;  // every runner on base runs with the pitch
};

class ActionPlayStrategy final {
public:
    ActionPlayStrategy() = delete;

    // The level the decisions are drawn at: the match's, within the AI tables' levels 1 to 10; the
    // plays open to the user's side at the match's level, and those open to the computer's side.
    static uint8_t Level(const TBAEPlayInfo& playInfo);
    static ActionPlayPlays Plays(const TBAEPlayInfo& playInfo);
    static ActionPlayPlays ComputerPlays();

    // The batting side's plan: with runners on base and the lead open, a lead; with the bunt open, a
    // bunt kind the runners and outs allow; with the steal open and no bunt, a hit and run or a
    // double steal.
    static ActionPlayAttackPlan PlanAttack(TBAEPlayInfo& playInfo, const ActionPlayPlays& plays);
    // The fielding side's choice: a pick-off button (eBTC_ACTION_APICKOFF_1B to _3B) by the batting
    // side's lead, while the pick-off is open and another one is allowed in the plate appearance; else
    // eBTC_ACTION_PITCHING.
    static BTC_TYPE PlanDefence(const TBAEPlayInfo& playInfo, const ActionPlayPlays& plays);
    // The lead the batting side's runners take (1 to 3; 0 for none or a lead back toward the base).
    static int32_t RunnersLead(const TBAEPlayInfo& playInfo);
    // The side a sudden, sacrifice or squeeze bunt goes to: third base with a runner on third only; with
    // runners on first and third by the row's rates and the fielders' hands; else first base.
    static AIBATTER_BUNT_DIRECTION BuntDirection(const TBAEPlayInfo& playInfo, const SIQRB9AttackActionAIData& row);

    // The computer's side carries its batting plan out: the runners' lead, the bunt's swing type and
    // mode (a sacrifice or squeeze bunter and a fake bunter square at once; a sudden bunter squares as
    // the pitcher starts), and every runner's steal order (any earlier order is taken back first).
    static void ApplyAttack(const ActionPlayAttackPlan& plan, TBAEPlayInfo& playInfo, TBParameter& param);
};

}  // namespace ballpark
