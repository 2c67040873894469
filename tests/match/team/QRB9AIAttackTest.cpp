// The computer side's decisions that read the runners and the outs: the pick-off throw, the
// runners' lead, the bunt and the steal plays, and the neutral choice when a table has no row.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "match/team/QRB9_AI.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/QRB9AITables.h"

namespace ballpark::test {
namespace {

using AT = QRB9_ATATCK_AI_TYPE;
using B = BTC_TYPE;
using RT = RUNNER_TYPE;

constexpr uint8_t kLevel = 4;

class QRB9AIAttackTest : public FieldPlayFixture, protected QRB9AITables {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
        Use();
        Random::InitState(11);
    }
    void TearDown() override {
        Release();
        FieldPlayFixture::TearDown();
    }

    // Runners on these bases, the outs and the count.
    void Situation(std::initializer_list<RT> bases, int outs, int strikes = 0, int balls = 0) {
        for (RT slot : bases) {
            const bool first = slot == RT::eRT_1ST_BASE, second = slot == RT::eRT_2ST_BASE;
            const BASE_ROLE base = first ? BASE_ROLE::eBR_1BASE : second ? BASE_ROLE::eBR_2BASE : BASE_ROLE::eBR_3BASE;
            const RUNNER_STATE onBase = first ? RUNNER_STATE::eRRE_1B : second ? RUNNER_STATE::eRRE_2B : RUNNER_STATE::eRRE_3B;
            runners.push_back(&Runner(slot, onBase, BasePos(base)));
        }
        Play().SetOutCount(outs);
        Play().SetBallCount(strikes, balls);
    }
    // A pick-off row with every chance of the 0-0 count at f and every lead chance at l.
    void PickOffRow(int key, float f, float l) {
        SIQRB9PickOffAIData row;
        row.m_UID = key;
        row.m_F_PO_1B = row.m_F_PO_2B = row.m_F_PO_3B = f;
        row.m_L1_PO_1B = row.m_L1_PO_2B = row.m_L1_PO_3B = l;
        row.m_L2_PO_1B = row.m_L2_PO_2B = row.m_L2_PO_3B = l;
        row.m_L3_PO_1B = row.m_L3_PO_2B = row.m_L3_PO_3B = l;
        pickOff.m_DataList.Add(key, row);
    }
    // An attack type allowed in every situation and at every out count, carried out at this rate.
    void Allow(AT eType, float rate) {
        AllowEverywhere(eType);
        Rate(eType, rate);
    }
    void Rate(AT eType, float rate) {
        SIQRB9AttackActionAIData row;
        row.m_lgLV1 = 0;
        row.m_lgLV4 = rate;
        actions.m_DataList[static_cast<std::size_t>(eType)] = row;
    }

    std::vector<TBAEPlayer*> runners;
};

TEST_F(QRB9AIAttackTest, PickOffByTheRowOfTheOutsAndRunners) {
    struct Case {
        const char* name;
        std::vector<RT> bases;
        int outs, strikes, balls;
        bool lead;
        int leadValue;
        int key;
        float f, l;  // the row's chances on a 0-0 count and with a lead
        B expected;
    };
    const Case cases[] = {
        // Key 2003 is one out with runners on first and third; first base is tested first.
        {"1 out, 1st and 3rd", {RT::eRT_1ST_BASE, RT::eRT_3ST_BASE}, 1, 0, 0, true, 1, 2003, 100, 0, B::eBTC_ACTION_APICKOFF_1B},
        {"no row for 0 outs", {RT::eRT_1ST_BASE, RT::eRT_3ST_BASE}, 0, 0, 0, true, 1, 2003, 100, 100, B::eBTC_ACTION_PITCHING},
        {"no row for 3 outs", {RT::eRT_1ST_BASE, RT::eRT_3ST_BASE}, 3, 0, 0, true, 1, 4003, 100, 100, B::eBTC_ACTION_PITCHING},
        // The 0-0 count reads the F chances whatever the lead: lead 0 would pitch on any other count.
        {"0-0 with lead 0", {RT::eRT_1ST_BASE}, 0, 0, 0, true, 0, 1000, 100, 0, B::eBTC_ACTION_APICKOFF_1B},
        {"1-0 with lead 0", {RT::eRT_1ST_BASE}, 0, 1, 0, true, 0, 1000, 100, 100, B::eBTC_ACTION_PITCHING},
        {"0-0 F chances 0", {RT::eRT_1ST_BASE}, 0, 0, 0, true, 3, 1000, 0, 100, B::eBTC_ACTION_PITCHING},
        {"0-1 with lead 2", {RT::eRT_1ST_BASE}, 0, 0, 1, true, 2, 1000, 0, 100, B::eBTC_ACTION_APICKOFF_1B},
        {"no lead", {RT::eRT_1ST_BASE}, 0, 0, 0, false, 1, 1000, 100, 100, B::eBTC_ACTION_PITCHING},
        // First base's test passes with nobody on first: the throw is not made.
        {"runner only on 2nd", {RT::eRT_2ST_BASE}, 1, 0, 0, true, 1, 2001, 100, 100, B::eBTC_ACTION_PITCHING},
        {"bases loaded", {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE}, 2, 0, 0, true, 1, 3006, 100, 100, B::eBTC_ACTION_PITCHING},
        {"bases empty", {}, 0, 0, 0, true, 1, 999, 100, 100, B::eBTC_ACTION_PITCHING},
        // The first successful test decides, also when its base is empty.
        {"2nd and 3rd", {RT::eRT_2ST_BASE, RT::eRT_3ST_BASE}, 2, 1, 1, true, 3, 3005, 0, 100, B::eBTC_ACTION_PITCHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlay(false);
        pickOff.m_DataList.Clear();
        PickOffRow(c.key, c.f, c.l);
        Situation({}, c.outs, c.strikes, c.balls);
        for (RT slot : c.bases) Situation({slot}, c.outs, c.strikes, c.balls);
        EXPECT_EQ(QRB9_AI::CalcAIPickOff(Play(), c.lead, c.leadValue), c.expected);
    }
}

TEST_F(QRB9AIAttackTest, AWrongLeadValueIsLoggedAndPitches) {
    PickOffRow(1000, 100, 100);
    Situation({RT::eRT_1ST_BASE}, 0, 1, 0);
    ConsoleCapture capture;
    EXPECT_EQ(QRB9_AI::CalcAIPickOff(Play(), true, 7), B::eBTC_ACTION_PITCHING);
    EXPECT_TRUE(capture.Contains("러너 리드가 잘못되었습니다. 7"));
}

TEST_F(QRB9AIAttackTest, EveryRunnerTakesTheDrawnLead) {
    RUNNER_LEAD_DIST lead = RUNNER_LEAD_DIST::eRLD_NONE;
    EXPECT_FALSE(QRB9_AI::BuildAIRunnerLead(kLevel, Play(), lead));  // bases empty
    EXPECT_EQ(lead, RUNNER_LEAD_DIST::eRLD_NONE);

    Situation({RT::eRT_1ST_BASE, RT::eRT_3ST_BASE}, 0);
    for (AT eType : {AT::eQAAT_LEAD_1, AT::eQAAT_LEAD_2, AT::eQAAT_LEAD_3}) Rate(eType, 100);
    std::set<RUNNER_LEAD_DIST> seen;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(QRB9_AI::BuildAIRunnerLead(kLevel, Play(), lead));
        seen.insert(lead);
        for (TBAEPlayer* r : runners) EXPECT_EQ(r->GetRunnerLeadType(), lead);
    }
    EXPECT_EQ(seen, (std::set<RUNNER_LEAD_DIST>{RUNNER_LEAD_DIST::eRLD_F_1ST, RUNNER_LEAD_DIST::eRLD_F_2ST,
                                                RUNNER_LEAD_DIST::eRLD_F_3ST}));

    // The rates are those of the level: level 1 reads m_lgLV1, which is 0 here.
    EXPECT_TRUE(QRB9_AI::BuildAIRunnerLead(1, Play(), lead));
    EXPECT_EQ(lead, RUNNER_LEAD_DIST::eRLD_B_NONE);
    for (TBAEPlayer* r : runners) EXPECT_EQ(r->GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_B_NONE);
}

TEST_F(QRB9AIAttackTest, BuntAndStealAmongThePossibleTypesAtTheLevelsRate) {
    Situation({RT::eRT_1ST_BASE}, 1);
    const SIQRB9AttackActionAIData* row = nullptr;
    // Nothing allowed.
    Allow(AT::eQAAT_SACRIFICE_BUNT, 100);
    attack.m_DataList[static_cast<std::size_t>(AT::eQAAT_SACRIFICE_BUNT)]->m_1OutRate = 0;
    for (AT eType : {AT::eQAAT_SUDDEN_BUNT, AT::eQAAT_SQUEEZ_BUNT, AT::eQAAT_FAKE_BUNT, AT::eQAAT_HIT_N_RUN,
                     AT::eQAAT_DOUBLE_STEAL}) {
        Allow(eType, 100);
        attack.m_DataList[static_cast<std::size_t>(eType)]->m_bt1B = 0;
    }
    EXPECT_EQ(QRB9_AI::BuildBuntAI(kLevel, Play(), row), AT::eQAAT_NONE);
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(QRB9_AI::CalcAIStealBase(kLevel, Play(), row), AT::eQAAT_NONE);

    // One allowed, carried out at the level's rate with its row.
    Allow(AT::eQAAT_SACRIFICE_BUNT, 100);
    EXPECT_EQ(QRB9_AI::BuildBuntAI(kLevel, Play(), row), AT::eQAAT_SACRIFICE_BUNT);
    EXPECT_EQ(row, &*actions.m_DataList[static_cast<std::size_t>(AT::eQAAT_SACRIFICE_BUNT)]);
    Rate(AT::eQAAT_SACRIFICE_BUNT, 0);
    EXPECT_EQ(QRB9_AI::BuildBuntAI(kLevel, Play(), row), AT::eQAAT_NONE);
    EXPECT_EQ(row, nullptr);

    // Both steals allowed: each about half the time.
    Allow(AT::eQAAT_HIT_N_RUN, 100);
    Allow(AT::eQAAT_DOUBLE_STEAL, 100);
    std::map<AT, int> steals;
    for (int i = 0; i < 2000; ++i) ++steals[QRB9_AI::CalcAIStealBase(kLevel, Play(), row)];
    EXPECT_EQ(steals.size(), 2u);
    EXPECT_NEAR(steals[AT::eQAAT_HIT_N_RUN], 1000, 120);
}

TEST_F(QRB9AIAttackTest, ThreeCandidatesAreTakenTenTenNineOutOf29) {
    Situation({RT::eRT_1ST_BASE}, 0);
    for (AT eType : {AT::eQAAT_SUDDEN_BUNT, AT::eQAAT_SACRIFICE_BUNT, AT::eQAAT_FAKE_BUNT}) Allow(eType, 100);
    const SIQRB9AttackActionAIData* row = nullptr;
    std::map<AT, int> picks;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++picks[QRB9_AI::BuildBuntAI(kLevel, Play(), row)];
    ASSERT_EQ(picks.size(), 3u);
    // Standard deviation of each share is about 0.0015.
    EXPECT_NEAR(picks[AT::eQAAT_SUDDEN_BUNT] / double(kDraws), 10.0 / 29, 0.006);
    EXPECT_NEAR(picks[AT::eQAAT_SACRIFICE_BUNT] / double(kDraws), 10.0 / 29, 0.006);
    EXPECT_NEAR(picks[AT::eQAAT_FAKE_BUNT] / double(kDraws), 9.0 / 29, 0.006);
}

TEST_F(QRB9AIAttackTest, AMissingRowIsNamedAndTheChoiceIsNeutral) {
    Situation({RT::eRT_1ST_BASE, RT::eRT_2ST_BASE}, 0, 1, 1);
    const SIQRB9AttackActionAIData* row = nullptr;
    RUNNER_LEAD_DIST lead = RUNNER_LEAD_DIST::eRLD_NONE;
    ConsoleCapture capture;
    // Empty attack and attack-action tables.
    EXPECT_EQ(QRB9_AI::CalcAIStealBase(kLevel, Play(), row), AT::eQAAT_NONE);
    EXPECT_TRUE(capture.Contains("SIQRB9AttackAITBL has no row for attack type 4; the decision is no steal"));
    EXPECT_EQ(QRB9_AI::BuildBuntAI(kLevel, Play(), row), AT::eQAAT_NONE);
    EXPECT_TRUE(capture.Contains("SIQRB9AttackAITBL has no row for attack type 0; the decision is no bunt"));
    EXPECT_TRUE(QRB9_AI::BuildAIRunnerLead(kLevel, Play(), lead));
    EXPECT_EQ(lead, RUNNER_LEAD_DIST::eRLD_B_NONE);
    EXPECT_TRUE(capture.Contains("SIQRB9AttackActionAITBL has no row for attack type"));
    // Allowed but without its action row.
    Allow(AT::eQAAT_HIT_N_RUN, 100);
    actions.m_DataList[static_cast<std::size_t>(AT::eQAAT_HIT_N_RUN)].reset();
    EXPECT_EQ(QRB9_AI::CalcAIStealBase(kLevel, Play(), row), AT::eQAAT_NONE);
    EXPECT_TRUE(capture.Contains("SIQRB9AttackActionAITBL has no row for attack type 4; the decision is no steal"));
    // A level past the pitching rows (an event level of 10 times 3): the default row, no read past the end.
    PITCHER_RELEASE release{};
    EXPECT_NO_THROW(release = QRB9_AI::CalcAIPitherRelease(30));
    EXPECT_TRUE(capture.Contains("SIQRB9PitchingAITBL has no row for level 30; the decision is a pitch by the default row"));
    (void)release;
}

}  // namespace
}  // namespace ballpark::test
