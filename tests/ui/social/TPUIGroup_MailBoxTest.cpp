// The mail box on its shipped template over the loopback with the server double's mail pages: the
// paging and where it stops, a receive with its tallies and tickets, the results that change
// nothing, unreadable answers, and the screen without fades at quality 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ItemData.h"
#include "data/ItemManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "net/TAccountManager.h"
#include "support/match/MatchSideTables.h"
#include "support/ui/LoopbackUIScene.h"
#include "support/ui/PacketsToScreens.h"
#include "tools/server/ScriptedMail.h"
#include "tools/server/ScriptedShop.h"
#include "ui/social/MailItemListFiller.h"
#include "ui/social/TPUIGroup_MailBox.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using P = PACKET_TYPE;
using server::PacketBody;
using server::ScriptedMail;

// Opens the mail box from the lobby and feeds it answers in two ways: the scripted mail server
// replies to real requests, or a test builds a body by hand and passes it to Deliver. Packets go
// through PacketsToScreens to the screen, and the tests then read the list rows, the receive
// tallies, the account and the item manager. These hold shared state, so a test that checks a
// difference, such as 500 gold gained, relies on the 1000 gold that SetUp puts in the account.
constexpr std::uint32_t kCoin = 10000003;       // stackable (emblem coin)
constexpr std::uint32_t kEquipment = 50000100;  // team equipment

class TPUIGroup_MailBoxTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        // The item table holds these three ids, so any other id, such as the 99999999 used further
        // down, is unknown to the client.
        tables["TBL/SIItemTBL"] = {
            MatchSideRow({"10000001", "1", "1", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "10000001", "0"}),
            MatchSideRow({std::to_string(kCoin), "1", "1", "1", "10", "0", "0", "0", "0", "0", "0", "0", "0", "10000003", "0"}),
            MatchSideRow({std::to_string(kEquipment), "2", "1", "1", "5", "0", "0", "0", "0", "0", "1", "0", "0", "50000100", "0"})};
        // The lobby text of a time left.
        tables["TBL/NMStringTBL"] = {TableRow({"170", "{0}d {1}h left", "{0}d {1}h left", "j", "e", "c", "c"})};
        GAME_OPTION_MANAGER::QUALITY(1);
        LoopbackUIScene::SetUp();
        Connect();
        Frames(3);
        toScreens = std::make_unique<PacketsToScreens>(ui);
        // The client gets a bare pointer while the fixture keeps ownership, so toScreens has to
        // live as long as packets can arrive.
        client->SetPacketInterface(toScreens.get());
        ui->RegisterUIGroupClass(G::eTG_MAILBOX, [] { return std::make_unique<TPUIGroup_MailBox>(); });
        RegisterTestGroup(G::eTG_MAIN);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        // Answers carry the new gold total and not the gain, so this start value decides the
        // tally: a total of 1500 gives 500. The scripted shop below starts from the same 1000.
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point = 1000;
        ASSERT_NE(R27_GLOBAL::ITEM_MANAGER(), nullptr);
    }
    void TearDown() override {
        // The quality is static and outlives the fixture, so it is put back for whatever test runs
        // next.
        GAME_OPTION_MANAGER::QUALITY(1);
        LoopbackUIScene::TearDown();
    }
    TPUIGroup_MailBox* Box() const { return dynamic_cast<TPUIGroup_MailBox*>(ui->FindUIGroup(G::eTG_MAILBOX)); }
    // The lobby's mail button; the box open with the first page asked for.
    void Open() {
        ui->AddUIGroup(G::eTG_MAIN);
        ui->SetCurrentUIGroup(G::eTG_MAIN);
        ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_MAILBOX));
        ASSERT_NE(Box(), nullptr);
        ASSERT_EQ(ui->CURR_UI(), Box());
    }
    int32_t Rows() { return Box()->MAIL_BOX().GetItemCount(); }
    SD_GAME_ACCOUNT_INFO& Info() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }
    // Builds a good list answer: result 0, the page, the total over all pages, the number of mails
    // in this page, then the mails. The total is independent of ids, which lets a test claim more
    // mails than it sends. The number of mails is one byte, so ids must not exceed 255 entries.
    static Bytes ListPage(uint8_t page, uint32_t total, const std::vector<uint32_t>& ids) {
        PacketBody b;
        b.U8(0).U8(page).U32(total).U8(static_cast<uint8_t>(ids.size()));
        for (uint32_t id : ids) b.U32(id).U8(0).Str("t").Str("b").U32(kCoin).U32(5).U32(0).U16(24);
        return b.bytes;
    }
    // Appends one item record to b and returns b, so further fields can be chained. The 2 after
    // the count is what the box reports as btGrade. The training argument is written as a count
    // followed by that many byte pairs.
    static PacketBody& Item(PacketBody& b, uint32_t uid, uint32_t tblID, uint32_t count, uint8_t training = 0) {
        b.U32(uid).U32(tblID).U32(count).U8(2).U8(0).U32(0).U8(0).U8(0).U8(training);
        for (uint8_t i = 0; i < training; ++i) b.U8(1).U8(1);
        return b.U8(0).U32(0).F64(0.0);
    }

    std::unique_ptr<PacketsToScreens> toScreens;
    // The order of these two members matters: mail is built with a reference to shop, so shop must
    // be constructed before it and destroyed after it.
    server::ScriptedShop shop{server, 1000, 0};
    ScriptedMail mail{server, shop};
};

TEST_F(TPUIGroup_MailBoxTest, FortyFiveMailsServedTwentyAPageAskForThreePagesAndGiveFortyFiveRows) {
    // Pages of 20, 20 and 5 mails: after 20 and 40 rows the total of 45 is not reached and the
    // next page is asked for, and after 45 the paging stops.
    mail.SetMails(ScriptedMail::SampleMails(45));
    Open();
    ASSERT_TRUE(Until([&] { return Rows() == 45; }));
    EXPECT_EQ(SentCount(4022), 3u);
    const auto pages = server.Received(4022);
    ASSERT_EQ(pages.size(), 3u);
    for (uint8_t i = 0; i < 3; ++i) EXPECT_EQ(pages[i].body, (Bytes{static_cast<uint8_t>(i + 1)}));
    EXPECT_EQ(Box()->MAIL_COUNT(), 45);
    EXPECT_EQ(Box()->MAIL_BOX().FILLER()->m_ItemDataList[44].nMailUID, 45u) << "in the order received";
}

TEST_F(TPUIGroup_MailBoxTest, PagingAsksForTheNextPageOnlyWhileMailsAreMissingAndThePageCanGrow) {
    struct Case {
        const char* what;
        uint8_t page;
        uint32_t total;
        std::vector<uint32_t> ids;
        bool bNext;
    };
    // Both stops guard the paging. A page without mails would otherwise be followed by requests
    // without end, since the total is never reached, and the page number is one byte, so 255 + 1
    // would wrap to 0.
    const Case cases[] = {
        {"an empty box", 1, 0, {}, false},
        {"a page of 0 mails short of the total", 1, 100, {}, false},
        {"page 255 short of the total", 255, 1000, {1}, false},
        {"page 1 short of the total", 1, 2, {1}, true},
    };
    Open();
    // The request sent by opening the box has to be in before the loop starts, so that it is not
    // taken for one caused by a case.
    ASSERT_TRUE(Until([&] { return server.Count(4022) == 1; }));
    for (const Case& c : cases) {
        const size_t before = SentCount(4022);
        ASSERT_TRUE(Deliver(P::A_MAIL_LIST, ListPage(c.page, c.total, c.ids))) << c.what;
        EXPECT_EQ(SentCount(4022), before + (c.bNext ? 1 : 0)) << c.what;
        if (c.bNext) {
            EXPECT_EQ(server.Received(4022).back().body, (Bytes{static_cast<uint8_t>(c.page + 1)})) << c.what;
        }
    }
}

TEST_F(TPUIGroup_MailBoxTest, OnlyPageOneEmptiesTheListAndAListErrorShowsItsPopupAndChangesNothing) {
    Open();
    ASSERT_TRUE(Deliver(P::A_MAIL_LIST, ListPage(1, 2, {1, 2})));
    ASSERT_TRUE(Deliver(P::A_MAIL_LIST, ListPage(2, 3, {3})));
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Box()->MAIL_COUNT(), 3);
    // A non-zero result needs no further fields, so one byte is a complete error answer. The three
    // rows must survive it.
    ASSERT_TRUE(Deliver(P::A_MAIL_LIST, Bytes{9}));
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_MAIL_LIST_ERROR);
    EXPECT_EQ(ui->POPUP()->NoticeText(), "Network Error = A_MAIL_LIST:9;");
    EXPECT_EQ(Rows(), 3);
    // Page 1 starts the list over: the three rows become one, not four.
    ASSERT_TRUE(Deliver(P::A_MAIL_LIST, ListPage(1, 1, {7})));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Box()->MAIL_COUNT(), 1);
}

// Each row shows its own mail: title, body, the amount it brings (not the server's kind byte) and
// the days and hours left; a colour tag in the server's text is shown as text.
TEST_F(TPUIGroup_MailBoxTest, EachRowShowsItsMailsTitleBodyAmountAndTimeLeft) {
    std::vector<ScriptedMail::Mail> mails = ScriptedMail::SampleMails(2);
    // The kind differs from the amount, so a row that showed the kind byte would read X3 and not
    // X500.
    mails[0].m_Kind = 3;
    // 50 hours are 2 days of 24 hours and 2 hours over, shown as "2d 2h left". The 5 hours of the
    // other mail give 0 days.
    mails[0].m_RemainHour = 50;
    mails[1].m_Title = "<color=red>Gems</color>";
    mails[1].m_RemainHour = 5;
    mail.SetMails(mails);
    Open();
    ASSERT_TRUE(Until([&] { return Rows() == 2 && !Box()->IsLocked(); }));
    Frames(2);  // the list lays its rows out
    std::vector<const MailItem*> rows(2, nullptr);
    // Rows are sorted by their own item index, because their order in the object tree need not be
    // the order of the mails.
    for (const MailItem* row : Box()->ROOT()->gameObject()->GetComponentsInChildren<MailItem>(false))
        if (row->m_ItemIndex >= 0 && row->m_ItemIndex < 2) rows[static_cast<size_t>(row->m_ItemIndex)] = row;
    ASSERT_NE(rows[0], nullptr);
    ASSERT_NE(rows[1], nullptr);
    EXPECT_EQ(rows[0]->m_ItemContents->text(), "Gold");
    EXPECT_EQ(rows[0]->m_ItemDESC->text(), "Gold from the league office");
    EXPECT_EQ(rows[0]->m_ItemType->text(), "X500");
    EXPECT_EQ(rows[0]->m_RemainTime->text(), "2d 2h left");
    EXPECT_EQ(rows[1]->m_ItemContents->text(), engine::Text::EscapeMarkup("<color=red>Gems</color>"));
    EXPECT_EQ(rows[1]->m_ItemType->text(), "X10");
    EXPECT_EQ(rows[1]->m_RemainTime->text(), "0d 5h left");
}

TEST_F(TPUIGroup_MailBoxTest, ATapSendsTheMailsOwnFieldsAndTheServersGoldArrivesAsTheNewTotal) {
    mail.SetMails(ScriptedMail::SampleMails(2));  // 1: 500 gold, 2: 10 gems
    Open();
    ASSERT_TRUE(Until([&] { return Rows() == 2 && !Box()->IsLocked(); }));
    Box()->MAIL_BOX().FILLER()->OnListItemClicked(0);
    // The request repeats the mail's id, item id and amount from the tapped row, so a wrong row
    // index would show here.
    EXPECT_EQ(SentBody(4024), (PacketBody().U32(1).U32(ScriptedMail::kGoldItemID).U32(500).U32(0).bytes));
    ASSERT_TRUE(Until([&] { return Rows() == 1; }));
    EXPECT_EQ(Info().m_Point, 1500u);
    ASSERT_EQ(Box()->RECVED_STACK_ITEMS().size(), 1u);
    EXPECT_EQ(Box()->RECVED_STACK_ITEMS()[0].nItemUID, RECVED_STACKITEM::kGoldItemID);
    EXPECT_EQ(Box()->RECVED_STACK_ITEMS()[0].nItemCount, 500u);
    EXPECT_EQ(Box()->MAIL_COUNT(), 1);
}

TEST_F(TPUIGroup_MailBoxTest, AReceiveTalliesGoldAndTheStackIncreaseRemovesTheRowAndReplacesTheTickets) {
    ITEM_BASE held;
    held.m_UID = 77;
    held.m_tblID = kCoin;
    // Three coins are held and the answer below gives the stack's new count of 8, so the tally
    // must show the increase of 5.
    held.m_Count = 3;
    R27_GLOBAL::ITEM_MANAGER()->InsertItem(held, false);
    Open();
    ASSERT_TRUE(Deliver(P::A_MAIL_LIST, ListPage(1, 2, {9, 10})));
    PacketBody b;
    // Result 0, the new gold total 1500, a zero field, one removed mail id (9), then two item
    // records.
    b.U8(0).U32(1500).U32(0).U8(1).U32(9).U8(2);
    Item(b, 77, kCoin, 8);
    Item(b, 78, kEquipment, 1);
    b.U32(7).U32(120).U32(4);
    ASSERT_TRUE(Deliver(P::A_MAIL_RECV, b.bytes));
    EXPECT_EQ(Info().m_Point, 1500u);
    ASSERT_EQ(Box()->RECVED_STACK_ITEMS().size(), 3u);
    EXPECT_EQ(Box()->RECVED_STACK_ITEMS()[0].nItemUID, 40000001u);
    EXPECT_EQ(Box()->RECVED_STACK_ITEMS()[0].nItemCount, 500u);
    // Stack tallies carry the table id here, whereas the equipment tally below carries the item's
    // own uid, 78.
    EXPECT_EQ(Box()->RECVED_STACK_ITEMS()[1].nItemUID, kCoin);
    EXPECT_EQ(Box()->RECVED_STACK_ITEMS()[1].nItemCount, 5u);
    EXPECT_EQ(Box()->RECVED_STACK_ITEMS()[2].nItemUID, 41100000u);
    EXPECT_EQ(Box()->RECVED_STACK_ITEMS()[2].nItemCount, 4u);
    ASSERT_EQ(Box()->RECVED_EQUIP_ITEMS().size(), 1u);
    EXPECT_EQ(Box()->RECVED_EQUIP_ITEMS()[0].nItemUID, 78u);
    EXPECT_EQ(Box()->RECVED_EQUIP_ITEMS()[0].btGrade, 2);
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetItem(77)->ITEM_INFO().m_Count, 8u);
    EXPECT_NE(R27_GLOBAL::ITEM_MANAGER()->GetItem(78), nullptr);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Box()->MAIL_COUNT(), 1);
    EXPECT_EQ(Info().m_PlayTicket, 7u);
    EXPECT_FLOAT_EQ(Info().m_PlayTicketRechargeSec, 120.0f);
}

TEST_F(TPUIGroup_MailBoxTest, AnUnknownItemIdIsSkippedTheLaterItemsArePlacedAndTheTicketsKept) {
    Info().m_PlayTicket = 2;
    Open();
    ASSERT_TRUE(Deliver(P::A_MAIL_LIST, ListPage(1, 1, {9})));
    PacketBody b;
    b.U8(0).U32(1000).U32(0).U8(1).U32(9).U8(2);
    // The unknown item comes first on purpose: item 81 can be placed only if the whole record
    // before it was read past correctly.
    Item(b, 80, 99999999, 1);
    Item(b, 81, kEquipment, 1);
    b.U32(7).U32(120).U32(0);
    ASSERT_TRUE(Deliver(P::A_MAIL_RECV, b.bytes));
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetItem(80), nullptr);
    EXPECT_NE(R27_GLOBAL::ITEM_MANAGER()->GetItem(81), nullptr) << "the record after the unknown one";
    EXPECT_EQ(Box()->RECVED_EQUIP_ITEMS().size(), 1u);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Info().m_PlayTicket, 2u) << "the ticket values stay as they were";
}

TEST_F(TPUIGroup_MailBoxTest, RefusedReceiptsChangeNothingAndOnlyTheOtherResultsShowAPopup) {
    struct Case {
        Bytes body;
        POPUP_CASE shown;
    };
    PacketBody cut;  // the removed ids promised but not sent
    // Two removed ids are promised and one is sent. The 5000 gold in front of the gap would show
    // in the account if the answer were applied while it was being read.
    cut.U8(0).U32(5000).U32(9).U8(2).U32(9);
    PacketBody training;  // an item record with five training pairs
    training.U8(0).U32(5000).U32(9).U8(1).U32(9).U8(1);
    Item(training, 90, kEquipment, 1, 5).U32(7).U32(1).U32(0);
    const Case cases[] = {{{96}, POPUP_CASE::ePC_NONE}, {{1}, POPUP_CASE::ePC_NONE}, {{97}, POPUP_CASE::ePC_NONE},
                          {{5}, POPUP_CASE::ePC_NETWORK_ERROR}, {cut.bytes, POPUP_CASE::ePC_NONE},
                          {training.bytes, POPUP_CASE::ePC_NONE}};
    Open();
    // The fade-in holds a lock of its own, so it must be over before the lock check in the loop
    // says anything about the answers.
    ASSERT_TRUE(Until([&] { return !Box()->IsLocked(); }));
    ASSERT_TRUE(Deliver(P::A_MAIL_LIST, ListPage(1, 1, {9})));
    for (const Case& c : cases) {
        ASSERT_TRUE(Deliver(P::A_MAIL_RECV, c.body));
        EXPECT_EQ(Shown(), c.shown) << int(c.body[0]);
        // Closed after every case, so a popup left from one result cannot be taken for the next
        // one's.
        ui->POPUP()->ClosePopupCase();
        EXPECT_EQ(Info().m_Point, 1000u);
        EXPECT_EQ(Rows(), 1) << "the mail stays";
        EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetItem(90), nullptr);
        EXPECT_FALSE(Box()->IsLocked());
    }
}

TEST_F(TPUIGroup_MailBoxTest, AtQualityZeroTheBoxTakesInputAtOnceAndClosesWithoutAFade) {
    // Set before the box opens, because the lock that goes with the fade is already there right
    // after Open().
    GAME_OPTION_MANAGER::QUALITY(0);
    Open();
    EXPECT_FALSE(Box()->IsLocked());
    ui->OnClick(static_cast<int32_t>(B::eBTC_MAILBOX_CLOSE));
    Frames(2);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
}

TEST_F(TPUIGroup_MailBoxTest, WithFadesTheBoxUnlocksAfterItsFadeAndClosesAfterTheFadeOut) {
    Open();
    EXPECT_TRUE(Box()->IsLocked());
    ASSERT_TRUE(Until([&] { return !Box()->IsLocked(); }));
    ui->OnClick(static_cast<int32_t>(B::eBTC_MAILBOX_CLOSE));
    Frames(2);
    EXPECT_NE(Box(), nullptr) << "still fading out";
    EXPECT_TRUE(Until([&] { return Box() == nullptr; }));
}

}  // namespace
}  // namespace ballpark::test
