// The in-game input switcher on the shipped "ActionGroup" template, in a running match whose away
// side is the user's: which one input group a state, a type, a button or a play event leaves on
// screen; the pitch buttons of the user's pitcher (top speed, spin icon); the pitch choice stage's
// panels by the in-game UI table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "support/ui/InputGroupsOnScreen.h"
#include "support/ui/ShippedWidgetMatchFixture.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "ui/ingame/TPU_IGInput.h"

namespace ballpark {
namespace {

using GOM = GAME_OPTION_MANAGER;
using S = TMATCHPLAYER_STATE;
using SW = BATTER_SWING_MODE;
using IT = GAME_INPUT_TYPE;

// Names the pitcher card that SetUp adds and then passes to AddMatchSides; both places must use
// the same number.
constexpr uint32_t kAce = 9001;
constexpr int kFastball = 1010001;  // slot 0 of the fixture's pitchers

// Each test starts from a running match and a freshly bound panel. SetUp keeps a strict order: the
// card exists before the sides are made, the ball data is loaded before the match starts, and the
// panel is bound last. A failed ASSERT in SetUp keeps the test body from running, so the tests use
// m_play and m_root without null checks.
class TPU_IGInputTest : public test::ShippedWidgetMatchFixture {
protected:
    TPU_IGInputTest() : ShippedWidgetMatchFixture("iginput") {}
    void SetUp() override {
        ShippedWidgetMatchFixture::SetUp();
        // Three pitches (slots 0, 2, 5); only the fastball has a ball data row.
        cards.push_back(Pitcher(kAce, 70, {{0, 76}, {2, 70}, {5, 65}}));
        AddMatchSides(0, kAce);
        Start();
        // The text must be in place before ReloadTBL reads it. The second row has equal top and
        // low speeds, so its result is 300 whatever the pitcher's stat is.
        files.Text("TBL/SIBallDataTBL", {BallRow(kFastball, 155, 135), BallRow(1010099, 300, 300)});
        ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_BALLDTA_TBL));
        m_play = &StartMatch(9, true);
        ASSERT_NE(m_play->MY_TEAM(), nullptr);
        m_root = test::ShippedWidgetOnCanvas("UIPrefabs/ActionGroup");
        ASSERT_NE(m_root, nullptr);
        m_input.SetUIObject(m_root->transform());
    }
    // Builds a row of 50 columns: eight leading ones, with the top speed before the low speed,
    // then 42 fillers running from 0.0 to 4.1 in steps of 0.1.
    static std::string BallRow(int uid, int maxSpeed, int minSpeed) {
        std::vector<std::string> f = {std::to_string(uid), "ball", "0", "desc", std::to_string(maxSpeed),
                                      std::to_string(minSpeed), "0.5", "1"};
        for (int k = 0; k < 42; ++k) f.push_back(std::to_string(0.1f * static_cast<float>(k)));
        return Row(f);
    }
    // Sets the flag on the user's team alone; the other team's flag is not touched here. Tests
    // call it before the state or event under test, because the panel picks its group by this
    // flag.
    void Attacks(bool mine) { m_play->MY_TEAM()->IS_ATTACK_TEAM(mine); }
    // The one group on screen: 0 none, else its input type; -1 when more than one is shown.
    int Visible() const { return test::VisibleInputGroup(m_root); }
    GameObject* HitStick() { return m_input.MANUAL_HIT().HIT_STICK(); }
    Vector3 PitKnob() { return m_input.PITPOS_GROUP().STICK_FRONT()->transform()->localPosition(); }
    // Follows the chain from the fielding team to its current pitcher's card without null checks,
    // so it needs the match that SetUp starts.
    PlayerCard& Ace() { return *m_play->DEFENSE_TEAM()->CURR_PITCHER()->PLAYER_CARD(); }

    // Points at the match info that StartMatch returns by reference; the fixture does not own it.
    TBAEPlayInfo* m_play = nullptr;
    GameObject* m_root = nullptr;
    TPU_IGInput m_input;
};

TEST_F(TPU_IGInputTest, EachTypeShowsExactlyItsGroupAndTypesAboveSevenAreIgnored) {
    // Pairs of input type and the group expected on screen. Types 0, 4 and 7 have no group of
    // their own and leave the screen empty.
    const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 5}, {6, 6}, {7, 0}};
    for (auto [type, shown] : rows) {
        // Without this reset a row could pass on what the row before left behind: type 7 expects
        // an empty screen, but group 6 would still be there if the call did nothing.
        m_input.ActiveInputTypeGroup(IT::eIT_STB_GROUP);  // something on screen before
        m_input.ActiveInputTypeGroup(static_cast<IT>(type));
        EXPECT_EQ(Visible(), shown) << type;
    }
    // Group 6 is put up first so that an ignored type 8 (still 6) can be told from one that clears
    // the screen (0).
    m_input.ActiveInputTypeGroup(IT::eIT_PTHROWPOS_GROUP);
    m_input.ActiveInputTypeGroup(static_cast<IT>(8));
    EXPECT_EQ(Visible(), 6);
    EXPECT_EQ(m_input.GetUIType(), TPUI_TYPE::eTUIT_IG_INPUT);
}

TEST_F(TPU_IGInputTest, EveryStateOfTheTableLeavesOneGroupOnScreen) {
    struct Case {
        S state;
        bool attacks;
        SW swing;
        int shown;
    };
    // The side decides first: eTPS_ACTION_THROW_START gives group 2 to the batting user and
    // nothing to the fielding one. The swing then matters in some states only, and not in the same
    // way: with eBST_BUNT_SUDDEN_SWING, eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE shows group 2 but
    // eTPS_QRB9_RTPLAY_THROW_START shows group 3. A change to one state's rule should not be
    // copied to its neighbours.
    const Case cases[] = {
        {S::eTPS_ACTION_TURN_PREPARE, true, SW::eBST_NORMAL_SWING, 1},
        {S::eTPS_ACTION_TURN_PREPARE, false, SW::eBST_NORMAL_SWING, 5},
        {S::eTPS_QRB9_RTPLAY_STRATEGY_TURN, true, SW::eBST_NORMAL_SWING, 1},
        {S::eTPS_QRB9_RTPLAY_STRATEGY_TURN, false, SW::eBST_NORMAL_SWING, 5},
        {S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN, false, SW::eBST_NORMAL_SWING, 5},
        {S::eTPS_QRB9_TUT_PITCHING_BALL_TYPE, true, SW::eBST_NORMAL_SWING, 5},
        {S::eTPS_ACTION_PTHROW_POS, true, SW::eBST_NORMAL_SWING, 6},
        {S::eTPS_ACTION_THROW_START, true, SW::eBST_NORMAL_SWING, 2},
        {S::eTPS_ACTION_THROW_START, false, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_ACTION_CHANGE_INNING, true, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE, false, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_QRB9_RTPLAY_MY_THROW_START, false, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_ACTION_BUNT_THROW_START, true, SW::eBST_BUNT_SWING, 3},
        {S::eTPS_ACTION_BUNT_THROW_START, false, SW::eBST_BUNT_SWING, 0},
        {S::eTPS_ACTION_4BALL_THROW_START, true, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_ACTION_DEADBALL_THROW_START, true, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_ACTION_POUT_THROW_START, true, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_ACTION_PICKOFF_1B, false, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_ACTION_PICKOFF_2B, false, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_ACTION_PICKOFF_3B, false, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_ACTION_HIT_PLAY, true, SW::eBST_NORMAL_SWING, 0},
        {S::eTPS_QRB9_RTPLAY_THROWPOS_TURN, false, SW::eBST_NORMAL_SWING, 6},
        {S::eTPS_QRB9_RTPLAY_THROWPOS_TURN, true, SW::eBST_BUNT_SWING, 3},
        {S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN, false, SW::eBST_NORMAL_SWING, 6},
        {S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN, true, SW::eBST_NORMAL_SWING, 2},
        {S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE, true, SW::eBST_NORMAL_SWING, 2},
        {S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE, true, SW::eBST_BUNT_SWING, 3},
        {S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE, true, SW::eBST_BUNT_SUDDEN_SWING, 2},
        {S::eTPS_QRB9_RTPLAY_THROW_START, true, SW::eBST_NORMAL_SWING, 2},
        {S::eTPS_QRB9_RTPLAY_THROW_START, true, SW::eBST_BUNT_SWING, 3},
        {S::eTPS_QRB9_RTPLAY_THROW_START, true, SW::eBST_BUNT_SUDDEN_SWING, 3},
        {S::eTPS_QRB9_RTPLAY_THROW_START, false, SW::eBST_BUNT_SWING, 0},
        {S::eTPS_QRB9_RTPLAY_BUNT_THROW_START, true, SW::eBST_BUNT_SWING, 3},
        {S::eTPS_QRB9_RTPLAY_BUNT_THROW_START, false, SW::eBST_BUNT_SWING, 0},
        {S::eTPS_QRB9_TUT_PITCHING_THROW_POS, false, SW::eBST_NORMAL_SWING, 6},
    };
    for (const Case& c : cases) {
        // Group 1 is on screen before each state, so a row that expects 0 passes only if the state
        // really clears the panel.
        m_input.ActiveInputTypeGroup(IT::eIT_STB_GROUP);
        Attacks(c.attacks);
        // Side and swing are both set before OnEnterModule, since the panel chooses its group
        // during that call.
        m_play->BSWING_MODE(c.swing);
        m_input.OnEnterModule(static_cast<int32_t>(c.state));
        EXPECT_EQ(Visible(), c.shown) << Enum<S>::ToString(c.state) << " attacks " << c.attacks << " swing "
                                      << static_cast<int>(c.swing);
    }
    // A state outside the table leaves the panel as it is.
    m_input.ActiveInputTypeGroup(IT::eIT_BALLTYPE_GROUP);
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_ACTION_CHANGE_INNING_END));
    EXPECT_EQ(Visible(), 5);
}

TEST_F(TPU_IGInputTest, TheHitStickIsShownAtThePitchButNotAtTheOnlineThrowAndThePitchStickResetsOnlyWhenAiming) {
    Attacks(true);
    // Hidden by hand, so that the stick can be active later only if the panel itself turned it on.
    HitStick()->SetActive(false);
    // The online throw brings up the hit group but leaves the stick inside it as it was; the plain
    // throw below shows the group and the stick.
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_RTPLAY_THROW_START));
    EXPECT_EQ(Visible(), 2);
    EXPECT_FALSE(HitStick()->activeSelf());
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_ACTION_THROW_START));
    EXPECT_TRUE(HitStick()->activeSelf());

    Attacks(false);
    // The rest position shared by the front and back parts of the pitch stick.
    const Vector3 start(179.0f, -345.0f, 0.0f);
    RectTransform* back = m_input.PITPOS_GROUP().STICK_BACK();
    m_input.PITPOS_GROUP().STICK_FRONT()->transform()->localPosition({1, 2, 0});
    // This state shows the same group 6 as the next one but must not move the knob. It has to run
    // first, while the knob is still at the odd place (1, 2, 0); after a reset the check would say
    // nothing.
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_TUT_PITCHING_THROW_POS));
    EXPECT_EQ(PitKnob(), Vector3(1, 2, 0));
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_RTPLAY_THROWPOS_TURN));
    EXPECT_EQ(PitKnob(), start);
    EXPECT_EQ(back->transform()->localPosition(), start);

    // The online bunt throw also puts the bunt stick back.
    Attacks(true);
    m_input.BUNTHIT_GROUP().GRAPHIC()->transform()->localPosition({5, 5, 0});
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_RTPLAY_BUNT_THROW_START));
    EXPECT_EQ(m_input.BUNTHIT_GROUP().GRAPHIC()->transform()->localPosition(), Vector3(0, -345, 0));
}

TEST_F(TPU_IGInputTest, ASuddenBuntStartsOnlyFromANormalSwing) {
    Attacks(true);
    // The four modes that must refuse the button. Group 2 is put up again for each, so a wrong
    // switch to the bunt group would show as 3.
    for (SW other : {SW::eBST_PREDICT_SWING, SW::eBST_BUNT_SWING, SW::eBST_BUNT_SUDDEN_SWING, SW::eBST_BUNT_RETURN_SWING}) {
        m_input.ActiveInputTypeGroup(IT::eIT_MANUAL_HIT_GROUP);
        m_play->BSWING_MODE(other);
        m_input.OnClick_Button(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_SUDDEN_BUNT));
        EXPECT_EQ(m_play->BSWING_MODE(), other);
        EXPECT_EQ(Visible(), 2);
    }
    // The loop ends on eBST_BUNT_RETURN_SWING, so the normal swing must be set again before the
    // accepted press.
    m_play->BSWING_MODE(SW::eBST_NORMAL_SWING);
    m_input.OnClick_Button(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_SUDDEN_BUNT));
    EXPECT_EQ(m_play->BSWING_MODE(), SW::eBST_BUNT_SUDDEN_SWING);
    EXPECT_EQ(Visible(), 3);

    HitStick()->SetActive(false);
    m_input.OnClick_Button(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_BUNT_CANCEL));
    EXPECT_EQ(Visible(), 2);
    EXPECT_FALSE(HitStick()->activeSelf());  // the cancel does not bring the stick back
    m_input.OnClick_Button(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_FORMATION_2));  // the match's
    EXPECT_EQ(Visible(), 2);
}

TEST_F(TPU_IGInputTest, PlayEventsSwitchBetweenHitAndBuntAndASwingHidesTheSticks) {
    Attacks(true);
    // These two events switch the group whatever the swing mode is; no swing is set for them here.
    // The attack-turn event further down does follow the mode.
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_UPDATE_UI_HIT_TO_BUNT), {});
    EXPECT_EQ(Visible(), 3);
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_UPDATE_UI_BUNT_TO_HIT), {});
    EXPECT_EQ(Visible(), 2);
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_STICK_HIDE_BY_SWING), {});
    EXPECT_EQ(Visible(), 0);
    m_play->BSWING_MODE(SW::eBST_BUNT_SWING);
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_AI_ATTACK_TURN_COMPLETE), {});
    EXPECT_EQ(Visible(), 3);
    // The bunt swing is still set, so the same event now ends with an empty screen because of the
    // side alone.
    Attacks(false);
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_AI_ATTACK_TURN_COMPLETE), {});
    EXPECT_EQ(Visible(), 0);
    // Something must be on screen for the ready event to clear, as the check before left it empty.
    m_input.ActiveInputTypeGroup(IT::eIT_BALLTYPE_GROUP);
    m_input.OnUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_STURN_READY, 0);
    EXPECT_EQ(Visible(), 0);
}

TEST_F(TPU_IGInputTest, TheBuntButtonFollowsTheInGameUITableAtTheMatchLevel) {
    TMatch* match = TINFO::TMATCH_MANAGER()->CURR_MATCH();
    match->MINFO()->m_MatchLv = 0;  // the fixture's table opens nothing up to level 10
    // The button is shown or hidden while the panel is being bound, so the same root is bound
    // again after each change of level.
    m_input.SetUIObject(m_root->transform());
    EXPECT_FALSE(m_input.MANUAL_HIT().BUNT_BUTTON()->gameObject()->activeSelf());
    match->MINFO()->m_MatchLv = 11;  // every aid above level 10
    m_input.SetUIObject(m_root->transform());
    EXPECT_TRUE(m_input.MANUAL_HIT().BUNT_BUTTON()->gameObject()->activeSelf());
}

// ---------------------------------------------------------------- pitch buttons

TEST_F(TPU_IGInputTest, PitchButtonsShowThePitchersPitchesWithTopSpeedAndSpinSide) {
    // The accessor gives a const reference while FillData changes the buttons. The cast is allowed
    // because m_input itself is not const.
    TPU_IGBallType& pitches = const_cast<TPU_IGBallType&>(m_input.BALLTYPE_GROUP().BALLTYPE_GROUP());
    // Set before FillData, because the spin icon is chosen while the buttons are filled.
    GOM::USE_BATTER_CAMERA(false);
    pitches.FillData(Ace());
    // Pitches are packed from the first button on: slots 0, 2 and 5 land on buttons 0, 1 and 2,
    // and the other buttons are hidden.
    for (int i = 0; i < TPU_IGBallType::kButtons; ++i)
        EXPECT_EQ(pitches.Ball(i).m_Button->gameObject()->activeSelf(), i < 3) << i;
    // 20 is the row's span, 155 - 135, and 76 is the stat in slot 0: 20 x 16 / 40 = 8, and 135 + 8
    // = 143.
    EXPECT_EQ(pitches.Ball(0).m_MaxSpeed->text(), "143KM");  // 135 + 20 x (76 - 60) / 40
    EXPECT_EQ(pitches.Ball(1).m_MaxSpeed->text(), "None");   // slot 2: no ball data row
    // Right-handed pitcher, batter camera off: the mirrored icon.
    ASSERT_NE(pitches.Ball(0).m_SpinDir->sprite(), nullptr);
    EXPECT_EQ(pitches.Ball(0).m_SpinDir->sprite()->name(), "ico_pitch0_2");
    // The number in the name is the pitch slot, not the button index: button 2 holds slot 5.
    EXPECT_EQ(pitches.Ball(2).m_SpinDir->sprite()->name(), "ico_pitch5_2");
    ASSERT_NE(pitches.Ball(0).m_Grade->sprite(), nullptr);

    // The camera switch saves the option and redraws the buttons.
    m_input.OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_CAMERA), 1);
    EXPECT_TRUE(GOM::USE_BATTER_CAMERA());
    EXPECT_EQ(pitches.Ball(0).m_SpinDir->sprite()->name(), "ico_pitch0");
    // Drops the values in memory and loads the saved ones, so the next check is about what
    // OnValueChange stored.
    GOM::ResetToInitialValues();
    GOM::Initialize();
    EXPECT_TRUE(GOM::USE_BATTER_CAMERA());
    // The value is 0 on purpose: if the panel did not look at which control changed, the camera
    // option would be turned off.
    m_input.OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_CHANGE_PITCH), 0);  // another control
    EXPECT_TRUE(GOM::USE_BATTER_CAMERA());
    EXPECT_EQ(TPU_IGBallType::GetSpinDirSprName(3, true), "ico_pitch3_2");  // camera on, left-handed
}

TEST_F(TPU_IGInputTest, TopSpeedInMilesIsTruncatedAndStaysWholeAbove255) {
    // The unit is read on each call, so the option alone switches the text. Rounding 88.9 would
    // give 89; the expected 88 pins the truncation.
    GOM::METRIC_SYSTEM(1);
    EXPECT_EQ(TPU_IGBallType::GetMaxBallSpeed(Ace(), kFastball), "88MPH");  // 143 / 1.609344 = 88.9
    GOM::METRIC_SYSTEM(0);
    // 300 does not fit in eight bits (it would wrap to 44), so this guards the width of the speed
    // value.
    EXPECT_EQ(TPU_IGBallType::GetMaxBallSpeed(Ace(), 1010099), "300KM");
    // A pitch id without a row gives the text "None" instead of a number.
    EXPECT_EQ(TPU_IGBallType::GetMaxBallSpeed(Ace(), -1), "None");
}

// ---------------------------------------------------------------- pitch choice stage

class TPU_IGBallTypeStageTest : public TPU_IGInputTest {
protected:
    TPU_IGBallTypeStage& Stage() { return m_input.BALLTYPE_GROUP(); }
    // Changes the level only; the panels follow at the next BuildUIFromPlayInfo or at a state that
    // rebuilds the stage.
    void Level(uint8_t lv) { TINFO::TMATCH_MANAGER()->CURR_MATCH()->TPLAY_INFO()->MATCH_INFO()->m_MatchLv = lv; }
};

TEST_F(TPU_IGBallTypeStageTest, WithEveryAidOpenEmptyBasesShowTheShiftPanelWithoutTheSwitch) {
    Level(11);
    Attacks(false);
    // Entering this state on the fielding side also fills the stage, which is why no
    // BuildUIFromPlayInfo is needed before the checks.
    m_input.OnEnterModule(static_cast<int32_t>(S::eTPS_ACTION_TURN_PREPARE));
    EXPECT_EQ(Visible(), 5);
    // The switch flips between the pick-off and the shift panel. With nobody on base there is no
    // pick-off to offer, so it has no use.
    EXPECT_FALSE(Stage().TOGGLE_VIEW()->gameObject()->activeSelf());
    EXPECT_TRUE(Stage().FORMATION_GROUP()->gameObject()->activeSelf());
    EXPECT_FALSE(Stage().PICKOFF_GROUP()->gameObject()->activeSelf());
    EXPECT_TRUE(Stage().FORMATION_VIEW().root->gameObject()->activeSelf());
    ASSERT_NE(Stage().FORMATION_VIEW().imageShift->sprite(), nullptr);
    EXPECT_EQ(Stage().FORMATION_VIEW().imageShift->sprite()->name(), "shift_default");
    EXPECT_EQ(Stage().Formation(0)->TValue(), 1);
    EXPECT_EQ(Stage().Formation(1)->TValue(), 0);
    EXPECT_EQ(Stage().BALLTYPE_GROUP().Ball(0).m_MaxSpeed->text(), "143KM");
    EXPECT_EQ(Stage().PICKOFF_COUNT()->text(), "0/3");
}

TEST_F(TPU_IGBallTypeStageTest, ARunnerOnSecondOpensOnlyThatPickOffAndTheCountTurnsRedAtThree) {
    Level(11);
    TBAETeam& attack = *m_play->ATTACK_TEAM();
    // Second base is index 1 in the pick-off buttons, so only that one may become clickable and
    // show a player.
    attack.ATTACK_RUNNER()->AddRunner(RUNNER_TYPE::eRT_2ST_BASE, attack.GetBatterLineup(3), false);
    for (int i = 0; i < 2; ++i) m_play->AddPickOffCount();
    Stage().BuildUIFromPlayInfo();
    EXPECT_TRUE(Stage().TOGGLE_VIEW()->gameObject()->activeSelf());
    EXPECT_TRUE(Stage().PICKOFF_GROUP()->gameObject()->activeSelf());
    EXPECT_EQ(Stage().PICKOFF_COUNT()->text(), "2/3");
    EXPECT_EQ(Stage().PICKOFF_COUNT()->color(), Color::white());
    for (int base = 0; base < 3; ++base) {
        EXPECT_EQ(Stage().PickOff(base).m_PickOff->interactable(), base == 1) << base;
        EXPECT_EQ(Stage().PickOff(base).m_PlayerGroup->gameObject()->activeSelf(), base == 1) << base;
    }
    EXPECT_EQ(Stage().PickOff(1).m_Stat->text(), "70");
    m_play->AddPickOffCount();
    // The count is drawn only when the stage is built, so it must be rebuilt after each added
    // pick-off. 2/3 is still white; reaching the limit at 3/3 turns it red.
    Stage().BuildUIFromPlayInfo();
    EXPECT_EQ(Stage().PICKOFF_COUNT()->text(), "3/3");
    EXPECT_EQ(Stage().PICKOFF_COUNT()->color(), Color::red());

    // With no aid open at the level both panels and the switch are hidden.
    Level(0);
    // The runner is still on second, so it is the level alone that hides the pick-off panel this
    // time.
    Stage().BuildUIFromPlayInfo();
    EXPECT_FALSE(Stage().PICKOFF_GROUP()->gameObject()->activeSelf());
    EXPECT_FALSE(Stage().FORMATION_GROUP()->gameObject()->activeSelf());
    EXPECT_FALSE(Stage().TOGGLE_VIEW()->gameObject()->activeSelf());
    EXPECT_FALSE(Stage().FORMATION_VIEW().root->gameObject()->activeSelf());
}

TEST_F(TPU_IGBallTypeStageTest, WithoutTheInGameUITableBothPanelsStayHiddenWithALogLine) {
    Level(11);
    TINFO::ACCOUNT(nullptr);  // no account manager to ask the table through
    // Must exist before the build below, whose log lines it has to catch.
    engine::ConsoleCapture console;
    Stage().BuildUIFromPlayInfo();
    EXPECT_FALSE(Stage().PICKOFF_GROUP()->gameObject()->activeSelf());
    EXPECT_FALSE(Stage().FORMATION_GROUP()->gameObject()->activeSelf());
    EXPECT_FALSE(Stage().TOGGLE_VIEW()->gameObject()->activeSelf());
    // The bases are empty, so the pick-off panel would be hidden even with the table; this line is
    // what shows that the missing table was noticed.
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "the pick-off panel stays hidden"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "the shift panel stays hidden"));
    EXPECT_EQ(Stage().BALLTYPE_GROUP().Ball(0).m_MaxSpeed->text(), "143KM");  // the pitches still show
}

TEST_F(TPU_IGBallTypeStageTest, FormationEventsSwapThePicturesAndAnUnknownFormationChangesNothing) {
    Level(11);
    Stage().BuildUIFromPlayInfo();
    // The setting event swaps the small shift view for the big picture, and the close event swaps
    // them back.
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_FORMATION_SETTING), {});
    EXPECT_FALSE(Stage().FORMATION_VIEW().root->gameObject()->activeSelf());
    EXPECT_TRUE(Stage().FORMATION_VIEW().imageShiftBig->gameObject()->activeSelf());
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_FORMATION_SETTING_CLOSE), {});
    EXPECT_TRUE(Stage().FORMATION_VIEW().root->gameObject()->activeSelf());
    EXPECT_FALSE(Stage().FORMATION_VIEW().imageShiftBig->gameObject()->activeSelf());

    TBParameter* params = TBAEPlayInfo::MATCH_PARAM(m_play);
    // The change event carries no arguments: the panel reads the formation from the match
    // parameters, so it has to be stored there first.
    params->DFS_COMMAND_PARAM().FORMATION(E_DFORMATION::eDF_LEFT);
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_FORMATION_CHANGE), {});
    EXPECT_EQ(Stage().FORMATION_VIEW().imageShiftBig->sprite()->name(), "shift_left");
    // The formation toggles exclude each other: choosing entry 3 turns off entry 0, which was on
    // by default.
    EXPECT_EQ(Stage().Formation(3)->TValue(), 1);
    EXPECT_EQ(Stage().Formation(0)->TValue(), 0);
    // A number that matches no formation. The event must keep both the last picture and the last
    // toggle rather than clear them.
    params->DFS_COMMAND_PARAM().FORMATION(static_cast<E_DFORMATION>(100009));
    m_input.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_FORMATION_CHANGE), {});
    EXPECT_EQ(Stage().FORMATION_VIEW().imageShift->sprite()->name(), "shift_left");
    EXPECT_EQ(Stage().Formation(3)->TValue(), 1);
}

}  // namespace
}  // namespace ballpark
