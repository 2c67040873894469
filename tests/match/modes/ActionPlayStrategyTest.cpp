// The strategy plays of an action-play match's sides: which plays the match's level opens, the
// batting side's plan (lead, bunt, steal) only among the open plays, the fielding side's pick-off by
// the runners' lead, and the computer's side carrying its plan out on the play state.
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "match/modes/ActionPlayStrategy.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/QRB9AITables.h"

namespace ballpark::test {
namespace {

using AT = QRB9_ATATCK_AI_TYPE;
using B = BTC_TYPE;
using RT = RUNNER_TYPE;
using RS = RUNNER_STATE;

constexpr uint8_t kLevel = 5;

class ActionPlayStrategyTest : public FieldPlayFixture, protected QRB9AITables {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
        Play().MATCH_INFO()->m_MatchLv = kLevel;
        Use();
        Random::InitState(5);
        // Every attack type has its rows, none carried out until a test says so.
        for (int type = 0; type < static_cast<int>(AT::eQAAT_MAX); ++type) {
            AllowEverywhere(static_cast<AT>(type));
            actions.m_DataList[static_cast<std::size_t>(type)] = SIQRB9AttackActionAIData();
        }
    }
    void TearDown() override {
        Release();
        FieldPlayFixture::TearDown();
    }
    TBAEPlayer& OnFirst() { return Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE)); }
    // That attack type is carried out always at the match's level.
    void Always(AT eType) {
        SIQRB9AttackActionAIData row;
        row.m_lgLV5 = 100;
        actions.m_DataList[static_cast<std::size_t>(eType)] = row;
    }
    static ActionPlayPlays All() { return {true, true, true, true}; }
};

TEST_F(ActionPlayStrategyTest, APlanTriesOnlyThePlaysTheLevelOpens) {
    OnFirst();
    for (AT eType : {AT::eQAAT_HIT_N_RUN, AT::eQAAT_DOUBLE_STEAL, AT::eQAAT_LEAD_1, AT::eQAAT_LEAD_2, AT::eQAAT_LEAD_3})
        Always(eType);
    ActionPlayPlays plays = All();
    const ActionPlayAttackPlan open = ActionPlayStrategy::PlanAttack(Play(), plays);
    EXPECT_TRUE(open.bSteal);
    EXPECT_TRUE(open.bLeads);
    EXPECT_NE(open.eLead, RUNNER_LEAD_DIST::eRLD_B_NONE);
    plays.steal = plays.lead = false;
    const ActionPlayAttackPlan closed = ActionPlayStrategy::PlanAttack(Play(), plays);
    EXPECT_FALSE(closed.bSteal);
    EXPECT_FALSE(closed.bLeads);

    // A bunter is not also sent.
    for (AT eType : {AT::eQAAT_SUDDEN_BUNT, AT::eQAAT_SACRIFICE_BUNT, AT::eQAAT_SQUEEZ_BUNT, AT::eQAAT_FAKE_BUNT})
        Always(eType);
    const ActionPlayAttackPlan bunt = ActionPlayStrategy::PlanAttack(Play(), All());
    EXPECT_NE(bunt.eBunt, AT::eQAAT_NONE);
    EXPECT_FALSE(bunt.bSteal);
}

TEST_F(ActionPlayStrategyTest, ThePickOffFollowsTheLeadAndStopsAtThreeThrows) {
    TBAEPlayer& runner = OnFirst();
    SIQRB9PickOffAIData row;
    row.m_UID = 1000;  // no out, a runner on first
    row.m_L1_PO_1B = row.m_L2_PO_1B = row.m_L3_PO_1B = 100;
    pickOff.m_DataList.Add(row.m_UID, row);
    Play().SetBallCount(1, 0);
    runner.SetRunnerLead(RUNNER_LEAD_DIST::eRLD_B_NONE);
    EXPECT_EQ(ActionPlayStrategy::RunnersLead(Play()), 0);
    EXPECT_EQ(ActionPlayStrategy::PlanDefence(Play(), All()), B::eBTC_ACTION_PITCHING);  // no lead, no throw
    runner.SetRunnerLead(RUNNER_LEAD_DIST::eRLD_F_2ST);
    EXPECT_EQ(ActionPlayStrategy::RunnersLead(Play()), 2);
    EXPECT_EQ(ActionPlayStrategy::PlanDefence(Play(), All()), B::eBTC_ACTION_APICKOFF_1B);
    ActionPlayPlays closed = All();
    closed.pickOff = false;
    EXPECT_EQ(ActionPlayStrategy::PlanDefence(Play(), closed), B::eBTC_ACTION_PITCHING);
    for (int i = 0; i < 3; ++i) Play().AddPickOffCount();
    EXPECT_EQ(ActionPlayStrategy::PlanDefence(Play(), All()), B::eBTC_ACTION_PITCHING);
}

TEST_F(ActionPlayStrategyTest, TheComputersSideCarriesItsPlanOut) {
    TBAEPlayer& first = OnFirst();
    TBAEPlayer& third = Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BASE_ROLE::eBR_3BASE));
    Attack().ATTACK_RUNNER()->SetStealBaseOnOff(RT::eRT_3ST_BASE, true);  // an order left from before
    TBParameter& param = *R27_GLOBAL::TB_PARAM();

    ActionPlayAttackPlan steal;
    steal.bLeads = true;
    steal.eLead = RUNNER_LEAD_DIST::eRLD_F_3ST;
    steal.bSteal = true;
    ActionPlayStrategy::ApplyAttack(steal, Play(), param);
    EXPECT_EQ(first.GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_F_3ST);
    EXPECT_TRUE(Runners().GetActiveStealBase(RT::eRT_1ST_BASE));  // every runner on base goes
    EXPECT_TRUE(Runners().GetActiveStealBase(RT::eRT_3ST_BASE));
    EXPECT_EQ(third.GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_F_3ST);

    ActionPlayAttackPlan sacrifice;
    sacrifice.eBunt = AT::eQAAT_SACRIFICE_BUNT;
    sacrifice.eBuntDirection = AIBATTER_BUNT_DIRECTION::eABD_3B;
    ActionPlayStrategy::ApplyAttack(sacrifice, Play(), param);
    EXPECT_EQ(param.ATK_COMMAND_PARAM().SWING_TYPE(), CP_SWING_TYPE::eCST_BUNT_3B_SWING);
    EXPECT_EQ(Play().BSWING_MODE(), BATTER_SWING_MODE::eBST_BUNT_SWING);
    EXPECT_FALSE(Runners().GetActiveStealBase(RT::eRT_1ST_BASE));           // the earlier orders taken back
    EXPECT_FALSE(Runners().GetActiveStealBase(RT::eRT_3ST_BASE));

    ActionPlayAttackPlan sudden;
    sudden.eBunt = AT::eQAAT_SUDDEN_BUNT;
    ActionPlayStrategy::ApplyAttack(sudden, Play(), param);
    EXPECT_EQ(param.ATK_COMMAND_PARAM().SWING_TYPE(), CP_SWING_TYPE::eCST_SUDDEN_BUNT_SWING);
    EXPECT_EQ(Play().BSWING_MODE(), BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING);
}

TEST_F(ActionPlayStrategyTest, ABuntGoesToThirdWithARunnerOnThirdAloneAndToFirstOtherwise) {
    SIQRB9AttackActionAIData row;
    row.m_f1BR_PR_1B = 100;  // with runners on first and third, always toward first
    Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BASE_ROLE::eBR_3BASE));
    EXPECT_EQ(ActionPlayStrategy::BuntDirection(Play(), row), AIBATTER_BUNT_DIRECTION::eABD_3B);
    OnFirst();
    EXPECT_EQ(ActionPlayStrategy::BuntDirection(Play(), row), AIBATTER_BUNT_DIRECTION::eABD_1B);
    row.m_f1BR_PR_1B = 0;
    EXPECT_EQ(ActionPlayStrategy::BuntDirection(Play(), row), AIBATTER_BUNT_DIRECTION::eABD_3B);
}

}  // namespace
}  // namespace ballpark::test
