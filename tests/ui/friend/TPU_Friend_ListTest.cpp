// The friend tab's list view on the shipped template, fed as the network client and the friend
// manager feed it: the two sections and their headers, pooled rows by parity, the sort after a
// restart, dense rank labels, a friend going offline, the delete check, and the per-friend menu's
// placement with the section heights.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "support/ui/FriendScreenScene.h"
#include "ui/friend/CFriendScrollList.h"

namespace ballpark::test {
namespace {

class TPU_Friend_ListTest : public FriendScreenScene {
protected:
    void SetUp() override {
        FriendScreenScene::SetUp();
        Connect();  // a server that answers nothing: the screen's requests go out and stay unanswered
        Open();
        ASSERT_NE(Screen(), nullptr);
    }
    // Each friend held by the manager and given a row, then the sort.
    void Fill(const std::vector<CFriendInfo>& infos) {
        for (const CFriendInfo& info : infos) {
            friends->AddFriend(info);
            Screen()->AddFriendUI(info);
        }
        Screen()->RecvDataEnd();
    }
    static float Height(const RectTransform* rt) { return rt->sizeDelta().y; }
    Transform* Content() const { return Screen()->ROOT()->Find("InBox/FriendListGroup/RankList/Viewport/Content"); }
    GameObject* Header(const char* name) const { return Content()->Find(name)->gameObject(); }
    std::string HeaderText(const char* name) const {
        return Content()->Find(std::string(name) + "/TopInfo/Text")->gameObject()->GetComponent<engine::Text>()->text();
    }
};

TEST_F(TPU_Friend_ListTest, OnlineFriendsComeFirstUnderACountedHeaderAndTheOfflineHeaderShowsOnlyWithOfflineRows) {
    Fill({Friend(1, 1, 1, "Owls"), Friend(2, 0, 2, "Bats"), Friend(3, 1, 3, "Cats")});
    EXPECT_EQ(InUse(List().OnlineSection()), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(InUse(List().OfflineSection()), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(HeaderText("OnlineList"), "2 online");
    EXPECT_TRUE(Header("OfflineList")->activeSelf());
    EXPECT_EQ(HeaderText("OfflineList"), "Offline");

    // The offline friend leaves: its header goes; with nobody online the online header stays, at 0.
    Screen()->DeleteList(2);
    EXPECT_FALSE(Header("OfflineList")->activeSelf());
    Screen()->SetOffLine(1);
    Screen()->SetOffLine(3);
    EXPECT_EQ(HeaderText("OnlineList"), "0 online");
    EXPECT_TRUE(Header("OnlineList")->activeSelf());
    EXPECT_TRUE(Header("OfflineList")->activeSelf());
}

TEST_F(TPU_Friend_ListTest, RankLabelsAreDenseOverTheRankingsOfBothSections) {
    Fill({Friend(1, 1, 9, "A"), Friend(2, 0, 5, "B"), Friend(3, 1, 12, "C"), Friend(4, 0, 7, "D"), Friend(5, 1, 5, "E"),
          Friend(6, 0, 9, "F")});
    std::map<std::int32_t, std::string> labels;
    for (const auto* section : {&List().OnlineSection(), &List().OfflineSection()})
        for (std::size_t i = 1; i < section->size(); ++i) labels[(*section)[i]->m_FriendIdx] = (*section)[i]->GetTextRank();
    // Rankings 5, 5, 7, 9, 9, 12.
    EXPECT_EQ(labels, (std::map<std::int32_t, std::string>{{2, "1"}, {5, "1"}, {4, "2"}, {1, "3"}, {6, "3"}, {3, "4"}}));
}

TEST_F(TPU_Friend_ListTest, RowsTakeThePooledTemplatesByParityAndCopyOnlyWhenThePoolHasNone) {
    Fill({Friend(1, 1, 1, "A"), Friend(2, 1, 2, "B"), Friend(3, 1, 3, "C")});
    const auto& rows = List().OnlineSection();
    ASSERT_EQ(rows.size(), 4u);
    // Row numbers 1, 2, 3: the odd template itself, the even template itself, then a copy of the odd.
    EXPECT_EQ(rows[1]->OBJECT()->name(), "FriendItem1");
    EXPECT_EQ(rows[2]->OBJECT()->name(), "FriendItem0");
    EXPECT_EQ(rows[3]->OBJECT()->name(), "FriendItem1(Clone)");
    EXPECT_EQ(List().PoolCount(), 0u);
}

TEST_F(TPU_Friend_ListTest, ARefillWithFewerFriendsReusesTheRowsAndLeavesTheRestFreeBehind) {
    Fill({Friend(1, 1, 1, "A"), Friend(2, 1, 2, "B"), Friend(3, 1, 3, "C")});
    std::vector<GameObject*> before;
    for (std::size_t i = 1; i < List().OnlineSection().size(); ++i) before.push_back(List().OnlineSection()[i]->OBJECT());

    Screen()->AllBackFriendList();
    Screen()->AddFriendUI(*friends->Find(3));
    Screen()->RecvDataEnd();

    const auto& rows = List().OnlineSection();
    EXPECT_EQ(InUse(rows), (std::vector<std::int32_t>{3, -1, -1}));
    EXPECT_EQ(rows[1]->OBJECT(), before[0]);  // the first free row took friend 3
    for (std::size_t i = 2; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->m_SortCount, CFriendListUIData::kFreeSortCount);
        EXPECT_FALSE(rows[i]->OBJECT()->activeSelf());
    }
    EXPECT_EQ(List().OnlineCount(), 1);
}

TEST_F(TPU_Friend_ListTest, AFriendGoingOfflineMovesToTheEndOfTheOfflineSectionWithItsRowAndLabel) {
    Fill({Friend(1, 1, 4, "A"), Friend(2, 1, 2, "B"), Friend(3, 0, 1, "C")});
    const CFriendListUIData* row = List().OnlineSection()[1].get();
    GameObject* object = row->OBJECT();
    const std::string label = row->GetTextRank();

    Screen()->SetOffLine(1);

    EXPECT_EQ(InUse(List().OnlineSection()), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(InUse(List().OfflineSection()), (std::vector<std::int32_t>{3, 1}));
    const CFriendListUIData* moved = List().OfflineSection().back().get();
    EXPECT_EQ(moved->OBJECT(), object);
    EXPECT_EQ(moved->GetTextRank(), label);
    EXPECT_EQ(moved->btOnlineState, 0);
    EXPECT_EQ(friends->Find(1)->btOnlineState, 0);
    EXPECT_EQ(List().OnlineCount(), 1);
    Screen()->SetOffLine(99);  // no such row: nothing changes
    EXPECT_EQ(InUse(List().OfflineSection()), (std::vector<std::int32_t>{3, 1}));
}

TEST_F(TPU_Friend_ListTest, TheDeleteCheckDropsAFriendMissingFromTheRankingListAndKeepsOneThatMoved) {
    Fill({Friend(1, 1, 1, "A"), Friend(2, 1, 2, "B")});
    // The ranking pass names friend 1 only, now offline.
    Screen()->AllBackFriendList();
    Screen()->AddCheckDeleteFriend(1);
    CFriendInfo moved = *friends->Find(1);
    moved.btOnlineState = 0;
    *friends->Find(1) = moved;
    Screen()->AddFriendUI(moved);
    Screen()->RecvDataEnd();
    Screen()->CheckDeleteFriend();

    EXPECT_EQ(friends->Find(2), nullptr);
    EXPECT_NE(friends->Find(1), nullptr);
    EXPECT_EQ(InUse(List().OfflineSection()), (std::vector<std::int32_t>{1}));
    for (const auto* section : {&List().OnlineSection(), &List().OfflineSection()})
        for (std::size_t i = 1; i < section->size(); ++i) EXPECT_NE((*section)[i]->m_FriendIdx, 2);
    EXPECT_TRUE(List().CheckDeleteFriendList().empty());
}

TEST_F(TPU_Friend_ListTest, TheMenuUnderAnOfflineFriendIsTintedDisabledAndMovesTheSectionHeights) {
    Fill({Friend(1, 1, 1, "A"), Friend(2, 0, 2, "B")});
    RectTransform* online = List().OnlineContent();
    RectTransform* offline = List().OfflineContent();
    const float onlineBase = Height(online);
    const float offlineBase = Height(offline);
    const float spacing = online->gameObject()->GetComponent<VerticalLayoutGroup>()->spacing;

    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_LIST_MEMBER), 1);
    ASSERT_TRUE(Screen()->MENU_POPUP().IsShow());
    const float menuHeight = Height(online) - onlineBase - spacing;
    EXPECT_GT(menuHeight, 0.0f);
    Transform* battle = Screen()->MENU_POPUP().Root()->Find("InBox/BattleBtn");
    EXPECT_TRUE(battle->gameObject()->GetComponent<engine::Button>()->interactable());

    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_LIST_MEMBER), 2);
    EXPECT_EQ(Screen()->MENU_POPUP().Root()->parent(), offline->transform());
    // Directly under the offline friend's row.
    const CFriendListUIData* row = List().OfflineSection()[1].get();
    EXPECT_EQ(Screen()->MENU_POPUP().Root()->GetSiblingIndex(), row->OBJECT()->transform()->GetSiblingIndex() + 1);
    const Color tint = GameUtil::HexToColor("7D899A");
    ExpectColor(battle->gameObject()->GetComponent<engine::Image>()->color(), tint.r, tint.g, tint.b);
    EXPECT_FALSE(battle->gameObject()->GetComponent<engine::Button>()->interactable());
    EXPECT_FLOAT_EQ(Height(offline), offlineBase + menuHeight + spacing);
    EXPECT_FLOAT_EQ(Height(online), onlineBase);
    EXPECT_EQ(List().SelectedFriendIdx(), 2);

    // Closing the menu gives the offline section its rows' height back.
    Screen()->OnHideMenuPopup();
    EXPECT_FLOAT_EQ(Height(offline), offlineBase);
}

TEST_F(TPU_Friend_ListTest, TheScrolledListStaysInItsBoundsAndAScrollClosesTheMenu) {
    Fill({Friend(1, 1, 1, "A"), Friend(2, 1, 2, "B")});
    auto* scroll = Content()->gameObject()->GetComponent<CFriendScrollList>();
    ASSERT_NE(scroll, nullptr);
    Transform* content = Content();
    auto moveTo = [&](float y) {
        Vector3 pos = content->localPosition();
        pos.y = y;
        content->localPosition(pos);
    };
    // Shorter than 400: it stays at the top whatever the drag.
    scroll->SetHeight(2);
    moveTo(250.0f);
    Frame();
    EXPECT_FLOAT_EQ(scroll->GetLocalPosY(), 0.0f);

    // Long enough to scroll: a move of more than 5 is reported, and the friend list's menu closes.
    scroll->SetHeight(20);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_LIST_MEMBER), 1);
    ASSERT_TRUE(Screen()->MENU_POPUP().IsShow());
    moveTo(300.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(scroll->GetLocalPosY(), 300.0f);
    EXPECT_FALSE(Screen()->MENU_POPUP().IsShow());
    // Past the limit (rows + 500, at least 1800) it is held back.
    moveTo(5000.0f);
    Frame();
    EXPECT_FLOAT_EQ(scroll->GetLocalPosY(), scroll->m_ViewHeight - scroll->m_RectHeight);
}

}  // namespace
}  // namespace ballpark::test
