/*
 * Decides the plays around a pitch for either side of an action-play match and puts the batting
 * side's choice into effect. An ActionPlayPlays says which plays are open, either by the match
 * level or with all of them open. PlanAttack turns it into a plan without touching the runners or
 * the swing command, and ApplyAttack then writes that plan to the runners, the batter and the
 * parameters. PlanDefence returns the button to press instead of a plan. The odds come from
 * QRB9_AI and its table row, and the draws made here use the match context's random source.
 */
#include "match/modes/ActionPlayStrategy.h"

#include <algorithm>
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/QRB9_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/INGAME_UI_DEFINE.h"
#include "tables/SIInGameUITBL.h"
#include "tables/SIQRB9AttackActionAITBL.h"

namespace ballpark {

namespace {

using AT = QRB9_ATATCK_AI_TYPE;
using RT = RUNNER_TYPE;

// The order matters to RunnersLead, which stops at the first occupied base.
constexpr RT kBases[3] = {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE};

// Throws rather than returning null, so a caller that has come through here may dereference
// ATTACK_TEAM() without its own test.
TBAERunnerManager& Runners(const TBAEPlayInfo& playInfo) {
    TBAETeam* attack = playInfo.ATTACK_TEAM();
    if (!attack) throw std::logic_error("ActionPlayStrategy: no team bats");
    return *attack->ATTACK_RUNNER();
}

}  // namespace

ActionPlayPlays ActionPlayPlays::AtLevel(uint8_t matchLevel) {
    auto open = [&](INGAME_UI_DEFINE aid) { return SIInGameUITBL::UIDefine(aid, matchLevel); };
    ActionPlayPlays plays;
    plays.bunt = open(INGAME_UI_DEFINE::eIUD_BUNT);
    plays.steal = open(INGAME_UI_DEFINE::eIUD_STEAL_BASE);
    plays.lead = open(INGAME_UI_DEFINE::eIUD_LEAD);
    plays.pickOff = open(INGAME_UI_DEFINE::eIUD_PICKOFF);
    return plays;
}

// Keeps the level within 1 to 10 for the QRB9_AI calls: 0 becomes 1 and 14 becomes 10. Plays
// passes the match level on unclamped.
uint8_t ActionPlayStrategy::Level(const TBAEPlayInfo& playInfo) {
    return static_cast<uint8_t>(std::clamp<int>(playInfo.MatchLevel(), 1, 10));
}

ActionPlayPlays ActionPlayStrategy::Plays(const TBAEPlayInfo& playInfo) {
    return ActionPlayPlays::AtLevel(playInfo.MatchLevel());
}

ActionPlayPlays ActionPlayStrategy::ComputerPlays() {
    return ActionPlayPlays{true, true, true, true};
}

ActionPlayAttackPlan ActionPlayStrategy::PlanAttack(TBAEPlayInfo& playInfo, const ActionPlayPlays& plays) {
    const uint8_t level = Level(playInfo);
    ActionPlayAttackPlan plan;
    if (plays.lead && Runners(playInfo).CalcRunnerExistType() != RUNNER_EXIST_TYPE::eRET_NONE) {
        plan.bLeads = true;
        plan.eLead = QRB9_AI::CalcAIRnnerLead(level, MatchContext::RANDOM(&playInfo.CONTEXT()));
    }
    // Stays null when bunting is closed, and the direction then keeps the plan's default.
    const SIQRB9AttackActionAIData* row = nullptr;
    if (plays.bunt) plan.eBunt = QRB9_AI::BuildBuntAI(level, playInfo, row);
    // ApplyAttack reads the direction for sacrifice and squeeze bunts alone. With runners on first
    // and third this call takes a random draw, so moving it changes the draws that follow.
    if (row && plan.eBunt != AT::eQAAT_FAKE_BUNT) plan.eBuntDirection = BuntDirection(playInfo, *row);
    // A bunter is not also sent: the steal play is a swing's (the hit and run) or the runners' own.
    if (plays.steal && plan.eBunt == AT::eQAAT_NONE) {
        const AT eSteal = QRB9_AI::CalcAIStealBase(level, playInfo, row);
        plan.bSteal = eSteal == AT::eQAAT_HIT_N_RUN || eSteal == AT::eQAAT_DOUBLE_STEAL;
    }
    return plan;
}

// The lead of the runner nearest first stands for all runners. With runners on first and third, a
// lead of 2 on first gives 2 whatever third does; a value outside 1 to 3 gives 0 without looking
// further.
int32_t ActionPlayStrategy::RunnersLead(const TBAEPlayInfo& playInfo) {
    const TBAERunnerManager& runners = Runners(playInfo);
    for (RT base : kBases) {
        TBAEPlayer* runner = runners.GetRunner(base);
        if (!runner) continue;
        const int32_t lead = static_cast<int32_t>(runner->GetRunnerLeadType());
        return lead >= 1 && lead <= 3 ? lead : 0;
    }
    return 0;
}

// Pitches unless a pick-off is both open and possible. A lead of 0 reaches CalcAIPickOff as "no
// lead".
BTC_TYPE ActionPlayStrategy::PlanDefence(const TBAEPlayInfo& playInfo, const ActionPlayPlays& plays) {
    if (!plays.pickOff || !playInfo.PickOffPossible()) return BTC_TYPE::eBTC_ACTION_PITCHING;
    const int32_t lead = RunnersLead(playInfo);
    return QRB9_AI::CalcAIPickOff(playInfo, lead > 0, lead);
}

// Only runners on first and third lead to a draw; a lone runner on third gives the third-base
// side, and every other situation the first-base side.
AIBATTER_BUNT_DIRECTION ActionPlayStrategy::BuntDirection(const TBAEPlayInfo& playInfo,
                                                          const SIQRB9AttackActionAIData& row) {
    using RE = RUNNER_EXIST_TYPE;
    const RE situation = Runners(playInfo).CalcRunnerExistType();
    if (situation == RE::eRET_RUNNER_3B) return AIBATTER_BUNT_DIRECTION::eABD_3B;
    if (situation != RE::eRET_RUNNER_1B_3B) return AIBATTER_BUNT_DIRECTION::eABD_1B;
    const TBAETeam* defense = playInfo.DEFENSE_TEAM();
    const TBAEPlayer* firstBaseman = defense ? defense->GetDefenceLineup(DEFENSE_ROLE::eDR_FBMAN) : nullptr;
    const TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    const bool leftFirstBaseman = firstBaseman && firstBaseman->PLAYER_CARD() && firstBaseman->PLAYER_CARD()->IS_LEFT_DEFENDER();
    const bool leftPitcher = pitcher && pitcher->PLAYER_CARD() && pitcher->PLAYER_CARD()->IS_LEFT_PITCHER();
    // A left-handed first baseman decides the rate before the pitcher's hand is considered. A
    // missing player or card counts as right-handed.
    const float rate = leftFirstBaseman ? row.m_f1BL_1B : leftPitcher ? row.m_f1BR_PL_1B : row.m_f1BR_PR_1B;
    return BBMath::CalcRandomPer100(rate, MatchContext::RANDOM(&playInfo.CONTEXT())) ? AIBATTER_BUNT_DIRECTION::eABD_1B
                                                                                   : AIBATTER_BUNT_DIRECTION::eABD_3B;
}

// A plan without a bunt leaves the swing type and swing mode as they were, and one without a lead
// leaves the runners' leads alone.
void ActionPlayStrategy::ApplyAttack(const ActionPlayAttackPlan& plan, TBAEPlayInfo& playInfo, TBParameter& param) {
    using BSM = BATTER_SWING_MODE;
    TBAERunnerManager& runners = Runners(playInfo);
    if (plan.bLeads) runners.SetRunnerAllLeadDist(plan.eLead);
    TBAEPlayer* batter = playInfo.ATTACK_TEAM()->CURR_BATTER();
    AttackCommandParam& command = param.ATK_COMMAND_PARAM();
    switch (plan.eBunt) {
        case AT::eQAAT_SUDDEN_BUNT:
            command.SWING_TYPE(CP_SWING_TYPE::eCST_SUDDEN_BUNT_SWING);
            playInfo.BSWING_MODE(BSM::eBST_BUNT_SUDDEN_SWING);
            break;
        case AT::eQAAT_SACRIFICE_BUNT:
        case AT::eQAAT_SQUEEZ_BUNT:
            command.SWING_TYPE(plan.eBuntDirection == AIBATTER_BUNT_DIRECTION::eABD_3B ? CP_SWING_TYPE::eCST_BUNT_3B_SWING
                                                                                     : CP_SWING_TYPE::eCST_BUNT_1B_SWING);
            playInfo.BSWING_MODE(BSM::eBST_BUNT_SWING);
            if (batter) batter->BatterBuntStart();
            break;
        case AT::eQAAT_FAKE_BUNT:
            command.SWING_TYPE(CP_SWING_TYPE::eCST_FAKE_BUNT_SWING);
            playInfo.BSWING_MODE(BSM::eBST_BUNT_RETURN_SWING);
            if (batter) batter->BatterBuntStart();
            break;
        default: break;
    }
    // Written for false as well, so a plan without a steal switches off a toggle left on earlier.
    for (RT base : kBases)
        if (runners.IsExistRunner(base)) runners.SetStealBaseOnOff(base, plan.bSteal);
}

}  // namespace ballpark
