// The computer pitcher's decisions: release grade by the level's weights, pitch type from the
// chosen family of the pitcher's repertoire, and aim points inside the level's bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "cards/PlayerCard.h"
#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/QRB9_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "support/match/OwnCard.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/SIQRB9PitchingAITBL.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark {
namespace {

// Index of the one pitching row that the tests fill through Row().
constexpr uint8_t kLevel = 3;
constexpr float kW = 0.6f, kH = 0.9f, kY = 0.5f;  // the strike zone

// Lends its own pitching and rule tables to the static QRB9_AI and gives the pitcher a card whose
// repertoire each test can rewrite.
class QRB9AITest : public ::testing::Test {
protected:
    void SetUp() override {
        rules.m_RuleDefineValue[31] = kW;
        rules.m_RuleDefineValue[32] = kH;
        rules.m_RuleDefineValue[33] = kY;
        QRB9_AI::UseTables(&pitching, &rules);
        Random::InitState(7);
        card.SetCardData(1, 1, std::make_shared<NM_PLAYER_CARD_BASE>());
        pitcher.Initialize(nullptr, &data, true);
    }
    // The AI must drop these pointers before the fixture's tables are destroyed.
    void TearDown() override { QRB9_AI::UseTables(nullptr, nullptr); }
    SIQRB9PitchingAIData& Row() { return pitching.m_DataList[kLevel]; }
    // Clears every slot first, so a test's repertoire consists of exactly the slots it names.
    void Repertoire(std::initializer_list<std::pair<int, int>> slotIds) {
        card.PITCHING_STYLE().m_Pitch.fill(0);
        for (auto [slot, id] : slotIds) card.PITCHING_STYLE().m_Pitch[static_cast<std::size_t>(slot)] = id;
    }

    SIQRB9PitchingAITBL pitching;
    SIRuleDefineTBL rules;
    TBDPlayer data;
    // Must stay below data: members are built in declaration order and this initializer uses data.
    PlayerCard& card = test::OwnCard(data);
    TBAEPlayer pitcher;
};

TEST_F(QRB9AITest, ReleaseGradeByTheLevelsWeights) {
    struct Case {
        float p, g, n, b;
        std::set<PITCHER_RELEASE> allowed;
    };
    const Case cases[] = {
        {100, 0, 0, 0, {PITCHER_RELEASE::ePR_PERFECT}},
        {0, 100, 0, 0, {PITCHER_RELEASE::ePR_GOOD}},
        {0, 0, 100, 0, {PITCHER_RELEASE::ePR_NICE}},
        {0, 0, 0, 100, {PITCHER_RELEASE::ePR_BAD}},
        {50, 0, 0, 50, {PITCHER_RELEASE::ePR_PERFECT, PITCHER_RELEASE::ePR_BAD}},
    };
    for (const Case& c : cases) {
        Row().m_PReleaseRate = c.p;
        Row().m_GReleaseRate = c.g;
        Row().m_NReleaseRate = c.n;
        Row().m_BReleaseRate = c.b;
        std::set<PITCHER_RELEASE> seen;
        // Comparing whole sets checks both directions: no grade of weight 0 turns up, and each
        // weighted grade does. At 50/50 the chance of missing one in 200 draws is negligible.
        for (int i = 0; i < 200; ++i) seen.insert(QRB9_AI::CalcAIPitherRelease(kLevel));
        EXPECT_EQ(seen, c.allowed) << c.p << "/" << c.g << "/" << c.n << "/" << c.b;
    }
}

TEST_F(QRB9AITest, PitchTypeComesFromTheChosenFamily) {
    // Four-seam, cutter and slider in the repertoire.
    Repertoire({{0, 1010001}, {1, 1010002}, {2, 1010003}});
    Row().m_FBRate = 100;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        int type = -1, id = -1;
        QRB9_AI::CalcAIPitchingBallType(kLevel, pitcher, type, id);
        // The type is the slot index in the repertoire, so the returned id must be the one stored
        // in that slot.
        EXPECT_EQ(id, card.PITCHING_STYLE().m_Pitch[static_cast<std::size_t>(type)]);
        seen.insert(type);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));  // the fastball family only

    // With the fastball rate at 0 the slider in slot 2 is the sole candidate, so a single call
    // settles it.
    Row().m_FBRate = 0;
    int type = -1, id = -1;
    QRB9_AI::CalcAIPitchingBallType(kLevel, pitcher, type, id);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(id, 1010003);
}

TEST_F(QRB9AITest, NoPitchOfTheFamilyKeepsTheFastballAndSaysSo) {
    Repertoire({{6, 1010007}});  // two-seam only, breaking balls asked for
    Row().m_FBRate = 0;
    ConsoleCapture capture;
    int type = -1, id = -1;
    QRB9_AI::CalcAIPitchingBallType(kLevel, pitcher, type, id);
    // The family asked for is empty, yet the result is still a pitch he owns, slot 6 with its id,
    // rather than the -1 placeholders.
    EXPECT_EQ(type, 6);
    EXPECT_EQ(id, 1010007);
    EXPECT_TRUE(capture.Contains("볼타입 및 구종 고르기 오류"));
}

TEST_F(QRB9AITest, AimPointsStayInsideTheirBands) {
    // Strikes in band 2 only: |sx|, |sy| up to the second edge; balls between edges 3 and 4, one
    // coordinate possibly pulled toward the middle.
    Row().m_AppySclae1 = 2;
    Row().m_AppySclae2 = 0;
    Row().m_ScaleRate1 = 0.2f;
    Row().m_ScaleRate2 = 0.5f;
    Row().m_ScaleRate3 = 1.0f;
    Row().m_ScaleRate4 = 1.3f;
    // Middle height of the zone: 0.45 + 0.5 = 0.95. Aim points are measured from here, and from 0
    // in x.
    const float midY = kH * 0.5f + kY;
    for (int i = 0; i < 300; ++i) {
        const Vector2 strike = QRB9_AI::CalcAIPitchingForceStrike(kLevel);
        // Scaled so that 1 is the zone's edge: x = 0.06 over a half width of 0.3 gives 0.2.
        const float sx = std::fabs(strike.x / (kW * 0.5f)), sy = std::fabs((strike.y - midY) / (kH * 0.5f));
        EXPECT_LE(sx, 0.5f + 1e-5f);
        EXPECT_LE(sy, 0.5f + 1e-5f);
        // The larger coordinate is tested because the smaller one may fall below the band's inner
        // edge.
        EXPECT_GE(std::max(sx, sy), 0.2f - 1e-5f);  // at most one coordinate leaves the band
        const Vector2 ball = QRB9_AI::CalcAIPitchingForceBall(kLevel);
        const float bx = std::fabs(ball.x / (kW * 0.5f)), by = std::fabs((ball.y - midY) / (kH * 0.5f));
        // In metres across, a scale of 1.3 is 0.39 from the middle, against an edge at 0.3.
        EXPECT_LE(std::max(bx, by), 1.3f + 1e-5f);
        EXPECT_GE(std::max(bx, by), 1.0f - 1e-5f);
    }
}

TEST_F(QRB9AITest, AStrikesScaleIsDrawnInItsBand) {
    // The larger of |sx| and |sy| is the drawn scale; over many draws it fills its band.
    Row().m_ScaleRate1 = 0.2f;
    Row().m_ScaleRate2 = 0.5f;
    struct Case {
        // Either field can name the band: 1/0 and 0/1 both give 0 to 0.2. With no band named
        // (0/0), or with 7 in the first field, the scale covers the whole zone, 0 to 1.
        uint8_t band1, band2;
        float lo, hi;
    } cases[] = {{1, 0, 0.0f, 0.2f}, {0, 1, 0.0f, 0.2f}, {0, 0, 0.0f, 1.0f}, {7, 0, 0.0f, 1.0f}};
    const float midY = kH * 0.5f + kY;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.band1) << "/" << int(c.band2));
        Row().m_AppySclae1 = c.band1;
        Row().m_AppySclae2 = c.band2;
        // Both start beyond the far end of the possible range, so the first draw replaces them.
        float least = 10.0f, most = 0.0f;
        for (int i = 0; i < 2000; ++i) {
            const Vector2 p = QRB9_AI::CalcAIPitchingForceStrike(kLevel);
            const float s = std::max(std::fabs(p.x / (kW * 0.5f)), std::fabs((p.y - midY) / (kH * 0.5f)));
            least = std::min(least, s);
            most = std::max(most, s);
        }
        EXPECT_GE(least, c.lo - 1e-5f);
        // The bounds alone would pass if every draw were the same. Evenly spread, 2000 draws over
        // a width of 1 come within about 0.0005 of each end, so 0.02 is generous.
        EXPECT_LT(least, c.lo + 0.02f);
        EXPECT_LE(most, c.hi + 1e-5f);
        EXPECT_GT(most, c.hi - 0.02f);
    }
}

TEST_F(QRB9AITest, TheCountsStrikeRateChoosesStrikeOrBall) {
    TBAEPlayInfo play;
    Row().m_ScaleRate1 = 0.2f;
    Row().m_ScaleRate2 = 0.5f;
    Row().m_AppySclae1 = 1;
    Row().m_AppySclae2 = 0;
    // The field names and SetBallCount put strikes first, while the counts in the notes beside
    // them put balls first: 0S3B is SetBallCount(0, 3).
    Row().m_0S3BRate = 100;  // 3-0: always a strike
    Row().m_2S0BRate = 0;    // 0-2: never
    const float midY = kH * 0.5f + kY;
    for (int i = 0; i < 50; ++i) {
        play.SetBallCount(0, 3);
        const Vector2 strike = QRB9_AI::CalcAIPitchingPosition(kLevel, play);
        // Band 1 ends at scale 0.2, which is 0.3 * 0.2 = 0.06 from the middle.
        EXPECT_LE(std::fabs(strike.x), kW * 0.5f * 0.2f + 1e-5f);
        play.SetBallCount(2, 0);
        const Vector2 ball = QRB9_AI::CalcAIPitchingPosition(kLevel, play);
        // A ball needs just one coordinate on or past the edge, so the larger scaled one decides.
        EXPECT_GE(std::max(std::fabs(ball.x) / (kW * 0.5f), std::fabs(ball.y - midY) / (kH * 0.5f)), 1.0f - 1e-5f);
    }
}

}  // namespace
}  // namespace ballpark
