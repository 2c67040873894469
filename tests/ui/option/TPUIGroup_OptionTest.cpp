// The options screen on its shipped template and a loopback game server: the quality's crowd
// amount, the language applied only when it changes (the screens keep what they did once when they
// can set their texts in place), the country list and the nationality request and answer, and the
// social account's link and unlink with the account database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "net/FaceBookManager.h"
#include "net/GamePotManager.h"
#include "net/SdkScreens.h"
#include "net/TAccountManager.h"
#include "support/TestTempDir.h"
#include "support/ui/LoopbackUIScene.h"
#include "ui/framework/CountryItemContentFiller.h"
#include "ui/option/TPUIGroup_Option.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
using Opt = GAME_OPTION_MANAGER;
int32_t Id(BTC_TYPE b) { return static_cast<int32_t>(b); }

// A screen below the options screen that may or may not set its texts in place.
class TextGroup : public TestGroup {
public:
    TextGroup(TPUI_GROUP eGroup, bool bInPlace) : TestGroup(eGroup), m_bInPlace(bInPlace) {}
    // The result decides what a language change does with the group: true keeps the instance,
    // false has it built again. The counter shows how often it was asked.
    bool RefreshText() override {
        ++refreshed;
        return m_bInPlace;
    }
    int refreshed = 0;

private:
    bool m_bInPlace;
};

// Opens the options screen as a guest of country 102, with a local publisher SDK and an account
// database in a temporary directory. Tests press buttons through the UI manager, feed server
// answers with Deliver and read back the screen, the stored options and the account. The services
// set up here are reached through globals, so TearDown has to undo them.
class TPUIGroup_OptionTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        std::vector<std::string> countries;
        // Codes run from 100 to 108 and names from C0 to C8, so list index and code differ by 100:
        // the account's 102 is index 2, and index 5 is code 105.
        for (int i = 0; i < 9; ++i)
            countries.push_back(TableRow({std::to_string(100 + i), "C" + std::to_string(i), "Country", "flag_" + std::to_string(i)}));
        tables["TBL/NMCountryTBL"] = countries;
        LoopbackUIScene::SetUp();
        engine::Application::persistentDataPath(dir.str());
        Opt::Initialize();
        auto accounts = std::make_unique<TAccountManager>();
        accounts->ACCOUNT_INFO().m_AccountName = "guest-1";
        accounts->ACCOUNT_INFO().m_UserIndex = 55;
        accounts->ACCOUNT_INFO().m_CountryCode = 102;
        TINFO::ACCOUNT(std::move(accounts));
        DataReadManager* facade = TINFO::data();
        ASSERT_NE(facade, nullptr);
        gamepot = facade->gameObject()->AddComponent<GamePotManager>();
        facade->m_GamePot = gamepot;
        gamepot->m_bReqTokenAuthFirstLogin = false;
        // The tests start signed in as a guest, which is what linking needs; the unlink test
        // switches this to Facebook itself.
        gamepot->m_eType = GAMEPOT_LOGIN_TYPE::GUEST;
        SdkScreens::Set(ui);
        R27_GLOBAL::DB_MANAGER(std::make_unique<DBManager>());
        ui->RegisterUIGroupClass(G::eTG_OPTION, [] { return std::make_unique<TPUIGroup_Option>(); });
        // Opened last, so that the options, the account, the publisher and the database manager
        // are in place when the screen is built.
        Open();
    }
    // The database and the SDK's pointer to the UI manager are let go before the base class takes
    // the scene down. The option values and the application's path are static and would otherwise
    // carry over into the next test.
    void TearDown() override {
        if (DBManager* db = R27_GLOBAL::DB_MANAGER()) db->Destroy();
        SdkScreens::Set(nullptr);
        LoopbackUIScene::TearDown();
        Opt::ResetToInitialValues();
        engine::Application::Reset();
    }
    void Open() {
        ui->FindAndAddUIGroup(G::eTG_OPTION, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
        ui->SetCurrentUIGroup(G::eTG_OPTION);
        // Lets the opening run out, so that tests meet a screen that is no longer locked.
        Frames(15);
    }
    // Looked up on every call, because a language change replaces the screen and a kept pointer
    // would go stale. It gives null when the group is absent or of another class.
    TPUIGroup_Option* Screen() const { return dynamic_cast<TPUIGroup_Option*>(ui->FindUIGroup(G::eTG_OPTION)); }
    GameObject* Child(const std::string& path) const { return At(upper, "UpperUIGroupOption/" + path); }
    engine::Toggle* FacebookToggle() const {
        return Child("InBox/OptionContents/OPFaceBook/Toggle")->GetComponent<engine::Toggle>();
    }
    // The user's tap on the social-account toggle.
    void SwitchFacebook(bool bOn) {
        // The toggle is set silently and the event is then sent by hand, so the screen hears of
        // the tap through this one call.
        FacebookToggle()->SetIsOnWithoutNotify(bOn);
        ui->OnValueChange(Id(BTC_TYPE::eBTC_SETTING_LOGIN_FACEBOOK), bOn);
    }
    // The concrete local SDK is needed for ScriptLogin, which fixes the outcome of the next
    // sign-in in advance.
    LocalPublisherSdk* Sdk() const { return dynamic_cast<LocalPublisherSdk*>(gamepot->SDK()); }

    TestTempDir dir{"options"};
    GamePotManager* gamepot = nullptr;
};

TEST_F(TPUIGroup_OptionTest, EachQualityMovesTheCrowdToItsAmountAndSavesIt) {
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->IsLocked());
    engine::Slider* crowd = Child("InBox/OptionContents/OPCrowd/Slider")->GetComponent<engine::Slider>();
    // The order 0, 2, 1 makes the amount go up and then down, 5 to 50 to 25, so every pass has to
    // move the slider. It ends on quality 1, which the reload below expects.
    for (auto [quality, amount] : {std::pair{0, 5.0f}, std::pair{2, 50.0f}, std::pair{1, 25.0f}}) {
        SCOPED_TRACE(quality);
        ui->OnValueChange(Id(BTC_TYPE::eBTC_SETTING_QUALITY), quality);
        EXPECT_EQ(Opt::QUALITY(), quality);
        EXPECT_EQ(Opt::CROWD_AMOUNT(), amount);
        EXPECT_EQ(crowd->value(), amount);
    }
    // The slider moves freely afterwards; the value is rounded.
    ui->OnValueChange(Id(BTC_TYPE::eBTC_CROWD_AMOUNT), 61.6f);
    // The reset drops the values in memory and Initialize loads the stored ones, so what follows
    // proves they were saved. 61.6 comes back as 62, and moving the slider has left the quality at
    // 1.
    Opt::ResetToInitialValues();
    Opt::Initialize();
    EXPECT_EQ(Opt::QUALITY(), 1);
    EXPECT_EQ(Opt::CROWD_AMOUNT(), 62.0f);
}

TEST_F(TPUIGroup_OptionTest, ThePushSwitchesFollowThePublishersAnswers) {
    engine::Toggle* push = Child("InBox/Sound_Notification_Contents/OPPush/Toggle")->GetComponent<engine::Toggle>();
    engine::Toggle* night = Child("InBox/Sound_Notification_Contents/OPNightPush/Toggle")->GetComponent<engine::Toggle>();
    ASSERT_TRUE(push->isOn() && night->isOn());
    Opt::PUSH_ON(false);
    Opt::NIGHT_PUSH_ON(false);
    // Both options are already off, yet only the push switch follows this event. The night switch
    // keeps its old position until its own event arrives.
    ui->PushUIEvent(UI_EVENT::eUI_OPTION_GAMEPOT_PUSH_REUSLT, 0);
    Frames(2);
    EXPECT_FALSE(push->isOn());
    EXPECT_TRUE(night->isOn());
    ui->PushUIEvent(UI_EVENT::eUI_OPTION_GAMEPOT_NIGHT_PUSH_RESULT, 1);
    Frames(2);
    EXPECT_FALSE(night->isOn());
}

TEST_F(TPUIGroup_OptionTest, TheLanguageAppliesOnlyWhenChangedAndScreensThatCanKeepTheirState) {
    auto* lobby = new TextGroup(G::eTG_MAIN, true);
    // The factory wraps the same raw pointer each time it is called, so it may run only once; a
    // second run would give the object two owners. That holds because this group refreshes in
    // place, which also keeps the pointer valid for the checks below.
    ui->RegisterUIGroupClass(G::eTG_MAIN, [lobby] { return std::unique_ptr<TPUIGroup>(lobby); });
    ui->AddUIGroup(G::eTG_MAIN);
    int topbarsMade = 0;
    // The top bar answers false to RefreshText, so it has to be made again. The counter goes from
    // 1 to 2 on a real change and stays at 1 when the language is the same.
    ui->RegisterUIGroupClass(G::eTG_TOPBAR, [&topbarsMade] {
        ++topbarsMade;
        return std::make_unique<TextGroup>(G::eTG_TOPBAR, false);
    });
    ui->AddUIGroup(G::eTG_TOPBAR);
    ui->PREV_UI_TYPE(G::eTG_MAIN);
    const SI_LANGUAGE_TYPE before = Opt::LANGUAGE_TYPE();
    TPUIGroup_Option* first = Screen();

    // The language in force: only the panel closes.
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_LANGUAGE_POPUP));
    EXPECT_TRUE(Child("InBox/LanguagePopup")->activeSelf());
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_LANGUAGE_APPLY));
    EXPECT_FALSE(Child("InBox/LanguagePopup")->activeSelf());
    EXPECT_EQ(Screen(), first);
    EXPECT_EQ(lobby->refreshed, 0);
    EXPECT_EQ(topbarsMade, 1);

    // Another language: stored, the lobby sets its texts in place, the top bar and this screen are
    // built again.
    const SI_LANGUAGE_TYPE other = before == SI_LANGUAGE_TYPE::E_EN ? SI_LANGUAGE_TYPE::E_JP : SI_LANGUAGE_TYPE::E_EN;
    // The target is picked to differ from the language in force, whichever that is: Japanese if it
    // was English, otherwise English. Without that the apply could fall into the unchanged case
    // above.
    ui->OnValueChange(Id(other == SI_LANGUAGE_TYPE::E_EN ? BTC_TYPE::eBTC_LANGUAGE_ENGLISH : BTC_TYPE::eBTC_LANGUAGE_JAPANESE), 1);
    EXPECT_EQ(Opt::LANGUAGE_TYPE(), before) << "a toggle only chooses";
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_LANGUAGE_APPLY));
    EXPECT_EQ(Opt::LANGUAGE_TYPE(), other);
    EXPECT_EQ(ui->FindUIGroup(G::eTG_MAIN), lobby);
    EXPECT_EQ(lobby->refreshed, 1);
    EXPECT_EQ(topbarsMade, 2);
    // Only presence is checked here, not a difference from the first pointer: that object has been
    // replaced, and its address could be used again.
    EXPECT_NE(Screen(), nullptr);
    EXPECT_EQ(ui->CURR_UI(), Screen());
    // The rebuilt screen starts with the new language as its choice, so another apply would count
    // as unchanged.
    EXPECT_EQ(Screen()->SELECT_LANG_TYPE(), other);
    Opt::ResetToInitialValues();
    Opt::Initialize();
    EXPECT_EQ(Opt::LANGUAGE_TYPE(), other);
}

TEST_F(TPUIGroup_OptionTest, NineCountriesFillThreeRowsAndTheLastShowsOneSlot) {
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_NATIONALITY_POPUP));
    CountryItemContentFiller* filler = Screen()->COUNTRY_FILLER();
    ASSERT_NE(filler, nullptr);
    // A row holds four slots, so nine countries take 4 + 4 + 1, three rows. Index 8 is row 2, slot
    // 0, which is why only the first slot of the last row is shown.
    EXPECT_EQ(filler->GetItemCount(), 3);
    EXPECT_EQ(filler->m_SelectedIndex, 2) << "the account's country 102";
    GameObject* row = filler->GetListItem(2, 0, nullptr);
    auto* item = row->GetComponent<CountryItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->m_Item[0]->activeSelf());
    for (size_t k = 1; k < 4; ++k) EXPECT_FALSE(item->m_Item[k]->activeSelf());
    EXPECT_EQ(item->m_NameTxt[0]->text(), "C8");
    GameObject* first = filler->GetListItem(0, 0, nullptr);
    // The selected index 2 falls in row 0, slot 2, so that mark is on and its neighbour's is off.
    EXPECT_TRUE(first->GetComponent<CountryItem>()->m_Select[2]->activeSelf());
    EXPECT_FALSE(first->GetComponent<CountryItem>()->m_Select[1]->activeSelf());
}

TEST_F(TPUIGroup_OptionTest, TheNationalityGoesToTheServerAndItsAnswerStoresIt) {
    Connect();
    // Nothing chosen yet: apply sends nothing.
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_NATIONALITY_POPUP));
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_NATIONALITY_POPUP_APPLY));
    EXPECT_EQ(SentCount(4070), 0u);
    EXPECT_FALSE(Screen()->IsLocked());

    // The click carries the list index, not the country code.
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_NATIONALITY_SELECT), 5);
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_NATIONALITY_POPUP_APPLY));
    EXPECT_TRUE(Screen()->IsLocked());
    // The request carries the code of index 5, which is 105, as two bytes with the low one first.
    // The screen stays locked until an answer comes.
    EXPECT_EQ(SentBody(4070), (Bytes{105, 0}));

    // A cut answer and a refusal change nothing; the panel stays open.
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMINFO_COUNTRY, {}));
    // Even an answer with no body has to release the lock, or the player would be stuck on the
    // screen.
    EXPECT_FALSE(Screen()->IsLocked());
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMINFO_COUNTRY, {3}));
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_CountryCode, 102);
    EXPECT_TRUE(Child("InBox/NationaltyPopup")->activeSelf());

    // No new request is sent before this answer. It holds only a result byte, 0 for accepted, so
    // the 105 stored next comes from the choice that was kept through the refusal.
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMINFO_COUNTRY, {0}));
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_CountryCode, 105);
    EXPECT_FALSE(Child("InBox/NationaltyPopup")->activeSelf());
    EXPECT_EQ(Child("InBox/OptionContents/OPNation/SelectButton/Text")->GetComponent<engine::Text>()->text(), "C5");
}

TEST_F(TPUIGroup_OptionTest, AGuestLinksOnceThePictureIsThereAndTheNewNameIsStoredAsItIs) {
    Connect();
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    ASSERT_NE(db, nullptr);
    db->Initialize();
    db->OpenAccountDB();
    // The guest's account is stored first, so the link starts from a database that already knows
    // the player.
    ASSERT_TRUE(db->InsertGameAccountInfo2(TINFO::ACCOUNT()->ACCOUNT_INFO()));
    // The last field, fb-9, is the id under which the picture is reported below; the two must
    // match for the wait to end.
    Sdk()->ScriptLogin(GAMEPOT_LOGIN_TYPE::FACEBOOK, LocalPublisherSdk::Outcome::Success,
                       {"member-9", "Lee", "https://example.invalid/p.png", "", "", "fb-9"});
    SwitchFacebook(true);
    EXPECT_TRUE(Screen()->IsLocked());
    Frames(2);
    EXPECT_EQ(SentCount(4007), 0u) << "the picture has not come";
    // A null picture is enough: the report for this id ends the wait, and only then does the link
    // request go out.
    gamepot->UpdateProfilePhoto("fb-9", nullptr);
    const Bytes body = SentBody(4007);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body[0], 2) << "account type Facebook";
    EXPECT_TRUE(server.Received(4007).back().decrypted);
    EXPECT_EQ(server.Received(4007).back().kind, 26);

    // Joined into the text of an SQL statement, the quote in this name would end the literal and
    // the rest would run as commands. Finding the row again under the exact name shows that it was
    // handled as plain data.
    const std::string name = "x'); DROP TABLE GameAccountTBL; --";
    // The answer is a result byte, 0 for accepted, then the new account type 2, the name and a
    // fresh id. The type and the name are checked again in the stored row.
    Bytes answer = server::PacketBody().U8(0).U8(2).Str(name).Guid(engine::Guid::NewGuid()).bytes;
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_GAMEACCOUNT_UPDATE_GUESTTOMEMBER, answer));
    EXPECT_FALSE(Screen()->IsLocked());
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_AccountName, name);
    SD_GAME_ACCOUNT_INFO stored;
    // Opened again for the query, so the check does not depend on the answer's handling having
    // left the database open.
    db->OpenAccountDB();
    ASSERT_TRUE(db->QueryGameAccountInfoByLoginID(stored, name));
    EXPECT_EQ(stored.m_AccountType, 2);
    EXPECT_EQ(ui->POPUP()->PCASE(), POPUP_CASE::ePC_ACCOUNT_UPDATE_OK);
}

TEST_F(TPUIGroup_OptionTest, ACancelledSignInOrAPictureThatNeverComesTurnsTheToggleBackOff) {
    Sdk()->ScriptLogin(GAMEPOT_LOGIN_TYPE::FACEBOOK, LocalPublisherSdk::Outcome::Cancel);
    SwitchFacebook(true);
    // The cancel is dealt with inside the switch call itself: the lock and the toggle are back
    // before any frame runs.
    EXPECT_FALSE(Screen()->IsLocked());
    EXPECT_FALSE(FacebookToggle()->isOn());
    Frames(2);
    EXPECT_EQ(Screen()->CUI_EVENT(), UI_EVENT::eUE_ACCOUNT_FACEBOOK_CANCELED) << "the wait has ended";

    Sdk()->ScriptLogin(GAMEPOT_LOGIN_TYPE::FACEBOOK, LocalPublisherSdk::Outcome::Success,
                       {"member-9", "Lee", "", "", "", "fb-9"});
    SwitchFacebook(true);
    // The sign-in succeeds but no picture is ever reported. The screen must still be waiting after
    // 300 frames and must have given up by 660, so the time limit may lie anywhere between the
    // two.
    Frames(60 * 5);
    EXPECT_TRUE(Screen()->IsLocked());
    Frames(60 * 6);
    EXPECT_FALSE(Screen()->IsLocked());
    EXPECT_FALSE(FacebookToggle()->isOn());
}

TEST_F(TPUIGroup_OptionTest, UnlinkingIsRefusedWithoutAStoredGuestAccount) {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    db->Initialize();
    db->OpenAccountDB();
    // A reference to the live account, not a copy, so the name check after the press would see any
    // change the unlink made.
    SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
    account.m_AccountName = "member-name";
    account.m_AccountType = 2;
    // The only stored row is of type 2, a member's, so there is no guest account to go back to.
    ASSERT_TRUE(db->InsertGameAccountInfo2(account));
    gamepot->m_eType = GAMEPOT_LOGIN_TYPE::FACEBOOK;
    // Switching off only asks: the confirmation panel opens, and the unlink is tried when its OK
    // button is pressed.
    SwitchFacebook(false);
    EXPECT_TRUE(Child("InBox/AccountPopup")->activeSelf());
    ui->OnClick(Id(BTC_TYPE::eBTC_SETTING_ACCOUNT_LOGOUT_OK));
    EXPECT_EQ(account.m_AccountName, "member-name");
    EXPECT_EQ(gamepot->m_eType, GAMEPOT_LOGIN_TYPE::FACEBOOK);
    EXPECT_TRUE(ui->POPUP()->IsShown());
    // A re-login could take a few frames to replace the screen, so they are run before its
    // presence is checked.
    Frames(3);
    EXPECT_NE(Screen(), nullptr) << "no re-login";
}

}  // namespace
}  // namespace ballpark::test
