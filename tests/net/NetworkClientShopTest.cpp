// The shop, mail, attendance, gathering-event and statistics packets on the shipped sample tables:
// the requests as the loopback server receives them, the answers' effects on the managers and the
// account, the screens that read them, and bodies cut anywhere or naming unknown kinds, which change
// nothing and raise one read error.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "cards/PlayerCardManager.h"
#include "data/ItemManager.h"
#include "data/ShopProductManager.h"
#include "engine/random/Random.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"
#include "net/MAILCONTENTS.h"
#include "net/SingularMgr.h"
#include "support/net/SampleTables.h"
#include "tables/GameUtilLook.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark::test {
namespace {

// Ids that must exist in the shipped sample tables. The buy tests look the received cards and
// items up afterwards, so an id dropped from the tables makes those lookups return null.
constexpr uint32_t kCardA = 10001;
constexpr uint32_t kCardB = 20001;
constexpr uint32_t kItemA = 10000001;
constexpr uint32_t kItemB = 10000002;
// Must stay absent from the item table: the buy test expects the item carrying it to be skipped
// and named in an error line.
constexpr uint32_t kUnknownItem = 99999999;
constexpr uint32_t kDailyShop = 5002;
constexpr uint32_t kEventShop = 6001;

// Appends one 15-byte product entry (4 + 1 + 1 + 4 + 4 + 1) and hands back the same body, so calls
// can be chained. The byte after the list type is the product type, which a later test overwrites
// by its offset.
PacketBody& Product(PacketBody& b, uint32_t shopID, uint8_t listType) {
    return b.U32(shopID).U8(listType).U8(1).U32(777).U32(2).U8(1);
}

// The header is 7 bytes: result, list type, seconds left (4) and product count. Two shops
// therefore give 7 + 2 * 15 = 37 bytes. The count is narrowed to one byte, so a list of more than
// 255 shops would announce the wrong number.
std::vector<uint8_t> SpecialList(uint8_t listType, uint32_t seconds, std::initializer_list<uint32_t> shops) {
    PacketBody b;
    b.U8(0).U8(listType).U32(seconds).U8(static_cast<uint8_t>(shops.size()));
    for (uint32_t shop : shops) Product(b, shop, listType);
    return b.bytes;
}

// Appends one card entry of 15 bytes. The 5 after the table id is the level that the buy test
// reads back through CUR_LEVEL.
PacketBody& Card(PacketBody& b, uint32_t uid, uint32_t tbl) {
    return b.U8(0).U32(uid).U32(tbl).U8(5).U16(1).U8(3).U8(6).U8(2);
}

// F64 is a free function taking the body, not a member, so it wraps the chain and comes last in
// the entry.
PacketBody& Item(PacketBody& b, uint32_t uid, uint32_t tbl, uint32_t count) {
    return F64(b.U32(uid).U32(tbl).U32(count), 0.0);
}

// Result 0: 900 points, 40 cash, shop 3001 bought once, cards 1 and 2, items 71 (known), 72
// (unknown table id) and 73 (known).
std::vector<uint8_t> BuyAnswer() {
    PacketBody b;
    b.U8(0).U32(900).U32(40).U32(3001).U32(1);
    // The innermost call writes first: the count 2, then card 1, then card 2. Swapping the nesting
    // would put a card before its count.
    Card(Card(b.U8(2), 1, kCardA), 2, kCardB);
    // The unknown item sits between two known ones, so finding item 73 afterwards shows that the
    // reader consumed the whole entry of 72 and went on.
    Item(Item(Item(b.U8(3), 71, kItemA, 1), 72, kUnknownItem, 1), 73, kItemB, 5);
    return b.bytes;
}

// Puts the client on the sample tables with a known account, so a test can name exact totals
// afterwards. Most tests hand bodies straight to the packet handler through Receive; those that
// check requests connect to the loopback server first.
class NetworkClientShopTest : public SampleTablesFixture {
public:
    void SetUp() override {
        // A fatal assertion inside a called function returns from that function alone. The wrapper
        // makes this SetUp stop too, before it touches an account that may not have been made.
        ASSERT_NO_FATAL_FAILURE(SampleTablesFixture::SetUp());
        // The received cards are expected to carry this key although no answer body contains it,
        // so it has to come from the account.
        Info().m_TeamDBKey = 808;
        Info().m_TeamIndex = 3;
        // Three different small values, so a total written to the wrong field, or one left
        // untouched, shows up in the comparison.
        Info().m_Point = 1;
        Info().m_Cash = 2;
        Info().m_Ball = 3;
        // Main is a screen on which all four screen-bound answers (4019, 4026, 4042, 4043) are
        // read. Tests that need another screen set it themselves.
        ui.current = TPUI_GROUP::eTG_MAIN;
    }

    static SD_GAME_ACCOUNT_INFO& Info() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }
    static ShopProductManager& Shop() { return *R27_GLOBAL::SHOP_MANAGER(); }
    static ItemManager& Items() { return *R27_GLOBAL::ITEM_MANAGER(); }
    static PlayerCardManager& Cards() { return *R27_GLOBAL::PLAYERCARD_MANAGER(); }

    // Runs the client's handler directly on the body, without the server sending it, so no
    // connection is needed. A PacketReadError has to come out of this call, because the cut-body
    // test expects it here.
    void Receive(uint16_t type, const std::vector<uint8_t>& body) {
        Deliver(body, [&] { client->OnProcessPacket(PKI_TYPE::ePKIT_TCP_NETWORK, type, body, 1); });
    }
    // What the answers can change, as one text to compare.
    static std::string State() {
        // A change to a field that is not written here goes unnoticed by the tests that compare
        // two of these texts, so a new effect of an answer needs its field added.
        std::ostringstream s;
        const SD_GAME_ACCOUNT_INFO& i = Info();
        s << i.m_Point << ' ' << i.m_Cash << ' ' << i.m_Ball << ' ' << i.m_NewMailCount << ' '
          << static_cast<int>(i.m_CurrentEventType) << ' ' << i.m_EventPlayCountMax << " |";
        // Written as uid and count, so shop 3001 bought three times reads 3001x3 and a changed
        // count is seen as well as a new entry.
        for (const ITEM_BUY_LIMIT& buy : Shop().BuyProductList()) s << ' ' << buy.m_ShopUID << 'x' << buy.m_Count;
        // The list lengths go in, not the products: a list replaced by another of equal length
        // looks the same here.
        for (int kind = 0; kind < 3; ++kind)
            s << " |" << Shop().GetProductList(static_cast<SHOP_PRODUCT_TYPE>(kind)).size();
        s << ' ' << Shop().IS_RECV() << Shop().IS_RECV_EVENT_ITEM() << Shop().IS_RECV_LEAGUE_UP_ITEM();
        s << " | " << Items().ALL_ITEM_COUNT() << ' ' << Cards().ALL_CARD_COUNT();
        if (const TODAY_PLAYCHECK_INFO* check = R27_GLOBAL::PLAY_CHECK_INFO())
            s << " | " << check->m_AttendanceCount << ' ' << check->m_AttendanceItemUID;
        return s.str();
    }

};

TEST_F(NetworkClientShopTest, ADailyListIsFollowedByEventRequestsUntilAnEventListArrives) {
    server.AnswerConnect(1);
    // The handler plays the server's side of the chain. The request being answered is already
    // counted, so a count of 2 means the first event request, which follows the daily one.
    server.On(4039, [](GameServerDouble& s, const GameServerDouble::Frame& f) {
        if (f.body.at(0) == 3) s.Send(4040, SpecialList(3, 100, {kDailyShop}));
        // The first event request gets a league-up list; the next one the event list, 0 s left.
        else if (s.Count(4039) == 2) s.Send(4040, SpecialList(2, 50, {}));
        else s.Send(4040, SpecialList(1, 0, {kEventShop}));
    });
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);

    ASSERT_TRUE(client->REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE::E_DAILY));
    // The overlay is up as soon as the request has been made, before any answer could have been
    // handled.
    EXPECT_TRUE(ui.loadingGroup);
    ASSERT_TRUE(Step([&] { return Shop().IS_RECV_EVENT_ITEM(); }));
    // The extra frames give a fourth request time to appear. Without them the size check below
    // could pass before a client that kept asking had sent it.
    Frames(5);

    const auto requests = server.Received(4039);
    ASSERT_EQ(requests.size(), 3u);
    BodyReader daily(requests[0].body);
    EXPECT_EQ(daily.U8(), 3);
    const uint8_t drawn = daily.U8();
    // The number of drawn products is not fixed by the test, so the length is checked against it:
    // two products would leave 30 bytes, with nothing after them.
    EXPECT_EQ(daily.Remaining(), drawn * 15u);
    EXPECT_EQ(requests[1].body, (std::vector<uint8_t>{1}));
    EXPECT_EQ(requests[2].body, (std::vector<uint8_t>{1}));

    EXPECT_TRUE(Shop().IS_RECV());
    EXPECT_TRUE(Shop().IS_RECV_LEAGUE_UP_ITEM());
    // Asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(Shop().GetProductList(SHOP_PRODUCT_TYPE::E_DAILY).size(), 1u);
    EXPECT_EQ(Shop().GetProductList(SHOP_PRODUCT_TYPE::E_DAILY)[0].m_ProductType, SHOP_DAILY_PRODUCT_TYPE::E_PLAYER);
    EXPECT_EQ(Shop().GetProductList(SHOP_PRODUCT_TYPE::E_EVENT).size(), 1u);
    // A tolerance is needed because the remaining time runs down while the frames above pass.
    EXPECT_NEAR(Shop().GetProductExpireTime(SHOP_PRODUCT_TYPE::E_DAILY), 100.0f, 1.0f);
    EXPECT_FALSE(ui.loadingGroup);
    // One show for each of the three requests, so the follow-up event requests put the overlay up
    // as well.
    EXPECT_EQ(ui.loadingGroupShows, 3);
}

TEST_F(NetworkClientShopTest, RequestsReachTheServerAsLaidOut) {
    server.AnswerConnect(1);
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    MAILCONTENTS mail;
    mail.nMailUID = 11;
    mail.nItemUID = kItemA;
    mail.nItemCount = 3;
    // Four different bytes make the byte order visible: the body has to end in 4, 3, 2, 1, the
    // lowest byte first.
    mail.nRandomGradeTBLID = 0x01020304;
    // The expected body has 16 bytes, four 32-bit fields, so a title written into it would fail
    // the comparison.
    mail.szTitle = "not sent";

    EXPECT_FALSE(client->NOTIFY_ACHIEVEMENT_ADDCOUNT(0, 1));  // uid 0 sends nothing, connected or not
    ASSERT_TRUE(client->REQ_SHOP_BUY(3001));
    ASSERT_TRUE(client->_REQ_MAIL_RECV(mail));
    ASSERT_TRUE(client->_REQ_MAIL_LIST(2));
    ASSERT_TRUE(client->_REQ_CHECK_DAILYREWARD());
    ASSERT_TRUE(client->NOTIFY_ACHIEVEMENT_ADDCOUNT(9, 1));
    // The achievement notice is sent last. Packets on one connection arrive in order, so once it
    // is there the earlier ones are too.
    ASSERT_TRUE(Arrives([&] { return server.Count(4122) == 1; }));

    using Bytes = std::vector<uint8_t>;
    std::vector<std::pair<uint16_t, Bytes>> got;
    for (const auto& f : server.Received())
        if (f.type != 1 && f.type != 150) got.emplace_back(f.type, f.body);  // not the connect or reconnect
    // Listed in sending order, since the vectors are compared element by element. Numbers are
    // little-endian: 3001 is 0x0BB9 and goes out as B9 0B 00 00; item 10000001 is 0x00989681 and
    // goes out as 81 96 98 00.
    const std::vector<std::pair<uint16_t, Bytes>> want = {
        {4018, {0xB9, 0x0B, 0, 0}},
        {4024, {11, 0, 0, 0, 0x81, 0x96, 0x98, 0x00, 3, 0, 0, 0, 4, 3, 2, 1}},
        {4022, {2}},
        {4041, {}},
        {4122, {9, 0, 0, 0, 1}},
    };
    EXPECT_EQ(got, want);
    // Goes over every frame, including the connect types left out of the comparison above.
    for (const auto& f : server.Received()) EXPECT_EQ(f.kind, 10) << f.type;
}

TEST_F(NetworkClientShopTest, APlayerCardPurchaseSendsALookDrawnForEnglishNamesAndTheBlackSkin) {
    server.AnswerConnect(1);
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    // The same seed is set before the expected look is drawn and again before the request, so both
    // draw the same sequence. One extra random draw between the seed and the look would shift
    // every later value and fail the test.
    engine::Random::InitState(77);
    const PlayerCostumeData look = GameUtilLook::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE::E_EN, CS_SKIN_TYPE::E_BLACK);
    engine::Random::InitState(77);
    ASSERT_TRUE(client->REQ_SHOP_BUY_PLAYERCARD());
    ASSERT_TRUE(Arrives([&] { return server.Count(4018) == 1; }));

    // The reader moves forward with each call, so the checks below are the wire order and cannot
    // be rearranged.
    BodyReader r(server.Received(4018)[0].body);
    EXPECT_EQ(r.U32(), 44000001u);
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U8(), static_cast<uint8_t>(CS_SKIN_TYPE::E_BLACK));
    for (uint8_t face : look.m_BSFaceValue) EXPECT_EQ(r.U8(), face);
    EXPECT_EQ(r.U8(), look.m_BSBodyValue[0]);
    for (uint32_t item : look.m_CInventory) EXPECT_EQ(r.U32(), item);  // skin, face, hair, beard
    EXPECT_EQ(r.F32(), look.GetHeight());
    EXPECT_EQ(r.U8(), static_cast<uint8_t>(look.m_UnderShirts));
    EXPECT_EQ(r.U8(), static_cast<uint8_t>(look.m_PantsType));
    // Guards, goggles and armband are compared with fixed enumerators and not with the drawn look:
    // the request is expected to send these whatever was drawn.
    EXPECT_EQ(r.U8(), static_cast<uint8_t>(CS_GUARDS::eCG_ALL));
    EXPECT_EQ(r.U8(), static_cast<uint8_t>(CS_GOGGLES::E_EQUIP));
    EXPECT_EQ(r.U8(), static_cast<uint8_t>(CS_ARMBAND::E_BOTH)) << "the armband worn, not an item id";
    EXPECT_EQ(r.U8(), 0) << "no hand";
    EXPECT_EQ(r.U8(), look.m_FormType);
    EXPECT_EQ(r.Str(), look.m_BackName);
    // Without this, two empty names would satisfy the next comparison.
    EXPECT_FALSE(look.m_PlayerName.empty());
    EXPECT_EQ(r.Str(), look.m_PlayerName);
    EXPECT_EQ(r.U8(), look.m_BackNo);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST_F(NetworkClientShopTest, WithoutAConnectionNothingIsSentAndNoOverlayWaits) {
    // The calls are wrapped in functions so that each runs inside the loop, after the popups are
    // cleared, and not while the table is being built.
    const std::vector<std::pair<const char*, std::function<bool()>>> requests = {
        {"special list", [&] { return client->REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE::E_EVENT); }},
        {"buy", [&] { return client->REQ_SHOP_BUY(3001); }},
        {"player card", [&] { return client->REQ_SHOP_BUY_PLAYERCARD(); }},
        {"mail item", [&] { return client->_REQ_MAIL_RECV(MAILCONTENTS()); }},
        {"mail list", [&] { return client->_REQ_MAIL_LIST(0); }},
        {"daily reward", [&] { return client->_REQ_CHECK_DAILYREWARD(); }},
    };
    for (const auto& [name, send] : requests) {
        ui.popups.clear();
        EXPECT_FALSE(send()) << name;
        ASSERT_EQ(ui.popups.size(), 1u) << name;
        EXPECT_EQ(ui.popups[0].second, POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED) << name;
    }
    // The counter covers all six requests, so it catches an overlay that was shown and closed
    // again.
    EXPECT_EQ(ui.loadingGroupShows, 0);
}

TEST_F(NetworkClientShopTest, ABuyAddsEveryKnownCardAndItemAndEndsTheBuy) {
    ui.current = TPUI_GROUP::eTG_SHOP;
    ui.loadingGroup = true;
    // Two purchases are already on record. The answer reports one more, and the expected count is
    // 2 + 1 = 3: the record is added to, while points and cash are replaced by the totals sent.
    Shop().InsertBuyProduct(ITEM_BUY_LIMIT{3001, 2});
    Receive(4019, BuyAnswer());

    EXPECT_EQ(Info().m_Point, 900u);
    EXPECT_EQ(Info().m_Cash, 40u);
    // Result 0 carries no ball total, so the 3 from SetUp must survive.
    EXPECT_EQ(Info().m_Ball, 3u);
    ASSERT_EQ(Shop().BuyProductList().size(), 1u);
    EXPECT_EQ(Shop().BuyProductList()[0].m_Count, 3u);
    for (uint32_t uid : {1u, 2u}) {
        const PlayerCard* card = Cards().GetPlayerCard(uid);
        ASSERT_NE(card, nullptr) << uid;
        EXPECT_EQ(card->TEAM_DBKEY(), 808u);
        EXPECT_EQ(card->TEAM_ID(), 3u);
        EXPECT_EQ(card->CUR_LEVEL(), 5);
    }
    ASSERT_NE(Items().GetItem(71), nullptr);
    EXPECT_EQ(Items().GetItem(72), nullptr);
    ASSERT_NE(Items().GetItem(73), nullptr);
    EXPECT_EQ(Items().GetItem(73)->ITEM_INFO().m_Count, 5u);
    EXPECT_EQ(Items().GetItem(73)->ITEM_INFO().m_ContainerType, 0);
    // An unknown item table id is logged and its item left out; it does not raise a read error or
    // lose the rest of the purchase.
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "item 72 names the item table id 99999999"));
    EXPECT_EQ(ui.Count(UI_EVENT::eUI_SHOP_BUY_END), 1u);
    EXPECT_FALSE(ui.loadingGroup);

    // From the team-info screen the same answer is read, and the shop gets no event.
    ui.current = TPUI_GROUP::eTG_TEAM_INFO;
    Receive(4019, PacketBody().U8(0).U32(5).U32(6).U32(3001).U32(1).U8(0).U8(0).bytes);
    EXPECT_EQ(Info().m_Point, 5u);
    // The event list still holds the one from the first answer, so a count of 1 means that no
    // second event was raised.
    EXPECT_EQ(ui.Count(UI_EVENT::eUI_SHOP_BUY_END), 1u);
}

// These results use another layout than result 0: points, cash, balls, the used item's uid and
// amount, then shop and count.
TEST_F(NetworkClientShopTest, BuyResultsOneAndTwoTakeTheTotalsAndTheUsedItem) {
    ITEM_BASE held;
    held.m_UID = 71;
    held.m_tblID = kItemA;
    held.m_Count = 5;
    Items().InsertItem(held, false);

    // Item uid 0 names no item, so the amount 4 beside it must not be taken from the held 5.
    Receive(4019, PacketBody().U8(2).U32(10).U32(20).U32(30).U32(0).U32(4).U32(3001).U32(1).bytes);
    EXPECT_EQ(Info().m_Point, 10u);
    EXPECT_EQ(Info().m_Cash, 20u);
    EXPECT_EQ(Info().m_Ball, 30u);
    EXPECT_EQ(Items().GetItem(71)->ITEM_INFO().m_Count, 5u);

    Receive(4019, PacketBody().U8(1).U32(11).U32(21).U32(31).U32(71).U32(4).U32(3001).U32(1).bytes);
    EXPECT_EQ(Info().m_Ball, 31u);
    // Now the uid is 71, and 5 - 4 leaves 1.
    EXPECT_EQ(Items().GetItem(71)->ITEM_INFO().m_Count, 1u);
    // Both bodies name shop 3001 with count 1, yet these results are not expected to record a
    // purchase.
    EXPECT_TRUE(Shop().BuyProductList().empty());
    EXPECT_TRUE(ui.popups.empty());
    EXPECT_EQ(ui.Count(UI_EVENT::eUI_SHOP_BUY_END), 0u);
}

TEST_F(NetworkClientShopTest, FailedBuysAndListsShowTheirPopupsAndChangeNothing) {
    struct Case {
        uint16_t type;
        uint8_t result;
        bool popup;
        POPUP_CASE popupCase;
    };
    const Case cases[] = {
        {4019, 3, true, POPUP_CASE::ePC_SHOP_BUY_NMONEY},      {4019, 4, true, POPUP_CASE::ePC_SHOP_BUY_NOT_EXIST},
        {4019, 9, true, POPUP_CASE::ePC_SHOP_BUY_ERROR},       {4040, 5, false, {}},
        {4040, 6, false, {}},                                  {4040, 7, true, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR},
        {4149, 1, false, {}},
    };
    // Taken once for all cases, so a change made by one failed answer also shows in those after
    // it.
    const std::string before = State();
    for (const Case& c : cases) {
        ui.popups.clear();
        ui.loadingGroup = true;
        // The body is the result byte alone. A reader that went on to the totals after a failure
        // would run out of data and throw.
        Receive(c.type, {c.result});
        EXPECT_EQ(State(), before) << c.type << " result " << int{c.result};
        ASSERT_EQ(ui.popups.size(), c.popup ? 1u : 0u) << c.type << " result " << int{c.result};
        if (c.popup) {
            EXPECT_EQ(ui.popups[0].second, c.popupCase) << c.type << " result " << int{c.result};
        }
        // The statistics answer (4149) is left out, as the test makes no demand on the overlay for
        // it.
        if (c.type != 4149) {
            EXPECT_FALSE(ui.loadingGroup) << c.type;
        }
    }
}

TEST_F(NetworkClientShopTest, ACashPurchaseAnswerSetsTheGemTotalAndShowsItsPopupOnEveryScreen) {
    struct Case {
        std::vector<uint8_t> body;
        uint32_t cash;
        POPUP_CASE popupCase;
    };
    // The order matters: the first case sets the cash to 160, and the failures after it must leave
    // that 160 in place. Of 0, 100 and 160 in the first body the last is the total; adding the 100
    // to the starting 2 would give 102.
    const Case cases[] = {
        {PacketBody().U8(0).U32(0).U32(100).U32(160).bytes, 160, POPUP_CASE::ePC_SHOW_MESSAGE},
        {{1}, 160, POPUP_CASE::ePC_SHOP_BUY_NCASH},
        {{5}, 160, POPUP_CASE::ePC_SHOP_BUY_ERROR},
        {{10}, 160, POPUP_CASE::ePC_SHOP_BUY_NCASH},
        {{9}, 160, POPUP_CASE::ePC_NETWORK_ERROR},
    };
    ui.current = TPUI_GROUP::eTG_TEAM_INFO;
    for (const Case& c : cases) {
        ui.popups.clear();
        ui.loadingGroup = true;
        Receive(4132, c.body);
        EXPECT_EQ(Info().m_Cash, c.cash) << "the total is set, never added";
        ASSERT_EQ(ui.popups.size(), 1u);
        EXPECT_EQ(ui.popups[0].second, c.popupCase);
        EXPECT_FALSE(ui.loadingGroup);
    }
}

TEST_F(NetworkClientShopTest, LobbyNoticesFillTheAccountAndTheAttendanceRecord) {
    Receive(4026, {4});
    Receive(4042, PacketBody().U32(6).U32(88).U32(40990001).U32(2).bytes);
    Receive(4043, PacketBody().U8(3).U32(12).U32(0xFFFFFFFF).bytes);
    using Type = SingularMgr::enumCustomEventType;
    // After the result comes the number of entries, 2, each a kind and a value: the win count with
    // 7, then kind 1 with 1, which the create_name check below looks for.
    Receive(4149, PacketBody().U8(0).U8(2).U8(static_cast<uint8_t>(Type::WIN_CNT)).U8(7).U8(1).U8(1).bytes);

    EXPECT_EQ(Info().m_NewMailCount, 4);
    const TODAY_PLAYCHECK_INFO& check = *R27_GLOBAL::PLAY_CHECK_INFO();
    EXPECT_EQ(check.m_AttendanceCount, 6);
    EXPECT_EQ(check.m_AttendanceItemUID, 88u);
    EXPECT_EQ(check.m_AttendanceItemTBLID, 40990001u);
    EXPECT_EQ(check.m_AttendanceItemCount, 2);
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_NOTIFY_CHECK_ATTENDANCE), 1u);
    EXPECT_EQ(Info().m_CurrentEventType, GATHERING_EVENT_TYPE::E_HRDERBY);
    EXPECT_EQ(Info().m_EventPlayCountMax, 12u);
    EXPECT_EQ(TINFO::singular()->m_nWinCnt, 7);
    EXPECT_TRUE(TINFO::singular()->IsEventSet(Type::create_name));
    EXPECT_TRUE(dispatch.packets.empty());
}

TEST_F(NetworkClientShopTest, ScreenBoundAnswersGoUnreadOnOtherScreens) {
    struct Case {
        uint16_t type;
        std::vector<uint8_t> body;
        std::vector<TPUI_GROUP> reading;
    };
    const std::vector<Case> cases = {
        {4019, PacketBody().U8(0).U32(5).U32(6).U32(3001).U32(1).U8(0).U8(0).bytes,
         {TPUI_GROUP::eTG_MAIN, TPUI_GROUP::eTG_SHOP, TPUI_GROUP::eTG_TEAM_INFO}},
        {4026, {9}, {TPUI_GROUP::eTG_MAIN}},
        {4042, PacketBody().U32(6).U32(88).U32(40990001).U32(2).bytes, {TPUI_GROUP::eTG_MAIN}},
        {4043, PacketBody().U8(1).U32(12).U32(0).bytes, {TPUI_GROUP::eTG_MAIN}},
    };
    for (const Case& c : cases) {
        for (TPUI_GROUP screen : {TPUI_GROUP::eTG_MAIN, TPUI_GROUP::eTG_SHOP, TPUI_GROUP::eTG_TEAM_INFO,
                                  TPUI_GROUP::eTG_FRIEND, TPUI_GROUP::eTG_MAX}) {
            // Each read changes what it reads from these values.
            Info().m_Point = 1;
            // These answers set values, so a second read of the same body would change nothing and
            // look like no read. Starting from 0 again, the mail answer visibly moves the count to
            // 9 each time it is read.
            Info().m_NewMailCount = 0;
            Info().m_EventPlayCountMax = 0;
            *R27_GLOBAL::PLAY_CHECK_INFO() = TODAY_PLAYCHECK_INFO();
            ui.current = screen;
            // Has to follow the resets, or they would themselves count as a change.
            const std::string before = State();
            Receive(c.type, c.body);
            const bool reads = std::find(c.reading.begin(), c.reading.end(), screen) != c.reading.end();
            EXPECT_EQ(State() != before, reads) << c.type << " on screen " << static_cast<int>(screen);
        }
    }
    EXPECT_TRUE(dispatch.packets.empty());
}

TEST_F(NetworkClientShopTest, AnAnswerCutAnywhereOrNamingAnUnknownKindChangesNothing) {
    struct Case {
        uint16_t type;
        std::vector<uint8_t> body;
    };
    std::vector<Case> cases = {
        {4040, SpecialList(3, 100, {kDailyShop, kDailyShop + 1})},
        {4019, BuyAnswer()},
        {4019, PacketBody().U8(1).U32(10).U32(20).U32(30).U32(71).U32(4).U32(3001).U32(1).bytes},
        {4026, {4}},
        {4042, PacketBody().U32(6).U32(88).U32(40990001).U32(2).bytes},
        {4043, PacketBody().U8(3).U32(12).U32(0).bytes},
        {4149, PacketBody().U8(0).U8(2).U8(3).U8(7).U8(1).U8(1).bytes},
    };
    // One text serves every cut, which requires the readers to take in the whole body before
    // changing anything: a buy cut inside its last item must still leave the points at 1.
    const std::string before = State();
    for (const Case& c : cases) {
        // The cut runs from an empty body to one byte short. The complete body is left out, as it
        // would be read successfully and change the state.
        for (std::size_t cut = 0; cut < c.body.size(); ++cut) {
            ui.loadingGroup = true;
            const std::vector<uint8_t> part(c.body.begin(), c.body.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_THROW(Receive(c.type, part), PacketReadError) << c.type << " cut at " << cut;
            EXPECT_EQ(State(), before) << c.type << " cut at " << cut;
            // The overlay has to close even though the read threw, otherwise a bad answer would
            // leave the player waiting behind it.
            if (c.type == 4040 || c.type == 4019) {
                EXPECT_FALSE(ui.loadingGroup) << c.type << " cut at " << cut;
            }
        }
    }
    // Kinds outside their lists: list type 0 and 7, a product type of 0, gathering event 5.
    std::vector<uint8_t> badProduct = SpecialList(1, 10, {kEventShop});
    // The product type of the first entry: 7 header bytes, 4 of shop id and 1 of list type come
    // before it, so its offset is 12.
    badProduct[12] = 0;
    for (const Case& c : std::vector<Case>{{4040, SpecialList(0, 10, {})},
                                           {4040, PacketBody().U8(0).U8(7).U8(0).bytes},
                                           {4040, badProduct},
                                           {4043, PacketBody().U8(5).U32(12).U32(0).bytes}}) {
        EXPECT_THROW(Receive(c.type, c.body), PacketReadError) << c.type;
        EXPECT_EQ(State(), before) << c.type;
    }
    EXPECT_TRUE(ui.popups.empty());
}

}  // namespace
}  // namespace ballpark::test
