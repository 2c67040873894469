// Batting practice's screen on the sample teams: the router opens it in place of the main lobby, a
// first practice opens the settings panel; the option buttons set what the practice mode reads and
// move the highlight; the set's end runs the banner, then the result popup with its tinted rows;
// OK counts the session on the game channel up to 5 stored sessions and goes straight to the select
// menu from 6 and offline; the count-up answer, its failure and a cut answer; continue and reset; exit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "match/modes/PracticeScoreOutlet.h"
#include "match/players/PLAY_EVENT.h"
#include "net/PACKET_TYPE.h"
#include "net/TAccountManager.h"
#include "support/ui/LocalInGameScene.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPU_Popup.h"

namespace ballpark {
namespace {

using S = TMATCHPLAYER_STATE;
using G = TPUI_GROUP;
using B = BTC_TYPE;
using Screen = TPUIGroup_QRB9PracticeInGame;

// Drives the batting practice screen inside a running in-game scene. The fixture starts a practice
// from the main lobby with a chosen session count; the tests then press buttons by handing button
// codes to OnClick or OnValueChange, push UI events or deliver server answers, and read back what
// is active, tinted or sent. Slides and banners run on stepped frames, so their outcome is checked
// after enough of them. The session count steers both the opening and the OK button, so it has to
// be set before the step that reads it.
constexpr uint16_t kCountUp = 4135;

class TPUIGroup_QRB9PracticeInGameTest : public test::LocalInGameScene {
protected:
    void SetUp() override {
        LocalInGameScene::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone, so it has to be
        // asked for here before the match and the UI are used.
        if (HasFatalFailure()) return;
        if (!TINFO::ACCOUNT()) TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        Open(0);
    }
    // The practice started from the main lobby with that many sessions counted.
    void Open(uint8_t counted) {
        // Lets a test call Open again: the running match and its screen are taken down first, so
        // the new practice starts from the lobby like the first one.
        if (TINFO::TMATCH_MANAGER()->CURR_MATCH()) TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
        ui->DestroyUIGroup(G::eTG_QRB9_PRACTICE_INGAME);
        // Has to be in place before Start, because opening the screen depends on it: 0 brings up
        // the settings panel, 1 leaves it closed.
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_PracticsCount = counted;
        ui->AddUIGroup(G::eTG_MAIN);
        ui->SetCurrentUIGroup(G::eTG_MAIN);
        Start(TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_BATTER);
        screen = Group<Screen>(G::eTG_QRB9_PRACTICE_INGAME);
        ASSERT_NE(screen, nullptr);
    }
    PracticeScoreOutlet& Board() const { return *TINFO::PRACTICE_SCORE_OUTLET(); }
    // Pitches are numbered from 1 and are all strikes, since the tests look at the number of rows
    // and their order. The number goes in as one byte, so 255 is the highest usable count.
    void FillBoard(int pitches) {
        for (int n = 1; n <= pitches; ++n)
            Board().FillData(static_cast<uint8_t>(n), 0, SI_RESULT::eSI_STRIKE, 0.0f);
    }
    bool ResultShown() const { return Active(screen->PRACTICE_RESULT().RESULT_POPUP()); }
    bool MenuShown() const { return Active(screen->PRACTICE_RESULT().SELECT_MENU()); }
    // The highlight is read from the button's label: white on the chosen option, 333333 on the
    // others.
    static Color TextColour(const GameObject* button) {
        return button->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->color();
    }
    GameObject* Option(const char* path) const {
        return screen->ROOT()->Find(std::string("SettingGroup/") + path)->gameObject();
    }

    // Not owned here. Open sets it anew, and it dangles once the group is destroyed, as at the end
    // of the exit test.
    Screen* screen = nullptr;
};

TEST_F(TPUIGroup_QRB9PracticeInGameTest, TheFirstPracticeOpensTheSettingsPanelInPlaceOfTheMainLobby) {
    EXPECT_EQ(ui->FindUIGroup(G::eTG_MAIN), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_QRB9_PRACTICE_INGAME);
    EXPECT_EQ(TINFO::PRACTICE_OPTION_OUTLET(), screen);
    Frames(30);  // the panel's slide
    EXPECT_TRUE(screen->PITCH_SETTING().IS_ACTIVE_POPUP());
    // The arrow tells the panel's state: 0 degrees when open, 180 when closed. The tolerance
    // allows for float error in the turn.
    EXPECT_NEAR(screen->PITCH_SETTING().ARROW()->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    screen->OnClick(static_cast<int32_t>(B::eBTC_ACTION_PRACTICE_OPTION));
    Frames(30);
    EXPECT_FALSE(screen->PITCH_SETTING().IS_ACTIVE_POPUP());
    EXPECT_NEAR(screen->PITCH_SETTING().ARROW()->transform()->localEulerAngles().z, 180.0f, 1e-3f);

    Open(1);
    Frames(30);
    EXPECT_FALSE(screen->PITCH_SETTING().IS_ACTIVE_POPUP());
}

TEST_F(TPUIGroup_QRB9PracticeInGameTest, AnOptionButtonSetsWhatThePracticeReadsAndTakesTheHighlight) {
    const STBALL_OPTION start = TINFO::PRACTICE_OPTION_OUTLET()->GetOptionValue();
    EXPECT_EQ(start.Pitch, 999);
    EXPECT_EQ(start.BallSpeed, 999);
    EXPECT_EQ(start.BallPower, 70);
    EXPECT_EQ(start.BallContact, 70);
    GameObject* random = Option("BallSpeedGroup/Random");
    GameObject* p80 = Option("BallSpeedGroup/P80");
    EXPECT_EQ(TextColour(random), Color::white());
    // OnValueChange gets just the group and the value, so the pressed button has to be the event
    // system's selected object for the highlight to land on it.
    engine::EventSystem::current()->SetSelectedGameObject(p80);
    for (int pass = 0; pass < 2; ++pass) {  // the same button twice: the value stays, the highlight too
        screen->OnValueChange(static_cast<int32_t>(B::eBTC_ACTION_PRACTICE_SPEED_GROUP), 80);
        EXPECT_EQ(TINFO::PRACTICE_OPTION_OUTLET()->GetOptionValue().BallSpeed, 80);
        EXPECT_EQ(screen->PITCH_SET_OBJECT(1), p80);
        EXPECT_EQ(TextColour(p80), Color::white());
        EXPECT_EQ(TextColour(random), GameUtil::HexToColor("333333"));
    }
    EXPECT_EQ(screen->PITCH_SET_OBJECT(3), Option("BallContactGroup/P70"));  // another group keeps its own
}

TEST_F(TPUIGroup_QRB9PracticeInGameTest, TheSetsEndShowsTheBannerThenTheResultsWithEveryOtherRowTinted) {
    FillBoard(5);
    ui->PushUIEvent(UI_EVENT::eUE_PRPITCHING_ONE_COMPLETED, 0);
    Frame();
    EXPECT_TRUE(Active(screen->PITCH_SETTING().PRACTICE_COMPLATED()));
    EXPECT_FALSE(Active(screen->INPUT().ROOT()));
    Frames(80);  // 1.33 s
    EXPECT_FALSE(ResultShown());
    // The popup has to come up between the two checks: not yet after 80 frames, but by 100, which
    // is about 1.67 s at 60 frames a second.
    Frames(20);
    EXPECT_FALSE(Active(screen->PITCH_SETTING().PRACTICE_COMPLATED()));
    ASSERT_TRUE(ResultShown());
    const Transform* list = screen->PRACTICE_RESULT().DATA_GROUP();
    // An ASSERT, because the loop below fetches five children by index.
    ASSERT_EQ(list->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const GameObject* row = list->GetChild(i)->gameObject();
        EXPECT_TRUE(row->activeSelf());
        EXPECT_EQ(row->transform()->Find("ThrowCount")->gameObject()->GetComponent<engine::Text>()->text(),
                  std::to_string(i + 1));
        // Rows 0, 2 and 4 must carry the tint and rows 1 and 3 must not; comparing the two
        // booleans checks both directions.
        EXPECT_EQ(row->GetComponent<engine::Image>()->color() == GameUtil::HexToColor("F6F9FF"), i % 2 == 0) << i;
    }
    // A new popup lists the board anew: an empty board shows no rows.
    Board().ClearPracticeData();
    ui->PushUIEvent(UI_EVENT::eUE_PRPITCHING_RESULT_POPUP, 0);
    Frame();
    EXPECT_EQ(list->childCount(), 0);
}

TEST_F(TPUIGroup_QRB9PracticeInGameTest, OkCountsTheSessionUpToFiveAndGoesStraightToTheMenuFromSix) {
    Connect();
    screen->PRACTICE_RESULT().ShowResultPopup({});
    // 5 is the last count that still asks the server. The answer below raises it to 6, so the
    // second OK sends nothing and opens the menu directly.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_PracticsCount = 5;
    screen->OnClick(static_cast<int32_t>(B::eBTC_PRACTICE_DATA_POPUP_OK));
    const auto sent = Sent(kCountUp);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, 10);
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_TRUE(ResultShown());  // until the answer
    // The first byte is the result, 0 for success, and the second is the new count. Deliver
    // returns true when the screen takes the answer.
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_PRACTICS_COUNT_UP, {0, 6}));
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_PracticsCount, 6);
    EXPECT_FALSE(ResultShown());
    EXPECT_TRUE(MenuShown());

    screen->PRACTICE_RESULT().DisableShowSelectMenuPopup();
    screen->PRACTICE_RESULT().ShowResultPopup({});
    screen->OnClick(static_cast<int32_t>(B::eBTC_PRACTICE_DATA_POPUP_OK));
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(server.Count(kCountUp), 1u);
    EXPECT_FALSE(Deliver(PACKET_TYPE::A_CASH_PURCHASE, {0}));  // other answers go on
}

// The count stays at the 0 set by the fixture, far below the 6 that would skip the request by
// itself, so the missing channel is what keeps it from being sent.
TEST_F(TPUIGroup_QRB9PracticeInGameTest, OfflineOkOpensTheSelectMenuAtOnceAndCountsNothing) {
    // No game channel: nobody counts the session, and the popup closes into the menu all the same.
    screen->PRACTICE_RESULT().ShowResultPopup({});
    screen->OnClick(static_cast<int32_t>(B::eBTC_PRACTICE_DATA_POPUP_OK));
    EXPECT_FALSE(ResultShown());
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_PracticsCount, 0);
    EXPECT_FALSE(ui->POPUP()->IsShown()) << "no not-connected popup for a count that was never due";
    EXPECT_EQ(server.Count(kCountUp), 0u);
}

TEST_F(TPUIGroup_QRB9PracticeInGameTest, AFailedOrCutCountUpShowsItsOwnMessageAndKeepsTheCount) {
    // Three bad answers: result 3, a success byte without the count behind it, and an empty body.
    // The first must show its result code, the two cut ones the packet's name.
    struct Case {
        std::vector<uint8_t> body;
        const char* code;
    } cases[] = {{{3}, "3"}, {{0}, "A_PRACTICS_COUNT_UP"}, {{}, "A_PRACTICS_COUNT_UP"}};
    for (const Case& c : cases) {
        // Hidden again for each case, so that the popup of the case before cannot satisfy the
        // checks.
        ui->POPUP()->SetActive(false);
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_PracticsCount = 2;
        screen->PRACTICE_RESULT().ShowResultPopup({});
        EXPECT_TRUE(Deliver(PACKET_TYPE::A_PRACTICS_COUNT_UP, c.body));
        EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_PracticsCount, 2) << c.code;
        EXPECT_TRUE(MenuShown()) << c.code;
        EXPECT_TRUE(ui->POPUP()->IsShown()) << c.code;
        EXPECT_TRUE(ui->POPUP()->IsPopupCase(POPUP_CASE::ePC_NETWORK_ERROR)) << c.code;
        EXPECT_NE(ui->POPUP()->NoticeText().find(c.code), std::string::npos) << ui->POPUP()->NoticeText();
        EXPECT_EQ(ui->POPUP()->NoticeText().find(NMStringTBL::GetString(1101391)), std::string::npos);
    }
}

TEST_F(TPUIGroup_QRB9PracticeInGameTest, ContinueAndResetClearTheBoardAndReturnToBattingReady) {
    Frames(30);
    screen->OnClick(static_cast<int32_t>(B::eBTC_ACTION_PRACTICE_OPTION));  // the first practice's panel closed
    Frames(30);
    // 1 turns the input on and leaves the panel closed; 0 turns the input on and opens the panel;
    // 7 stands for other values and leaves the input off. The panel is not closed between cases,
    // so its last true means that 7 keeps it open after 0.
    struct Case {
        int32_t value;
        bool input;
        bool panel;
    } cases[] = {{1, true, false}, {0, true, true}, {7, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        FillBoard(3);
        // Switched off first, so that an active input afterwards can come from the click alone.
        screen->INPUT().SetActive(false);
        screen->PRACTICE_RESULT().ShowSelectMenuPopup();
        host->calls.clear();
        screen->OnClick(static_cast<int32_t>(B::eBTC_PRACTICE_CONTINUE), c.value);
        EXPECT_FALSE(MenuShown());
        EXPECT_EQ(Active(screen->INPUT().ROOT()), c.input);
        EXPECT_TRUE(Board().GetPracticeData().empty());
        match->Update();
        EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_PRACTICE_BATTING_READY);
        Frames(30);
        EXPECT_EQ(screen->PITCH_SETTING().IS_ACTIVE_POPUP(), c.panel);
    }
}

TEST_F(TPUIGroup_QRB9PracticeInGameTest, ExitAndTheConfirmedGiveUpReturnToTheMainLobby) {
    screen->OnClick(static_cast<int32_t>(B::eBTC_ACTION_GIVEUP_CONFIRM));
    ASSERT_TRUE(ui->POPUP()->IsPopupCase(POPUP_CASE::ePC_PRACTICS_EXIT));
    EXPECT_NE(ui->FindUIGroup(G::eTG_QRB9_PRACTICE_INGAME), nullptr);
    screen->OnClick(static_cast<int32_t>(B::eBTC_PRACTICE_EXIT));
    // The click asks for the change of screen; the old group is gone after the UI manager's next
    // step.
    ui->OnUpdate();
    EXPECT_EQ(ui->FindUIGroup(G::eTG_QRB9_PRACTICE_INGAME), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
    EXPECT_EQ(TINFO::PRACTICE_OPTION_OUTLET(), nullptr);
}

}  // namespace
}  // namespace ballpark
