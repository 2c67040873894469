// The runner board on the shipped template, with the bases of a 38.8 m diamond and a 250 x 200
// board picture: pins put on their bases, pins following the players of a running match, the helmet
// sprites by the runners' states and the slots that have no pin.
#include <gtest/gtest.h>

#include <string>

#include "cards/PlayerCard.h"
#include "match/players/TBAEAIObject.h"
#include "match/players/TBAECache.h"
#include "support/ui/IGWidgetFixture.h"
#include "tables/SIOBJPositionTBL.h"
#include "tables/TBLManager.h"
#include "ui/ingame/TPU_IGRunnerBoard.h"

namespace ballpark {
namespace {

// A headless body whose foot-step node stands at the body's place (a headless body has no skeleton).
class FootStepBody : public TBAEAIObject {
public:
    Vector3 GetDummyPosition(DUMMY_TYPE eDType, bool bLeft) override {
        return eDType == DUMMY_TYPE::eDT_FOOTSTEP ? GetPosition() : TBAEAIObject::GetDummyPosition(eDType, bLeft);
    }
};

class TPU_IGRunnerBoardTest : public test::IGWidgetFixture {
protected:
    void SetUp() override {
        IGWidgetFixture::SetUp();
        auto* table = R27_GLOBAL::TBL_MANAGER()->GetTable<SIOBJPositionTBL>(TBL::eTBL_SIOBJPOSITION_TBL);
        ASSERT_NE(table, nullptr);
        table->m_PositionList[0] = {19.4f, 0.0f, 19.4f};   // first base
        table->m_PositionList[1] = {0.0f, 0.0f, 38.8f};    // second base
        table->m_PositionList[2] = {-19.4f, 0.0f, 19.4f};  // third base
        table->m_PositionList[7] = {0.0f, 0.0f, 0.0f};     // home plate
        Transform* root = ShowTemplate("IGRunnerBoard");
        ASSERT_NE(root, nullptr);
        m_root = root->gameObject();
        m_board.SetUIObject(root);
    }
    Vector3 Pin(int slot) const { return m_board.RUNNER(slot).m_Runner->transform()->localPosition(); }
    bool Shown(int slot) const { return m_board.RUNNER(slot).m_Runner->gameObject()->activeSelf(); }
    std::string Helmet(int slot) const {
        auto sprite = m_board.RUNNER(slot).m_Helmet->sprite();
        return sprite ? sprite->name() : "<none>";
    }
    static void ExpectAt(const Vector3& v, float x, float y) {
        EXPECT_NEAR(v.x, x, 1e-3f);
        EXPECT_NEAR(v.y, y, 1e-3f);
        EXPECT_EQ(v.z, 0.0f);
    }

    GameObject* m_root = nullptr;
    TPU_IGRunnerBoard m_board;
};

TEST_F(TPU_IGRunnerBoardTest, BindsEveryPinHiddenAndPutsPinsOnTheirBases) {
    EXPECT_EQ(m_board.GetUIType(), TPUI_TYPE::eTUIT_IG_RUNNERBOARD);
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_NE(m_board.RUNNER(slot).m_Runner.get(), nullptr) << slot;
        ASSERT_NE(m_board.RUNNER(slot).m_Helmet.get(), nullptr) << slot;
        ASSERT_NE(m_board.RUNNER(slot).m_Stat.get(), nullptr) << slot;
        EXPECT_FALSE(Shown(slot)) << slot;
    }
    struct Case {
        int slot;
        float x, y, helmetX;
    };
    for (const Case& c : {Case{0, 0.0f, -116.0f, -1.0f}, Case{1, 100.0f, -36.0f, 1.0f}, Case{2, 0.0f, 44.0f, 1.0f},
                          Case{3, -100.0f, -36.0f, -1.0f}}) {
        m_board.SetRunnerOut(c.slot);
        m_board.ResetPosition(c.slot);
        ExpectAt(Pin(c.slot), c.x, c.y);
        EXPECT_EQ(m_board.RUNNER(c.slot).m_Helmet->transform()->localScale(), Vector3(c.helmetX, 1.0f, 1.0f));
        EXPECT_EQ(Helmet(c.slot), "pin_play2") << c.slot;
    }
}

TEST_F(TPU_IGRunnerBoardTest, ActionRunnersShowOnTheirBasesWithTheirSpeed) {
    const TBAEPlayer& first = PutBatter(3, RUNNER_TYPE::eRT_1ST_BASE, RUNNER_STATE::eRRE_1B);
    PutBatter(4, RUNNER_TYPE::eRT_3ST_BASE, RUNNER_STATE::eRRE_3B);
    m_board.SetActive_Runner(2, true);
    m_board.UpdateActionRunners(&Attack());
    EXPECT_FALSE(Shown(0));  // the batter's pin is the groups' to show
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(m_board.RUNNER(1).m_Stat->text(), std::to_string(first.PLAYER_CARD()->GetStat(NMPLAYER_STAT::E_SPEED)));
    ExpectAt(Pin(1), 100.0f, -36.0f);
    ExpectAt(Pin(3), -100.0f, -36.0f);
}

TEST_F(TPU_IGRunnerBoardTest, LivePinsFollowTheRunnersWithTheirOwnOffsets) {
    R27_GLOBAL::TBAE_CACHE()->RegisterClass<FootStepBody>(TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT, 0);
    TBAEPlayer& first = Runner(RUNNER_TYPE::eRT_1ST_BASE, RUNNER_STATE::eRRE_1B, {19.4f, 0.0f, 19.4f});
    TBAEPlayer& home = Runner(RUNNER_TYPE::eRT_3ST_BASE, RUNNER_STATE::eRRE_HOME, {0.0f, 0.0f, 0.0f});
    const TBAEPlayer& batter = PutBatter(0, RUNNER_TYPE::eRT_BATTER, RUNNER_STATE::eRRE_BATTER);
    ASSERT_EQ(batter.POBJECT(), nullptr);
    for (int slot = 0; slot < 4; ++slot) m_board.ResetPosition(slot);

    m_root->SetActive(false);
    m_board.RunnerUpdate();  // hidden: nothing moves
    ExpectAt(Pin(1), 100.0f, -36.0f);

    m_root->SetActive(true);
    m_board.RunnerUpdate();
    ExpectAt(Pin(1), 110.0f, 30.0f);     // 10 right of and 66 above the pin at rest
    ExpectAt(Pin(0), 0.0f, -116.0f);     // a batter without a body is skipped
    ExpectAt(Pin(3), -100.0f, -36.0f);   // a runner who reached home keeps his last place
    first.SetPosition({0.0f, 0.0f, 38.8f});
    m_board.RunnerUpdate();
    ExpectAt(Pin(1), 10.0f, 110.0f);
    EXPECT_EQ(m_board.RUNNER(1).m_PrevPos, first.GetFootStepPosition());

    home.PLAYER_ROLE(SIPLAYER_ROLE::eSR_HOME_RUNNER);
    home.RUN_STATE(RUNNER_STATE::eRRE_3B);
    home.SetPosition({5.0f, 0.0f, 5.0f});
    m_board.RunnerUpdate();  // a role without a pin moves none
    ExpectAt(Pin(3), -100.0f, -36.0f);
    ExpectAt(Pin(1), 10.0f, 110.0f);
}

TEST_F(TPU_IGRunnerBoardTest, HelmetsFollowTheEventsAndSlotsOutsideTheBoardAreIgnored) {
    m_board.SetAllRunner2Normal();
    m_board.SetRunnerOut(1);
    m_board.SetRunnerAdvance(2);
    EXPECT_EQ(Helmet(0), "pin_play2");
    EXPECT_EQ(Helmet(1), "pin_play3");
    EXPECT_EQ(Helmet(2), "pin_play1");
    m_board.SetRunnerNormal(2);
    EXPECT_EQ(Helmet(2), "pin_play2");

    for (int slot : {-1, 4}) {  // the slot of a player not on the runner list, and past the last pin
        m_board.SetRunnerOut(slot);
        m_board.SetInfo(slot, nullptr);
        m_board.ResetPosition(slot);
        m_board.SetActive_Runner(slot, true);
    }
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(Shown(slot)) << slot;
    EXPECT_EQ(Helmet(1), "pin_play3");
    EXPECT_EQ(Helmet(0), "pin_play2");
}

}  // namespace
}  // namespace ballpark
