// The pack opening screen on its shipped template over the loopback: each kind's request, the
// answer applied (money, cards, items, the kind's manager), the tap-driven reveal with its animator
// states, the closes by kind, the queue of pending openings, and the answers it must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "data/ShopProductManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "engine/io/Application.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "net/GamePotManager.h"
#include "net/TAccountManager.h"
#include "support/TestTempDir.h"
#include "support/RecordingSound.h"
#include "support/match/MatchSideTables.h"
#include "support/ui/LoopbackUIScene.h"
#include "net/PacketInterface.h"
#include "tools/server/ScriptedShop.h"
#include "ui/shop/TPUIGroup_OpenPack.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
using E = UI_EVENT;
using K = OPEN_PACKAGE_REQ_TYPE;
using P = PACKET_TYPE;
using server::PacketBody;

// 4011 is 0x0FAB, which the requests carry low byte first as AB 0F 00 00.
constexpr uint32_t kShopPack = 4011;       // a package row of the shop
constexpr uint32_t kGlove = 20009001;       // player equipment
// The card table rows below give these three the grades 1, 2 and 5, which lead to the Normal,
// Special and Legend reveals.
constexpr uint32_t kNewCard = 5001;
constexpr uint32_t kOwnedCard = 5002;
constexpr uint32_t kLegendCard = 5005;

std::string Row(const std::vector<std::string>& fields) { return MatchSideRow(fields); }

// Runs the pack screen between two recording screens, the lobby and the shop. Open puts an opening
// into the item manager's queue and raises the event; the screen takes the front entry, sends that
// kind's request and stays locked until the answer and the intro are through. Taps then reveal the
// entries, show the grid and close to the lobby or the shop, depending on the kind. The tests
// watch the sent bytes, the managers, the events both screens took and the clips played.
class TPUIGroup_OpenPackTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        tables["TBL/SIItemTBL"] = {
            Row({"90000001", "1", "1", "1", "9", "0", "0", "0", "0", "1", "0", "0", "0", "90000001", "0"}),
            Row({"7601", "1", "1", "1", "9", "0", "0", "0", "0", "6", "0", "0", "0", "30000006", "0"}),
            Row({"20009001", "1", "120009001", "220009001", "6", "0", "0", "0", "1", "35000001", "9", "0", "34880001",
                 "20009001", "0"}),
        };
        // Event league 3: its ten reward packages, one per clear level, all the bronze pack.
        std::vector<std::string> event = {"3", "1", "50", "10", "1", "10", "3"};
        // Ten packages follow the seven leading fields, so clear levels 1 to 10 have a pack and
        // level 11 has none.
        for (int w = 0; w < 10; ++w) event.push_back("90000001");
        tables["TBL/NMEventMatchTBL"] = {Row(event)};
        tables["TBL/NMShopTBL"] = {Row({"4011", "4", "90000001", "1", "2", "80", "0", "0", "1", "1", "10", "PACK", "", "",
                                        "1200018", "1201018", "401", "0", "", "0"})};
        // Each card needs a row in both the base and the look table. Uids left out, such as 777,
        // are unknown cards to the client.
        for (const auto& [id, grade] : {std::pair{kNewCard, 1}, {kOwnedCard, 2}, {kLegendCard, 5}}) {
            std::vector<std::string> base = {std::to_string(id), "P" + std::to_string(id), "1", std::to_string(grade), "2"};
            for (int s = 0; s < 8; ++s) base.push_back("70");
            base.insert(base.end(), {"0", "7", "0", "0"});
            tables["TBL/NMPlayerBaseTBL"].push_back(Row(base));
            tables["TBL/NMPlayerLookTBL"].push_back(
                Row({std::to_string(id), "0", "0", "0", "0", "1815", "50", "0", "0", "0", "1", "2", "3", "4", "5"}));
        }
        LoopbackUIScene::SetUp();
        Connect();
        ui->RegisterUIGroupClass(G::eTG_OPEN_PACK, [] { return std::make_unique<TPUIGroup_OpenPack>(); });
        // The factories note the raw pointer when the group is made, so lobby and shop are null
        // until AddUIGroup has run. The UI manager owns the groups.
        ui->RegisterUIGroupClass(G::eTG_MAIN, [this] {
            auto group = std::make_unique<TestGroup>(G::eTG_MAIN);
            lobby = group.get();
            return group;
        });
        ui->RegisterUIGroupClass(G::eTG_SHOP, [this] {
            auto group = std::make_unique<TestGroup>(G::eTG_SHOP);
            shop = group.get();
            return group;
        });
        ui->AddUIGroup(G::eTG_MAIN);
        ui->AddUIGroup(G::eTG_SHOP);
        ui->SetCurrentUIGroup(G::eTG_SHOP);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        // Points into the account manager registered on the line above, so a test must not replace
        // that manager and go on using it.
        account = &TINFO::ACCOUNT()->ACCOUNT_INFO();
        // A step past the tutorial. With a low step the grid hides its team button.
        account->m_TutorialStep = 100;
        TINFO::SOUND(&sound);
        items = R27_GLOBAL::ITEM_MANAGER();
        cards = R27_GLOBAL::PLAYERCARD_MANAGER();
        ASSERT_NE(items, nullptr);
        ASSERT_NE(cards, nullptr);
    }
    void TearDown() override {
        // The sound is a member of this fixture, so the global pointer to it has to go before the
        // fixture does.
        TINFO::SOUND(nullptr);
        LoopbackUIScene::TearDown();
    }

    // Queues the opening and lets the screen come up and send its request.
    void Open(K eKind, uint32_t id, uint8_t index = 0, const std::string& orderID = {}) {
        OPEN_PACKAGE_INFO info;
        // Marks the entry as a pending opening. Once the queue is empty, OPEN_PACKAGE() reads
        // false here, which is how the tests see that an opening was dropped.
        info.m_bRecvData = true;
        info.m_GetType = eKind;
        // Reward slots are named by this index, the other kinds by the id below.
        info.m_Index = index;
        info.m_IDValue = id;
        info.m_OrderID = orderID;
        items->AddOpenPackage(info);
        ui->PushUIEvent(E::eUE_OPENED_PACKAGE_OPEN, 0);
        Frames(3);
    }
    // Null once the screen has been destroyed; the tests wait for that before starting the next
    // opening.
    TPUIGroup_OpenPack* Pack() const { return dynamic_cast<TPUIGroup_OpenPack*>(ui->FindUIGroup(G::eTG_OPEN_PACK)); }
    // Gives the player a card before the answer arrives, so that the answer updates a known card
    // instead of adding a new one.
    void Own(uint32_t tblID, uint32_t uid, uint16_t count) {
        MAKE_PLAYERCARD_INFO info;
        info.Initialize();
        info.m_CardUID = uid;
        info.m_TblCardID = tblID;
        info.m_CardCount = count;
        ASSERT_NE(cards->AddPlayerCard(info), nullptr);
    }
    // A card record of the answer layout.
    static void Card(PacketBody& b, uint32_t uid, uint32_t tblID, uint16_t count) {
        // No skills and no skill entries. The count is the number owned after the opening, not the
        // number gained.
        b.U8(1).U32(uid).U32(tblID).U32(0).U32(0).U32(0).U32(0).U8(0);
        // The grade byte is 1 for all cards, so the different reveals must come from the card
        // tables and not from the record.
        b.U16(0).U16(0).U8(1).U16(count).U32(0).U8(1).U32(0).U8(0).U8(2).U8(100).U8(0).U8(1).U8(0);
    }
    static void Item(PacketBody& b, uint32_t uid, uint32_t tblID) {
        // No training pairs; the third zero after the 32-bit zero is their count.
        b.U32(uid).U32(tblID).U32(1).U8(1).U8(0).U32(0).U8(0).U8(0).U8(0).U8(0).U32(0).F64(0.0);
    }
    // The extra frame lets the animator take up its new state, so CardState can be read straight
    // after a tap.
    void Tap() {
        Pack()->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_OPEN_PACK_CLICK));
        Frame();
    }
    // Runs frames until the screen takes taps again.
    void UntilUnlocked() { ASSERT_TRUE(Until([&] { return Pack() && !Pack()->IsLocked(); })); }
    // The list of taken events keeps growing. A test that waits for the same event again has to
    // clear it first.
    bool Took(TestGroup* group, E eEvent) const {
        return std::find(group->taken.begin(), group->taken.end(), static_cast<int>(eEvent)) != group->taken.end();
    }
    // The animator can only be asked whether it is in a named state, so the known names are tried
    // in turn. "?" means that none fits or that there is no animator.
    std::string CardState() const {
        const auto* animator = ComponentAt<engine::Animator>(Pack()->TR(), "ContentsGroup/GetItemGroup/ItemInfo/Item/PlayerCard");
        for (const char* name : {"GoldOpen", "Gold", "GemOpen", "Gem", "Normal", "NormalOpen", "Special", "SpecialOpen",
                                 "Legend", "Legend_Loop", "LegendOpen", "Item", "ItemOpen", "Idle"})
            if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "?";
    }
    // Returns null for a missing root, path or component, so a caller can test one pointer.
    template <class T>
    static T* ComponentAt(Transform* root, const std::string& path) {
        Transform* t = root ? root->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    bool Active(const std::string& path) const {
        Transform* t = Pack()->TR()->Find(path);
        // Counts the parents as well: an item of the grid is inactive as long as its group is
        // hidden.
        return t && t->gameObject()->activeInHierarchy();
    }

    RecordingSound sound;
    TestTempDir dataDir;
    SD_GAME_ACCOUNT_INFO* account = nullptr;
    ItemManager* items = nullptr;
    PlayerCardManager* cards = nullptr;
    TestGroup* lobby = nullptr;
    TestGroup* shop = nullptr;
};

TEST_F(TPUIGroup_OpenPackTest, TheMinimalShopPackageIntroTapsToAnEmptyGridAndClosesToTheShop) {
    // The answer's total of 400 is lower than this. The difference is what was spent, so no money
    // entry may appear in the list.
    account->m_Point = 500;
    Open(K::E_SHOP, kShopPack);
    ASSERT_NE(Pack(), nullptr);
    EXPECT_EQ(ui->CURR_UI(), Pack());
    EXPECT_EQ(SentBody(4033), (Bytes{0xAB, 0x0F, 0, 0}));
    EXPECT_TRUE(Pack()->IsLocked());

    // No gold gained (the total fell), no cards, no items.
    ASSERT_TRUE(Deliver(P::A_SHOP_PACKAGE_OPEN, PacketBody().U8(0).U32(0).U32(400).U32(0).U8(0).U8(0).bytes));
    Frames(2);
    // The total from the answer replaces the old one; nothing is added up.
    EXPECT_EQ(account->m_Point, 400u);
    EXPECT_TRUE(items->OPENED_PACK_ITEM_LIST().empty());
    EXPECT_EQ(Pack()->GET_ITEM().PACKAGE(), PACKAGE_TYPE::E_BRONZE);
    EXPECT_TRUE(Active("ContentsGroup/GetItemGroup"));
    EXPECT_TRUE(Pack()->IsLocked()) << "the intro plays locked";
    UntilUnlocked();
    EXPECT_TRUE(Pack()->GET_ITEM().IsEndIntroAni());

    Tap();  // nothing to reveal: the grid at once, without the opening animation
    EXPECT_FALSE(Pack()->IS_INTRO());
    // The count runs down to 0 while the last entry shows and to -1 once the grid has taken over.
    EXPECT_EQ(Pack()->REMAIN_ITEM_COUNT(), -1);
    EXPECT_TRUE(Active("ContentsGroup/ResultGroup"));
    EXPECT_FALSE(Active("ContentsGroup/GetItemGroup"));
    EXPECT_FALSE(Active("ContentsGroup/ResultGroup/Item_Group/Item0"));
    EXPECT_TRUE(Active("ContentsGroup/ResultGroup/Btn_Team"));

    Tap();
    Frames(2);
    EXPECT_TRUE(Took(shop, E::eUI_SHOP_REFRESH_LIST));
    EXPECT_EQ(ui->CURR_UI(), shop);
    // Closing takes the opening off the queue, so it cannot be opened a second time.
    EXPECT_FALSE(items->OPEN_PACKAGE().m_bRecvData);
    EXPECT_EQ(sound.played.back().eClip, AUDIO_CLIP::eff_rewarditem_end);
    EXPECT_TRUE(Until([&] { return Pack() == nullptr; })) << "destroyed after its fade";
}

TEST_F(TPUIGroup_OpenPackTest, TheGridsTeamButtonLeavesForTheTeamScreenAndDropsTheOpening) {
    Open(K::E_SHOP, kShopPack);
    ASSERT_TRUE(Deliver(P::A_SHOP_PACKAGE_OPEN, PacketBody().U8(0).U32(0).U32(0).U32(0).U8(0).U8(0).bytes));
    UntilUnlocked();
    Tap();
    ASSERT_TRUE(Active("ContentsGroup/ResultGroup/Btn_Team"));
    Pack()->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_OPEN_PACK_TO_TEAMINFO));
    // Leaving by the button has to drop the opening just as the closing tap does.
    EXPECT_FALSE(items->OPEN_PACKAGE().m_bRecvData);
    EXPECT_TRUE(Until([&] { return Pack() == nullptr; })) << "the shop's team-info exit closes the pack screen";
}

TEST_F(TPUIGroup_OpenPackTest, ARewardSlotAnswerListsMoneyCardsAndItemsAndRevealsThemByTaps) {
    account->m_Point = 400;
    account->m_Cash = 20;
    // Still in the tutorial: the answer moves the step on to 3, and the grid must not offer the
    // team button.
    account->m_TutorialStep = 2;
    // Three copies are owned and the answer will say five, so the list has to show a gain of two.
    Own(kOwnedCard, 71, 3);
    // A reward slot is opened from the lobby, and the close at the end goes back there.
    ui->SetCurrentUIGroup(G::eTG_MAIN);
    Open(K::E_REWARD, 0, 5);
    EXPECT_EQ(SentBody(4035), (Bytes{5, 0}));

    PacketBody b;
    // Slot number 5 with its new state and 3600 seconds left. Slot numbers start at 1 while
    // GetPackgeSlotInfo counts from 0, hence the index 4 below.
    b.U8(0).U8(5).U8(static_cast<uint8_t>(PACKAGE_SLOT_STATE::E_UNLOCK_START)).U32(3600).U32(0);
    b.U32(1000).U32(50).U8(2);
    Card(b, 70, kNewCard, 1);
    Card(b, 71, kOwnedCard, 5);
    b.U8(1);
    Item(b, 900, kGlove);
    ASSERT_TRUE(Deliver(P::A_REWARD_PACKAGE_OPEN, b.bytes));
    EXPECT_EQ(account->m_Point, 1000u);
    EXPECT_EQ(account->m_Cash, 50u);
    EXPECT_EQ(account->m_TutorialStep, 3);
    EXPECT_EQ(items->GetPackgeSlotInfo(4)->m_State, PACKAGE_SLOT_STATE::E_UNLOCK_START);
    EXPECT_EQ(items->GetPackgeSlotInfo(4)->m_RemainSec, 3600u);
    ASSERT_NE(items->GetItem(900), nullptr);
    ASSERT_NE(cards->GetPlayerCard(71u), nullptr);
    EXPECT_EQ(cards->GetPlayerCard(71u)->CARD_COUNT(), 5);
    // Gains are the new totals less the old: 1000 - 400 = 600 gold, 50 - 20 = 30 gems, 5 - 3 = 2
    // copies. Money comes first, then cards, then items, and this is also the order of the reveal.
    // The owned card is the one that must not be marked new.
    const std::vector<PACK_ITEM_DATA> expected = {
        {ITEM_TYPE::E_MONEY, 2, 600, false},       {ITEM_TYPE::E_CASH, 1, 30, false},
        {ITEM_TYPE::E_PLAYERCARD, kNewCard, 1, true}, {ITEM_TYPE::E_PLAYERCARD, kOwnedCard, 2, false},
        {ITEM_TYPE::E_EQUIPPLAYER, kGlove, 1, true},
    };
    ASSERT_EQ(items->OPENED_PACK_ITEM_LIST().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const PACK_ITEM_DATA& got = items->OPENED_PACK_ITEM_LIST()[i];
        EXPECT_EQ(got.m_Type, expected[i].m_Type) << i;
        EXPECT_EQ(got.m_ItemID, expected[i].m_ItemID) << i;
        EXPECT_EQ(got.m_Count, expected[i].m_Count) << i;
        EXPECT_EQ(got.m_NewItem, expected[i].m_NewItem) << i;
    }

    // A new card: the photo step runs first, and its worker's 119 starts the reveal.
    Frames(5);
    EXPECT_FALSE(Active("ContentsGroup/GetItemGroup"));
    // Raised by hand in place of the photo step. Until it comes, the reveal group stays hidden.
    ui->PushUIEvent(E::eUE_OPENED_PACKAGE_MAIN, 0);
    UntilUnlocked();
    EXPECT_EQ(Pack()->GET_ITEM().PACKAGE(), PACKAGE_TYPE::E_FREE);
    // Nothing has been revealed yet, so all five entries are still to come.
    EXPECT_EQ(Pack()->REMAIN_ITEM_COUNT(), 5);

    Tap();  // the first tap opens the pack; the first entry then shows already open
    EXPECT_TRUE(Pack()->IS_INTRO());
    EXPECT_TRUE(Pack()->IsLocked());
    UntilUnlocked();
    Frame();  // the card animator takes the state at its next update
    EXPECT_EQ(Pack()->REMAIN_ITEM_COUNT(), 4);
    // The first entry comes out of the pack face up, hence the "Open" state. Those after it are
    // flipped and use the names without it.
    EXPECT_EQ(CardState(), "GoldOpen");
    const auto* remain = ComponentAt<engine::Text>(Pack()->TR(), "ContentsGroup/GetItemGroup/RemainCount/Text");
    EXPECT_EQ(remain->text(), "4");
    // The same card object shows one entry after the other, so this pointer stays good and its
    // text is read again after each tap.
    const auto* count = ComponentAt<engine::Text>(Pack()->TR(), "ContentsGroup/GetItemGroup/ItemInfo/Item/PlayerCard/TextInfo/Text_Count");
    EXPECT_EQ(count->text(), "+600");

    Tap();  // the gems flip
    EXPECT_EQ(CardState(), "Gem");
    EXPECT_EQ(count->text(), "+30");
    Tap();  // the new card (grade 1)
    EXPECT_EQ(CardState(), "Normal");
    EXPECT_EQ(count->text(), "+1");
    // The mark for a new card; the owned card that follows must switch it off again.
    EXPECT_TRUE(Active("ContentsGroup/GetItemGroup/ItemInfo/Item/PlayerCard/Card/NewLavel"));
    Tap();  // the owned card (grade 2)
    EXPECT_EQ(CardState(), "Special");
    EXPECT_FALSE(Active("ContentsGroup/GetItemGroup/ItemInfo/Item/PlayerCard/Card/NewLavel"));
    Tap();  // the glove
    EXPECT_EQ(CardState(), "Item");
    EXPECT_EQ(Pack()->REMAIN_ITEM_COUNT(), 0);
    Tap();
    EXPECT_EQ(Pack()->REMAIN_ITEM_COUNT(), -1);
    // One cell for each of the five entries, and the sixth cell stays hidden.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Active("ContentsGroup/ResultGroup/Item_Group/Item" + std::to_string(i))) << i;
    EXPECT_FALSE(Active("ContentsGroup/ResultGroup/Item_Group/Item5"));
    EXPECT_FALSE(Active("ContentsGroup/ResultGroup/Btn_Team")) << "shown only after the tutorial";

    Tap();
    Frames(2);
    EXPECT_TRUE(Took(lobby, E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN));
    const std::vector<AUDIO_CLIP> clips = [&] {
        std::vector<AUDIO_CLIP> out;
        for (const auto& p : sound.played) out.push_back(p.eClip);
        return out;
    }();
    // Five entries give one opening sound and four for the next card, because the first entry
    // arrives with the opening itself.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), AUDIO_CLIP::eff_gacha1), 1);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), AUDIO_CLIP::eff_gacha3_cardNext), 4);
}

TEST_F(TPUIGroup_OpenPackTest, ALegendCardKeepsTheScreenLockedUntilItsLoopAndAnUnownedCardStillAdvances) {
    // Already owned, so the legend is not new and its reveal is tested by itself.
    Own(kLegendCard, 80, 1);
    Open(K::E_SHOP, kShopPack);
    PacketBody b;
    // Gold and gems stay at zero, so the list holds the three cards and no money.
    b.U8(0).U32(0).U32(0).U32(0).U8(3);
    Card(b, 81, 777, 1);  // a card the card tables lack: not added, so not owned
    Card(b, 82, kNewCard, 1);
    Card(b, 80, kLegendCard, 2);
    b.U8(0);
    ASSERT_TRUE(Deliver(P::A_SHOP_PACKAGE_OPEN, b.bytes));
    // The answer holds a new card, so the reveal waits for this event, as in the reward-slot test.
    ui->PushUIEvent(E::eUE_OPENED_PACKAGE_MAIN, 0);
    UntilUnlocked();
    Tap();
    UntilUnlocked();
    // The unknown card is on show now. It counts as an entry like the others, and the tap after it
    // must move on.
    EXPECT_EQ(Pack()->REMAIN_ITEM_COUNT(), 2);
    Tap();  // the new card
    EXPECT_EQ(Pack()->REMAIN_ITEM_COUNT(), 1);
    Tap();  // the legend
    EXPECT_EQ(Pack()->REMAIN_ITEM_COUNT(), 0);
    // The other flips accept a tap a frame later; the legend holds the lock until its animation
    // has reached the loop.
    EXPECT_TRUE(Pack()->IsLocked());
    EXPECT_EQ(CardState(), "Legend");
    UntilUnlocked();
    EXPECT_EQ(CardState(), "Legend_Loop");
    EXPECT_EQ(sound.played.back().eClip, AUDIO_CLIP::eff_gacha4_cardFlip_Legend);
}

TEST_F(TPUIGroup_OpenPackTest, AStorePurchaseIsRedeemedWithItsOrderIdAndItsStoredRowGoesOnlyWithTheAnswer) {
    ::setenv(DBManager::kPassPhraseEnvironment, "open-pack-test-pass-phrase", 1);
    // Points the data path at the test's temporary folder before the database is opened.
    engine::Application::persistentDataPath(dataDir.str());
    auto database = std::make_unique<DBManager>();
    database->Initialize();
    database->OpenDataBase(4321);
    R27_GLOBAL::DB_MANAGER(std::move(database));
    GamePotManager* publisher = GameObject::Create("GamePot")->AddComponent<GamePotManager>();
    TINFO::data()->m_GamePot = publisher;
    // Lists the order ids of the purchases still stored, the ones the server has not yet settled.
    const auto stored = [] {
        std::vector<std::string> orders;
        R27_GLOBAL::DB_MANAGER()->QueryPurchase(
            [&](const std::string& order, const std::string&, const std::string&, const std::string&) { orders.push_back(order); });
        return orders;
    };
    for (const char* order : {"order-76", "order-77"}) R27_GLOBAL::DB_MANAGER()->InsertPurchase(order, "ballpark_pack_l1", "4.99", "pack");

    // An answer that cannot be read settles nothing: the row stays for the next sign-in.
    Open(K::E_EXCEPTION, kShopPack, 0, "order-76");
    // Ends after the shop uid, without totals or lists. The result byte says success, but that
    // alone must not remove the stored purchase.
    ASSERT_TRUE(Deliver(P::A_SHOP_PACKAGE_PURCHASE, PacketBody().U8(0).U32(kShopPack).bytes));
    EXPECT_EQ(stored(), (std::vector<std::string>{"order-76", "order-77"}));
    ui->POPUP()->SetActive(false);
    // The first screen has to be gone, or the next opening would merely wait in the queue.
    ASSERT_TRUE(Until([&] { return Pack() == nullptr; }));

    Open(K::E_EXCEPTION, kShopPack, 0, "order-77");
    // The first order has already sent one such request, so the second is the one to wait for.
    ASSERT_TRUE(Until([&] { return server.Count(4137) > 1; }));
    const auto frame = server.Received(4137).back();
    EXPECT_EQ(frame.kind, 26) << "member and order ids travel encrypted";
    ASSERT_TRUE(frame.decrypted);
    // Shop uid, member id and order id. The member id is an empty string here.
    EXPECT_EQ(frame.body, (PacketBody().U32(kShopPack).Str("").Str("order-77").bytes));
    ASSERT_TRUE(Deliver(P::A_SHOP_PACKAGE_PURCHASE, PacketBody().U8(0).U32(kShopPack).U32(0).U32(0).U8(0).U8(0).bytes));
    // Just the answered order has gone; the one whose answer could not be read is still there.
    EXPECT_EQ(stored(), (std::vector<std::string>{"order-76"}));
    const auto& bought = R27_GLOBAL::SHOP_MANAGER()->BuyProductList();
    // One purchase recorded, although two answers came: the unreadable one was not counted.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].m_ShopUID, kShopPack);
    EXPECT_EQ(bought[0].m_Count, 1u);
    ::unsetenv(DBManager::kPassPhraseEnvironment);
}

TEST_F(TPUIGroup_OpenPackTest, RefusedOrUnreadableAnswersShowAPopupApplyNothingAndCloseToTheShop) {
    PacketBody unknownItem;
    // The answer is complete and would set the gold to 900, but it names item 123, which has no
    // row in the item table.
    unknownItem.U8(0).U32(0).U32(900).U32(0).U8(0).U8(1);
    Item(unknownItem, 901, 123);
    const std::vector<std::pair<const char*, Bytes>> answers = {
        {"cut", PacketBody().U8(0).U32(0).U32(900).bytes},
        {"an item the item table lacks", unknownItem.bytes},
        {"refused", PacketBody().U8(3).bytes},
    };
    for (const auto& [what, body] : answers) {
        // Set afresh for each answer, so that 100 afterwards proves this answer changed nothing.
        account->m_Point = 100;
        shop->taken.clear();
        Open(K::E_SHOP, kShopPack);
        ASSERT_NE(Pack(), nullptr) << what;
        ASSERT_TRUE(Deliver(P::A_SHOP_PACKAGE_OPEN, body)) << what;
        Frames(2);
        // Two of the bodies carry a readable total of 900. It must not be applied when a later
        // part of the answer fails.
        EXPECT_EQ(account->m_Point, 100u) << what;
        EXPECT_EQ(items->GetItem(901), nullptr) << what;
        EXPECT_TRUE(Took(shop, E::eUI_SHOP_REFRESH_LIST)) << what;
        EXPECT_FALSE(items->OPEN_PACKAGE().m_bRecvData) << what;
        // The refusal has a popup of its own; the two unusable answers share the general message.
        if (std::string(what) != "refused") {
            EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOW_MESSAGE) << what;
        }
        ui->POPUP()->SetActive(false);
        ASSERT_TRUE(Until([&] { return Pack() == nullptr; })) << what;
    }
}

TEST_F(TPUIGroup_OpenPackTest, WithoutAPendingOpeningOrAnAnswerTheScreenSaysSoAndCloses) {
    ui->PushUIEvent(E::eUE_OPENED_PACKAGE_OPEN, 0);
    // With no opening there is no kind to choose a screen by, and the close goes to the lobby
    // although the shop is current.
    EXPECT_TRUE(Until([&] { return Took(lobby, E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN); }));
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOW_MESSAGE);
    EXPECT_EQ(SentCount(4033), 0u);
    ui->POPUP()->SetActive(false);
    ASSERT_TRUE(Until([&] { return Pack() == nullptr; }));

    Open(K::E_SHOP, kShopPack);
    shop->taken.clear();
    // The limit is in seconds and a second is 60 frames; five more frames let the close go
    // through.
    Frames(static_cast<int>(TPUIGroup_OpenPack::kAnswerTimeOut * 60) + 5);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOW_MESSAGE);
    EXPECT_TRUE(Took(shop, E::eUI_SHOP_REFRESH_LIST));
    EXPECT_FALSE(items->OPEN_PACKAGE().m_bRecvData);
}

TEST_F(TPUIGroup_OpenPackTest, AnOpeningQueuedMeanwhileWaitsAndOpensWhenTheScreenIsGone) {
    Open(K::E_SHOP, kShopPack);
    // The event is raised again while a pack is open, yet the entry is merely queued: the count
    // includes the one on show, and no reward request leaves.
    Open(K::E_REWARD, 0, 6);  // the advert box, queued while the shop's pack is open
    EXPECT_EQ(items->OPEN_PACKAGE_COUNT(), 2u);
    EXPECT_EQ(SentCount(4035), 0u);
    ASSERT_TRUE(Deliver(P::A_SHOP_PACKAGE_OPEN, PacketBody().U8(0).U32(0).U32(0).U32(0).U8(0).U8(0).bytes));
    UntilUnlocked();
    Tap();
    Tap();
    // The test raises no further event; the closing screen itself has to start the opening that
    // waits.
    ASSERT_TRUE(Until([&] { return server.Count(4035) > 0; }));
    EXPECT_EQ(server.Received(4035).back().body, (Bytes{6, 0}));
    EXPECT_EQ(items->OPEN_PACKAGE().m_GetType, K::E_REWARD);
}

TEST_F(TPUIGroup_OpenPackTest, AnEventRewardNamesItsLeagueRecordAndAClearLevelWithoutAPackSendsNothing) {
    ui->SetCurrentUIGroup(G::eTG_MAIN);
    LeagueManager* leagues = R27_GLOBAL::LEAGUE_MANAGER();
    CHALLENGE_LEAGUE_DATA record;
    record.m_LeagueID = 3;
    record.m_LeagueType = 1;
    // No package belongs to level 11, so no request leaves. The screen must still unlock and close
    // without an answer to wait for.
    record.m_ClearLevel = 11;  // past the row's ten rewards
    leagues->AddChallengeLeagueData(record);
    Open(K::E_EVENT_CHALLENGE, 3);
    UntilUnlocked();
    EXPECT_EQ(SentCount(4086), 0u);
    Tap();  // the grid as the template stands, then the close to the lobby
    Tap();
    EXPECT_TRUE(Until([&] { return Took(lobby, E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN); }));
    ASSERT_TRUE(Until([&] { return Pack() == nullptr; }));

    // The old record is removed first, so that the request finds the league with clear level 2.
    leagues->ClearChallengeLeagueList();
    record.m_ClearLevel = 2;
    leagues->AddChallengeLeagueData(record);
    lobby->taken.clear();
    Open(K::E_EVENT_CHALLENGE, 3);
    // League type, league id and clear level, all taken from the record; the opening itself names
    // just the league.
    EXPECT_EQ(SentBody(4086), (Bytes{1, 3, 2}));
    // A refusal shows the event popup and closes to the lobby.
    ASSERT_TRUE(Deliver(P::A_EVENT_CHALLENGE_REWARD, {4}));
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_NETWORK_ERROR);
    EXPECT_TRUE(Until([&] { return Took(lobby, E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN); }));
}

TEST_F(TPUIGroup_OpenPackTest, AnAchievementRewardReplacesTheAchievementByTheNextOneOrMarksItReceived) {
    AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    for (uint32_t uid : {31u, 41u}) {
        AchievementData data;
        data.ACHIEVEMENT_ID(uid);
        data.CUR_GOAL_COUNT(5);
        achievements->InsertAchievement(data);
    }
    struct Case {
        uint32_t uid;
        uint32_t next;
    };
    size_t sent = 0;
    // 31 is followed by 32, so it disappears and 32 takes its place. 41 has no successor: it stays
    // and is marked as received.
    for (const Case& c : {Case{31, 32}, Case{41, 0}}) {
        Open(K::E_ACHIEVEMENT_REWARD, c.uid);
        // Received requests add up over both cases, so the awaited number grows by one each time.
        ASSERT_TRUE(Until([&] { return server.Count(4123) == sent + 1; }));
        ++sent;
        EXPECT_EQ(server.Received(4123).back().body, (PacketBody().U32(c.uid).bytes));
        ASSERT_TRUE(Deliver(P::A_ACHIEVEMENT_REWARD,
                            PacketBody().U8(0).U32(0).U32(0).U32(c.uid).U32(c.next).U32(9).U8(0).U8(0).bytes));
        if (c.next != 0) {
            EXPECT_EQ(achievements->GetAchievement(c.uid), nullptr);
            ASSERT_NE(achievements->GetAchievement(c.next), nullptr);
            // The answer's 9 is the goal of the new achievement, whose progress starts at 0.
            // Without a successor the same number becomes the progress of the old one.
            EXPECT_EQ(achievements->GetAchievement(c.next)->CUR_GOAL_COUNT(), 9);
            EXPECT_EQ(achievements->GetAchievement(c.next)->CUR_NOW_COUNT(), 0);
        } else {
            ASSERT_NE(achievements->GetAchievement(c.uid), nullptr);
            EXPECT_EQ(achievements->GetAchievement(c.uid)->CUR_NOW_COUNT(), 9);
            EXPECT_TRUE(achievements->GetAchievement(c.uid)->IS_REWARD_RECV());
        }
        UntilUnlocked();
        Tap();
        Tap();
        ASSERT_TRUE(Until([&] { return Pack() == nullptr; }));
    }
}

// The game channel's answers reach the UI manager as the scene host passes them on.
class ToUIManager : public PacketInterface {
public:
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    // Passes on just the packet type, and does nothing when no UI manager is registered. In the
    // next test it lets answers arrive by way of the client instead of through Deliver.
    void OnProcessPacket(PKI_TYPE, uint16_t usPacketType, const std::vector<uint8_t>&, uint8_t) override {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnProcessPacket(static_cast<PACKET_TYPE>(usPacketType));
    }
};

TEST_F(TPUIGroup_OpenPackTest, TheScriptedShopGrantsAStoreOrderOnceAndRefusesOneTheStoreNeverConfirmed) {
    ToUIManager dispatch;
    // The client keeps a pointer to this local object, so it has to be reset at the end of the
    // test.
    client->SetPacketInterface(&dispatch);
    // The wallet starts with the same 500 gold and 50 gems as the account set below; otherwise the
    // first answer's totals would look like a gain.
    server::ScriptedShop wallet(server, 500, 50);
    // The pack costs 80 gold, so the first opening leaves 500 - 80 = 420.
    wallet.AddProduct(kShopPack, {1, 80, 0});
    wallet.ConfirmOrder("order-9");
    account->m_Point = 500;
    account->m_Cash = 50;

    // Paid in gold: the wallet pays and the client takes the totals it answers.
    Open(K::E_SHOP, kShopPack);
    ASSERT_TRUE(Until([&] { return account->m_Point == 420u; }));
    ASSERT_TRUE(Until([&] { return Pack() && !Pack()->IsLocked(); }));
    Tap();
    Tap();
    ASSERT_TRUE(Until([&] { return Pack() == nullptr; }));

    // The store's order twice (a re-send after a lost answer), then one it never confirmed.
    for (const char* order : {"order-9", "order-9", "order-10"}) {
        Open(K::E_EXCEPTION, kShopPack, 0, order);
        // A grant reveals an empty pack; a refusal shows its popup and closes at once.
        ASSERT_TRUE(Until([&] { return Shown() == POPUP_CASE::ePC_SHOP_BUY_ERROR || (Pack() && !Pack()->IsLocked()); }))
            << order;
        // The error popup marks the refused order. It is hidden again, since the waiting condition
        // above would otherwise hold at once for a later order.
        if (Shown() == POPUP_CASE::ePC_SHOP_BUY_ERROR) {
            EXPECT_EQ(std::string(order), "order-10");
            ui->POPUP()->SetActive(false);
        } else {
            Tap();
            Tap();
        }
        ASSERT_TRUE(Until([&] { return Pack() == nullptr; })) << order;
    }
    // The order was asked for twice and granted once: the second request gets an answer the screen
    // can show, but no second grant.
    EXPECT_EQ(wallet.Grants("order-9"), 1);
    EXPECT_EQ(wallet.Requests("order-9"), 2);
    EXPECT_EQ(wallet.Grants("order-10"), 0);
    EXPECT_EQ(wallet.Requests("order-10"), 1);
    // Still 420, so the store orders took no gold.
    EXPECT_EQ(wallet.Gold(), 420u);
    client->SetPacketInterface(nullptr);
}

}  // namespace
}  // namespace ballpark::test
