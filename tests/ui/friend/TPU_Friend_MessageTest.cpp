// The message tab: pooled rows by parity, rows on top, expiry on the local clock, the action bars
// under the tapped row, deleting and the last message number, the scroll list of the rows; the edit
// popup's filter, trim and limits on the loopback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ui/FriendTabScene.h"
#include "ui/friend/CFriendScrollList.h"
#include "ui/friend/TPU_Friend_Message.h"
#include "ui/friend/TPU_Friend_MessageEditPopup.h"

namespace ballpark::test {
namespace {

// In these tests a tap on kind 0 opens the invite bar, on kind 1 the mail bar and on kind 3
// neither, while kind 2 counts towards the mails sent today. The default of 24 hours keeps a row
// alive until a test moves the clock.
FRIEND_MAILCONTENTS Mail(uint8_t kind, int32_t uid, int32_t sender, const std::string& title, uint16_t hours = 24) {
    FRIEND_MAILCONTENTS mail;
    mail.btMailType = kind;
    mail.nMailUID = uid;
    mail.nSenderIndex = sender;
    mail.szTitle = title;
    mail.wRemainHour = hours;
    return mail;
}

class TPU_Friend_MessageTest : public FriendTabScene {
protected:
    void SetUp() override {
        FriendTabScene::SetUp();
        // The base set-up must come first, since it provides the screen and the holder that the
        // tab is bound to here.
        tab.Init(screen->transform());
        tab.SetUIObject(screen->transform());
        tab.SetUIScroll(holder);
    }
    // The index follows Rows(), the order of adding, not the order on screen: a pushed mail is
    // last here yet drawn first. There is no bounds check, so the index must be below the row
    // count.
    Transform* RowObj(int i) const { return tab.Rows()[static_cast<size_t>(i)]->m_Obj->m_Obj->transform(); }
    std::vector<int32_t> ListedIds() const {
        std::vector<int32_t> ids;
        for (const auto& row : tab.Rows()) ids.push_back(row->m_Data.nMailUID);
        return ids;
    }

    TPU_Friend_Message tab;
};

TEST_F(TPU_Friend_MessageTest, RowsAlternateTheTwoTemplatesAndAPushedMailIsDrawnFirst) {
    tab.AddMail(Mail(1, 11, 5, "a"), false);
    tab.AddMail(Mail(1, 12, 5, "b"), false);
    tab.AddMail(Mail(1, 13, 5, "c"), false);
    tab.AddMail(Mail(1, 14, 5, "pushed"), true);
    std::vector<bool> parity;
    for (const auto& row : tab.Rows()) parity.push_back(row->m_Obj->m_bOrign0);
    // The template follows the row's number, so rows 0 and 2 take the first one and rows 1 and 3
    // the other, the pushed mail included.
    EXPECT_EQ(parity, (std::vector<bool>{true, false, true, false}));
    // The first two rows are the pooled templates themselves, the next are copies.
    EXPECT_EQ(RowObj(0)->gameObject(), holder->m_MsgScoll_Item_0.get());
    EXPECT_NE(RowObj(2)->gameObject(), holder->m_MsgScoll_Item_0.get());
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{11, 12, 13, 14}));
    // Only the sibling index puts the pushed mail on top; ListedIds still gives 14 last.
    EXPECT_EQ(RowObj(3)->GetSiblingIndex(), 0);
    EXPECT_EQ(RowObj(3)->parent(), holder->m_MsgScoll_Parent.get());
    EXPECT_EQ(RowObj(3)->gameObject()->GetComponent<BTClickEvent>()->BTEventValue, 14);
    EXPECT_EQ(tab.m_nHiearcyCount, 8);
}

TEST_F(TPU_Friend_MessageTest, TheRowsScrollListIsTheTabsAndAFullListMayScroll) {
    GameObject* rows = holder->m_MsgScoll_Parent->gameObject();
    auto* scroll = rows->AddComponent<CFriendScrollList>();
    scroll->m_tr = rows->GetComponent<engine::RectTransform>();
    scroll->m_UnitHeight = 120.0f;
    // Init runs a second time because the scroll list was added after SetUp had already called it;
    // this call makes the tab find the component and mark itself as its owner.
    tab.Init(screen->transform());
    EXPECT_EQ(tab.m_scroll.get(), scroll);
    EXPECT_EQ(scroll->m_eOwnerType, CFriendScrollList::enumScollOwnerType::friend_message);
    auto scrolledTo = [&](float y) {
        rows->transform()->localPosition(Vector3(0.0f, y, 0.0f));
        Frame();
        return rows->transform()->localPosition().y;
    };
    for (int32_t uid = 1; uid <= 5; ++uid) tab.AddMail(Mail(1, uid, 5, "m"), false);
    // Adding rows alone does not size the content, so the frame pulls the drag back to 0.
    // RecvDataEnd sets the height, here 5 * 120 = 600, and the same drag then holds.
    EXPECT_EQ(scrolledTo(300.0f), 0.0f);  // no content height yet
    tab.RecvDataEnd();
    EXPECT_EQ(rows->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(scrolledTo(300.0f), 300.0f);  // five rows of 120
}

TEST_F(TPU_Friend_MessageTest, TitlesTimesAndExpiryFollowTheKindAndTheLocalClock) {
    // 49 hours are 2 * 24 + 1, shown as 2d1h, and the 72 of the next mail give 3d0h. The tags in
    // the title must appear as typed, hence the check below that rich text is off.
    tab.AddMail(Mail(1, 1, 5, "<b>hi</b>", 49), false);
    tab.AddMail(Mail(0, 2, 6, "Owls", 72), false);
    // A kind 3 mail has no title here, so its name line is built from the sender number, 250.
    tab.AddMail(Mail(3, 3, 250, "", 24), false);
    EXPECT_EQ(TextOf(RowObj(0), "InBox/clock/Text_Time"), "#173 2d1h");
    EXPECT_EQ(TextOf(RowObj(0), "InBox/Text_Name"), "<b>hi</b>");
    EXPECT_FALSE(RowObj(0)->Find("InBox/Text_Name")->gameObject()->GetComponent<engine::Text>()->supportRichText());
    EXPECT_EQ(TextOf(RowObj(1), "InBox/Text_Name"), "#168 Owls");
    EXPECT_EQ(TextOf(RowObj(1), "InBox/clock/Text_Time"), "#170 3d0h");
    EXPECT_EQ(TextOf(RowObj(2), "InBox/Text_Name"), "#169 250");

    // After 48 hours mail 3 (24) has run out, while mail 1 (49) has one hour left and mail 2 (72)
    // has 24.
    now = now.AddSeconds(48 * 3600);
    // If this call counted the remaining hours afresh from the moved clock, mail 3 would gain
    // another day and still be listed after Show.
    tab.SetMailRemainingTimeText();  // a language refresh keeps the expiry
    tab.Show();
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{1, 2}));
    // Mail 1 now has exactly 49 - 49 = 0 hours left and goes, so a mail is dropped at zero and not
    // only past it.
    now = now.AddSeconds(3600);
    tab.Show();
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{2}));
    // The objects of the two expired rows are kept in the back list.
    EXPECT_EQ(tab.m_BackObjList.size(), 2u);
}

TEST_F(TPU_Friend_MessageTest, OnlyMessagesSentLessThanADayAgoCountAsSentToday) {
    tab.AddMail(Mail(2, 1, 5, "sent now", 72), false);      // made 3 days before its expiry: now
    // With 48 of 72 hours left it was made exactly 24 hours ago, which no longer counts: the limit
    // is strict.
    tab.AddMail(Mail(2, 2, 5, "sent yesterday", 48), false);
    tab.AddMail(Mail(1, 3, 5, "received now", 72), false);
    EXPECT_EQ(tab.Get24MailCount(), 1);
    // The first mail reaches the same 24 hour edge, so the count falls to 0 without any row being
    // removed.
    now = now.AddSeconds(24 * 3600);
    EXPECT_EQ(tab.Get24MailCount(), 0);
}

TEST_F(TPU_Friend_MessageTest, ATappedRowOpensItsBarRightUnderIt) {
    tab.AddMail(Mail(3, 1, 100, ""), false);
    tab.AddMail(Mail(0, 2, 7, "Owls"), false);
    tab.AddMail(Mail(1, 3, 8, "hello"), false);
    tab.OnClickMember(99);  // no such row
    EXPECT_EQ(tab.SelectedIndex(), -1);

    // Mail 1 is of kind 3, which has a row but no action bar.
    tab.OnClickMember(1);
    EXPECT_FALSE(tab.InvitePopup().IsShow());
    EXPECT_FALSE(tab.MailPopup().IsShow());

    tab.OnClickMember(2);
    ASSERT_TRUE(tab.InvitePopup().IsShow());
    EXPECT_EQ(tab.InvitePopup().m_nUserIndex, 7);
    // The bar is moved into the rows' own parent, and the next sibling index places it directly
    // below the tapped row.
    EXPECT_EQ(tab.InvitePopup().m_RootObj->parent(), holder->m_MsgScoll_Parent.get());
    EXPECT_EQ(tab.InvitePopup().m_RootObj->GetSiblingIndex(), RowObj(1)->GetSiblingIndex() + 1);
    EXPECT_EQ(TextOf(tab.InvitePopup().m_RootObj.get(), "OkBtn/Text"), "#149");
    EXPECT_EQ(TextOf(tab.MailPopup().m_RootObj.get(), "OkBtn/Text"), "#146");

    // One bar replaces the other: opening the mail bar has to close the invite bar left open by
    // the previous tap.
    tab.OnClickMember(3);
    EXPECT_FALSE(tab.InvitePopup().IsShow());
    ASSERT_TRUE(tab.MailPopup().IsShow());
    EXPECT_EQ(tab.MailPopup().m_RootObj->GetSiblingIndex(), RowObj(2)->GetSiblingIndex() + 1);
    tab.OnScroll();
    EXPECT_FALSE(tab.MailPopup().IsShow());
}

TEST_F(TPU_Friend_MessageTest, DeletingAMailLowersTheLastMessageNumberToTheNewestLeft) {
    for (int32_t uid : {5, 9, 7}) {
        tab.AddMail(Mail(1, uid, 8, "m"), false);
        // The manager's last number is set by hand beside each row, as adding to the tab is not
        // relied on to do it.
        friends->LastMessageNo(uid);
    }
    tab.DeleteMail(9);
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(friends->LastMessageNo(), 7);
    // Both calls name mail 7, and together they may remove only that row: 5 must survive as the
    // newest left. Once the list is empty the number falls to 0.
    tab.OnDeleteMail(7);
    tab.DeleteMail(7);
    EXPECT_EQ(friends->LastMessageNo(), 5);
    tab.DeleteMail(5);
    EXPECT_EQ(friends->LastMessageNo(), 0);
    EXPECT_EQ(tab.GetItemCount(), 0);
}

TEST_F(TPU_Friend_MessageTest, AnAnsweredInvitationLeavesAndTheRowsBelowAreRecoloured) {
    for (int32_t uid : {1, 2, 3}) tab.AddMail(Mail(uid == 2 ? 0 : 1, uid, 8, "m"), false);
    // The invite button acts on the current mail, so the tap that selects it has to come first.
    tab.OnClickMember(2);
    ASSERT_NE(tab.GetCurrentMail(), nullptr);
    tab.OnClickInviteBtn();
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{1, 3}));
    EXPECT_FALSE(tab.InvitePopup().IsShow());
    // Mail 3 moves from index 2 to index 1 and so changes parity. Its box must take the colour of
    // an odd row, or two neighbours would look alike.
    const auto* box = RowObj(1)->Find("InBox")->gameObject()->GetComponent<engine::Image>();
    ExpectColor(box->color(), 0xEF / 255.0f, 0xF2 / 255.0f, 0xF7 / 255.0f);
}

class TPU_Friend_MessageEditPopupTest : public FriendTabScene {
protected:
    void SetUp() override {
        FriendTabScene::SetUp();
        popup.SetUIObject(holder->m_MessageEditPopup->transform());
    }
    void Type(const std::string& text) { popup.m_MessageInput->text(text); }

    TPU_Friend_MessageEditPopup popup;
};

// A hit lowers the whole text as well as replacing the word, so "Hello BadWord" loses its capital
// H, while "Hello" with no hit keeps it. Trimming applies either way, and blanks alone become an
// empty string.
TEST_F(TPU_Friend_MessageEditPopupTest, TheMessageIsFilteredOnlyWhenAWordIsFoundAndTrimmed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Hello BadWord", "hello =^^="}, {"Hello", "Hello"}, {"  Mixed Case  ", "Mixed Case"}, {"   ", ""}};
    for (const auto& [typed, sent] : cases) {
        Type(typed);
        EXPECT_EQ(popup.GetInputString(), sent) << typed;
    }
}

TEST_F(TPU_Friend_MessageEditPopupTest, TheReceiversNameShowsLiterallyAndTheInputStartsEmpty) {
    // Text is left in the input first, so the empty field checked below can only come from Show
    // clearing it.
    Type("left over");
    popup.Show("<i>Owls</i>");
    EXPECT_TRUE(popup.IsShow());
    EXPECT_EQ(popup.m_nameText->text(), "<i>Owls</i>");
    EXPECT_FALSE(popup.m_nameText->supportRichText());
    EXPECT_EQ(popup.m_MessageInput->text(), "");
}

}  // namespace
}  // namespace ballpark::test
