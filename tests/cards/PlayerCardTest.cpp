// The player card: stats by source, level growth, condition and position penalties, ratings,
// pitching values and draws, stamina and skills, built from small in-memory tables.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "CardFixture.h"
#include "cards/PlayerCard.h"
#include "engine/random/Random.h"
#include "match/players/TBAEPlayer.h"
#include "tables/RuleTypes.h"
#include "tables/SIBallDataTBL.h"

namespace ballpark::test {
namespace {

using ST = NMPLAYER_STAT;
using SRD = SI_RULE_DEFINE;
using SPR = SIPITCHER_RULE;
using GR = SI_GAME_RULE_DEFINE;
using Cond = PLAYER_CONDITION_TYPE;

// Shared setup for the card tests. Tests that need a card fill the in-memory rows and rules first,
// then call Start, then build cards with Make; keep that order when adding one, since Start comes
// after the last table write in each test here.
class PlayerCardTest : public CardFixture {
public:
    void SetUp() override {
        CardFixture::SetUp();
        // Condition percentages. The expected values in the condition test tie them to the types:
        // 15 goes with best, 5 with good, 10 with bad and 20 with worst, where bad and worst are
        // subtracted. Changing a number here changes the expectations of that test.
        gameRules[static_cast<int>(GR::E_CONDITION_BUFF1)] = 15;
        gameRules[static_cast<int>(GR::E_CONDITION_BUFF2)] = 5;
        gameRules[static_cast<int>(GR::E_CONDITION_BUFF4)] = 10;
        gameRules[static_cast<int>(GR::E_CONDITION_BUFF5)] = 20;
    }
    // The enum type of the row picks the overload, and with it the table written, so rows of the
    // two enums with the same number cannot be mixed up.
    void SetRule(SRD row, float value) { ruleDefine[static_cast<std::size_t>(row)] = value; }
    void SetRule(SPR row, float value) { pitcherRule[static_cast<std::size_t>(row)] = value; }

    // A card of the tables at a position and level, with its level growth applied.
    static std::unique_ptr<PlayerCard> Make(uint32_t tblID, int position, int level = 1) {
        auto card = std::make_unique<PlayerCard>();
        // Pitchers are built through the same start-batter slot type, so what makes a card a
        // pitcher in these tests is its table row and not this argument.
        MAKE_PLAYERCARD_INFO info = Info(1, tblID, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, position, 0, level);
        // EXPECT is used because a fatal ASSERT does not compile in a function that returns a
        // value. A refused card is therefore reported, but still goes on to ApplyLevelStat and
        // reaches the caller.
        EXPECT_TRUE(card->InitializePlayerCard(info));
        card->ApplyLevelStat();
        return card;
    }
    // The next integer draw of Random::Range(lo, hi), without consuming it.
    static int PeekInt(int lo, int hi) {
        // Saving and restoring the generator state makes the prediction free of side effects: the
        // next draw by the card starts from the same state. It holds only if the caller passes the
        // same bounds as the code under test and nothing else draws in between.
        const Random::State saved = Random::state();
        const int value = Random::Range(lo, hi);
        Random::state(saved);
        return value;
    }
};

TEST_F(PlayerCardTest, EffectiveStatHasAFloorOf60AndCountsOnlyThreeSources) {
    // Contact 55 lies under the floor and power 61 just above it, so the first two checks separate
    // a floored stat from one that passes through unchanged.
    cards = {Batter(101, 6, 55, 61)};
    Start();
    auto card = Make(101, 6);
    EXPECT_EQ(card->GetStat(ST::E_CONTACT), 60);
    EXPECT_EQ(card->GetStat(ST::E_POWER), 61);
    card->SetTeamDeckStat(ST::E_POWER, 5);
    card->AddTempStat(ST::E_POWER, 4);
    card->AddSkillStat(ST::E_POWER, VALUE_UP_TYPE::E_DEFAULT, 3);
    card->AddEquipItemStat(ST::E_POWER, 2);
    EXPECT_EQ(card->GetStat(ST::E_POWER), 61);  // deck, temp, skill and equipment are only reported
    // 12 is 5 from the deck, 4 temporary and 3 from the skill. The 2 from equipment is not part of
    // this sum.
    EXPECT_EQ(card->GetAddStat(ST::E_POWER), 12);
    EXPECT_TRUE(card->IsAddStat(ST::E_POWER));
    // Level and position do count: 61 + 10 - 3 = 68. The physics rate is then (68 - 60) / 40 =
    // 0.2, and the same rate between 1 and 3 gives 1 + 2 x 0.2 = 1.4.
    card->SetLevelStat(ST::E_POWER, 10);
    card->SetPositionStat(ST::E_POWER, -3);
    EXPECT_EQ(card->GetStat(ST::E_POWER), 68);
    EXPECT_FLOAT_EQ(card->GetPhysicsStatRate(ST::E_POWER), 0.2f);
    EXPECT_FLOAT_EQ(card->GetStat2Rate(ST::E_POWER, 1.0f, 3.0f), 1.4f);
    card->ResetSkillStatAll();
    EXPECT_EQ(card->GetSkillStat(ST::E_POWER), 0);
    // The end marker of the enum is not a stat, and reading it must throw rather than return a
    // neighbouring value.
    EXPECT_THROW(card->GetStat(ST::E_MAX), std::out_of_range);
}

TEST_F(PlayerCardTest, StatAgainstAComparedStat) {
    cards = {Batter(101, 6, 80)};
    Start();
    auto card = Make(101, 6);
    struct Case {
        int compare;
        float rate;  // of 0..1 between min 0 and max 1
    };
    // d = (80 - c) x 100 / 80; v = trunc(d x 0.7 + 70), at most 100; rate (v - 60) / 40.
    for (const Case& c : std::vector<Case>{{80, 0.25f}, {60, 0.675f}, {70, 0.45f}, {200, -0.025f}, {0, 1.0f}})
        EXPECT_FLOAT_EQ(card->GetStat2Rate(ST::E_CONTACT, c.compare, 0.0f, 1.0f), c.rate) << c.compare;
}

// Growth is the enchant row's value times the levels gained above 1. At level 1 nothing is added;
// at level 10 there are nine steps, so the batter's power grows by 2 x 9 = 18 and contact by 1 x 9
// = 9.
TEST_F(PlayerCardTest, LevelGrowthByEnchantRow) {
    CardRow batter = Batter(101, 6, 70, 70);
    batter.enchant = 1;
    CardRow pitcher = Pitcher(201, 70, {{0, 70}, {3, 60}});
    pitcher.enchant = 2;
    cards = {batter, pitcher, Batter(102, 6, 70)};
    cards.back().enchant = 9;  // no row
    // The 5 in the sixth column is a trap: it belongs to control, which a batter must not grow.
    // The pitcher row below does the reverse, with 9s in the five batter columns that must leave
    // contact at 0.
    enchants[1] = {1, 2, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0};
    enchants[2] = {9, 9, 9, 9, 9, 3, 1, 0, 0, 2, 0, 0, 0, 4};
    Start();
    EXPECT_EQ(Make(101, 6, 1)->GetLevelStat(ST::E_POWER), 0);
    auto b = Make(101, 6, 10);
    EXPECT_EQ(b->GetLevelStat(ST::E_POWER), 18);
    EXPECT_EQ(b->GetLevelStat(ST::E_CONTACT), 9);
    EXPECT_EQ(b->GetLevelStat(ST::E_CONTROL), 0);  // batters grow stats 0-4 only
    // Four steps at level 5. Control grows by 3 x 4 = 12, and a pitch slot reads the column at
    // index 6 + slot: slot 0 gains 1 x 4 and slot 3 gains 2 x 4.
    auto p = Make(201, 1, 5);
    EXPECT_EQ(p->GetLevelStat(ST::E_CONTROL), 12);
    EXPECT_EQ(p->GetLevelStat(ST::E_CONTACT), 0);
    EXPECT_EQ(p->GetPitchingStat(0), 70 + 4);
    EXPECT_EQ(p->GetPitchingStat(3), 60 + 8);
    // Slot 7 is not in the pitcher's style, so its base is 0, yet growth is still added: 4 x 4 =
    // 16. A value above 0 therefore does not prove that the pitch is held.
    EXPECT_EQ(p->GetPitchingStat(7), 16);
    // An enchant number without a row means no growth, and the card is still built.
    EXPECT_EQ(Make(102, 6, 10)->GetLevelStat(ST::E_CONTACT), 0);
}

TEST_F(PlayerCardTest, ConditionStatsFromBasePlusLevel) {
    cards = {Batter(101, 6, 73, 60, 100)};
    Start();
    auto card = Make(101, 6);
    struct Case {
        Cond type;
        int contact, speed;
    };
    // Percentages of the base are cut toward zero on both sides: 15% of 73 is 10.95 and counts as
    // 10, while 20% is 14.6 and counts as -14. A type outside the enum, here 9, yields the whole
    // base value as the condition stat, 73 and 100.
    const std::vector<Case> cases = {
        {Cond::E_WORST, -14, -20}, {Cond::E_BAD, -7, -10}, {Cond::E_NORMAL, 0, 0},
        {Cond::E_GOOD, 3, 5},      {Cond::E_BEST, 10, 15}, {static_cast<Cond>(9), 73, 100},
    };
    for (const Case& c : cases) {
        // One card runs through all the types in turn, which works because each call replaces the
        // condition stat of the previous one instead of adding to it.
        card->ApplyCondition(c.type);
        EXPECT_EQ(card->GetCondtionStat(ST::E_CONTACT), c.contact) << Enum<Cond>::ToString(c.type);
        EXPECT_EQ(card->GetCondtionStat(ST::E_SPEED), c.speed) << Enum<Cond>::ToString(c.type);
    }
    EXPECT_EQ(card->GetStat(ST::E_CONTACT), 73);  // the condition is not in the effective stat
}

TEST_F(PlayerCardTest, PositionStatsPenaliseOnlyOffMainFieldPositions) {
    cards = {Batter(101, 6, 75, 61, 90)};  // a shortstop
    Start();
    struct Case {
        DEF_POSITION position;
        int contact, power, speed;
    };
    // Second base costs this shortstop a tenth of each stat, cut to a whole number: 7.5 becomes 7,
    // 6.1 becomes 6 and 9 stays 9. The designated hitter, catcher and substitute positions carry
    // no penalty in these cases.
    const std::vector<Case> cases = {
        {DEF_POSITION::ePDP_2STBASE, -7, -6, -9},
        {DEF_POSITION::ePDP_DH, 0, 0, 0},
        {DEF_POSITION::ePDP_CATCHER, 0, 0, 0},
        {DEF_POSITION::ePDP_SUB_BATTER, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto card = Make(101, static_cast<int>(c.position));
        // A leftover 99 is planted first, so that an expected 0 proves the value was written and
        // not just left at its default.
        card->SetPositionStat(ST::E_CONTACT, 99);
        card->ApplyPositionStat();
        EXPECT_EQ(card->GetPositionStat(ST::E_CONTACT), c.contact) << Enum<DEF_POSITION>::ToString(c.position);
        EXPECT_EQ(card->GetPositionStat(ST::E_POWER), c.power);
        EXPECT_EQ(card->GetPositionStat(ST::E_SPEED), c.speed);
    }
    auto atMain = Make(101, 6);
    atMain->SetPositionStat(ST::E_CONTACT, -4);
    atMain->ApplyPositionStat();
    EXPECT_EQ(atMain->GetPositionStat(ST::E_CONTACT), -4);  // left as it is at the main position
}

TEST_F(PlayerCardTest, LevelGradeAndPracticeBookkeeping) {
    CardRow row = Batter(101, 6, 70);
    row.grade = 3;
    cards = {row};
    // Replaces the fixture's grade rows with seven of its own. For grade g the required experience
    // is 100 x g and the level limit 10 x g, so each expected number below points back to the row
    // it came from.
    gradeUp = {};
    for (int g = 1; g <= 7; ++g)
        gradeUp.push_back(TBLTestRow({std::to_string(g), std::to_string(100 * g), "0", "0", "0", std::to_string(10 * g),
                                      "0", "0", "0", "0", "0", "0", "0", "0"}));
    Start();
    auto card = Make(101, 6);
    EXPECT_EQ(card->MAX_LEVEL(), 10);  // level limit of grade 1 (row 0)
    // The setter and getter do not mirror each other. The getter answers from the card type, 3,
    // while the stored 5 picks the experience row further down; the grade held before the write is
    // kept as the previous one.
    card->CUR_GRADE(5);
    EXPECT_EQ(card->CUR_GRADE(), 3);  // the card type's grade
    EXPECT_EQ(card->m_PrevGrade, 1);
    card->CUR_LEVEL(4);
    EXPECT_TRUE(card->IsLevelUp());
    // Two writes are needed, because the first becomes the previous value once the second arrives.
    // Against the 600 of the row at index 5, the current rate is 660 / 600 = 1.1, not capped at 1,
    // and the previous one 300 / 600 = 0.5.
    card->GRADE_EXP(300);
    card->GRADE_EXP(660);
    EXPECT_EQ(card->GetGradeMaxExp(), 600u);  // the row at index 5
    EXPECT_TRUE(card->IsUpgradeCard());
    EXPECT_FALSE(card->IsEnabledGradeUp());
    EXPECT_FLOAT_EQ(card->GetGradeExpRate(), 1.1f);
    EXPECT_FLOAT_EQ(card->GetPrevGradeExpRate(), 0.5f);
    EXPECT_EQ(card->GetNextGradeMaxExp(), 700u);
    card->CUR_GRADE(6);
    EXPECT_EQ(card->GetNextGradeMaxExp(), 0u);  // from grade 6 the table is not asked
    // Seven rows end at index 6, so a stored grade of 7 lies past the table: the maximum is 0 and
    // the card no longer counts as upgradable.
    card->CUR_GRADE(7);
    EXPECT_FALSE(card->IsUpgradeCard());
    EXPECT_EQ(card->GetGradeMaxExp(), 0u);

    // The value passed is a target for the stat, not an increase. The level part becomes the
    // difference to the base, 65 - 70 = -5.
    card->SetCalcLevelStat(ST::E_CONTACT, 65, false);
    EXPECT_EQ(card->GetLevelStat(ST::E_CONTACT), -5);  // below the base: negative
    // The peek has to come before the call, which consumes the draw. With the last argument true
    // the passed 0 is ignored and a random value is taken.
    const int pace = PeekInt(60, 101);
    card->SetCalcLevelStat(ST::E_PACE, 0, true);
    EXPECT_EQ(card->GetLevelStat(ST::E_PACE), pace);
}

TEST_F(PlayerCardTest, OverallsRoundUpForBattersAndDownForPitchers) {
    cards = {Batter(101, 4, 71, 70, 70, 70, 70), Pitcher(201, 80, {{0, 70}, {1, 65}, {2, 60}, {3, 55}}),
             Batter(102, 7, 90, 90, 90, 90, 90), Batter(103, 5, 90, 90, 90, 90, 90)};
    // Weights for positions 4 and 7 with their divisors; position 5 is left out on purpose for the
    // last check. The second baseman gets (3 x 71 + 3 x 70 + 2 x 70 + 70 + 70) / 10 = 70.3, and
    // rounding up turns that into 71.
    positionValues = {{4, {3, 3, 2, 1, 1}, 10}, {7, {1, 1, 1, 1, 1}, 5}};
    Start();
    auto second = Make(101, 4);
    EXPECT_EQ(second->CalcBatterOverall(), 71);  // 70.3 rounded up
    EXPECT_EQ(second->GetOverAll(), 71);
    auto pitcher = Make(201, 1);
    // The 330 is control 80 plus the four held pitches, 70 + 65 + 60 + 55, and the 5 counts those
    // same values.
    EXPECT_EQ(pitcher->GetOverAll(), 67);  // 1 + 330 / 5
    EXPECT_EQ(pitcher->CalcPitcherOverall(), 67);

    using D = DEF_POSITION;
    struct Case {
        D pos;
        bool expend;
        int overall;
    };
    // The flag opens a neighbouring infield position to the second baseman: shortstop rates 64
    // with it and 0 without it. Left field and catcher stay at 0 even with the flag, his own
    // position gives the full 71, and so does the designated hitter without the flag.
    const std::vector<Case> cases = {
        {D::ePDP_SSMAN, true, 71 - 7}, {D::ePDP_LFMAN, true, 0}, {D::ePDP_SSMAN, false, 0},
        {D::ePDP_2STBASE, true, 71},   {D::ePDP_DH, false, 71},  {D::ePDP_CATCHER, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(second->GetOverallByPosition(c.pos, c.expend), c.overall) << Enum<D>::ToString(c.pos) << c.expend;
    EXPECT_EQ(Make(102, 7)->GetOverAll(), 90);
    // A card type whose position has no weight row rates 0.
    EXPECT_EQ(Make(103, 5)->GetOverAll(), 0);
}

TEST_F(PlayerCardTest, AveragesAndTopBatterStats) {
    cards = {Batter(101, 6, 70, 80, 70, 64, 67)};
    Start();
    auto card = Make(101, 6);
    const auto top = card->GetSortedTopBatterStat();
    // Contact and speed tie at 70, and the tie is settled with contact first. A change of sort
    // that reorders equal stats would show up here.
    EXPECT_EQ(top, (std::array<ST, 3>{ST::E_POWER, ST::E_CONTACT, ST::E_SPEED}));
    // Batting averages contact and power, (70 + 80) / 2, and fielding averages the last two stats,
    // (64 + 67) / 2. Speed is in neither.
    EXPECT_FLOAT_EQ(card->GetBattingStatAvg(), 75.0f);
    EXPECT_FLOAT_EQ(card->GetFieldingStatAvg(), 65.5f);
}

TEST_F(PlayerCardTest, PitchGradesAndRates) {
    // The values sit on the band edges. 40 is still grade 0 and 41 already 1; 50, 70, 80 and 90
    // each belong to the lower band, and from 91 the grade is 6, where it stays at 100.
    cards = {Pitcher(201, 80, {{0, 40}, {1, 41}, {2, 90}, {3, 91}, {4, 50}, {5, 70}, {6, 80}, {7, 100}})};
    Start();
    auto p = Make(201, 1);
    const std::vector<std::pair<int, int>> grades = {{0, 0}, {1, 1}, {2, 5}, {3, 6}, {4, 1}, {5, 3}, {6, 4}, {7, 6}};
    for (auto [slot, grade] : grades) EXPECT_EQ(p->GetPitcherBallGrade(1010001 + slot), grade) << slot;
    EXPECT_EQ(p->GetPitcherBallGrade(5), 0);  // not held: value 0
    EXPECT_FLOAT_EQ(p->GetPitcherPitchRate(1010001 + 7), 1.0f);
    EXPECT_FLOAT_EQ(p->GetPitcherPitchRate(0), 0.0f);
}

TEST_F(PlayerCardTest, SpeedStatOfTheCurrentPitchAddsTheFastballBonus) {
    cards = {Pitcher(201, 80, {{0, 80}, {3, 80}})};
    SetRule(SRD::eSRD_FASTBALL_ADD_STAT_MIN, 2.0f);
    SetRule(SRD::eSRD_FASTBALL_ADD_STAT_MAX, 6.0f);
    Start();
    auto p = Make(201, 1);
    // The slot argument and the pitch id have separate jobs. The id selects the pitch whose value
    // is read, the slot decides on the bonus: id 1010004 gives 80 in both later calls, but with
    // slot 6 the bonus of 4 is added and with slot 3 it is not. The 0.5 comes from (80 - 60) / 40.
    EXPECT_EQ(p->GetPitcherSpeedStat(0, 1010001), 84);  // 80 + lerp(2, 6, 0.5)
    EXPECT_EQ(p->GetPitcherSpeedStat(6, 1010004), 84);  // the two-seam slot takes the bonus too
    EXPECT_EQ(p->GetPitcherSpeedStat(3, 1010004), 80);
}

TEST_F(PlayerCardTest, BallSpeedAndQualityByPaceAndRelease) {
    // The two cards differ in pace, 60 against 120. The first lands on the ball's minimum speed
    // and the second on its maximum, so a pace far above 100 does not push the ball beyond its
    // fastest speed.
    cards = {Pitcher(201, 80, {{0, 80}}, 60, 60), Pitcher(202, 80, {{0, 80}}, 60, 120)};
    Start();
    SIBallData ball;
    ball.m_fMinSpeed = 120.0f;
    ball.m_fMaxSpeed = 150.0f;
    struct Case {
        uint32_t card;
        PITCHER_RELEASE release;
        float speed;  // metres per hour after the release loss
    };
    // Kilometres per hour become metres per hour, so 120 reads as 120000. A bad release costs 5%,
    // leaving 114000, and a release value outside the enum costs nothing.
    const std::vector<Case> cases = {
        {201, PITCHER_RELEASE::ePR_PERFECT, 120000.0f},
        {202, PITCHER_RELEASE::ePR_PERFECT, 150000.0f},
        {201, PITCHER_RELEASE::ePR_BAD, 114000.0f},
        {201, static_cast<PITCHER_RELEASE>(7), 120000.0f},
    };
    for (const Case& c : cases) {
        auto p = Make(c.card, 1);
        float power = 0.0f;
        const float time = p->CalcBallSpeed(ball, c.release, power, false);
        EXPECT_FLOAT_EQ(power, c.speed * 300.0f / 160000.0f);
        // Flight time is 18.3 metres over the speed in metres per second, 18.3 / 33.33 or about
        // 0.55 for 120000, stretched by 4 here. With the last argument true, as in the call after
        // the loop, the factor is absent.
        EXPECT_FLOAT_EQ(time, 18.3f / (c.speed / 3600.0f) * 4.0f);  // no timeline engine
    }
    float power = 0.0f;
    EXPECT_FLOAT_EQ(Make(201, 1)->CalcBallSpeed(ball, PITCHER_RELEASE::ePR_PERFECT, power, true),
                    18.3f / (120000.0f / 3600.0f));

    auto p = Make(201, 1);
    // The pitch value 80 gives a base of 0.5, which the release scales: perfect keeps it, good
    // takes 0.95 of it and bad 0.7.
    EXPECT_FLOAT_EQ(p->CalcBallQuality(PITCHER_RELEASE::ePR_PERFECT, 1010001), 0.5f);
    EXPECT_FLOAT_EQ(p->CalcBallQuality(PITCHER_RELEASE::ePR_BAD, 1010001), 0.35f);
    EXPECT_FLOAT_EQ(p->CalcBallQuality(PITCHER_RELEASE::ePR_GOOD, 1010001), 0.475f);
}

TEST_F(PlayerCardTest, ControlLevelAndReleaseDraw) {
    cards = {Pitcher(201, 85, {{0, 80}}), Pitcher(202, 70, {{0, 80}}), Pitcher(203, 60, {{0, 80}})};
    // The grade rows are lower bounds tried from the top: 85 passes 84 for level 1, 70 misses 75
    // but passes 65 for level 3, and 60 passes none and falls to level 4.
    SetRule(SPR::eSPR_PCONTROL_GRADE1, 84.0f);
    SetRule(SPR::eSPR_PCONTROL_GRADE2, 75.0f);
    SetRule(SPR::eSPR_PCONTROL_GRADE3, 65.0f);
    SetRule(SPR::eSPR_PCONTROL_GRADE4_PERFECT_RATE, 10.0f);
    SetRule(SPR::eSPR_PCONTROL_GRADE4_GOOD_RATE, 20.0f);
    SetRule(SPR::eSPR_PCONTROL_GRADE4_NORMAL_RATE, 30.0f);
    Start();
    EXPECT_EQ(Make(201, 1)->GetPitcherControlLevel(), 1);
    EXPECT_EQ(Make(202, 1)->GetPitcherControlLevel(), 3);
    auto weak = Make(203, 1);
    EXPECT_EQ(weak->GetPitcherControlLevel(), 4);
    for (int i = 0; i < 50; ++i) {
        const Random::State saved = Random::state();
        const float r = Random::Range(0.0f, 100.0f);
        Random::state(saved);
        // The rates are consecutive shares of one draw: perfect below 10, good up to 30, nice up
        // to 60, and bad for the remaining 40 percent. A draw of 45 leaves 45 - 30 = 15, under 30,
        // so it is nice. The card must make exactly one float draw per release, or the next turn
        // of the loop would predict from the wrong state.
        const PITCHER_RELEASE expected = r < 10 ? PITCHER_RELEASE::ePR_PERFECT
                                         : r - 10 < 20 ? PITCHER_RELEASE::ePR_GOOD
                                         : r - 30 < 30 ? PITCHER_RELEASE::ePR_NICE
                                                       : PITCHER_RELEASE::ePR_BAD;
        EXPECT_EQ(weak->CalcPitcherRandomRelease(), expected) << r;
    }
}

TEST_F(PlayerCardTest, NextPitchOfTheBallMixPattern) {
    // One pattern at level 1: fastball, breaking, fastball, breaking, ...
    ballMix = {TBLTestRow({"p", "1", "1", "2", "1", "2", "1", "2", "1"})};
    cards = {Pitcher(201, 80, {{6, 70}, {2, 60}, {7, 60}}), Pitcher(202, 80, {{0, 70}, {6, 70}}),
             Pitcher(203, 80, {{0, 70}})};
    Start();
    struct Step {
        uint32_t card;
        std::function<int(int r, bool fastball)> expected;
    };
    // Each function gives the slot expected for the peeked draw. A repertoire without a pitch of
    // the wanted kind falls back to slot 0, as in the second and third cards on breaking turns.
    const std::vector<Step> steps = {
        {201, [](int r, bool fb) { return fb ? 6 : (r <= 50 ? 2 : 7); }},  // only slot 6 as fastball; 2 and 7 split at 50
        {202, [](int r, bool fb) { return fb ? (r < 51 ? 6 : 0) : 0; }},   // 0 and 6 split; no breaking pitch
        {203, [](int, bool) { return 0; }},
    };
    for (const Step& s : steps) {
        auto p = Make(s.card, 1);
        p->BuildPitcherBallMixData();
        // A fatal check, since the loop dereferences this pointer on every pitch.
        ASSERT_NE(p->BALLMIX_DATA(), nullptr);
        for (int pitch = 0; pitch < 16; ++pitch) {
            // The pattern holds seven entries, so the cursor is the pitch number modulo 7. As the
            // first and last entries are both fastballs, the wrap puts two fastballs in a row,
            // which a simple even and odd rule would miss. After 16 pitches the cursor stands at
            // 16 - 14 = 2.
            const bool fastball = p->BALLMIX_DATA()->m_Ball[static_cast<std::size_t>(pitch % 7)] == 1;
            // The peek is taken on turns where the expected slot ignores it as well. That does no
            // harm, because it leaves the generator state as it was.
            const int r = PeekInt(1, 101);
            EXPECT_EQ(p->GetPitchingBallType(), s.expected(r, fastball)) << s.card << " pitch " << pitch << " r " << r;
        }
        EXPECT_EQ(p->BALLMIX_BALL_COUNT(), 2);  // 16 pitches: the cursor wrapped twice
    }
    auto p = Make(201, 1);
    // Asking for a named pitch is a plain lookup by type: fastball answers 0 although this pitcher
    // holds just 6, 2 and 7. The automatic type on a card whose mix was not built gives 0 too.
    EXPECT_EQ(p->GetPitchingBallType(E_DCP_BALL_TYPE::eDBT_FASTBALL), 0);
    EXPECT_EQ(p->GetPitchingBallType(E_DCP_BALL_TYPE::eDBT_CURVEBALL), 2);
    EXPECT_EQ(Make(202, 1)->GetPitchingBallType(E_DCP_BALL_TYPE::eDBT_AUTO), 0);
}

TEST_F(PlayerCardTest, BreakingDrawsCoverEveryValueWithThreePitches) {
    cards = {Pitcher(201, 80, {{1, 60}, {4, 60}, {5, 60}})};
    // Seven breaking entries, so no turn asks for a fastball and each draw chooses among the three
    // held pitches. The cuts lie at 33 and 67: a draw of 33 gives slot 1, 34 gives slot 4 and 68
    // gives slot 5.
    ballMix = {TBLTestRow({"p", "1", "2", "2", "2", "2", "2", "2", "2"})};
    Start();
    auto p = Make(201, 1);
    p->BuildPitcherBallMixData();
    std::map<int, int> counts;
    for (int i = 0; i < 700; ++i) {
        const int r = PeekInt(1, 101);
        const int slot = p->GetPitchingBallType();
        EXPECT_EQ(slot, r <= 33 ? 1 : r <= 67 ? 4 : 5) << r;
        ++counts[slot];
    }
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(PlayerCardTest, PracticeRepertoireAndCounters) {
    CardRow left = Pitcher(201, 80, {{0, 70}});
    left.pitcherHand = 4;
    cards = {left, Batter(101, 6, 70)};
    SetRule(SRD::eSRD_PITCHADAPTATION_BALLCOUNT, 4.0f);
    Start();
    auto p = Make(201, 1);
    EXPECT_TRUE(p->IS_LEFT_PITCHER());
    // With the first argument false the repertoire is reduced to the one given slot, and the other
    // seven are cleared. The pitch id is a base for the throwing hand plus the slot, here 2020001
    // + 3.
    p->SetPracticePitchingStyle(false, 3, 77);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p->PITCHING_STYLE().m_Pitch[static_cast<std::size_t>(i)], i == 3 ? 2020004 : 0);
        EXPECT_EQ(p->PITCHING_STYLE().m_Value[static_cast<std::size_t>(i)], i == 3 ? 77 : 0);
    }
    const int drawn = PeekInt(60, 101);
    // True fills the slots for the whole repertoire, and -1 asks for a random value. Slot 5 holds
    // the first number drawn after the peek, so one draw is shared instead of each slot drawing
    // its own.
    p->SetPracticePitchingStyle(true, 0, -1);
    EXPECT_EQ(p->PITCHING_STYLE().m_Pitch[7], 2020008);
    EXPECT_EQ(p->PITCHING_STYLE().m_Value[5], drawn);
    auto batter = Make(101, 6);
    batter->SetPracticePitchingStyle(true, 0, 70);  // not a pitcher: unchanged
    EXPECT_EQ(batter->PITCHING_STYLE().m_Pitch[0], 0);
    EXPECT_EQ(PlayerCard::PitchBaseID(static_cast<PITCHER_HAND>(9)), 1);

    // With no pitches thrown the rate is 0, so the division by the total is avoided. Later 2 of 3
    // gives 66, cut from 66.67.
    EXPECT_EQ(p->GetPitchFrequencyRate(0), 0);
    p->AddPitchFrequencyCount(0, 2);
    p->AddPitchFrequencyCount(3, 1);
    EXPECT_EQ(p->PITCHING_COUNT(), 3);
    EXPECT_EQ(p->GetPitchFrequencyRate(0), 66);
    // The slot's own counter goes from 0 to 255 and still fits, but the total of 3 + 255 = 258
    // wraps to 2. The total can therefore be smaller than one of its parts.
    p->AddPitchFrequencyCount(1, 255);  // 8-bit counters wrap
    EXPECT_EQ(p->GetPitchFrequencyCount(1), 255);
    EXPECT_EQ(p->PITCHING_COUNT(), 2);
    p->ResetPitchingCount();
    EXPECT_EQ(p->PITCHING_COUNT(), 0);

    batter->AddPitchAdaptationCount(2);
    batter->AddPitchAdaptationCount(2);
    // Writing 5 keeps the earlier count of 2 as the previous one. Against the rule of 4 balls the
    // current rate is 5 x 100 / 4 = 125 and the previous 2 x 100 / 4 = 50.
    batter->SetPitchAdaptationCount(2, 5);
    EXPECT_EQ(batter->GetPitchAdaptationCount(2), 5);
    EXPECT_EQ(batter->GetPitchAdaptationCountRate(2), 125);  // not capped
    EXPECT_EQ(batter->GetPitchAdaptationPrevCountRate(2), 50);
    EXPECT_FLOAT_EQ(batter->GetPitchAdaptRateScale1(2), 1.25f);

    batter->SetPitcherAllBallType();
    EXPECT_EQ(batter->POSITION_SKILL_LIST()[7], 3100497u);
}

TEST_F(PlayerCardTest, DefensiveActionsByDefenceStat) {
    cards = {Batter(101, 6, 60, 60, 60, 70), Batter(102, 6, 60, 60, 60, 60)};
    // Catching and throwing scale between their own limits, so the same fielder can pass one and
    // fail the other. Halfway the catch rate is 70 + 15 = 85 and the throw rate 45; 85 is enough
    // for the action, 70 is not.
    SetRule(SRD::eSRD_CATCH_DEF_ACTION_RATE_MIN, 70.0f);
    SetRule(SRD::eSRD_CATCH_DEF_ACTION_RATE_MAX, 100.0f);
    SetRule(SRD::eSRD_THROW_DEF_ACTION_RATE_MIN, 0.0f);
    SetRule(SRD::eSRD_THROW_DEF_ACTION_RATE_MAX, 90.0f);
    Start();
    auto good = Make(101, 6), plain = Make(102, 6);
    EXPECT_TRUE(good->IsPossibleDefAction(DEFENSE_ACTION_TYPE::E_JUMP_CATCH));     // 85
    EXPECT_FALSE(plain->IsPossibleDefAction(DEFENSE_ACTION_TYPE::E_SLIDING_CATCH));  // 70
    EXPECT_FALSE(good->IsPossibleDefAction(DEFENSE_ACTION_TYPE::E_TURN_THROW));    // 45
    EXPECT_FALSE(good->IsPossibleDefAction(static_cast<DEFENSE_ACTION_TYPE>(4)));
}

TEST_F(PlayerCardTest, StaminaLossByCauseAndMental) {
    cards = {Pitcher(201, 80, {{0, 70}}, 60), Pitcher(202, 80, {{0, 70}}, 80)};
    SetRule(SRD::eSRD_STR_REDUCE_BYHOMERUN_STATMMIN, 4.0f);
    SetRule(SRD::eSRD_STR_REDUCE_BYHOMERUN_STATMAX, 2.0f);
    SetRule(SRD::eSRD_STR_REDUCE_BYBALL_STATMIN, 1.0f);
    SetRule(SRD::eSRD_STR_REDUCE_BYBALL_STATMAX, 0.5f);
    SetRule(SRD::eSRD_STR_REDUCE_BYCHANGEBALL_STATMIN, 1.5f);
    SetRule(SRD::eSRD_STR_REDUCE_BYCHANGEBALL_STATMAX, 1.0f);
    Start();
    using R = PITCHER_REDUCE_STRENGTH_TYPE;
    struct Case {
        uint32_t card;
        R type;
        int slot, count;
        float left;
    };
    // Losses start from 100 and shrink as stamina grows: a home run costs 4 at stat 60 and 3 at
    // stat 80, halfway to 2. The count multiplies the loss, so 30 home runs would cost 120, and
    // the result stops at 0. For plain pitches slot 7 costs 1.0 and slot 3 costs 1.5.
    const std::vector<Case> cases = {
        {201, R::E_HOMERUN, 0, 1, 96.0f}, {202, R::E_HOMERUN, 0, 1, 97.0f}, {201, R::E_HOMERUN, 0, 3, 88.0f},
        {201, R::E_BALL, 7, 1, 99.0f},    {201, R::E_BALL, 3, 1, 98.5f},    {201, R::E_HOMERUN, 0, 30, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = Make(c.card, 1);
        p->ReduceStrength(c.type, c.count, c.slot);
        EXPECT_FLOAT_EQ(p->STRENGTH(), c.left) << c.card << " " << c.count;
    }
    auto p = Make(201, 1);
    p->SetSaveStrength(0);
    p->ReduceStrength(R::E_HIT, 1, 0);
    EXPECT_FLOAT_EQ(p->STRENGTH(), 0.0f);
    // The saved form counts hundredths of a percent, so 8750 is 87.5 and 99 is 0.99. The
    // whole-percent readers cut the fraction, giving 87 and 0, which means a pitcher can read as
    // empty with a little left.
    p->SetSaveStrength(8750);
    EXPECT_FLOAT_EQ(p->STRENGTH(), 87.5f);
    EXPECT_EQ(p->GetSaveStrength(), 8750);
    // The match's readers of the stamina see its whole percent: a tired pitcher throws slower and is
    // relieved.
    EXPECT_EQ(p->GetRemainStrength(), 87);
    EXPECT_EQ(p->GetCurrentStrengthRate(), 87);
    p->ResetStrengthFull();
    EXPECT_EQ(p->GetCurrentStrengthRate(), 100);
    p->SetSaveStrength(99);
    EXPECT_EQ(p->GetCurrentStrengthRate(), 0);
}

TEST_F(PlayerCardTest, SkillSlotsAndPositionSkillsStayPacked) {
    cards = {Batter(101, 6, 70)};
    // The last two columns link the skill to its condition and effect rows. Skill 2 points at
    // condition 12, which has no row, so its condition stays null while its effect id 22 is stored
    // all the same.
    abilities = {TBLTestRow({"1", "1", "5", "1", "3", "0", "0", "0", "0", "0", "0", "0", "11", "21"}),
                 TBLTestRow({"2", "1", "5", "1", "1", "0", "0", "0", "0", "0", "0", "0", "12", "22"})};
    conditions = {TBLTestRow({"11", "1", "0", "0", "0", "0", "0", "0"})};
    Start();
    auto card = Make(101, 6);
    card->SetSkillInfo(0, 1, 3);
    // Slot 1 is left empty, so the three skills are not contiguous. The last argument is the
    // points spent, and 3 + 1 + 2 makes the 6 checked below.
    card->SetSkillInfo(2, 2, 1);
    card->SetSkillInfo(3, 999, 2);  // no ability row: the id without a condition
    EXPECT_NE(card->SKILL_CONDITION_INFO()[0], nullptr);
    EXPECT_EQ(card->SKILL_CONDITION_INFO()[2], nullptr);  // condition 12 has no row
    EXPECT_EQ(card->SKILL_EFFECT_ID_LIST()[2], 22u);
    EXPECT_EQ(card->SKILL_CONDITION_INFO()[3], nullptr);
    EXPECT_EQ(card->GetLearnSkillInfo(), "3/4");
    EXPECT_TRUE(card->IsEmptySkillSlot());
    EXPECT_EQ(card->GetUsedSkillPoint(0), 6);
    card->RemoveSelectSkill(999);
    EXPECT_EQ(card->GetLearnSkillInfo(), "2/4");
    EXPECT_THROW(card->SetSkillInfo(4, 1, 0), std::out_of_range);

    card->AddPositionSkillID(1, 5);
    card->AddPositionSkillID(5, 6);
    card->AddPositionSkillID(3, 7);
    // Ids and spent points live in parallel lists and must shift together: after 5 is removed,
    // skill 3 moves to index 1 and its 7 points move with it.
    card->RemoveSelectSkill(5);  // not equipped: the position list closes the gap
    EXPECT_EQ(card->POSITION_SKILL_LIST()[0], 1u);
    EXPECT_EQ(card->POSITION_SKILL_LIST()[1], 3u);
    EXPECT_EQ(card->POSITION_SKILL_USEDPOINT_LIST()[1], 7);
    EXPECT_EQ(card->POSITION_SKILL_LIST()[2], 0u);
    EXPECT_EQ(card->GetLearnSkillCount(false), 2);
    EXPECT_EQ(card->GetLearnSkillCount(true), 4);
    EXPECT_TRUE(card->IsLearnSkill(3));
    // Position skill 1 belongs to position 6 (sub-category 5) at level 3.
    EXPECT_EQ(card->GetCurrentPositionLevel(), 2);
    // The new id takes the place of the old one in the list, so the order of the position skills
    // is kept.
    card->LevelUpSkill(3, 30, 9);
    EXPECT_EQ(card->POSITION_SKILL_LIST()[1], 30u);
    card->RemoveAllSkill(false);
    EXPECT_EQ(card->GetLearnSkillCount(false), 0);
    card->RemoveAllSkill(true);
    EXPECT_EQ(card->GetResetSkillCount(true), 0);
}

class SkillConditionTest : public PlayerCardTest {
public:
    // A skill whose condition row holds one condition of that type and value.
    void Skill(uint32_t id, SKILL_CHECK_TIMING_TYPE timing, int type, int value, int target = 1) {
        // The skill, its condition and its effect share one id, which links the three rows without
        // further bookkeeping. Call this before Start, as both tests do.
        abilities.push_back(TBLTestRow({std::to_string(id), "1", "0", "1", "1", "0", "0", "0", "0", "0", "0", "0",
                                        std::to_string(id), std::to_string(id)}));
        conditions.push_back(TBLTestRow({std::to_string(id), std::to_string(static_cast<int>(timing)),
                                         std::to_string(type), std::to_string(value), "0", "0", "0", "0"}));
        effects.push_back(TBLTestRow({std::to_string(id), std::to_string(target), "7", "0", "5", "0", "0", "0", "0", "0", "0"}));
    }
};

TEST_F(SkillConditionTest, ConditionsReadTheMatchState) {
    using TT = SKILL_CHECK_TIMING_TYPE;
    Skill(1, TT::E_DEFAULT, 0, 0);    // no condition at all
    Skill(2, TT::E_AFTERHIT, 0, 0);   // another timing
    Skill(3, TT::E_DEFAULT, 10, 0);   // goodbye chance
    Skill(4, TT::E_DEFAULT, 11, 7);   // leading from the seventh inning
    Skill(5, TT::E_DEFAULT, 12, 7);   // not leading from the seventh inning
    Skill(6, TT::E_DEFAULT, 5, 2);    // two strikes
    Skill(7, TT::E_DEFAULT, 7, 1);    // one runner
    Skill(8, TT::E_DEFAULT, 2, 2);    // against a left-handed pitcher
    Skill(9, TT::E_DEFAULT, 23, 3);   // opponent batting order above 5
    Skill(10, TT::E_DEFAULT, 27, 2);  // a relief pitcher of order 7 or 8
    Skill(11, TT::E_DEFAULT, 31, 2);  // release good or better
    cards = {Batter(101, 6, 70)};
    CardRow left = Pitcher(201, 80, {{0, 70}});
    left.pitcherHand = 3;
    cards.push_back(left);
    AddMatchSides();
    Start();
    auto card = Make(101, 6);
    auto pitcher = Make(201, 1);
    pitcher->DEFENSE_POSITION(DEF_POSITION::ePDP_PITCHER);
    TBAEPlayInfo& play = StartMatch(9);

    // Each call puts the skill into slot 0 over the previous one and checks that slot against the
    // play as it stands, so the order of the changes to the play below matters. The default
    // release, nice, fails the condition that wants good or better.
    auto check = [&](uint32_t skill, int role, const PlayerCard* opponent = nullptr,
                     PITCHER_RELEASE release = PITCHER_RELEASE::ePR_NICE) {
        card->SetSkillInfo(0, skill, 0);
        return card->CheckAbilityCondition(TT::E_DEFAULT, 0, role, opponent, release, &play);
    };
    EXPECT_TRUE(check(1, 9));
    EXPECT_FALSE(check(2, 9));
    // Without a play state the count reads as a fresh one's.
    card->SetSkillInfo(0, 6, 0);
    EXPECT_FALSE(card->CheckAbilityCondition(TT::E_DEFAULT, 0, 9, nullptr, PITCHER_RELEASE::ePR_NICE, nullptr));

    // Bottom of the ninth (17), home tied, a runner on second: the batting side's chance.
    SetUpHalfInning(play, 17);
    // The half-inning number counts from 0 with two per inning, so the bottom of the ninth is 8 x
    // 2 + 1 = 17. Inning and tie already fit; what is missing here is the runner, added on the
    // next line.
    EXPECT_FALSE(check(3, 9));
    play.ATTACK_TEAM()->CreateAndAddRunner(SIPLAYER_ROLE::eSR_2ST_RUNNER);
    EXPECT_TRUE(check(3, 9));
    EXPECT_TRUE(check(7, 9));
    SetUpHalfInning(play, 16);  // the top half: the away team bats, nobody on
    EXPECT_FALSE(check(3, 9));
    EXPECT_FALSE(check(7, 9));

    // Leading: before the seventh inning never; a tie is not leading.
    SetUpHalfInning(play, 10);  // top of the sixth
    play.ATTACK_TEAM()->TOTAL_SCORE(3);
    EXPECT_FALSE(check(4, 9));
    // The away team bats in the top of both innings, so the 3 runs set in the sixth still count
    // here. Only the inning changes between the refused and the accepted check.
    SetUpHalfInning(play, 12);  // top of the seventh
    EXPECT_TRUE(check(4, 9));
    // The role decides whose score is compared: 9 reads the batting side and 2 the fielding side,
    // so one and the same state answers differently for the two.
    EXPECT_FALSE(check(4, 2));  // a fielder's side trails
    EXPECT_TRUE(check(5, 2));
    play.DEFENSE_TEAM()->TOTAL_SCORE(3);
    EXPECT_TRUE(check(5, 9));

    play.SetBallCount(2, 0);
    EXPECT_TRUE(check(6, 9));
    play.SetBallCount(1, 0);
    EXPECT_FALSE(check(6, 9));

    EXPECT_TRUE(check(8, 9, pitcher.get()));
    // A condition about the opponent fails when there is none, instead of following the null
    // pointer.
    EXPECT_FALSE(check(8, 9, nullptr));
    pitcher->BATTING_ORDER(6);
    EXPECT_TRUE(check(9, 2, pitcher.get()));
    pitcher->BATTING_ORDER(5);
    EXPECT_FALSE(check(9, 2, pitcher.get()));  // 5 is in no group

    card->BATTING_ORDER(8);
    // The role is checked besides the order: with order 8 the condition holds in role 1, the
    // pitcher, and fails for a fielder in role 2.
    EXPECT_TRUE(check(10, 1));
    EXPECT_FALSE(check(10, 2));
    EXPECT_TRUE(check(11, 9, nullptr, PITCHER_RELEASE::ePR_PERFECT));
    EXPECT_FALSE(check(11, 9, nullptr, PITCHER_RELEASE::ePR_NICE));
}

TEST_F(SkillConditionTest, FiredEffectsOnOthersAreQueued) {
    using TT = SKILL_CHECK_TIMING_TYPE;
    Skill(1, TT::E_DEFAULT, 0, 0, 1);   // on the card itself
    Skill(2, TT::E_DEFAULT, 0, 0, 18);  // on all fielders
    Skill(3, TT::E_AFTERPITCHING, 0, 0, 18);
    cards = {Batter(101, 6, 70)};
    Start();
    auto card = Make(101, 6);
    card->SetSkillInfo(0, 1, 0);
    card->SetSkillInfo(1, 2, 0);
    card->SetSkillInfo(2, 3, 0);
    // Without a play state the skills still fire; their effects go nowhere.
    card->CheckUseSkill(TT::E_DEFAULT, 9, nullptr, PITCHER_RELEASE::ePR_NICE, nullptr);
    // A flag for each of the four slots. The third skill waits for another timing and the fourth
    // slot is empty, so both stay false.
    EXPECT_EQ(card->SKILL_SUCCESS_INFO(), (std::array<bool, 4>{true, true, false, false}));
    TBAEPlayInfo& play = StartMatch();
    card->CheckUseSkill(TT::E_DEFAULT, 9, nullptr, PITCHER_RELEASE::ePR_NICE, &play);
    EXPECT_EQ(card->SKILL_SUCCESS_INFO(), (std::array<bool, 4>{true, true, false, false}));
    // Two skills fired but one entry is queued: the effect on the card itself does not pass
    // through the play's list. The check is fatal because the next lines read the first entry.
    ASSERT_EQ(play.SKILL_EFFECT_LIST().size(), 1u);
    EXPECT_EQ(play.SKILL_EFFECT_LIST()[0].m_TargetType, SKILL_TARGET_TYPE::E_DEFENDER_ALL);
    EXPECT_EQ(play.SKILL_EFFECT_LIST()[0].m_SkillEffectID, 2u);
}

TEST_F(PlayerCardTest, MissingRowsRefuseTheCard) {
    CardRow noStyle = Pitcher(202, 80, {});
    noStyle.writeStyle = false;
    cards = {Batter(101, 6, 70), Pitcher(201, 80, {}), noStyle};
    Start();
    PlayerCard card;
    // One card object is used throughout, which also shows that a refused Initialize leaves it
    // usable: the base stays null after both failures and card 101 then loads normally.
    EXPECT_FALSE(card.Initialize(202));  // a pitcher needs his pitching style
    EXPECT_FALSE(card.Initialize(999));
    EXPECT_EQ(card.BASE_INFO(), nullptr);
    EXPECT_TRUE(card.Initialize(101));
    EXPECT_EQ(card.GetPlayerName(), "B101");
    EXPECT_EQ(card.COSTUME_INFO()->m_BackNo, 7);
    EXPECT_TRUE(card.Initialize(201));  // a style row with no pitches is still a row

    PlayerCard copy;
    auto original = Make(101, 6, 4);
    original->IS_PICK(true);
    original->m_LastLevelUpStat = {3, 4};
    // The direction is the reverse of what the name may suggest: the object the method is called
    // on receives the data of the argument. The pick flag is not taken over, and of the last
    // level-up stats the first entry arrives while the second reads 0.
    copy.CopyTo(*original);
    EXPECT_EQ(copy.CUR_LEVEL(), 4);
    EXPECT_EQ(copy.DEFENSE_POSITION(), DEF_POSITION::ePDP_SSMAN);
    EXPECT_FALSE(copy.IS_PICK());
    EXPECT_EQ(copy.LAST_LEVELUP_STAT_TYPE()[0], 3);
    EXPECT_EQ(copy.LAST_LEVELUP_STAT_TYPE()[1], 0);
}

}  // namespace
}  // namespace ballpark::test
