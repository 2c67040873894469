// The event start popup over the real main lobby on the loopback: the view by challenge state as a
// table, the pending past-event reward that wins over the selected league, and the buttons that reach
// the lobby: the join (4084/4085, which closes the popup either way) and the claim through the pack
// screen, refused for a clear level that names no reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "support/ui/ImageSprite.h"
#include "tests/ui/social/EventLeagueTables.h"
#include "tests/ui/social/LobbyPopupScene.h"
#include "tables/NMStringTBL.h"
#include "ui/social/TPUIGroup_EventStartPopup.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using E = UI_EVENT;
using P = PACKET_TYPE;
using server::PacketBody;

// Puts the popup over the real lobby, because the lobby handles its buttons. The tests set the
// league manager's records first, then open the popup, since the view is chosen from them.
class TPUIGroup_EventStartPopupTest : public LobbyPopupScene {
protected:
    // The event tables are filled before the base SetUp, and the popup's class is registered
    // before the lobby opens.
    void SetUp() override {
        AddEventLeagueTables(tables);
        LobbyPopupScene::SetUp();
        ui->RegisterUIGroupClass(G::eTG_EVENT_START, [] { return std::make_unique<TPUIGroup_EventStartPopup>(); });
        league = R27_GLOBAL::LEAGUE_MANAGER();
        OpenLobby();
    }
    TPUIGroup_EventStartPopup* Popup() const {
        return dynamic_cast<TPUIGroup_EventStartPopup*>(ui->FindUIGroup(G::eTG_EVENT_START));
    }
    // The popup opened from the event list's join cell of league 1.
    void Open(uint8_t leagueID = kEventLeague) {
        // The event carries no league, so both holders of the choice are set before it is pushed.
        league->SELECTED_EVENT_LEAGUE_ID(leagueID);
        TINFO::RTPLAY()->EVENT_LEAGUE_LEVEL(leagueID);
        ui->PushUIEvent(E::eUE_EVENT_START_POPUP_OPEN, 0);
        ASSERT_TRUE(Until([&] { return Popup() && !Popup()->IsLocked(); }));
    }
    // Adds a record for league 1, whichever league a test opens later.
    void Record(uint8_t state, uint8_t clearLevel) {
        CHALLENGE_LEAGUE_DATA record;
        record.m_LeagueID = kEventLeague;
        record.m_LeagueType = 1;
        record.m_LeagueState = state;
        record.m_ClearLevel = clearLevel;
        league->AddChallengeLeagueData(record);
    }
    std::string Text(const std::string& path) const { return TextAt(Popup()->RECT_TR(), path); }
    // The button groups shown, as their numbers.
    std::string Buttons() const {
        // Gives "3" when group 3 alone is shown and an empty string when none is, so one
        // comparison also catches a group shown by mistake. The template must have all four nodes.
        std::string shown;
        for (int i = 0; i < 4; ++i)
            if (Popup()->RECT_TR()->Find("TitleGroup/Btn_Type" + std::to_string(i))->gameObject()->activeSelf())
                shown += std::to_string(i);
        return shown;
    }
    bool Active(const std::string& path) const { return ActiveAt(Popup()->RECT_TR(), path); }
    // Sends the click by the button's number, so it works whether or not the view shows that
    // button.
    void Press(B eButton) { ui->OnClick(static_cast<int32_t>(eButton)); }

    LeagueManager* league = nullptr;
};

TEST_F(TPUIGroup_EventStartPopupTest, TheViewFollowsTheChallengeState) {
    struct Case {
        int state;  // -1: no record
        uint8_t wins;
        const char* title;
        const char* buttons;
        const char* myWins;
        const char* myGold;
        const char* myCards;
    };
    // In state 2 the wins pick the button group: 0 wins give group 3 and dashes for the reward, 5
    // wins group 1, 10 wins group 2. No record and state 0 look the same. The gold has two
    // formats: 1000 reads X1,000 and 123456 reads X123K.
    const std::vector<Case> cases = {
        {-1, 0, "entry", "0", "", "", ""},
        {0, 0, "entry", "0", "", "", ""},
        {2, 0, "result", "3", "0", "-", "-"},
        {2, 5, "result", "1", "5", "X1,000", "X3"},
        {2, 10, "result", "2", "10", "X123K", "X12"},
        // A joined league and a finished run name the league and where the run stands, with the top
        // prize and no button but the close.
        {1, 4, "entry", "", "", "", ""},
        {3, 4, "entry", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Records outlive the popup, so the list is emptied first. Otherwise the case without a
        // record would see an older one.
        league->ClearChallengeLeagueList();
        if (c.state >= 0) Record(static_cast<uint8_t>(c.state), c.wins);
        Open();
        const std::string where = "state " + std::to_string(c.state) + ", " + std::to_string(c.wins) + " wins";
        EXPECT_EQ(Text("TitleGroup/Text_Title"), c.title) << where;
        EXPECT_EQ(Buttons(), c.buttons) << where;
        EXPECT_EQ(Text("TitleGroup/MyPrizeGroup/WinGroup/Text_Num"), c.myWins) << where;
        EXPECT_EQ(Text("TitleGroup/MyPrizeGroup/RewardGroup/RewardGold/Text"), c.myGold) << where;
        EXPECT_EQ(Text("TitleGroup/MyPrizeGroup/RewardGroup/RewardCard/Text"), c.myCards) << where;
        if (std::string(c.title) == "entry") {
            EXPECT_TRUE(Active("TitleGroup/TopPrizeGroup")) << where;
            EXPECT_FALSE(Active("TitleGroup/MyPrizeGroup")) << where;
            EXPECT_EQ(Text("TitleGroup/TopPrizeGroup/WinGroup/Text_Num"), "10") << where;
            EXPECT_EQ(Text("TitleGroup/TopPrizeGroup/RewardGroup/RewardGold/Text"), "X123K") << where;
        }
        if (c.state == 1 || c.state == 3) {
            EXPECT_EQ(Text("TitleGroup/Text_Desc"),
                      NMStringTBL::GetString(c.state == 1 ? TPUIGroup_EventStartPopup::kJoinedDescText
                                                          : TPUIGroup_EventStartPopup::kFinishedDescText))
                << where;
        }
        if (c.state == 2 && c.wins == 0) {
            // 50 is league 1's cost from the event table. It must appear in group 3 here and in
            // group 1 at 5 wins, as each group has its own text node.
            EXPECT_EQ(Text("TitleGroup/Btn_Type3/Type1/Text_NeedGem"), "50") << where;
        }
        if (c.state == 2 && c.wins == 5) {
            EXPECT_EQ(Text("TitleGroup/Btn_Type1/Type1/Text_NeedGem"), "50") << where;
        }
        // Open waits for an unlocked popup. One left over from this case would satisfy it at once,
        // so the next case has to start without one.
        ui->DestroyUIGroup(G::eTG_EVENT_START);
    }
}

// League 1 has a record in state 0 and league 2 is selected, and either alone would lead to the
// entry view. The pending reward for 5 wins must override both.
TEST_F(TPUIGroup_EventStartPopupTest, APendingPastRewardWinsOverTheSelectedLeagueAndIsClaimedAsKind3) {
    Record(0, 0);
    LAST_EVENT_LEAGUE_REWARD_INFO past;
    past.m_LeagueType = 1;
    past.m_LeagueID = kEventLeague;
    past.m_ClearLevel = 5;
    league->AddEventLeagueInfo(past);
    Open(2);
    EXPECT_EQ(Text("TitleGroup/Text_Title"), "result");
    // A past reward at 5 wins shows group 2, where a current run with 5 wins shows group 1.
    EXPECT_EQ(Buttons(), "2");
    EXPECT_EQ(Text("TitleGroup/MyPrizeGroup/WinGroup/Text_Num"), "5");

    Press(B::eBTC_EVENT_START_POPUP_REWARD);
    const OPEN_PACKAGE_INFO pending = R27_GLOBAL::ITEM_MANAGER()->OPEN_PACKAGE();
    EXPECT_EQ(pending.m_GetType, OPEN_PACKAGE_REQ_TYPE::E_LAST_EVENT_REWARD);
    // The pending request names the league and not the clear level, although the reward was chosen
    // by the level.
    EXPECT_EQ(pending.m_IDValue, kEventLeague);
}

TEST_F(TPUIGroup_EventStartPopupTest, AClearLevelOutsideOneToTenShowsNoRewardAndClaimsNothing) {
    // The two levels just outside the 1 to 10 wins that have a reward in the table.
    for (uint8_t level : {uint8_t{0}, uint8_t{11}}) {
        // Removes the reward of the pass before, so that the level under test is the one pending.
        league->ClearEventLeagueRewardList();
        LAST_EVENT_LEAGUE_REWARD_INFO past;
        past.m_LeagueID = kEventLeague;
        past.m_ClearLevel = level;
        league->AddEventLeagueInfo(past);
        Open();
        EXPECT_EQ(Text("TitleGroup/MyPrizeGroup/WinGroup/Text_Num"), "") << int(level);
        Press(B::eBTC_EVENT_START_POPUP_REWARD);
        // The press leaves no pack request behind and the lobby stays current, so no pack screen
        // opens for a reward that does not exist.
        EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->OPEN_PACKAGE_COUNT(), 0u) << int(level);
        EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN) << int(level);
        ui->DestroyUIGroup(G::eTG_EVENT_START);
    }
}

TEST_F(TPUIGroup_EventStartPopupTest, TheJoinGoesThroughTheLobbyAndClosesThePopupEitherWay) {
    // The accepted join runs first and leaves league 1 in state 1, so the refused one starts from
    // a joined league. That view shows no join button, but Press reaches the lobby all the same.
    for (const uint8_t result : {uint8_t{0}, uint8_t{9}}) {
        Open();
        Press(B::eBTC_EVENT_START_POPUP_JOIN);
        EXPECT_EQ(SentBody(4084), (Bytes{1, kEventLeague}));
        // An accepted join brings the new gem total (450) and then the league's record. A refused
        // one is the result byte alone.
        const PacketBody answer = result == 0 ? PacketBody().U8(0).U32(450).U8(1).U8(kEventLeague).U8(0).U8(0).U8(1)
                                              : PacketBody().U8(result);
        ASSERT_TRUE(Deliver(P::A_EVENT_CHALLENGE_JOIN, answer.bytes));
        // The popup's removal is waited for, as it need not be finished when the answer has been
        // handled.
        ASSERT_TRUE(Until([&] { return Popup() == nullptr; })) << int(result);
        if (result == 0) {
            ASSERT_NE(league->GetChallengeLeagueData(kEventLeague), nullptr);
            EXPECT_EQ(league->GetChallengeLeagueData(kEventLeague)->m_LeagueState, 1);
            EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash, 450u);
        } else {
            EXPECT_EQ(Shown(), POPUP_CASE::ePC_NETWORK_ERROR);
            // Hides the error message, so that nothing is left over the lobby.
            ui->POPUP()->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace ballpark::test
