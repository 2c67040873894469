// The rank list popup on its shipped template over the loopback: the answer vectors (the error
// body, the gap row and the user's row), the league stepper and what it asks again, the pages kept
// after their first answer, an error on a previous-season page, a page past the last, unreadable
// answers, and the whole road on the server double's rank pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/LeagueManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "net/TAccountManager.h"
#include "support/ui/LoopbackUIScene.h"
#include "support/ui/PacketsToScreens.h"
#include "tools/server/ScriptedMail.h"
#include "tools/server/ScriptedShop.h"
#include "ui/social/TPUIGroup_RankListPopup.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using P = PACKET_TYPE;
using R = RANK_PAGE;
using server::PacketBody;
using server::ScriptedMail;

// Opens the rank popup from the lobby and hands it rank answers, mostly built by Page() and passed
// in by Answer() without the server double replying. The popup locks its input on a request and
// unlocks on the answer, so a test answers the open request before it presses tabs or steppers.
// Request bodies are two bytes, the page and the league level, with page 0 for the league, 1 for
// its previous season and 2 for the country. Entry() makes one row, whose name and last value
// follow from its rank.
ScriptedMail::Rank Entry(uint32_t rank, uint16_t country = 840) {
    return {rank, 0, country, "Team " + std::to_string(rank), 1000 - rank};
}

class TPUIGroup_RankListPopupTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        // Five grade rows make level 5 the highest, which is where the league stepper has to stop.
        for (int level = 1; level <= 5; ++level)
            tables["TBL/NMLeagueGradeTBL"].push_back(std::to_string(level) + "ㆍ1ㆍ0ㆍ99ㆍ10ㆍ0ㆍ100ㆍ200ㆍ5ㆍ10000ㆍ1");
        tables["TBL/NMStringTBL"] = {TableRow({"1101416", "error {0}", "error {0}", "j", "e", "c", "c"}),
                                     TableRow({"1101006", "{0}: last season", "{0}: last season", "j", "e", "c", "c"}),
                                     TableRow({"3", "Silver", "Silver", "j", "e", "c", "c"})};
        LoopbackUIScene::SetUp();
        Connect();
        Frames(3);
        toScreens = std::make_unique<PacketsToScreens>(ui);
        client->SetPacketInterface(toScreens.get());
        ui->RegisterUIGroupClass(G::eTG_RANK_LIST, [] { return std::make_unique<TPUIGroup_RankListPopup>(); });
        RegisterTestGroup(G::eTG_MAIN);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamLevel = 2;
        // Differs from the default country of the entries, so no row belongs to the user's country
        // unless a test changes it.
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_CountryCode = 410;
        ASSERT_NE(R27_GLOBAL::LEAGUE_MANAGER(), nullptr);
    }
    TPUIGroup_RankListPopup* Popup() const {
        return dynamic_cast<TPUIGroup_RankListPopup*>(ui->FindUIGroup(G::eTG_RANK_LIST));
    }
    // The lobby's rank button; the popup open with its first request (E_TEAM at the team level) sent.
    void Open() {
        ui->AddUIGroup(G::eTG_MAIN);
        ui->SetCurrentUIGroup(G::eTG_MAIN);
        ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_RANK));
        ASSERT_NE(Popup(), nullptr);
        ASSERT_EQ(ui->CURR_UI(), Popup());
        ASSERT_TRUE(Until([&] { return server.Count(4068) == 1; }));
        // Page 0 at level 2, the team level set in SetUp. A test that changes the level first
        // cannot use Open().
        EXPECT_EQ(server.Received(4068).back().body, (Bytes{0, 2}));
        EXPECT_TRUE(Popup()->IsLocked()) << "until the answer";
    }
    bool Answer(uint8_t page, const ScriptedMail::RankPage& p) { return Deliver(P::A_RANK_LIST, ScriptedMail::RankBody(page, p)); }
    // List A is fixed to ranks 1 to 3, while b and c become the top list and the entries around
    // the user. Nothing here checks that myRank occurs in c, so a test has to pass a matching
    // pair.
    static ScriptedMail::RankPage Page(uint32_t myRank, std::vector<uint32_t> b, std::vector<uint32_t> c, uint16_t country = 840) {
        ScriptedMail::RankPage p;
        p.m_MyRank = myRank;
        p.m_SeasonRemainSec = 7200;
        for (uint32_t r : {1u, 2u, 3u}) p.m_ListA.push_back(Entry(r, country));
        for (uint32_t r : b) p.m_ListB.push_back(Entry(r, country));
        for (uint32_t r : c) p.m_ListC.push_back(Entry(r, country));
        return p;
    }
    static std::vector<uint32_t> Ranks(const std::vector<COMMON_RANK_DATA>& list) {
        std::vector<uint32_t> ranks;
        for (const COMMON_RANK_DATA& e : list) ranks.push_back(e.m_Rank);
        return ranks;
    }
    // A missing object counts as not visible, so a false result does not prove that the object
    // exists.
    static bool Visible(const Ref<GameObject>& go) { return go.get() && go->activeSelf(); }
    void Press(B button) { ui->OnClick(static_cast<int32_t>(button)); }

    std::unique_ptr<PacketsToScreens> toScreens;
};

TEST_F(TPUIGroup_RankListPopupTest, TheErrorBodyStoresTheHeaderShowsItsPopupAndTouchesNoList) {
    Open();
    // A good answer first, with rank 32 and 7200 seconds left, so that the changed header values
    // and the unchanged list can be told apart afterwards.
    ASSERT_TRUE(Answer(0, Page(32, {1, 2}, {31, 32, 33})));
    ASSERT_TRUE(Deliver(P::A_RANK_LIST, {0x05, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x0E, 0x00, 0x00}));
    EXPECT_EQ(Popup()->MY_RANK(), 42u);
    EXPECT_EQ(R27_GLOBAL::LEAGUE_MANAGER()->SEASON_END_REMAIN_TIME(), 3600u);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
    EXPECT_EQ(ui->POPUP()->NoticeText(), "error 5");
    EXPECT_EQ(Ranks(Popup()->TEAM_RANK_LIST()), (std::vector<uint32_t>{1, 2, 0, 31, 32, 33}));
    EXPECT_FALSE(Popup()->IsLocked());
}

TEST_F(TPUIGroup_RankListPopupTest, ALeaguePageIsTheTopTheGapAndTheEntriesAroundTheUserFromRankEleven) {
    Open();
    // Rank 5 in list C is dropped because it is below 11, and a row of rank 0 marks the gap
    // between the top and the entries around the user.
    ASSERT_TRUE(Answer(0, Page(32, {1, 2}, {5, 31, 32, 33})));
    const auto& list = Popup()->TEAM_RANK_LIST();
    EXPECT_EQ(Ranks(list), (std::vector<uint32_t>{1, 2, 0, 31, 32, 33}));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].m_SlotIndex, static_cast<int32_t>(i));
        EXPECT_EQ(list[i].m_IsMe, list[i].m_Rank == 32) << i;
    }
    EXPECT_EQ(Ranks(Popup()->PREV_TEAM_RANK_LIST()), (std::vector<uint32_t>{1, 2, 3})) << "list A, the previous top three";
    // The gap row takes a slot too: in 1, 2, 0, 31, 32, 33 the user's rank 32 is at index 4.
    EXPECT_EQ(Popup()->TEAM_PAGE().m_RankListItemFiller->GetMySlotIndex(), 4);
    EXPECT_TRUE(Visible(Popup()->TEAM_PAGE().m_RootObj));
    EXPECT_FALSE(Popup()->IsLocked());
    EXPECT_EQ(Popup()->TEAM_PAGE().m_PreviousRanker[2].m_Name->text(), "Team 3");
    // My rank 31: no gap; my rank 0 (not ranked): none either.
    ASSERT_TRUE(Answer(0, Page(31, {1, 2}, {30, 31, 32})));
    EXPECT_EQ(Ranks(Popup()->TEAM_RANK_LIST()), (std::vector<uint32_t>{1, 2, 30, 31, 32}));
    ASSERT_TRUE(Answer(0, Page(0, {1}, {})));
    EXPECT_EQ(Ranks(Popup()->TEAM_RANK_LIST()), (std::vector<uint32_t>{1}));
    // List A of two entries hides the third box.
    ScriptedMail::RankPage two = Page(0, {1}, {});
    two.m_ListA.pop_back();
    ASSERT_TRUE(Answer(0, two));
    EXPECT_FALSE(Visible(Popup()->TEAM_PAGE().m_PreviousRanker[2].m_RootObj));
    EXPECT_TRUE(Visible(Popup()->TEAM_PAGE().m_PreviousRanker[1].m_RootObj));
}

TEST_F(TPUIGroup_RankListPopupTest, TheListScrollsAFewRowsAboveTheUsersSlotWhereItCan) {
    struct Slot {
        int32_t mine, gone;
        int32_t GetMySlotIndex() const { return mine; }
        void GoToListItem(int32_t index) { gone = index; }
    };
    // Each case is the user's slot, the offset and the expected target. The offset is subtracted
    // only when the slot is greater than it: slot 4 with offset 3 goes to 1, but slot 3 with
    // offset 3 stays at 3 and is not moved to 0.
    const int32_t cases[][3] = {{4, 3, 1}, {3, 3, 3}, {0, 3, 0}, {7, 6, 1}, {6, 6, 6}};
    for (const auto& c : cases) {
        // Starting at -1 shows that the scroll was really asked for, even where the target is 0.
        Slot slot{c[0], -1};
        ScrollToMySlot(slot, c[1]);
        EXPECT_EQ(slot.gone, c[2]) << c[0] << " offset " << c[1];
    }
}

TEST_F(TPUIGroup_RankListPopupTest, OnACountryPageEveryRowOfTheUsersCountryIsTheUsers) {
    Open();
    // The first request has to be answered before the tab changes, since the popup stays locked
    // until then.
    ASSERT_TRUE(Answer(0, Page(0, {1}, {})));
    Popup()->OnValueChange(static_cast<int32_t>(B::eBTC_RANK_LIST_POPUP_COUNTRY), true);
    ASSERT_TRUE(Until([&] { return server.Count(4068) == 2; }));
    EXPECT_EQ(server.Received(4068).back().body, (Bytes{2, 2}));
    // My rank is 0 here, so the rows marked as the user's can come only from the country code.
    ScriptedMail::RankPage p = Page(0, {1, 2, 3}, {});
    p.m_ListB[1].m_CountryCode = 410;
    p.m_ListB[2].m_CountryCode = 410;
    ASSERT_TRUE(Answer(2, p));
    const auto& list = Popup()->COUNTRY_RANK_LIST();
    EXPECT_FALSE(list[0].m_IsMe);
    EXPECT_TRUE(list[1].m_IsMe);
    EXPECT_TRUE(list[2].m_IsMe);
    // Two rows match and the first of them, index 1, is the slot the list scrolls to.
    EXPECT_EQ(Popup()->COUNTRY_PAGE().m_RankListItemFiller->GetMySlotIndex(), 1);
    EXPECT_TRUE(Visible(Popup()->COUNTRY_PAGE().m_RootObj));
    EXPECT_FALSE(Visible(Popup()->TEAM_PAGE().m_RootObj));
    EXPECT_EQ(Popup()->TAB_TEXTS()[1]->color(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Back to the league tab and to the country tab again: no second request.
    Popup()->OnValueChange(static_cast<int32_t>(B::eBTC_RANK_LIST_POPUP_LEAGUE), true);
    // The country page has had its answer, so it is shown from the kept list and the request count
    // stays at 2.
    Popup()->OnValueChange(static_cast<int32_t>(B::eBTC_RANK_LIST_POPUP_COUNTRY), true);
    EXPECT_EQ(SentCount(4068), 2u);
    EXPECT_TRUE(Visible(Popup()->COUNTRY_PAGE().m_RootObj));
}

TEST_F(TPUIGroup_RankListPopupTest, TheStepperFollowsTheHighestGradeAndAStepAsksForThePreviousSeasonAgain) {
    // Level 1 is the lower end of the stepper, so the popup is opened by hand here because Open()
    // expects level 2.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamLevel = 1;
    ui->AddUIGroup(G::eTG_MAIN);
    ui->SetCurrentUIGroup(G::eTG_MAIN);
    ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_RANK));
    ASSERT_TRUE(Until([&] { return server.Count(4068) == 1; }));
    ASSERT_TRUE(Answer(0, Page(0, {1}, {})));
    TPU_RankListPopupTeam& page = Popup()->TEAM_PAGE();
    EXPECT_FALSE(Visible(page.m_PrevLeagueBtn));
    // Index 0 is the emblem of the grade below and index 2 that of the grade above, so index 0 is
    // hidden at level 1 and index 2 at level 5.
    EXPECT_FALSE(page.m_Selectleague[0]->gameObject()->activeSelf());
    Press(B::eBTC_RANK_LIST_POPUP_PREV_PAGE);  // below 2: ignored
    EXPECT_EQ(SentCount(4068), 1u);
    // Up to level 3, visiting the previous season on the way.
    for (uint8_t level = 2; level <= 3; ++level) {
        Press(B::eBTC_RANK_LIST_POPUP_NEXT_PAGE);
        ASSERT_TRUE(Until([&] { return server.Received(4068).back().body == Bytes({0, level}); }));
        ASSERT_TRUE(Answer(0, Page(0, {1}, {})));
    }
    EXPECT_TRUE(Visible(page.m_NextLeagueBtn)) << "level 3 of 5 still steps up";
    EXPECT_TRUE(page.m_Selectleague[2]->gameObject()->activeSelf());
    // Level 3 is selected, so the upper neighbour shows emblem 4.
    EXPECT_EQ(page.m_Selectleague[2]->sprite()->name(), "emblem4");
    Press(B::eBTC_RANK_LIST_POPUP_LEAGUE_PREV_SEASON);
    // The previous season is asked for at the level the stepper stands on, not at the user's team
    // level.
    ASSERT_TRUE(Until([&] { return server.Received(4068).back().body == Bytes({1, 3}); }));
    ASSERT_TRUE(Answer(1, Page(0, {1, 2}, {})));
    EXPECT_EQ(Popup()->PREV_TEAM_PAGE().m_Title->text(), "Silver: last season");
    Press(B::eBTC_RANK_LIST_POPUP_LEAGUE_BACK);
    Press(B::eBTC_RANK_LIST_POPUP_LEAGUE_PREV_SEASON);
    const size_t before = SentCount(4068);
    EXPECT_EQ(Popup()->CURRENT_PAGE(), R::E_PREV_TEAM) << "shown from what it holds";
    Press(B::eBTC_RANK_LIST_POPUP_LEAGUE_BACK);
    Press(B::eBTC_RANK_LIST_POPUP_NEXT_PAGE);
    // The step's own request must be answered before the next press, as the popup is locked while
    // it waits.
    ASSERT_TRUE(Answer(0, Page(0, {1}, {})));
    Press(B::eBTC_RANK_LIST_POPUP_LEAGUE_PREV_SEASON);
    // A step makes the kept previous-season list stale, because it belongs to level 3 while level
    // 4 is now selected. Without the second request the popup would show the wrong league.
    EXPECT_EQ(SentCount(4068), before + 2) << "the step and the previous season asked again";
    EXPECT_EQ(server.Received(4068).back().body, (Bytes{1, 4}));
    ASSERT_TRUE(Answer(1, Page(0, {1}, {})));
    Press(B::eBTC_RANK_LIST_POPUP_LEAGUE_BACK);
    Press(B::eBTC_RANK_LIST_POPUP_NEXT_PAGE);
    ASSERT_TRUE(Answer(0, Page(0, {1}, {})));
    EXPECT_FALSE(Visible(page.m_NextLeagueBtn)) << "level 5 is the highest";
    EXPECT_FALSE(page.m_Selectleague[2]->gameObject()->activeSelf());
    const size_t atTop = SentCount(4068);
    Press(B::eBTC_RANK_LIST_POPUP_NEXT_PAGE);
    // At the highest level a press sends nothing and leaves the selected level at 5.
    EXPECT_EQ(SentCount(4068), atTop);
    EXPECT_EQ(Popup()->SELECTED_LEAGUE_LV(), 5);
}

TEST_F(TPUIGroup_RankListPopupTest, AnErrorOnThePreviousSeasonLeavesTheLeaguePageAndBackShowsItAgain) {
    Open();
    ASSERT_TRUE(Answer(0, Page(0, {1}, {})));
    Press(B::eBTC_RANK_LIST_POPUP_LEAGUE_PREV_SEASON);
    ScriptedMail::RankPage error;
    error.m_Result = 3;
    ASSERT_TRUE(Answer(1, error));
    // The current page changes with the press, but the visible page changes only with a good
    // answer. After an error the two differ, and the back button has to bring them together again.
    EXPECT_EQ(Popup()->CURRENT_PAGE(), R::E_PREV_TEAM);
    EXPECT_TRUE(Visible(Popup()->TEAM_PAGE().m_RootObj));
    EXPECT_FALSE(Visible(Popup()->PREV_TEAM_PAGE().m_RootObj));
    Press(B::eBTC_RANK_LIST_POPUP_LEAGUE_BACK);
    EXPECT_EQ(Popup()->CURRENT_PAGE(), R::E_TEAM);
    EXPECT_TRUE(Visible(Popup()->TEAM_PAGE().m_RootObj));
}

TEST_F(TPUIGroup_RankListPopupTest, APagePastTheLastReadsOnlyTheHeaderAndACutAnswerChangesNothing) {
    Open();
    ASSERT_TRUE(Answer(0, Page(32, {1, 2}, {31, 32})));
    // Page 7 is outside the known pages. Its header is still stored, with rank 9 and 50 rankers,
    // but no list is read or replaced.
    ASSERT_TRUE(Deliver(P::A_RANK_LIST, PacketBody().U8(0).U8(7).U32(9).U32(50).U32(60).bytes));
    EXPECT_EQ(Popup()->MY_RANK(), 9u);
    EXPECT_EQ(Popup()->ALL_RANKER_COUNT(), 50u);
    EXPECT_EQ(Ranks(Popup()->TEAM_RANK_LIST()), (std::vector<uint32_t>{1, 2, 0, 31, 32}));
    EXPECT_TRUE(Visible(Popup()->TEAM_PAGE().m_RootObj)) << "the current page shown again";
    // Cut: a count past the body, and a header cut short.
    Bytes cut = ScriptedMail::RankBody(0, Page(40, {1, 2, 3}, {}));
    // Removes the last three bytes, so the final entry is incomplete although the counts in front
    // of it promise it.
    cut.resize(cut.size() - 3);
    // Locked by hand, because no request is open at this point and the unlock would otherwise have
    // nothing to undo.
    Popup()->SetUILock(true);
    for (const Bytes& body : {cut, Bytes{0, 0, 1}}) {
        ASSERT_TRUE(Deliver(P::A_RANK_LIST, body));
        EXPECT_EQ(Ranks(Popup()->TEAM_RANK_LIST()), (std::vector<uint32_t>{1, 2, 0, 31, 32}));
        // The cut answer carries rank 40, so a rank still at 9 shows that not even its header was
        // stored, unlike an error answer with a whole header.
        EXPECT_EQ(Popup()->MY_RANK(), 9u);
        EXPECT_FALSE(Popup()->IsLocked());
    }
}

TEST_F(TPUIGroup_RankListPopupTest, OnTheServerDoublesRankPagesTheLeagueAndCountryPagesShowAndCloseReturns) {
    server::ScriptedShop shop(server, 0, 0);
    // Built before Open(), so that the very first request already gets its reply. It refers to
    // shop, which therefore has to be declared first.
    ScriptedMail ranks(server, shop);
    Open();
    ASSERT_TRUE(Until([&] { return !Popup()->IsLocked(); }));
    EXPECT_EQ(Ranks(Popup()->TEAM_RANK_LIST()), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 31, 32, 33}));
    Popup()->OnValueChange(static_cast<int32_t>(B::eBTC_RANK_LIST_POPUP_COUNTRY), true);
    // Both conditions are needed, since the popup may not have locked yet right after the tab
    // change. The 14 rows match the league page: ten at the top, the gap row and three around the
    // user.
    ASSERT_TRUE(Until([&] { return !Popup()->IsLocked() && Popup()->COUNTRY_RANK_LIST().size() == 14; }));
    EXPECT_TRUE(Visible(Popup()->COUNTRY_PAGE().m_RootObj));
    Press(B::eBTC_RANK_LIST_POPUP_CLOSE);
    EXPECT_TRUE(Until([&] { return Popup() == nullptr && ui->CURR_UI_TYPE() == G::eTG_MAIN; }));
}

}  // namespace
}  // namespace ballpark::test
