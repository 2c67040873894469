// The substitute's side: which decisions are asked at which level, what the strategy turns leave
// in the play state, and the batter's tactic through the throw and the pitch's flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/random/Random.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/modes/SubstituteSideAI.h"
#include "match/physics/BBMath.h"
#include "match/physics/SwingFixture.h"
#include "match/team/TBAERunnerManager.h"
#include "support/match/QRB9AITables.h"
#include "support/match/RecordingPitchTrack.h"

namespace ballpark::test {
namespace {

using AT = QRB9_ATATCK_AI_TYPE;
using BSM = BATTER_SWING_MODE;
using RT = RUNNER_TYPE;
using T = AIBATTER_TACTIC;

// The match's runner-lead state, as the online match manager keeps it.
class LeadState : public OnlineMatchOutlet {
public:
    // The recording calls are empty because the tests read back only the runner lead; they are
    // defined so that the class can be instantiated.
    void AddRecord(const PlayerCard&, uint8_t, int32_t) override {}
    void AddAchievement(const PlayerCard&, uint8_t, int32_t) override {}
    void ClearTurnRecord() override {}
    void ClearVSTeamInfo() override {}
    void SetRunnerLead(bool bOn, int32_t iValue) override {
        on = bOn;
        value = iValue;
    }
    bool on = false;
    // The start value is one that no expected call passes, so a test can tell "never called" (-1)
    // from "called with no lead" (0).
    int32_t value = -1;
};

// Adds the substitute's AI tables and a recorder for the runner lead to the swinging fixture. The
// tables start with default rows, and each test then opens just the decision it asks about through
// Allow() and Zone(), or by writing the row itself. The two levels differ on purpose, so that a
// result shows which of them was read.
class SubstituteSideAITest : public SwingFixture, protected QRB9AITables {
protected:
    static constexpr uint8_t kLeague = 2;
    static constexpr uint8_t kEventAI = 6;  // an event league level of 2, times 3

    void SetUp() override {
        SwingFixture::SetUp();
        rules.m_RuleDefineValue[31] = 10.0f;  // a zone every pitch is inside
        rules.m_RuleDefineValue[32] = 10.0f;
        rules.m_RuleDefineValue[33] = -5.0f;
        rules.m_RuleDefineValue[54] = 0.4f;
        rules.m_RuleDefineValue[55] = 0.2f;
        Use();
        // Both levels need a row in place before a test starts, because Zone() writes through the
        // slot.
        for (uint8_t level : {kLeague, kEventAI}) batterAI.m_DataList[level] = SIQRB9BatterAIData{};
        // The same for the action types 0 to 9: Allow() and the tests that set a rate directly
        // write into these rows.
        for (int t = 0; t < 10; ++t) actions.m_DataList[static_cast<std::size_t>(t)] = SIQRB9AttackActionAIData{};
        // The outlet is a pointer to a member of this fixture, so TearDown takes it back before
        // the fixture is destroyed.
        TINFO::ONLINE_MATCH_OUTLET(&lead);
        PitchToBatter({0.1f, 0.8f}, true);
        // A fixed seed makes the draws, and with them the sets collected over many turns, the same
        // in every run.
        Random::InitState(3);
        // The first argument is the AI level, the second the league level. Tests that swap or
        // equal them call this again.
        side.LEVELS(kEventAI, kLeague);
    }
    void TearDown() override {
        TINFO::ONLINE_MATCH_OUTLET(nullptr);
        Release();
        SwingFixture::TearDown();
    }

    // Batting-order players of the batting side on these bases.
    std::vector<TBAEPlayer*> OnBase(std::initializer_list<RT> bases) {
        // The players come back in the order of the bases asked for: {1st, 3rd} puts batting place
        // 1 on first and place 2 on third. Bases already taken are not cleared here, so a test
        // that fills them repeatedly clears them first.
        std::vector<TBAEPlayer*> on;
        int place = 1;
        for (RT slot : bases) {
            TBAEPlayer* p = info->ATTACK_TEAM()->GetBatterLineup(place++);
            info->ATTACK_TEAM()->ATTACK_RUNNER()->AddRunner(slot, p, false);
            on.push_back(p);
        }
        return on;
    }
    // An attack type allowed everywhere, carried out at rate at one level (0 at every other).
    void Allow(AT eType, uint8_t level, float rate) {
        // The level must be kLeague or kEventAI: any value other than kLeague writes the level 6
        // column. The rate is a percentage, 100 for an action that is to happen on each turn.
        AllowEverywhere(eType);
        SIQRB9AttackActionAIData& row = *actions.m_DataList[static_cast<std::size_t>(eType)];
        row.m_lgLV1 = 0;
        (level == kLeague ? row.m_lgLV2 : row.m_lgLV6) = rate;
    }
    // The zone scale of the 0-0 count at a level: 100 swings at every pitch, 0 at none.
    void Zone(uint8_t level, uint8_t percent) { batterAI.m_DataList[level]->m_0S0B = percent; }

    LeadState lead;
    SubstituteSideAI side;
};

TEST_F(SubstituteSideAITest, AnEventMatchUsesTheAILevelExceptForSwingOrTake) {
    // Swing or take reads the league level.
    Zone(kLeague, 100);
    Zone(kEventAI, 0);
    // SetUp left AI level 6 and league level 2. The swing can only come from the 100 in the league
    // row, since the AI row holds 0; with the levels swapped below, the same tables give a take.
    side.CalcAIAttackStrategyByThrow(*info, Param());
    EXPECT_EQ(side.AIBATTER_TATIC(), T::eABT_NORMAL_SWING_EXECUTION);
    side.LEVELS(kLeague, kEventAI);
    side.CalcAIAttackStrategyByThrow(*info, Param());
    EXPECT_EQ(side.AIBATTER_TATIC(), T::eABT_NORMAL_LOOKING_EXECUTION);

    // The steal reads the AI level.
    const std::vector<TBAEPlayer*> runners = OnBase({RT::eRT_1ST_BASE});
    // The rate is 100 at level 6 alone. With both levels at 2 the runner must get no steal order,
    // and that case runs first, before any turn has given him one.
    Allow(AT::eQAAT_HIT_N_RUN, kEventAI, 100);
    side.LEVELS(kLeague, kLeague);
    side.CalcAIAttackStrategyTurn(*info, Param());
    EXPECT_NE(runners[0]->NCommand(), NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE);
    side.LEVELS(kEventAI, kLeague);
    side.CalcAIAttackStrategyTurn(*info, Param());
    EXPECT_EQ(runners[0]->NCommand(), NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE);
}

TEST_F(SubstituteSideAITest, ATakeNeverSwingsAndASwingWaitsForItsTiming) {
    Zone(kLeague, 0);
    side.CalcAIAttackStrategyByThrow(*info, Param());
    ASSERT_EQ(side.AIBATTER_TATIC(), T::eABT_NORMAL_LOOKING_EXECUTION);
    // The remaining distance falls evenly with the time, from 18.44 at 0 through 9.22 at 0.5 to
    // nearly 0, so a take is tried along the whole flight.
    for (float t = 0.0f; t < 1.0f; t += 0.05f) side.OnPthrowUpdate(*info, Param(), 18.44f * (1.0f - t), t);
    EXPECT_EQ(info->BSWING_TYPE(), BATTER_SWING_TYPE::eBST_NONE);

    Zone(kLeague, 100);
    side.CalcAIAttackStrategyByThrow(*info, Param());
    ASSERT_EQ(side.AIBATTER_TATIC(), T::eABT_NORMAL_SWING_EXECUTION);
    // The swing starts strictly after the batter's hit timing: an update at exactly that time
    // leaves him still, and one 0.01 later swings.
    const float timing = batter->TBA_PLAYER()->BATTER_HIT_TIMMING();
    side.OnPthrowUpdate(*info, Param(), 5.0f, timing);  // not passed yet
    EXPECT_EQ(info->BSWING_TYPE(), BATTER_SWING_TYPE::eBST_NONE);
    side.OnPthrowUpdate(*info, Param(), 4.0f, timing + 0.01f);
    EXPECT_EQ(info->BSWING_TYPE(), BATTER_SWING_TYPE::eBST_SWING);
}

TEST_F(SubstituteSideAITest, AStealSendsEveryRunnerOnBase) {
    Allow(AT::eQAAT_DOUBLE_STEAL, kEventAI, 100);
    // The second set has a single runner, on third: the double steal type sends him as well, so it
    // does not need two men on base.
    for (std::initializer_list<RT> bases : {std::initializer_list<RT>{RT::eRT_1ST_BASE, RT::eRT_3ST_BASE},
                                            std::initializer_list<RT>{RT::eRT_3ST_BASE}}) {
        // Without this the runner on first from the previous set would still stand there in the
        // round meant for third alone.
        for (RT slot : {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE})
            info->ATTACK_TEAM()->ATTACK_RUNNER()->ClearRunner(slot);
        const std::vector<TBAEPlayer*> runners = OnBase(bases);
        side.CalcAIAttackStrategyTurn(*info, Param());
        for (TBAEPlayer* r : runners) EXPECT_EQ(r->NCommand(), NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE);
    }
}

TEST_F(SubstituteSideAITest, BuntSidesByTheRunners) {
    struct Case {
        const char* name;
        std::vector<RT> bases;
        // Only the cases with runners on first and third follow this chance. The others are given
        // the value that points to the opposite side, such as 100 with a runner on third only, to
        // show that it is not used there.
        float rightPitcher1B;  // the row's chance of first base with a right-handed pitcher
        std::set<AIBATTER_BUNT_DIRECTION> sides;
    };
    using D = AIBATTER_BUNT_DIRECTION;
    const Case cases[] = {
        {"3rd only", {RT::eRT_3ST_BASE}, 100, {D::eABD_3B}},
        {"1st only", {RT::eRT_1ST_BASE}, 0, {D::eABD_1B}},
        {"2nd and 3rd", {RT::eRT_2ST_BASE, RT::eRT_3ST_BASE}, 0, {D::eABD_1B}},
        {"1st and 3rd, always first", {RT::eRT_1ST_BASE, RT::eRT_3ST_BASE}, 100, {D::eABD_1B}},
        {"1st and 3rd, never first", {RT::eRT_1ST_BASE, RT::eRT_3ST_BASE}, 0, {D::eABD_3B}},
        {"1st and 3rd, even", {RT::eRT_1ST_BASE, RT::eRT_3ST_BASE}, 50, {D::eABD_1B, D::eABD_3B}},
    };
    Allow(AT::eQAAT_SACRIFICE_BUNT, kEventAI, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (RT slot : {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE})
            info->ATTACK_TEAM()->ATTACK_RUNNER()->ClearRunner(slot);
        // The batting place follows from the base, so two occupied bases get different places in
        // the order.
        for (RT slot : c.bases) info->ATTACK_TEAM()->ATTACK_RUNNER()->AddRunner(slot, info->ATTACK_TEAM()->GetBatterLineup(1 + static_cast<int>(slot)), false);
        actions.m_DataList[static_cast<std::size_t>(AT::eQAAT_SACRIFICE_BUNT)]->m_f1BR_PR_1B = c.rightPitcher1B;
        std::set<D> seen;
        // For the certain cases one stray draw in 60 puts a second side in the set and fails the
        // comparison; for the even case both sides have to turn up.
        for (int i = 0; i < 60; ++i) {
            side.CalcAIAttackStrategyTurn(*info, Param());
            ASSERT_EQ(side.AIBATTER_TATIC(), T::eABT_BUNT_PREPARE);
            seen.insert(side.AIBUNT_DIRECTION());
        }
        EXPECT_EQ(seen, c.sides);
    }
    // Checked once, on the state left by the last turn of the last case.
    EXPECT_EQ(info->BSWING_MODE(), BSM::eBST_BUNT_SWING);
    EXPECT_EQ(Param().ATK_COMMAND_PARAM().SWING_TYPE(), CP_SWING_TYPE::eCST_BUNT_3B_SWING);
}

TEST_F(SubstituteSideAITest, ASquaredBatterBuntsOrPullsBackByThePitchOnlyInFlight) {
    // The fixture's pitch ends at a height of about -0.4: outside the zone from 0.5, inside one from -1.
    SIRuleDefineTBL& registryRules = *R27_GLOBAL::TBL_MANAGER()->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL);
    Allow(AT::eQAAT_SACRIFICE_BUNT, kEventAI, 100);
    for (float bottom : {0.5f, -1.0f}) {
        SCOPED_TRACE(bottom);
        // The zone check takes only a position, so the bottom is written into the registered rule
        // table. The assertion below confirms that the change reached it: an end height of about
        // -0.4 is outside for 0.5 and inside for -1.
        registryRules.m_RuleDefineValue[33] = bottom;
        const bool inside = BBMath::CalcInSideStrikeZone(Param().FIN_POS());
        ASSERT_EQ(inside, bottom < 0.0f);
        // The later checks expect no swing until the ball is close, so each round starts from
        // none.
        info->BSWING_TYPE(BATTER_SWING_TYPE::eBST_NONE);
        side.CalcAIAttackStrategyTurn(*info, Param());
        ASSERT_EQ(side.AIBATTER_TATIC(), T::eABT_BUNT_PREPARE);
        // The calls follow the order of a real pitch: the turn, the start of the throw, the throw,
        // then updates with a shrinking distance. A sacrifice bunt stays in its prepared state
        // through all of them until the flight.
        side.CalcAIAttackStrategyByThrowStart(*info);
        side.CalcAIAttackStrategyByThrow(*info, Param());
        EXPECT_EQ(side.AIBATTER_TATIC(), T::eABT_BUNT_PREPARE);  // the throw decides nothing
        // The choice depends on the distance left: at 12.0 it is still open, at 9.9 it has been
        // made from where the pitch ends.
        side.OnPthrowUpdate(*info, Param(), 12.0f, 0.1f);
        EXPECT_EQ(side.AIBATTER_TATIC(), T::eABT_BUNT_PREPARE);
        side.OnPthrowUpdate(*info, Param(), 9.9f, 0.2f);
        EXPECT_EQ(side.AIBATTER_TATIC(), inside ? T::eABT_BUNT_EXECUTE : T::eABT_BUNT_CANCEL);
        // The motion is set by hand so that the next update finds the batter squared; in that
        // update the pull-back is completed.
        batter->POBJECT()->LAST_MOTION(PLAYER_MOTION_TYPE::ePMT_B_BUNT_START);
        side.OnPthrowUpdate(*info, Param(), 1.5f, 0.3f);
        EXPECT_EQ(side.AIBATTER_TATIC(), inside ? T::eABT_BUNT_EXECUTE : T::eABT_BUNT_CANCEL_COMPLETE);
        EXPECT_EQ(info->BSWING_TYPE(), BATTER_SWING_TYPE::eBST_NONE);
        // Between 1.5 and 1.0 the bunt swing is triggered. The batter who pulled back must still
        // have no swing at the same distance.
        side.OnPthrowUpdate(*info, Param(), 1.0f, 0.35f);
        EXPECT_EQ(info->BSWING_TYPE(), inside ? BATTER_SWING_TYPE::eBST_BUNT_SWING : BATTER_SWING_TYPE::eBST_NONE);
    }
}

TEST_F(SubstituteSideAITest, AFakeBuntPullsBackAtTheStartThenSlashesOrTakes) {
    Allow(AT::eQAAT_FAKE_BUNT, kEventAI, 100);
    // The league level's zone scale settles the fake bunt as it does a normal pitch: 100 turns it
    // into a slash, 0 into a take.
    for (uint8_t zone : {100, 0}) {
        Zone(kLeague, zone);
        side.CalcAIAttackStrategyTurn(*info, Param());
        ASSERT_EQ(side.AIBATTER_TATIC(), T::eABT_FAKE_BUNT_PREPARE);
        EXPECT_EQ(info->BSWING_MODE(), BSM::eBST_BUNT_RETURN_SWING);
        // Unlike the sacrifice bunt, the fake one changes at the start of the throw, and the throw
        // itself then picks the slash or the take. The three calls have to come in this order.
        side.CalcAIAttackStrategyByThrowStart(*info);
        EXPECT_EQ(side.AIBATTER_TATIC(), T::eABT_FAKE_BUNT_CANCEL);
        side.CalcAIAttackStrategyByThrow(*info, Param());
        EXPECT_EQ(side.AIBATTER_TATIC(), zone ? T::eABT_FAKE_BUNT_SLASH_EXECUTE : T::eABT_FAKE_BUNT_CANCEL_COMPLETE);
    }
}

TEST_F(SubstituteSideAITest, TheRunnersLeadReachesTheMatchsLeadState) {
    // With the bases empty the turn returns false and the lead state is not called at all, which
    // the untouched -1 shows.
    EXPECT_FALSE(side.CalcAIAttackStrategyTurn(*info, Param()));  // nobody on base
    EXPECT_EQ(lead.value, -1);
    OnBase({RT::eRT_2ST_BASE});
    for (AT eType : {AT::eQAAT_LEAD_1, AT::eQAAT_LEAD_2, AT::eQAAT_LEAD_3})
        actions.m_DataList[static_cast<std::size_t>(eType)]->m_lgLV6 = eType == AT::eQAAT_LEAD_2 ? 100.0f : 0.0f;
    std::set<int32_t> values;
    // One turn may draw a lead type other than LEAD_2, whose rate is 0, so 60 turns are taken to
    // see both outcomes. The flag has to agree with the value on each of them.
    for (int i = 0; i < 60; ++i) {
        EXPECT_TRUE(side.CalcAIAttackStrategyTurn(*info, Param()));
        EXPECT_EQ(lead.on, lead.value != 0);
        values.insert(lead.value);
    }
    EXPECT_EQ(values, (std::set<int32_t>{0, 2}));  // a lead of 2 when its type is drawn, else none
}

TEST_F(SubstituteSideAITest, TheDefenceTurnPicksOffOrPitchesInTheNormalFormation) {
    OnBase({RT::eRT_1ST_BASE});
    SIQRB9PickOffAIData row;
    // The row is filed under the situation of a runner on first alone, matching the bases set
    // above.
    row.m_UID = SIQRB9PickOffAITBL::MakeKey(0, static_cast<int32_t>(RUNNER_EXIST_TYPE::eRET_RUNNER_1B));
    row.m_F_PO_1B = 100;
    pickOff.m_DataList.Add(row.m_UID, row);
    // Starts from a formation other than the normal one, so the check below proves that the turn
    // sets it.
    Param().DFS_COMMAND_PARAM().FORMATION(static_cast<E_DFORMATION>(100003));
    side.CalcAIDefenceStrategyTurn(*info, Param(), true, 1);
    EXPECT_EQ(side.DEFENCE_ORDER(), BTC_TYPE::eBTC_ACTION_APICKOFF_1B);
    EXPECT_EQ(static_cast<uint32_t>(Param().DFS_COMMAND_PARAM().FORMATION()), SubstituteSideAI::kNormalFormation);

    // No lead: a pitch, its type among the pitcher's.
    Param().BALL_TYPE_ID(-1);
    // The pick-off row is still at 100; passing no lead is what makes this turn a pitch. The type
    // was set to -1 before, so a valid one can only come from this call.
    side.CalcAIDefenceStrategyTurn(*info, Param(), false, 0);
    EXPECT_EQ(side.DEFENCE_ORDER(), BTC_TYPE::eBTC_ACTION_PITCHING);
    EXPECT_TRUE(Param().BALL_TYPE_ID() == kFastball || Param().BALL_TYPE_ID() == kSlider) << Param().BALL_TYPE_ID();
}

TEST_F(SubstituteSideAITest, TheThrowIsBuiltFromTheChoiceAndItsEndMarked) {
    // The track is a local registered by pointer, so it is unregistered before the test ends.
    RecordingPitchTrack track;
    TINFO::PITCH_TRACK(&track);
    // The depth of -3 is a value to recognise: the throw moves the marker in x and y to the
    // pitch's end and must leave z alone.
    track.SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(0.0f, 0.75f, -3.0f));
    // The turn comes first because it chooses the pitch that the next call builds the throw from.
    side.CalcAIDefenceStrategyTurn(*info, Param(), false, 0);
    side.CalcAIDefenceThrowPos(*info, Param());
    const Vector3 marker = track.GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos);
    EXPECT_EQ(marker, Vector3(Param().FIN_POS().x, Param().FIN_POS().y, -3.0f));
    EXPECT_GT(Param().SPEED(), 0.0f);
    TINFO::PITCH_TRACK(nullptr);
}

// The online pitch follows its path from the aim: the substitute aims against the chosen pitch's
// break (the fixture's pitches break by more than a metre), so, without the release's miss, the
// pitch comes in where the pitching table's bands put the aim, not a metre off at the batter.
TEST_F(SubstituteSideAITest, ThePitchComesInWhereTheTableAimedItItsBreakAllowedFor) {
    // The huge zone from SetUp would spread the aims far too wide for this check; the new values
    // are followed by another Use(), as in SetUp.
    rules.m_RuleDefineValue[31] = 0.5f;  // a zone of the usual size
    rules.m_RuleDefineValue[32] = 0.6f;
    rules.m_RuleDefineValue[33] = 0.45f;
    Use();
    for (const uint32_t seed : {11u, 12u, 13u}) {
        // The seed is set again below, so that the same choices can be drawn a second time outside
        // the substitute.
        Random::InitState(seed);
        side.CalcAIDefenceStrategyTurn(*info, Param(), false, 0);
        Param().CalcThrowRTPlayBuild(*info, SubstituteSideAI::PitchMotion(*info), CALC_THROW_METHOD::eCTM_DBALL);  // no miss
        const Vector2 arrival(Param().FIN_POS().x, Param().FIN_POS().y);
        // The same draws again: the pitch type, the release grade and the aim of the table's bands.
        Random::InitState(seed);
        int slot = 0, typeID = 0;
        // These calls must repeat the substitute's draws in its own order. The release grade is
        // thrown away, but leaving out its call would shift the random sequence and give another
        // aim.
        QRB9_AI::CalcAIPitchingBallType(kEventAI, *pitcher, slot, typeID);
        (void)QRB9_AI::CalcAIPitherRelease(kEventAI);
        const Vector2 chosen = QRB9_AI::CalcAIPitchingPosition(kEventAI, *info);
        // The limit leaves room for small differences, yet is far below the metre and more by
        // which a pitch would miss if its break were not allowed for.
        EXPECT_LT((arrival - chosen).magnitude(), 0.12f)
            << seed << ": aimed at " << chosen.x << ", " << chosen.y << ", in at " << arrival.x << ", " << arrival.y;
    }
}

}  // namespace
}  // namespace ballpark::test
