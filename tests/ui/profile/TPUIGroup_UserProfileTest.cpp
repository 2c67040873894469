// The profile popup on its shipped template and a loopback game server: the name change (trimmed,
// 4 to 12 UTF-16 units, no listed word) with its request bytes and its answers, the statistics and
// the cards' face pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/PlayerCard.h"
#include "data/LeagueManager.h"
#include "engine/ui/InputField.h"
#include "foundation/BTC_TYPE.h"
#include "net/TAccountManager.h"
#include "support/ui/LoopbackUIScene.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/profile/TPUIGroup_UserProfile.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
int32_t Id(BTC_TYPE b) { return static_cast<int32_t>(b); }
// Packet number of the name-change request. The tests look the sent frames up by it.
constexpr uint16_t kTeamName = 4072;

// Builds an account, a league manager with a few results and the open profile popup, then connects
// to the loopback server. A test drives the popup through button ids and reads back three things:
// the texts and active flags of the template, the request bytes that went out, and the account.
// Answers are handed in with Deliver, so a test decides when, and whether, a request is answered.
class TPUIGroup_UserProfileTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        // The listed word is lower case on purpose: the row "myHeckTeam" has to be refused all the
        // same, which shows that the match ignores case and finds the word inside a longer name.
        tables["TBL/StringChatModTBL"] = {"heck"};
        LoopbackUIScene::SetUp();
        auto accounts = std::make_unique<TAccountManager>();
        accounts->ACCOUNT_INFO().TEAM_NAME("Old Name");
        accounts->ACCOUNT_INFO().m_AccountName = "user-7";
        TINFO::ACCOUNT(std::move(accounts));
        // A league manager that is already registered is kept, so the records below are added to
        // whatever it holds.
        if (!R27_GLOBAL::LEAGUE_MANAGER()) R27_GLOBAL::LEAGUE_MANAGER(std::make_unique<LeagueManager>());
        LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
        league->AddLeagueTeamRecord(static_cast<int32_t>(LEAGUE_TEAM_RECORD::E_GAMES), 3);
        // Two wins out of the three games are 66.67 percent; the popup drops the fraction and
        // shows "66%".
        league->AddLeagueTeamRecord(static_cast<int32_t>(LEAGUE_TEAM_RECORD::E_WIN), 2);
        league->AddLeagueTeamRecord(static_cast<int32_t>(LEAGUE_TEAM_RECORD::E_LOSE), 1);
        league->AddLeagueTeamRecord(static_cast<int32_t>(LEAGUE_TEAM_RECORD::E_RANK_POINT), 12345);
        ui->RegisterUIGroupClass(G::eTG_USER_PROFILE, [] { return std::make_unique<TPUIGroup_UserProfile>(); });
        ui->FindAndAddUIGroup(G::eTG_USER_PROFILE, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
        ui->SetCurrentUIGroup(G::eTG_USER_PROFILE);
        Frames(15);
        Connect();
    }
    // Null when the group does not exist or is of another class, which the first test checks
    // before it reads any text.
    TPUIGroup_UserProfile* Screen() const {
        return dynamic_cast<TPUIGroup_UserProfile*>(ui->FindUIGroup(G::eTG_USER_PROFILE));
    }
    // Paths are relative to the popup's root under the upper canvas. TextAt uses the result
    // unchecked, so its path must name a template object that carries a Text.
    GameObject* Child(const std::string& path) const { return At(upper, "UpperUIUserProfile/" + path); }
    std::string TextAt(const std::string& path) const { return Child(path)->GetComponent<engine::Text>()->text(); }
    // Goes the way a player does: open the panel, type, confirm. The text is passed on as typed,
    // so trimming and checking are left to the popup.
    void Confirm(const std::string& typed) {
        ui->OnClick(Id(BTC_TYPE::eBTC_PROFILE_CHANGE_NAME_OPEN));
        Child("ChangeNamePopup/InBoxGroup/NickNameInputField")->GetComponent<engine::InputField>()->text(typed);
        ui->OnClick(Id(BTC_TYPE::eBTC_PROFILE_CHANGE_NAME_CONFIRM));
    }
    static constexpr const char* kContent = "Popup/ProfileGroup/Viewport/Content/";
};

TEST_F(TPUIGroup_UserProfileTest, TheStatisticsAndTheBaseInformationComeFromTheManagers) {
    ASSERT_NE(Screen(), nullptr);
    const std::string stats = std::string(kContent) + "Stats/";
    EXPECT_EQ(TextAt(stats + "StatsGroup1/Text_Stats0"), "3");
    EXPECT_EQ(TextAt(stats + "StatsGroup1/Text_Stats2"), "66%");
    EXPECT_EQ(TextAt(stats + "StatsGroup2/Text_Stats6"), "12,345 RP");
    const std::string base = std::string(kContent) + "BaseInfo/";
    EXPECT_EQ(TextAt(base + "NickNameGroup/Text_Name"), "Old Name");
    EXPECT_EQ(TextAt(base + "NickNameGroup/Text_UseID"), "user-7");
    EXPECT_FALSE(Child(base + "NickNameGroup/EditBtn")->activeSelf());
    EXPECT_FALSE(Child("ChangeNamePopup")->activeSelf());
}

TEST_F(TPUIGroup_UserProfileTest, ANameIsSentTrimmedWithFourToTwelveUnitsAndNoListedWord) {
    Confirm("  Abcd  ");
    // The screen stays locked while the request is under way; the answer unlocks it.
    EXPECT_TRUE(Screen()->IsLocked());
    // The string is preceded by its length in bytes, not characters: four UTF-16 units make 8,
    // sent as 08 00. Each unit follows low byte first, so "A" is 41 00. The spaces around the name
    // are gone.
    EXPECT_EQ(SentBody(kTeamName), (Bytes{0x08, 0x00, 0x41, 0x00, 0x62, 0x00, 0x63, 0x00, 0x64, 0x00}));
    struct Row {
        const char* typed;
        bool sent;
    };
    const Row rows[] = {
        {"abc", false},            // three after trimming
        {" abc ", false},
        {"abcdefghijkl", true},    // twelve
        {"abcdefghijklm", false},  // thirteen
        {"가나다라", true},        // four units, twelve bytes of UTF-8
        {"myHeckTeam", false},     // a listed word, whatever its case
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // Requests add up over the whole test, and "  Abcd  " has already sent one, so each row is
        // measured against the count just before it.
        const size_t before = SentCount(kTeamName);
        // Closes the popup a refused row left behind; otherwise IsShown below could be true
        // because of an earlier row.
        ui->POPUP()->ClosePopupCase();
        Confirm(row.typed);
        EXPECT_EQ(SentCount(kTeamName), before + (row.sent ? 1 : 0));
        if (!row.sent) {
            EXPECT_TRUE(ui->POPUP()->IsShown());
            // Names that are too short, too long or contain a listed word all end in this same
            // popup case.
            EXPECT_EQ(ui->POPUP()->PCASE(), POPUP_CASE::ePC_FRIEND_CNT);
            EXPECT_TRUE(Child("ChangeNamePopup")->activeSelf()) << "the panel stays open";
        }
    }
}

TEST_F(TPUIGroup_UserProfileTest, ACardShowsThePlayersStoredFacePicture) {
    TINFO::CUST_SYSTEM(std::make_unique<CustomizeSystem>());
    PlayerCard pictured, unpictured;
    pictured.TEAM_DBKEY(7001);
    pictured.UNIQUE_ID(12);
    unpictured.TEAM_DBKEY(7001);
    // Same team key as the first card but another unique id, so a lookup by team alone would
    // wrongly find the stored face.
    unpictured.UNIQUE_ID(13);
    auto face = std::make_shared<engine::Texture2D>("f_face 7001/12", 4, 4);
    // The back-name picture goes in before the face. Both have the same size, so the pointer
    // comparison below is what tells them apart.
    TINFO::CUST_SYSTEM()->AddPlayerTextureData(pictured, std::make_shared<engine::Texture2D>("f_backname 7001/12", 4, 4), face);
    const std::string card = std::string(kContent) + "BaseInfo/Playercard";
    UI_USER_PROFILE_PLAYER widget;
    widget.SetUIObj(Child(card)->transform());
    auto* photo = Child(card + "/Image_BG/Photo")->GetComponent<engine::RawImage>();
    ASSERT_NE(photo, nullptr);
    widget.FillData(pictured, false);
    EXPECT_EQ(photo->texture(), face);
    // The same widget is filled again, after it has shown a face: a card without pictures must
    // clear the photo instead of leaving the previous player's.
    widget.FillData(unpictured, false);
    EXPECT_EQ(photo->texture(), nullptr) << "no stored pictures";
}

TEST_F(TPUIGroup_UserProfileTest, OnlyAnAcceptedAnswerRenamesTheTeam) {
    Confirm("  Abcd  ");
    ASSERT_FALSE(SentBody(kTeamName).empty());
    // An empty body and the result codes 2 and 9 are all failures. Each unlocks the screen but
    // leaves the panel open and the old name in place.
    for (const Bytes& body : {Bytes{}, Bytes{2}, Bytes{9}}) {
        SCOPED_TRACE(body.empty() ? -1 : body[0]);
        EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMINFO_TEAMNAME, body));
        EXPECT_FALSE(Screen()->IsLocked());
        EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().TEAM_NAME(), "Old Name");
        EXPECT_TRUE(Child("ChangeNamePopup")->activeSelf());
        EXPECT_EQ(ui->POPUP()->PCASE(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
    }
    // The accepting answer is the single byte 0 and carries no name. The popup therefore has to
    // keep the trimmed name it sent, here across three failed answers.
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMINFO_TEAMNAME, {0}));
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().TEAM_NAME(), "Abcd");
    EXPECT_FALSE(Child("ChangeNamePopup")->activeSelf());
    EXPECT_EQ(TextAt(std::string(kContent) + "BaseInfo/NickNameGroup/Text_Name"), "Abcd");
    EXPECT_EQ(Child("ChangeNamePopup/InBoxGroup/NickNameInputField")->GetComponent<engine::InputField>()->text(), "");
}

}  // namespace
}  // namespace ballpark::test
