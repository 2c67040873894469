// The computer batter's decisions against a real pitch: the count type, swing or take by the
// scaled zone (strict edges), the hit timing and the contact cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "match/physics/SwingFixture.h"
#include "match/team/QRB9_AI.h"
#include "tables/SIQRB9AttackActionAITBL.h"
#include "tables/SIQRB9BatterAITBL.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark::test {
namespace {

using BSM = BATTER_SWING_MODE;
using SBT = STRIKE_BALL_TYPE;

// Chooses the batter row made in SetUp and goes with the m_lgLV5 column that the timing test
// writes. A change here must be carried over to that field and to the "level 5" log text.
constexpr uint8_t kLevel = 5;
// Zone width, height and bottom edge: x runs from -0.3 to 0.3 and y from 0.5 to 1.4.
constexpr float kW = 0.6f, kH = 0.9f, kY = 0.5f;

// Holds the tables by value and lends their addresses to the static QRB9_AI, so a test can change
// a rule or a row between two calls and the next decision reads the new number.
class QRB9AIBatterTest : public SwingFixture {
protected:
    void SetUp() override {
        SwingFixture::SetUp();
        rules.m_RuleDefineValue[31] = kW;
        rules.m_RuleDefineValue[32] = kH;
        rules.m_RuleDefineValue[33] = kY;
        rules.m_RuleDefineValue[54] = 0.4f;  // the contact cursor's reach at contact 100
        rules.m_RuleDefineValue[55] = 0.2f;  // and at contact 60
        QRB9_AI::Tables tables;
        tables.rules = &rules;
        tables.attackAction = &actions;
        tables.batter = &batterAI;
        QRB9_AI::UseTables(tables);
        // The slots are empty until filled. Row() and Timing() dereference them unchecked, so both
        // rows must exist before a test body runs.
        batterAI.m_DataList[kLevel] = SIQRB9BatterAIData{};
        actions.m_DataList[static_cast<std::size_t>(QRB9_ATATCK_AI_TYPE::eQAAT_BATTER_TIMING)] = SIQRB9AttackActionAIData{};
    }
    void TearDown() override {
        // Takes the lent addresses back while the tables are still alive; otherwise the static AI
        // would keep pointers into a destroyed fixture.
        QRB9_AI::UseTables(QRB9_AI::Tables{});
        SwingFixture::TearDown();
    }
    // A pitch aimed off the middle, then a seeded source.
    void Pitch(bool bBody = false) {
        // The aim is off the middle in x because the edge test builds its zone width from that
        // distance. Seeding follows the pitch, so anything the pitch draws cannot shift the random
        // sequence of the decisions.
        PitchToBatter({0.1f, 0.8f}, bBody);
        Random::InitState(5);
    }
    // Requires a filled slot; after a test resets it, this must not be called.
    SIQRB9BatterAIData& Row() { return *batterAI.m_DataList[kLevel]; }
    SIQRB9AttackActionAIData& Timing() {
        return *actions.m_DataList[static_cast<std::size_t>(QRB9_ATATCK_AI_TYPE::eQAAT_BATTER_TIMING)];
    }

    SIRuleDefineTBL rules;
    SIQRB9AttackActionAITBL actions;
    SIQRB9BatterAITBL batterAI;
};

TEST(QRB9AICountTest, CountTypes) {
    // Strikes come first, then balls. Surplus strikes count as two (5-0 gives eSBT_2S), while a
    // fourth ball or a negative number gives eSBT_NONE.
    struct Case {
        int strikes, balls;
        SBT expected;
    } cases[] = {{2, 3, SBT::eSBT_2S3B}, {5, 0, SBT::eSBT_2S},   {1, 4, SBT::eSBT_NONE}, {0, 3, SBT::eSBT_3B},
                 {1, 2, SBT::eSBT_1S2B}, {-1, 0, SBT::eSBT_NONE}, {0, -1, SBT::eSBT_NONE}};
    for (const Case& c : cases)
        EXPECT_EQ(QRB9_AI::CalcBatterStrikeZone(c.strikes, c.balls), c.expected) << c.strikes << "-" << c.balls;
    // Pins the numeric values too, so reordering the enum fails here even if the names still
    // match.
    EXPECT_EQ(static_cast<int>(QRB9_AI::CalcBatterStrikeZone(2, 3)), 11);
    EXPECT_EQ(static_cast<int>(QRB9_AI::CalcBatterStrikeZone(5, 0)), 5);
    EXPECT_EQ(static_cast<int>(QRB9_AI::CalcBatterStrikeZone(1, 4)), 0);

    // Three different numbers, so reading a neighbouring field of the row cannot pass by chance.
    SIQRB9BatterAIData row;
    row.m_1S0B = 41;
    row.m_2S0B = 52;
    row.m_2S3B = 63;
    EXPECT_EQ(QRB9_AI::GetBatterAIDataByBallCount(SBT::eSBT_1S, row), 41);
    EXPECT_EQ(QRB9_AI::GetBatterAIDataByBallCount(SBT::eSBT_2S, row), 52);
    EXPECT_EQ(QRB9_AI::GetBatterAIDataByBallCount(SBT::eSBT_2S3B, row), 63);
    // 12 is one past eSBT_2S3B (11) and has no byte in the row; the answer is 100, the value that
    // leaves the zone at full size in the swing test.
    EXPECT_EQ(QRB9_AI::GetBatterAIDataByBallCount(static_cast<SBT>(12), row), 100);
}

TEST_F(QRB9AIBatterTest, SwingsOnlyStrictlyInsideTheCountsZone) {
    Pitch();
    const Vector3 fin = Param().FIN_POS();
    // With x at 0 the edge width below would be 0 and the cases would no longer tell inside from
    // outside.
    ASSERT_NE(fin.x, 0.0f);
    // The zone centred on the pitch's height, as wide as the pitch's distance from the middle
    // puts it exactly on the side edge.
    rules.m_RuleDefineValue[33] = fin.y - kH * 0.5f;
    // The zone reaches half its width to each side: a pitch at x = 0.1 gives a width of 0.2, whose
    // edge is exactly 0.1.
    const float edgeW = 2.0f * std::fabs(fin.x);
    struct Case {
        const char* name;
        int strikes, balls;
        uint8_t zero0, full23;  // the row's bytes for 0-0 and 2-3
        float width;
        bool swing;
    } cases[] = {
        {"on the edge", 0, 0, 100, 100, edgeW, false},
        {"just inside", 0, 0, 100, 100, edgeW * 1.01f, true},
        {"0-0 zone of 0", 0, 0, 0, 100, edgeW * 2.0f, false},
        {"2-3 zone of 0", 2, 3, 100, 0, edgeW * 2.0f, false},
        {"2-3 zone of 100", 2, 3, 0, 100, edgeW * 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules.m_RuleDefineValue[31] = c.width;
        // Both bytes are written in each case, and the zone-of-0 and 2-3 cases give them opposite
        // values, so reading the wrong count's byte turns the expected answer around.
        Row().m_0S0B = c.zero0;
        Row().m_2S3B = c.full23;
        info->SetBallCount(c.strikes, c.balls);
        EXPECT_EQ(QRB9_AI::CalcAIBatterSwing(kLevel, *info, Param()), c.swing);
    }
}

TEST_F(QRB9AIBatterTest, TimingByTheBuntStanceAndTheLevelsRate) {
    Pitch(true);
    const float d = S - Z;
    // The last motion alone selects the bunt branch here; the level's rate of 100 stays in force
    // for the draws that follow.
    batter->POBJECT()->LAST_MOTION(PLAYER_MOTION_TYPE::ePMT_B_BUNT_START);
    Timing().m_lgLV5 = 100;
    EXPECT_FLOAT_EQ(QRB9_AI::CalcAIBatterSwingTiming(kLevel, *batter, Param()), 2.0f * Z - S);
    // The timing is both returned and stored on the batter, and the two must agree.
    EXPECT_FLOAT_EQ(batter->TBA_PLAYER()->BATTER_HIT_TIMMING(), 2.0f * Z - S);

    // The level's draw: between Z - d and S - 0.1 (the ends in either order).
    batter->POBJECT()->LAST_MOTION(PLAYER_MOTION_TYPE::ePMT_NONE);
    // Which end is lower depends on d: S - 0.1 lies below Z - d when d is under 0.05. With d = 0.2
    // the ends are Z - 0.2 and Z + 0.1.
    const float lo = std::min(Z - d, S - 0.1f), hi = std::max(Z - d, S - 0.1f);
    for (int i = 0; i < 200; ++i) {
        const float t = QRB9_AI::CalcAIBatterSwingTiming(kLevel, *batter, Param());
        EXPECT_GE(t, lo);
        EXPECT_LE(t, hi);
        EXPECT_EQ(batter->TBA_PLAYER()->BATTER_HIT_TIMMING(), t);
    }
    // Without the level's draw: an early swing just before Z - 3d, or the late one.
    Timing().m_lgLV5 = 0;
    int late = 0, early = 0;
    for (int i = 0; i < 200; ++i) {
        const float t = QRB9_AI::CalcAIBatterSwingTiming(kLevel, *batter, Param());
        // Exact comparison works because the late swing is one fixed time computed by the same
        // expression, not a drawn one.
        if (t == S - 0.01f) {
            ++late;
        } else {
            EXPECT_GE(t, Z - 3.0f * d - 0.05f);
            EXPECT_LE(t, Z - 3.0f * d);
            ++early;
        }
    }
    // An even split of 200 draws gives about 100 each with a standard deviation near 7, so 60
    // leaves a wide margin.
    EXPECT_GT(late, 60);
    EXPECT_GT(early, 60);
}

TEST_F(QRB9AIBatterTest, ContactCursorBySwingMode) {
    Pitch();
    struct Bunt {
        BSM mode;
        AIBATTER_BUNT_DIRECTION side;
        float x;
    } bunts[] = {{BSM::eBST_BUNT_SWING, AIBATTER_BUNT_DIRECTION::eABD_1B, -0.25f * kW},
                 {BSM::eBST_BUNT_SWING, AIBATTER_BUNT_DIRECTION::eABD_3B, 0.25f * kW},
                 {BSM::eBST_BUNT_SUDDEN_SWING, AIBATTER_BUNT_DIRECTION::eABD_3B, 0.25f * kW}};
    for (const Bunt& b : bunts) {
        // A bunt ignores where the pitch goes: x is 0.15 toward the chosen side, negative for
        // first base, and y is 0.7 * 0.9 + 0.5 = 1.13.
        const Vector2 p = QRB9_AI::CalcAIHitPredictPosition(kLevel, *batter, Param(), b.mode, b.side);
        EXPECT_FLOAT_EQ(p.x, b.x);
        EXPECT_FLOAT_EQ(p.y, 0.7f * kH + kY);
    }

    // A swing: from one of three heights on the middle line toward the pitch, by the reach of
    // contact 80 (0.3) plus half of it (the row's extra of 0.5).
    Row().m_fContactMoveSpeedMin = Row().m_fContactMoveSpeedMax = 0.5f;
    const Vector2 pitch(Param().FIN_POS().x, Param().FIN_POS().y);
    std::set<float> starts;
    // These modes share one rule, and the bunt direction passed along has no influence on the
    // expected point.
    for (BSM mode : {BSM::eBST_NORMAL_SWING, BSM::eBST_PREDICT_SWING, BSM::eBST_BUNT_RETURN_SWING}) {
        for (int i = 0; i < 100; ++i) {
            const Vector2 p =
                QRB9_AI::CalcAIHitPredictPosition(kLevel, *batter, Param(), mode, AIBATTER_BUNT_DIRECTION::eABD_1B);
            bool matched = false;
            // The start is drawn inside the call and not returned, so each candidate is tried:
            // heights 1.31, 0.95 and 0.59.
            for (float f : {0.9f, 0.5f, 0.1f}) {
                const Vector2 start(0.0f, kY + kH * f);
                // Contact 80 lies midway between 60 (0.2) and 100 (0.4), giving 0.3; the row's 0.5
                // adds 0.15, hence 0.45.
                const Vector2 expected = start + (pitch - start).normalized() * 0.45f;
                if ((p - expected).magnitude() < 1e-5f) {
                    matched = true;
                    starts.insert(f);
                }
            }
            EXPECT_TRUE(matched) << p.x << ", " << p.y;
        }
    }
    // The set gathers starts over all 300 draws, so it shows that each height occurs, not that it
    // occurs in each mode.
    EXPECT_EQ(starts.size(), 3u);

    // A reach longer than the way to the pitch stops on the pitch, never past it.
    Row().m_fContactMoveSpeedMin = Row().m_fContactMoveSpeedMax = 100.0f;
    // Unclamped, the reach would be 0.3 + 100 * 0.3 = 30.3, far beyond the pitch.
    for (int i = 0; i < 20; ++i) {
        const Vector2 p = QRB9_AI::CalcAIHitPredictPosition(kLevel, *batter, Param(), BSM::eBST_NORMAL_SWING,
                                                            AIBATTER_BUNT_DIRECTION::eABD_1B);
        EXPECT_LT((p - pitch).magnitude(), 1e-5f) << p.x << ", " << p.y;
    }
}

TEST_F(QRB9AIBatterTest, ALevelPastTheBatterRowsTakesAndAddsNoReach) {
    Pitch();
    rules.m_RuleDefineValue[31] = 10.0f;  // every pitch inside the zone
    rules.m_RuleDefineValue[32] = 10.0f;
    rules.m_RuleDefineValue[33] = -5.0f;
    Row().m_0S0B = 100;
    info->SetBallCount(0, 0);
    // Proves that this pitch is swung at while the row exists, so the takes below can come only
    // from the missing row.
    ASSERT_TRUE(QRB9_AI::CalcAIBatterSwing(kLevel, *info, Param()));
    ConsoleCapture capture;
    EXPECT_FALSE(QRB9_AI::CalcAIBatterSwing(30, *info, Param()));
    EXPECT_TRUE(capture.Contains("SIQRB9BatterAITBL has no row for level 30; the decision is a take"));
    // From here on Row() would dereference an empty slot.
    batterAI.m_DataList[kLevel].reset();  // an empty slot alike
    EXPECT_FALSE(QRB9_AI::CalcAIBatterSwing(kLevel, *info, Param()));
    EXPECT_TRUE(capture.Contains("SIQRB9BatterAITBL has no row for level 5"));

    const Vector2 p = QRB9_AI::CalcAIHitPredictPosition(30, *batter, Param(), BSM::eBST_NORMAL_SWING,
                                                        AIBATTER_BUNT_DIRECTION::eABD_1B);
    EXPECT_TRUE(capture.Contains("the decision is no extra reach"));
    // With the zone from -5 to 5 the three starts are at heights 4, 0 and -4. The drawn one is
    // unknown, so a distance of 0.3 from any of them is accepted; 0.3 is the reach of contact 80
    // with nothing added.
    const float fromMiddle = (p - Vector2(0.0f, -5.0f + 10.0f * 0.9f)).magnitude();
    const float reach = 0.3f;
    EXPECT_TRUE(std::fabs(fromMiddle - reach) < 1e-4f || std::fabs((p - Vector2(0.0f, -5.0f + 5.0f)).magnitude() - reach) < 1e-4f ||
                std::fabs((p - Vector2(0.0f, -5.0f + 1.0f)).magnitude() - reach) < 1e-4f);
}

}  // namespace
}  // namespace ballpark::test
