// The battle tab: recent opponents in rows by parity, the pooled rows reused on a refresh, the
// invite button under the tapped row and the refusals that keep it parked; the ready popup's texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/ui/FriendTabScene.h"
#include "ui/friend/TPU_Friend_BattlePlayer.h"
#include "ui/friend/TPU_Friend_BattleReadyPopup.h"

namespace ballpark::test {
namespace {

// The tab is bound to the scene's screen and scroll holder, and the tests fill the friend manager
// with opponents before SetList turns them into rows.
class TPU_Friend_BattlePlayerTest : public FriendTabScene {
protected:
    void SetUp() override {
        FriendTabScene::SetUp();
        tab.SetUIObject(screen->transform());
        tab.SetUIScroll(holder);
    }
    void Opponents(int count) {
        // Opponent n gets id n * 100, key n and name Team n, so ids, keys and row indexes can't be
        // mistaken for each other: row 1 is id 200, Team2.
        for (int key = 1; key <= count; ++key) friends->AddBattlePlayer(key * 100, key, "Team" + std::to_string(key));
    }
    GameObject* RowObj(int i) const { return tab.m_List[static_cast<size_t>(i)]->m_Obj->m_Obj.get(); }

    TPU_Friend_BattlePlayer tab;
};

TEST_F(TPU_Friend_BattlePlayerTest, FiveOpponentsAlternateTheTemplatesAndARefreshReusesTheRows) {
    tab.SetList();
    EXPECT_EQ(holder->m_BattlerScoll_Parent->childCount(), 0);
    Opponents(5);
    tab.SetList();
    std::set<GameObject*> first;
    for (int i = 0; i < 5; ++i) {
        // Even rows come from the first template and odd rows from the other.
        EXPECT_EQ(tab.m_List[static_cast<size_t>(i)]->m_Obj->m_bOrign0, i % 2 == 0) << i;
        EXPECT_EQ(TextOf(RowObj(i)->transform(), "InBox/Text_Name"), "Team" + std::to_string(i + 1));
        EXPECT_EQ(RowObj(i)->GetComponent<BTClickEvent>()->BTEventValue, (i + 1) * 100);
        first.insert(RowObj(i));
    }
    EXPECT_EQ(holder->m_BattlerScoll_Parent->childCount(), 5);
    tab.SetList();
    std::set<GameObject*> again;
    for (int i = 0; i < 5; ++i) again.insert(RowObj(i));
    // The sets compare object addresses, so a refresh that destroyed and rebuilt the rows would
    // fail even with the same texts. The child count shows that no extra row was added either.
    EXPECT_EQ(again, first);
    EXPECT_EQ(holder->m_BattlerScoll_Parent->childCount(), 5);
}

TEST_F(TPU_Friend_BattlePlayerTest, TheInviteButtonMovesUnderTheRowUnlessInvitedOrFriendsAreFull) {
    Opponents(3);
    // Marked as invited before the list is built, so SetList itself must show the mark and disable
    // that row's button.
    friends->SendMail(200);
    tab.SetList();
    EXPECT_TRUE(tab.m_List[1]->m_SendMailMark->gameObject()->activeSelf());
    EXPECT_FALSE(RowObj(1)->GetComponent<engine::Button>()->enabled());

    // Calls the handler directly, past the disabled button, to show that the handler refuses an
    // invited opponent by itself.
    tab.OnClickMember(200);
    EXPECT_FALSE(tab.IsInviteShown());
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_FRIEND_CNT);
    EXPECT_EQ(ui->POPUP()->NoticeText(), "#558307 Team2");
    ui->ClosePopupCase();

    tab.OnClickMember(300);
    ASSERT_TRUE(tab.IsInviteShown());
    // The button is a sibling of the rows, so the next sibling index places it right under the
    // tapped one.
    EXPECT_EQ(tab.m_InviteBt->GetSiblingIndex(), RowObj(2)->transform()->GetSiblingIndex() + 1);
    // The server's answer parks the button again and marks the row without a rebuild of the list.
    tab.ANS_FRIEND_MAIL_ADD(300);
    EXPECT_FALSE(tab.m_InviteBt->gameObject()->activeSelf());
    EXPECT_EQ(tab.m_List[2]->nSendMail, 1);

    // Fills the friend list to 50. Team indexes start at 10001, clear of the opponents' ids 100 to
    // 300.
    for (int idx = 1; idx <= 50; ++idx) {
        CFriendInfo info;
        info.nFriend_idx = idx;
        info.nTeamIndex = 10000 + idx;
        friends->AddFriend(info);
    }
    // Opponent 100 was never invited, so this refusal can come only from the full list.
    tab.OnClickMember(100);
    EXPECT_FALSE(tab.IsInviteShown());
    EXPECT_EQ(ui->POPUP()->NoticeText(), "#174 50");
}

TEST_F(TPU_Friend_BattlePlayerTest, TheReadyPopupNamesTheAskedFriendLiterally) {
    GameObject* root = Child(screen, "UIFriendBattleReadyPopup");
    ChildWith<engine::Text>(root, "Text_Title");
    ChildWith<engine::Text>(root, "Text_Desc");
    ChildWith<engine::Text>(Child(root, "CloseBtn"), "Text");
    TPU_Friend_BattleReadyPopup ready;
    ready.SetUIObject(root->transform());
    ready.SetActive(false);
    // The title and close label are set on binding, before any Show; only the description depends
    // on the friend.
    EXPECT_EQ(TextOf(root->transform(), "Text_Title"), "#141");
    EXPECT_EQ(TextOf(root->transform(), "CloseBtn/Text"), "#143");
    ready.Show(20, "<b>Hawks</b>");
    EXPECT_TRUE(ready.IsShow());
    // The name is escaped, so its tags show as text and do not style the line.
    EXPECT_EQ(TextOf(root->transform(), "Text_Desc"), "#142 &lt;b&gt;Hawks&lt;/b&gt;");
    EXPECT_EQ(ready.m_nUserIndex, 20);
}

}  // namespace
}  // namespace ballpark::test
