// The common popup on its shipped template: buttons, box size and labels per case, the follow-ups
// of OK and cancel as the UI manager's click handling runs them, and the boxes that stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "support/match/RecordingMatchServices.h"
#include "support/ui/UIManagerScene.h"
#include "ui/framework/TitlePatchOutlet.h"

namespace ballpark {
namespace {

// The tests show a popup case through the UI manager, press its buttons through the manager's
// click entry and compare what that press left behind. Recorders stand at the ends a follow-up can
// reach: the title's patch calls, the match server's requests and the clicks of a current UI
// group, beside the manager's event queue and the application's quit flag. Effects() gathers all
// of these into one list and empties them, so a test can make several presses and judge each
// alone.
struct RecordingTitle : TitlePatchOutlet {
    void PopupPatchYes() override { calls.push_back("PopupPatchYes"); }
    void PopupPatchNo() override { calls.push_back("PopupPatchNo"); }
    void ChangeWifi() override { calls.push_back("ChangeWifi"); }
    std::vector<std::string> calls;
};

class TPU_PopupTest : public test::UIManagerScene {
protected:
    void SetUp() override {
        UIManagerScene::SetUp();
        // The quit request is held statically by the application and outlives a test, so it is
        // cleared here and again in TearDown; otherwise a quit case would show up in another
        // test's effects.
        engine::Application::ResetQuit();
        ui->TITLE_PATCH(&title);
        TINFO::MATCH_SERVER_OUTLET(&server);
        RegisterTestGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
        ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
        // Keeps hold of the review group, because Effects() reads and clears the clicks recorded
        // there.
        current = made;
    }
    void TearDown() override {
        engine::Application::ResetQuit();
        UIManagerScene::TearDown();
    }

    TPU_Popup& Popup() { return *ui->POPUP(); }
    // With an empty path this is the box itself; "NoticeText" gives
    // "UIGroupPopup/MMUnchange/Dialog/NoticeText".
    GameObject* Dialog(const std::string& path = "") const {
        return At(upper, "UIGroupPopup/MMUnchange/Dialog" + (path.empty() ? "" : "/" + path));
    }
    bool OkShown() const { return Dialog("BtnGroup/ButtonOK")->activeSelf(); }
    bool CancelShown() const { return Dialog("BtnGroup/ButtonCancel")->activeSelf(); }
    std::string Label(const char* button) const {
        return Dialog(std::string("BtnGroup/") + button + "/Text")->GetComponent<Text>()->text();
    }
    Vector2 BoxSize() const { return Dialog()->GetComponent<engine::RectTransform>()->sizeDelta(); }
    // Goes through the manager rather than straight to the popup, so the tests also cover whether
    // a press stops at the popup or goes on to the current group.
    void Press(BTC_TYPE eButton) { ui->OnClick(static_cast<int32_t>(eButton)); }

    // Everything a follow-up can leave behind, as one line each.
    std::vector<std::string> Effects() {
        // The list has a fixed order by source (events, quit, title, server, clicks), not the
        // order in which things happened. Popping stops at 0, which marks an empty queue. It
        // dereferences current, so that group must still be alive when this is called.
        std::vector<std::string> out;
        for (uint64_t e = ui->PopUIEvent(); e != 0; e = ui->PopUIEvent())
            out.push_back("event " + std::to_string(static_cast<uint32_t>(e)));
        if (engine::Application::quitRequested()) out.push_back("quit");
        for (const std::string& call : title.calls) out.push_back(call);
        for (const std::string& call : log.calls) out.push_back(call);
        for (int id : current->clicks) out.push_back("click " + std::to_string(id));
        title.calls.clear();
        log.calls.clear();
        current->clicks.clear();
        engine::Application::ResetQuit();
        return out;
    }

    RecordingTitle title;
    test::CallLog log;
    // Built from log, so log has to stay declared above it: members are constructed in declaration
    // order.
    test::RecordingMatchServer server{log};
    test::TestGroup* current = nullptr;
};

TEST_F(TPU_PopupTest, ThePatchQuestionEnlargesTheBoxUntilItIsAnswered) {
    ui->ShowPopup("a", POPUP_CASE::ePC_PATCH_YES_NO);
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_TRUE(OkShown());
    EXPECT_TRUE(CancelShown());
    // The patch question makes the box 540 high; answering it with either button brings back 340.
    EXPECT_EQ(BoxSize(), Vector2(560, 540));
    EXPECT_EQ(Dialog("NoticeText")->GetComponent<Text>()->text(), "a");

    // A later message leaves the size; its OK runs nothing of the patch question.
    ui->ShowPopup("b", POPUP_CASE::ePC_NETWORK_ERROR);
    EXPECT_TRUE(OkShown());
    // Cancel was visible for the patch question, so a show must also hide buttons, not just reveal
    // them.
    EXPECT_FALSE(CancelShown());
    EXPECT_EQ(BoxSize(), Vector2(560, 540));
    Press(BTC_TYPE::eBTC_POPUP_OK);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(Effects(), std::vector<std::string>{});

    ui->ShowPopup("c", POPUP_CASE::ePC_PATCH_YES_NO);
    Press(BTC_TYPE::eBTC_POPUP_OK);
    EXPECT_EQ(BoxSize(), Vector2(560, 340));
    EXPECT_EQ(Effects(), std::vector<std::string>{"PopupPatchYes"});
    // Answering resets the case as well as hiding the box, so a finished question leaves no
    // follow-up behind.
    EXPECT_EQ(Popup().PCASE(), POPUP_CASE::ePC_NONE);

    ui->ShowPopup("d", POPUP_CASE::ePC_PATCH_YES_NO);
    Press(BTC_TYPE::eBTC_POPUP_CANCEL);
    EXPECT_EQ(BoxSize(), Vector2(560, 340));
    EXPECT_EQ(Effects(), std::vector<std::string>{"PopupPatchNo"});
}

TEST_F(TPU_PopupTest, ButtonsAndLabelsPerCase) {
    struct Case {
        POPUP_CASE eCase;
        bool cancel;
    };
    using P = POPUP_CASE;
    // The flag tells whether cancel is shown; OK is expected in every row. Even ePC_NONE shows
    // both buttons.
    for (const Case& c : {Case{P::ePC_SHOW_MESSAGE, false}, Case{P::ePC_APPLICATION_EXIT, true},
                          Case{P::ePC_NOT_PASS_MATCH, true}, Case{P::ePC_SHOP_BUY_ERROR, false},
                          Case{P::ePC_SHOP_BUY_NCASH, false}, Case{P::ePC_SEASON_NETICKET, true},
                          Case{P::ePC_TEAMCARD_POSITION_NOT_MATCH, false}, Case{P::ePC_BSERVER_NOT_SERVICE, false},
                          Case{P::ePC_BSERVER_NOT_ACCOUNT_MATCH, true}, Case{P::ePC_FRIEND_CNT, false},
                          Case{P::ePC_GAMEPOT_LOGIN, true}, Case{P::ePC_MATCH_ERROR_4, false},
                          Case{P::ePC_MATCH_ERROR_LEAVE, true}, Case{P::ePC_NONE, true}}) {
        ui->ShowPopup("x", c.eCase);
        const std::string name = Enum<POPUP_CASE>::ToString(c.eCase);
        EXPECT_TRUE(OkShown()) << name;
        EXPECT_EQ(CancelShown(), c.cancel) << name;
        // Each row starts from a closed box, since some cases refuse to be replaced by an ordinary
        // message and would spoil the next row.
        ui->ClosePopupCase();
    }
    // No string tables in this scene: a label reads as its string id.
    ui->ShowPopup("to the team", POPUP_CASE::ePC_GO_TEAMINFO);
    // This case has its own OK label. The plain message after it must read 100016 again, which
    // shows that labels are set anew and do not stick from the previous case.
    EXPECT_EQ(Label("ButtonOK"), "1100190");
    ui->ShowPopup("note", POPUP_CASE::ePC_SHOW_MESSAGE);
    EXPECT_EQ(Label("ButtonOK"), "100016");
    EXPECT_EQ(Label("ButtonCancel"), "100017");
}

// Each row names a case and the full list of effects its OK must produce, so an extra effect fails
// as surely as a missing one. For example, ePC_TEAMCARD_CHANGE_CONFIRM must yield exactly "click
// 838", a click handed to the current group, while ePC_MATCH_ERROR_1 to ePC_MATCH_ERROR_4 send the
// server the codes 5 to 8.
TEST_F(TPU_PopupTest, FollowUpsOnOk) {
    struct Case {
        POPUP_CASE eCase;
        std::vector<std::string> effects;
    };
    using P = POPUP_CASE;
    const std::vector<std::string> none;
    const std::vector<std::string> quit{"quit"};
    const std::vector<std::string> reconnectFail{"event 51"};
    for (const Case& c : {Case{P::ePC_SHOW_MESSAGE, none}, Case{P::ePC_USER_LOGOUT, quit},
                          Case{P::ePC_APPLICATION_EXIT, quit}, Case{P::ePC_APPLICATION_QUIT, quit},
                          Case{P::ePC_PATCH_CHANGE_WIFI, {"ChangeWifi"}}, Case{P::ePC_GO_TEAMINFO, {"event 257"}},
                          Case{P::ePC_NOT_CONNECT_SERVER, quit}, Case{P::ePC_NOT_EXIST_ACCOUNT, {"event 19"}},
                          Case{P::ePC_NOT_VERSION_MATCH, quit}, Case{P::ePC_NETWORK_ERROR, none},
                          Case{P::ePC_TEAMCARD_CHANGE_CONFIRM, {"click 838"}},
                          Case{P::ePC_TEAMCARD_NOT_GOLD, {"event 167"}}, Case{P::ePC_QRB9_INGAME_FROCE_EXIT, {"event 71"}},
                          Case{P::ePC_QRB9_DIRECTOR_FROCE_EXIT, {"event 71"}},
                          Case{P::ePC_RTPLAY_USERDATA_NOT_FOUND, reconnectFail}, Case{P::ePC_RTPLAY_ERROR, reconnectFail},
                          Case{P::ePC_RECONNECT_FAIL, reconnectFail}, Case{P::ePC_RE_LOGIN, {"event 52"}},
                          Case{P::ePC_AI_MATCH_ERROR, {"REQ_BSERVER_MATCH_ERROR 4"}},
                          Case{P::ePC_DEFAULT_NETWORK_ERROR, none}, Case{P::ePC_PRACTICS_EXIT, {"event 262"}},
                          Case{P::ePC_MATCH_ERROR_1, {"REQ_BSERVER_MATCH_ERROR 5"}},
                          Case{P::ePC_MATCH_ERROR_2, {"REQ_BSERVER_MATCH_ERROR 6"}},
                          Case{P::ePC_MATCH_ERROR_3, {"REQ_BSERVER_MATCH_ERROR 7"}},
                          Case{P::ePC_MATCH_ERROR_4, {"REQ_BSERVER_MATCH_ERROR 8"}},
                          Case{P::ePC_MATCH_ERROR_INFO, none}}) {
        ui->ShowPopup("x", c.eCase);
        Press(BTC_TYPE::eBTC_POPUP_OK);
        const std::string name = Enum<POPUP_CASE>::ToString(c.eCase);
        EXPECT_FALSE(Popup().IsShown()) << name;
        EXPECT_EQ(Popup().PCASE(), POPUP_CASE::ePC_NONE) << name;
        // Reading the effects also clears them, so one row's quit or event cannot leak into the
        // next.
        EXPECT_EQ(Effects(), c.effects) << name;
    }
}

TEST_F(TPU_PopupTest, CancelRunsNothingButThePatchAnswerAndNeverReachesTheCurrentGroup) {
    // These four cases all do something on OK (a quit, click 838, event 167 and event 262), so an
    // empty list proves that cancel skips it. A cancel press passed on to the current group would
    // appear as a click line.
    for (POPUP_CASE eCase : {POPUP_CASE::ePC_APPLICATION_EXIT, POPUP_CASE::ePC_TEAMCARD_CHANGE_CONFIRM,
                             POPUP_CASE::ePC_TEAMCARD_NOT_GOLD, POPUP_CASE::ePC_PRACTICS_EXIT}) {
        ui->ShowPopup("x", eCase);
        Press(BTC_TYPE::eBTC_POPUP_CANCEL);
        EXPECT_FALSE(Popup().IsShown());
        EXPECT_EQ(Effects(), std::vector<std::string>{}) << Enum<POPUP_CASE>::ToString(eCase);
    }
    // Another press goes to the current group as usual.
    Press(BTC_TYPE::eBTC_ADVENCE_SETTING_CONFIRM);
    // The group records the button's numeric id, so the forwarded press reads as 1083.
    EXPECT_EQ(Effects(), std::vector<std::string>{"click 1083"});
}

TEST_F(TPU_PopupTest, AQuitOrDisconnectBoxIsNotReplacedByAnOrdinaryMessage) {
    ui->ShowPopup("quit", POPUP_CASE::ePC_APPLICATION_QUIT);
    ui->ShowPopup("saved", POPUP_CASE::ePC_SHOW_MESSAGE);
    // The refused message changes nothing: both the text and the case of the quit box stay.
    EXPECT_EQ(Popup().NoticeText(), "quit");
    EXPECT_TRUE(Popup().IsPopupCase(POPUP_CASE::ePC_APPLICATION_QUIT));

    ui->ShowPopup("signed out", POPUP_CASE::ePC_USER_LOGOUT);  // a case that quits replaces it
    EXPECT_EQ(Popup().NoticeText(), "signed out");
    ui->ShowPopup("lost", POPUP_CASE::ePC_NETWORK_ERROR);  // and so does a disconnect case
    EXPECT_TRUE(Popup().IsPopupDisconnectCase());
    ui->ShowPopup("saved", POPUP_CASE::ePC_SHOW_MESSAGE);
    // The disconnect box holds out against an ordinary message just as the quit box did.
    EXPECT_EQ(Popup().NoticeText(), "lost");
    Press(BTC_TYPE::eBTC_POPUP_OK);
    // Answering ends the protection, because the case it rests on is reset.
    EXPECT_FALSE(Popup().IsPopupDisconnectCase());

    // Once answered, ordinary messages show again.
    ui->ShowPopup("saved", POPUP_CASE::ePC_SHOW_MESSAGE);
    EXPECT_EQ(Popup().NoticeText(), "saved");
    ui->ShowPopup("other", POPUP_CASE::ePC_SHOP_BUY_ERROR);
    EXPECT_EQ(Popup().NoticeText(), "other");
}

TEST_F(TPU_PopupTest, TheAccountToLogoCaseRunsTheReLoginTeardown) {
    // The logo group has to be registered before OK is pressed, as the teardown makes it the
    // current group.
    RegisterTestGroup(TPUI_GROUP::eTG_LOGO);
    ui->ShowPopup("signed out", POPUP_CASE::ePC_ACCOUNT_TO_LOGO);
    Press(BTC_TYPE::eBTC_POPUP_OK);
    // The review popup group is gone from the manager by now, so this test checks the manager's
    // state and does not call Effects(), which would read that group.
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_REVIEW_POPUP));
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_LOGO);
}

TEST_F(TPU_PopupTest, TheBoxIsDrawnAboveEverythingOnTheUpperCanvas) {
    // The notice lives on the same upper canvas, so it gives the popup something to be drawn
    // above; the highest sibling index is drawn last.
    ui->ShowNotice("a notice");
    ui->ShowPopup("on top", POPUP_CASE::ePC_SHOW_MESSAGE);
    EXPECT_EQ(At(upper, "UIGroupPopup")->transform()->GetSiblingIndex(), upper->transform()->childCount() - 1);
}

}  // namespace
}  // namespace ballpark
