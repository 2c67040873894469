// The practice input panel on the shipped "PracticeActionGroup" template, in a running match whose
// away side is the user's: the ready button is shown only by its own call, the practice states leave
// the right group on screen, and the pitch buttons show the fielding team's pitcher.
#include <gtest/gtest.h>

#include <utility>

#include "foundation/GAME_OPTION_MANAGER.h"
#include "match/team/TBAETeam.h"
#include "support/ui/InputGroupsOnScreen.h"
#include "support/ui/ShippedWidgetMatchFixture.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "ui/ingame/TPU_IGPracticeInput.h"

namespace ballpark {
namespace {

using S = TMATCHPLAYER_STATE;
using IT = GAME_INPUT_TYPE;

class TPU_IGPracticeInputTest : public test::ShippedWidgetMatchFixture {
protected:
    TPU_IGPracticeInputTest() : ShippedWidgetMatchFixture("igpractice") {}
    void SetUp() override {
        ShippedWidgetMatchFixture::SetUp();
        cards.push_back(Pitcher(9001, 70, {{0, 76}, {2, 70}, {5, 65}}));
        AddMatchSides(0, 9001);
        Start();
        m_play = &StartMatch(9, true);
        m_root = test::ShippedWidgetOnCanvas("UIPrefabs/PracticeActionGroup");
        ASSERT_NE(m_root, nullptr);
        m_input.SetUIObject(m_root->transform());
    }
    int Visible() const { return test::VisibleInputGroup(m_root); }

    TBAEPlayInfo* m_play = nullptr;
    GameObject* m_root = nullptr;
    TPU_IGPracticeInput m_input;
};

TEST_F(TPU_IGPracticeInputTest, TypesSwitchTheSwitchersGroupsButNeverShowTheReadyButton) {
    EXPECT_NE(m_input.STB_GROUP().READY(), nullptr);
    const std::pair<int, int> rows[] = {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {4, 0}, {5, 5}, {6, 6}, {7, 0}};
    for (auto [type, shown] : rows) {
        m_input.ActiveInputTypeGroup(IT::eIT_MANUAL_HIT_GROUP);  // something on screen before
        m_input.ActiveInputTypeGroup(static_cast<IT>(type));
        EXPECT_EQ(Visible(), shown) << type;
    }
    m_input.ActiveSTBGrounp();
    m_input.ActiveInputTypeGroup(IT::eIT_STB_GROUP);  // type 1 keeps a shown ready button
    EXPECT_EQ(Visible(), 1);
    m_input.ActiveInputTypeGroup(IT::eIT_BUNT_HIT_GROUP);
    m_input.ActiveInputTypeGroup(static_cast<IT>(8));  // above 7: nothing changes
    EXPECT_EQ(Visible(), 3);
    EXPECT_EQ(m_input.GetUIType(), TPUI_TYPE::eTUIT_IG_INPUT);
}

TEST_F(TPU_IGPracticeInputTest, APracticePitchShowsTheReadyButtonThenTheHitStick) {
    m_input.ActiveInputTypeGroup(IT::eIT_DEACTIVE_ALL);
    m_input.MANUAL_HIT().HIT_STICK()->SetActive(false);
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE));
    EXPECT_EQ(Visible(), 0);  // the practice group shows the ready button at this state, not the panel
    m_input.ActiveSTBGrounp();
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_PRACTICE_BATTING_READY));
    EXPECT_EQ(Visible(), 1);

    m_play->MY_TEAM()->IS_ATTACK_TEAM(true);
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_PRACTICE_THROW_START));
    EXPECT_EQ(Visible(), 2);
    EXPECT_TRUE(m_input.MANUAL_HIT().HIT_STICK()->activeSelf());

    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_PRACTICE_BATTING_READY));
    EXPECT_EQ(Visible(), 0);  // the hit stick goes, a hidden ready button stays hidden

    m_input.ActiveSTBGrounp();
    m_play->MY_TEAM()->IS_ATTACK_TEAM(false);
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_PRACTICE_THROW_START));
    EXPECT_EQ(Visible(), 0);
}

TEST_F(TPU_IGPracticeInputTest, PitchButtonsShowTheFieldingPitchersPitches) {
    m_input.BALLTYPE_GROUP().BuildUIFromPlayInfo();
    const TPU_IGBallType& pitches = m_input.BALLTYPE_GROUP().BALL_TYPE_GROUP();
    for (int i = 0; i < TPU_IGBallType::kButtons; ++i)
        EXPECT_EQ(pitches.Ball(i).m_Button->gameObject()->activeSelf(), i < 3) << i;
    EXPECT_FALSE(pitches.Ball(0).m_PitchNmae->text().empty());
}

}  // namespace
}  // namespace ballpark
