// The item store: items by unique id joined to their table rows, the kind lists and container views,
// equipment swaps, decreasing and deleting, the inventory selections and their orders, and the
// enchantment figures, on the item manager the registry builds after patching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "engine/log/Console.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"
#include "net/TAccountManager.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/SIItemGradeTBL.h"
#include "tables/SIItemLevelExpTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

using CT = EQUIP_ITEM_CONTAINER_TYPE;
using E = EQUIP_ITEM_TYPE;
using S = INVEN_ITEM_SORT_TYPE;
using T = ITEM_TYPE;
using U = INVEN_ITEM_SUB_SORT_TYPE;

// Item table ids of the fixture.
constexpr std::uint32_t kUniform = 50010001, kUniform2 = 50010002, kCap = 50020001, kGlove = 60010001,
                        kBat = 70010001, kEmblem = 80010001, kLevelExp = 40100001, kGradeExp = 40100002,
                        kCondition = 40100003, kStamina = 40100004, kGradeUp = 40100005, kMissing = 99999999;

// Every test starts from a registry started in SetUp and an item table with rows for all the
// fixture ids except kMissing, so an item inserted with kMissing is held without a row. Tests fill
// the store through Insert and read it back as lists of unique ids, which makes both the
// membership and the order of a list part of each comparison.
class ItemManagerTest : public test::GameUtilFixture {
protected:
    // The base fixture and the registry have to be up before the item manager can be fetched. The
    // rows go in before any test inserts an item, because an item finds its kind list through its
    // row. A failed ASSERT here keeps the test body from running with a null manager.
    void SetUp() override {
        GameUtilFixture::SetUp();
        StartRegistry();
        items = R27_GLOBAL::ITEM_MANAGER();
        ASSERT_NE(items, nullptr);
        Row(kUniform, T::E_EQUIPTEAM, E::E_BODY);
        Row(kUniform2, T::E_EQUIPTEAM, E::E_BODY);
        Row(kCap, T::E_EQUIPTEAM, E::E_CAP);
        Row(kGlove, T::E_EQUIPPLAYER, E::E_GLOVE);
        Row(kBat, T::E_EQUIPPLAYER, E::E_BAT);
        Row(kEmblem, T::E_EMBLEM, E::E_NONE);
        Row(kLevelExp, T::E_CONSUMABLE_ITEM, E::E_NONE, 9);
        Row(kGradeExp, T::E_CONSUMABLE_ITEM, E::E_NONE, 10);
        Row(kCondition, T::E_CONSUMABLE_ITEM, E::E_NONE, 6);
        Row(kStamina, T::E_CONSUMABLE_ITEM, E::E_NONE, 7);
        Row(kGradeUp, T::E_CONSUMABLE_ITEM, E::E_NONE, 11);
    }

    // The last argument tells the consumables apart: they share type and equip type, and the
    // inventory selections pick them by effect, for example 9 for E_LEVEl_EXP_ADD and 10 for
    // E_GRADE_EXP_ADD. The row's grade is 1 throughout; the grades the tests compare are those of
    // the records given to Insert.
    static void Row(std::uint32_t id, T type, E equipType, std::uint8_t effect = 0) {
        SI_ITEM row;
        row.m_UID = id;
        row.m_Grade = 1;
        row.m_Type = type;
        row.m_EquipType = equipType;
        row.m_EffectType = effect;
        SIItemTBL::m_ItemList().Add(id, row);
    }

    // Returns the record inside the store, not the local one, so a caller can set a field that has
    // no parameter here, as in Insert(...).m_Locked = 1. For a unique id already held, the result
    // is the older record with just its count changed, so tests use fresh ids or call Clear first.
    ITEM_BASE& Insert(std::uint32_t uid, std::uint32_t tblID, std::uint32_t count = 1, std::uint8_t grade = 1,
                      std::uint8_t level = 1, CT container = CT::E_INVEN, std::uint8_t equipSlot = 0) {
        ITEM_BASE record;
        record.m_UID = uid;
        record.m_tblID = tblID;
        record.m_Count = count;
        record.m_Grade = grade;
        record.m_Level = level;
        record.m_ContainerType = static_cast<std::uint8_t>(container);
        record.m_EquipSlot = equipSlot;
        items->InsertItem(record, false);
        return items->GetItem(uid)->ITEM_INFO();
    }

    static std::vector<std::uint32_t> Uids(const ItemManager::ItemList& list) {
        std::vector<std::uint32_t> uids;
        for (const ItemData* item : list) uids.push_back(item->ITEM_INFO().m_UID);
        return uids;
    }
    // Kind lists follow the item's table row and ignore where the item is worn, while View follows
    // the container in the record. Sorted reads the current selection, which depends on the last
    // sort or refresh.
    std::vector<std::uint32_t> Kind(ITEM_EQUIP_SLOT kind) const { return Uids(items->GetItemList(kind)); }
    std::vector<std::uint32_t> View(CT type) const { return Uids(items->GetContainerItemList(type)); }
    std::vector<std::uint32_t> Sorted() const { return Uids(items->SORT_INVEN_ITEM_LIST()); }

    // Borrowed from the registry; the fixture never deletes it.
    ItemManager* items = nullptr;
    // Collects log output from the start of the test, so tests call Clear before provoking an
    // error they want to tie to one call.
    engine::ConsoleCapture console;
};

TEST_F(ItemManagerTest, ItemsJoinTheKindListsOfTheirRows) {
    Insert(1, kUniform);
    Insert(2, kCap);
    Insert(3, kGlove);
    Insert(4, kBat);
    Insert(5, kEmblem);
    Insert(6, kLevelExp, 5);
    Insert(7, kMissing);

    // All seven count, including the cap and the item without a row, which appear in no kind list.
    EXPECT_EQ(items->ALL_ITEM_COUNT(), 7);
    EXPECT_EQ(Kind(ITEM_EQUIP_SLOT::E_UNIFORM), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(Kind(ITEM_EQUIP_SLOT::E_GLOVE), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(Kind(ITEM_EQUIP_SLOT::E_BAT), (std::vector<std::uint32_t>{4}));
    EXPECT_EQ(Kind(ITEM_EQUIP_SLOT::E_EMBLEM), (std::vector<std::uint32_t>{5}));  // item type 7, equip type 0
    // The cap and the item the table lacks are held, in no kind list.
    ASSERT_NE(items->GetItem(2), nullptr);
    EXPECT_EQ(items->GetItem(2)->ITEM_DATA_INFO()->m_EquipType, E::E_CAP);
    ASSERT_NE(items->GetItem(7), nullptr);
    EXPECT_EQ(items->GetItem(7)->ITEM_DATA_INFO(), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "SIItemTBL is not find item id = 99999999"));
    EXPECT_THROW(items->GetItemList(ITEM_EQUIP_SLOT::E_MAX), std::invalid_argument);

    // A held unique id only takes the new count of its stack.
    ITEM_BASE again;
    again.m_UID = 6;
    // The table id differs from the held one on purpose of the check: if the insert replaced the
    // record, item 6 would turn up in the glove list. The count is overwritten rather than added,
    // so 5 followed by 3 gives 3, not 8.
    again.m_tblID = kGlove;
    again.m_Count = 3;
    items->InsertItem(again, true);
    EXPECT_EQ(items->GetItem(6)->ITEM_INFO().m_Count, 3u);
    EXPECT_EQ(items->GetItem(6)->ITEM_INFO().m_tblID, kLevelExp);
    EXPECT_EQ(items->ALL_ITEM_COUNT(), 7);
    EXPECT_EQ(Kind(ITEM_EQUIP_SLOT::E_GLOVE), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(items->GetItemByTblID(kLevelExp), items->GetItem(6));
    // The uniform list has one entry, so index 1 is just past its end. An index out of range on
    // either side gives null instead of throwing, unlike the kind E_MAX above.
    EXPECT_EQ(items->GetItemByIndex(ITEM_EQUIP_SLOT::E_UNIFORM, 1), nullptr);
    EXPECT_EQ(items->GetItemByIndex(ITEM_EQUIP_SLOT::E_UNIFORM, -1), nullptr);
}

TEST_F(ItemManagerTest, SwapsRewriteTheRecordsAndTheViewsFollow) {
    Insert(1, kUniform);
    Insert(2, kUniform2);
    Insert(3, kGlove);
    // Uniforms in the inventory (slot 0) are in kind list 0, yet none is the home one.
    EXPECT_EQ(Kind(ITEM_EQUIP_SLOT::E_UNIFORM), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_UNIFORM, TEAM_TYPE::eTM_HOME), 0u);
    // The arguments are the slot, the unique id to put on and the unique id to take off, where 0
    // means no item and is not treated as a failed lookup.
    EXPECT_TRUE(items->SwapTeamEquip(1, 2, 0));
    EXPECT_EQ(items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_UNIFORM, TEAM_TYPE::eTM_HOME), kUniform2);
    EXPECT_EQ(items->GetInvenItemCount(), 2);

    EXPECT_TRUE(items->SwapTeamEquip(1, 1, 2));
    // Item 2 returns to its old place ahead of item 3. The view follows the order of the store, so
    // an item taken off is not appended, which would give 3, 2.
    EXPECT_EQ(Uids(items->m_InvenItemList()), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(Uids(items->m_EquipTeamItemList()), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(items->GetItem(2)->ITEM_INFO().m_EquipSlot, 0);
    EXPECT_EQ(items->GetInvenItemCount(), 2);
    // Counts team equipment still in the inventory, here just uniform 2; the worn uniform 1 is
    // left out.
    EXPECT_EQ(items->GetInvenEquipTeamItemCount(), 1);
    EXPECT_EQ(items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_UNIFORM, TEAM_TYPE::eTM_HOME), kUniform);
    EXPECT_EQ(items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_UNIFORM, TEAM_TYPE::eTM_AWAY), 0u);
    EXPECT_EQ(items->GetItemByIndex(1, 1, 0), items->GetItem(1));
    EXPECT_EQ(Kind(ITEM_EQUIP_SLOT::E_UNIFORM), (std::vector<std::uint32_t>{1, 2}));  // kind lists never move

    EXPECT_TRUE(items->SwapPlayerEquip(1, 3, 0, 900));
    // With three arguments the call takes slot, container and card id. The glove was put in slot 1
    // for card 900, so another card id or another container finds nothing.
    EXPECT_EQ(items->GetItemByIndex(1, 2, 900), items->GetItem(3));
    EXPECT_EQ(items->GetItemByIndex(1, 2, 901), nullptr);
    EXPECT_EQ(items->GetItemByIndex(1, 4, 900), nullptr);
    EXPECT_EQ(items->GetInvenEquipPlayerItemCount(), 0);
    EXPECT_EQ(Uids(items->m_EquipPlayerItemList()), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(Uids(items->m_InvenItemList()), (std::vector<std::uint32_t>{2}));

    // A swap naming an id the store does not hold changes nothing.
    console.Clear();
    // Item 2 exists and only the item to take off is unknown. Item 2 must still be in the
    // inventory afterwards, so both ids have to be resolved before either record is written.
    EXPECT_FALSE(items->SwapTeamEquip(2, 2, 77));
    // Here the item to put on is the unknown one. Glove 3 must not be taken off on the way, which
    // its unchanged card id 900 shows below.
    EXPECT_FALSE(items->SwapPlayerEquip(2, 77, 3, 5));
    EXPECT_FALSE(items->SwapEmblemEquip(1, 77, 0));
    EXPECT_EQ(items->GetItem(2)->ITEM_INFO().m_ContainerType, 0);
    EXPECT_EQ(items->GetItem(3)->ITEM_INFO().m_EquipCardUID, 900u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "ItemManager SwapTeamEquip not find item id = 77"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "ItemManager SwapEmblemEquip not find item id = 77"));
}

TEST_F(ItemManagerTest, TheEmblemInUseIsFoundThoughItIsTeamEquipment) {
    auto account = std::make_unique<TAccountManager>();
    account->ACCOUNT_INFO().m_EmblemItemID = kEmblem;
    // Ownership of the account passes to TINFO here, so the emblem id has to be set before this
    // line; the local pointer is empty afterwards.
    TINFO::ACCOUNT(std::move(account));
    Insert(1, kEmblem);
    Insert(2, kUniform);
    // The team screen's emblem answer.
    items->SwapTeamEquip(1, 1, 0);
    EXPECT_EQ(items->GetEquipEmblemItem(), items->GetItem(1));
    EXPECT_TRUE(items->CheckHaveItem(kEmblem));
    EXPECT_FALSE(items->CheckHaveItem(kUniform));  // not an emblem
    EXPECT_EQ(items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_EMBLEM, TEAM_TYPE::eTM_HOME), kEmblem);
    EXPECT_EQ(items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_BAT, TEAM_TYPE::eTM_HOME), 0u);
}

TEST_F(ItemManagerTest, DecreasingAndDeleting) {
    struct Case {
        const char* name;
        CT container;
        std::uint32_t decrease;
        bool held;
        std::uint32_t count;
    };
    // Each case starts from a stack of 5. Taking 9 must remove the item like taking 5 does: the
    // counts are unsigned, so a plain 5 - 9 would wrap to a huge stack.
    const Case cases[] = {
        {"part of the stack", CT::E_INVEN, 2, true, 3},
        {"the whole stack", CT::E_INVEN, 5, false, 0},
        {"more than the stack", CT::E_INVEN, 9, false, 0},
        {"player equipment", CT::E_PLAYER_EQUIP, 5, false, 0},
        {"emblem equipment is left as it is", CT::E_EMBLEM_EQUIP, 5, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses ids 10 and 11. Without the clear, the insert would find them held and
        // change only the count, keeping the container of the previous case.
        items->Clear();
        Insert(10, kEmblem);
        Insert(11, kEmblem, 5, 1, 1, c.container);
        // Builds the selection before the decrease, so the check below sees whether a removed item
        // also leaves a selection that already exists.
        items->SortInvenItem(S::E_TIME, E::E_NONE, 0);
        items->DecreaseItem(11, c.decrease);
        ASSERT_EQ(items->GetItem(11) != nullptr, c.held);
        if (c.held) {
            EXPECT_EQ(items->GetItem(11)->ITEM_INFO().m_Count, c.count);
        }
        const std::vector<std::uint32_t> left = c.held ? std::vector<std::uint32_t>{10, 11} : std::vector<std::uint32_t>{10};
        EXPECT_EQ(Kind(ITEM_EQUIP_SLOT::E_EMBLEM), left);
        // Left out for held items because the two such cases differ: the partly used stack is in
        // the inventory and stays selected, while the worn emblem was never part of the selection.
        if (!c.held) {
            EXPECT_EQ(Sorted(), (std::vector<std::uint32_t>{10}));
        }
    }

    // Deleting takes even emblem equipment out of the store.
    items->DeleteItem(10);
    // Item 11 is still held from the last case, where decreasing it had no effect.
    items->DeleteItem(11);
    EXPECT_EQ(items->GetItem(10), nullptr);
    EXPECT_TRUE(Kind(ITEM_EQUIP_SLOT::E_EMBLEM).empty());
    EXPECT_TRUE(Sorted().empty());

    console.Clear();
    Insert(12, kLevelExp, 4);
    items->DecreaseItem(99, 1);
    items->DeleteItem(98);
    EXPECT_EQ(items->GetItem(12)->ITEM_INFO().m_Count, 4u);
    EXPECT_EQ(items->ALL_ITEM_COUNT(), 1);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "ItemManager DecreaseItem not find item id = 99"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "ItemManager DeleteItem not find item id = 98"));
}

TEST_F(ItemManagerTest, AnItemAfterARemovalTakesTheFreedPlaceInTheViews) {
    Insert(1, kUniform);
    Insert(2, kGlove);
    Insert(3, kBat);
    items->DeleteItem(2);
    Insert(4, kCap);
    // The views run in the order of the store's places, not of insertion. Cap 4 takes the place
    // glove 2 left, between 1 and 3, so code must not assume that the newest item comes last.
    EXPECT_EQ(View(CT::E_INVEN), (std::vector<std::uint32_t>{1, 4, 3}));
    EXPECT_EQ(items->GetInvenAllItemByIndex(1), items->GetItem(4));
    EXPECT_EQ(items->GetInvenAllItemByIndex(3), nullptr);
}

TEST_F(ItemManagerTest, EverySortTypeOnOneInventory) {
    Insert(1, kUniform, 1, 2, 3);
    Insert(2, kCap, 1, 2, 3);
    Insert(3, kGlove, 1, 2, 3);
    Insert(4, kBat, 1, 3, 3);
    Insert(5, kEmblem);
    Insert(6, kLevelExp, 4);
    Insert(7, kGradeExp, 2);
    Insert(8, kCondition);
    Insert(9, kStamina);
    Insert(10, kGradeUp);
    Insert(11, kUniform, 1, 2, 3).m_Locked = 1;
    Insert(12, kUniform, 1, 2, 3, CT::E_TEAM_EQUIP, 1);  // not in the inventory
    // Has no row, so it can match only filters that read the record alone: it appears under E_TIME
    // and E_ITEM_MIX but not under E_ITEM_ENCHANT, which needs to know that the item is equipment.
    Insert(13, kMissing, 1, 2, 3);

    struct Case {
        S sortType;
        E equipType;
        std::uint32_t except;
        std::vector<std::uint32_t> selected;
    };
    // For enchanting, mixing and upgrading, the third field is the target, which is itself left
    // out. With target 1 (grade 2, level 3), bat 4 is fit for enchanting but not for mixing, as
    // its grade is 3. Uniform 11 matches in grade and level but is locked. A sort type outside the
    // known ones gives an empty selection, not the previous one.
    const Case cases[] = {
        {S::E_TIME, E::E_NONE, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}},
        {S::E_TEAM_EQUIP, E::E_NONE, 0, {1, 2, 11}},
        {S::E_PLAYER_EQUIP, E::E_NONE, 0, {3, 4}},
        {S::E_EQUIP_TYPE, E::E_CAP, 0, {2}},
        {S::E_EMBLEM, E::E_NONE, 0, {5}},
        {S::E_CONDITION_RECOVERY, E::E_NONE, 0, {8}},
        {S::E_STAMINA_RECOVERY, E::E_NONE, 0, {9}},
        {S::E_LEVEl_EXP_ADD, E::E_NONE, 0, {6}},
        {S::E_GRADE_EXP_ADD, E::E_NONE, 0, {7}},
        {S::E_ITEM_ENCHANT, E::E_NONE, 1, {2, 3, 4}},  // not the target, not locked, equipment
        {S::E_ITEM_MIX, E::E_NONE, 1, {2, 3, 13}},     // same grade and level
        {S::E_ITEM_UPGRADE, E::E_NONE, 1, {}},          // the other such uniforms are locked or worn
        {S::E_ITEM_UPGRADE, E::E_NONE, 2, {}},
        {S::E_ITEM_MIX, E::E_NONE, 77, {}},  // the except item is not held
        {S::E_PLAYER_GRADE_UP, E::E_NONE, 0, {10}},
        {S::E_TRAINING_EXP_ADD, E::E_NONE, 0, {6, 7}},
        {static_cast<S>(14), E::E_NONE, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.sortType) << " except " << c.except);
        items->SortInvenItem(c.sortType, c.equipType, c.except);
        EXPECT_EQ(Sorted(), c.selected);
        EXPECT_EQ(items->SORTED_INVEN_ITEM_COUNT(), static_cast<std::int32_t>(c.selected.size()));
    }
    // An unlocked uniform in the inventory with the same grade and level as the target. The
    // upgrade selection that was empty above now holds it, so the lock and the container are what
    // kept 11 and 12 out.
    Insert(14, kUniform, 1, 2, 3);
    items->SortInvenItem(S::E_ITEM_UPGRADE, E::E_NONE, 1);
    EXPECT_EQ(Sorted(), (std::vector<std::uint32_t>{14}));

    // The counts the card checks ask for use the same filters, for four sort types only.
    EXPECT_EQ(items->GetSortedItemCount(S::E_LEVEl_EXP_ADD), 1);
    EXPECT_EQ(items->GetSortedItemCount(S::E_GRADE_EXP_ADD), 1);
    EXPECT_EQ(items->GetSortedItemCount(S::E_PLAYER_GRADE_UP), 1);
    EXPECT_EQ(items->GetSortedItemCount(S::E_TRAINING_EXP_ADD), 2);
    EXPECT_EQ(items->GetSortedItemCount(S::E_CONDITION_RECOVERY), 0);
    EXPECT_EQ(items->GetSortedItemCount(S::E_TIME), 0);

    items->SortInvenItem(S::E_TRAINING_EXP_ADD, E::E_NONE, 0);
    EXPECT_EQ(items->GetItemRemainCount(kLevelExp), 4u);
    // Container 0 is read through the current selection, here 6 and 7, so index 1 is item 7. In
    // the unfiltered inventory the same index would be cap 2, which is why the sort has to come
    // first.
    EXPECT_EQ(items->GetItemByIndex(1, 0, 0), items->GetItem(7));
    EXPECT_EQ(items->GetItemByIndex(2, 3, 0), nullptr);
}

TEST_F(ItemManagerTest, SubSortsAreStable) {
    // uid: grade, level.
    Insert(1, kUniform, 1, 2, 1);
    Insert(2, kUniform, 1, 3, 1);
    Insert(3, kUniform, 1, 2, 4);
    Insert(4, kUniform, 1, 1, 4);
    Insert(5, kUniform, 1, 3, 2);

    // Every slot index is -1 before the inventory is numbered: E_TIME keeps the view's order.
    items->SortInvenItem(S::E_TIME, E::E_NONE, 0);
    EXPECT_EQ(Sorted(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));

    struct Case {
        U subSort;
        std::vector<std::uint32_t> order;
    };
    // The UP orders put the highest value first and the DOWN orders the lowest. For E_GRADE_UP the
    // grades run 3, 3, 2, 2, 1, and items of equal grade keep the view's order: 2 before 5, and 1
    // before 3.
    const Case cases[] = {
        {U::E_GRADE_UP, {2, 5, 1, 3, 4}},
        {U::E_GRADE_DOWN, {4, 1, 3, 2, 5}},
        {U::E_LEVEL_UP, {3, 4, 5, 1, 2}},
        {U::E_LEVEL_DOWN, {1, 2, 5, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.subSort));
        items->SortInvenItem(S::E_TIME, E::E_NONE, 0);  // back to the view's order first
        items->SortInvenItem(c.subSort);
        EXPECT_EQ(Sorted(), c.order);
        EXPECT_EQ(items->SUB_SORT_TYPE(), c.subSort);
        // Refreshing rebuilds the selection from the store, so it has to apply the sub-sort again
        // or the order would fall back to that of the view.
        items->RefreshInvenItem();
        EXPECT_EQ(Sorted(), c.order);
        // Resets the sub-sort so the next case starts from the view's order. Stable sorting passes
        // on its input order among equals: E_LEVEL_UP run on the E_GRADE_DOWN result 4, 1, 3, 2, 5
        // would give 4, 3, 5, 1, 2 instead of 3, 4, 5, 1, 2.
        items->SortInvenItem(U::E_TIME);
    }

    // Numbered inventory: E_TIME orders by slot index.
    items->SortInvenItem(U::E_LEVEL_UP);
    // Numbers the items against their ids: item 1 gets slot 9 and item 5 gets slot 5. Ascending
    // slots therefore read 5, 4, 3, 2, 1, which neither the view nor the level order would
    // produce.
    for (ItemData* item : items->SORT_INVEN_ITEM_LIST()) item->SLOT_INDEX(10 - static_cast<int>(item->ITEM_INFO().m_UID));
    items->SortInvenItem(U::E_TIME);
    EXPECT_EQ(Sorted(), (std::vector<std::uint32_t>{5, 4, 3, 2, 1}));
    // Replaces the hand-set slots with numbers in the view's order. It has to run before the
    // refresh, which would otherwise sort by the old slots and give 5 to 1 again.
    items->RefreshInvenSlotIndex();
    items->RefreshInvenItem();
    EXPECT_EQ(Sorted(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));

    // Equal keys keep the view's order in a selection long enough to be split while sorting.
    items->Clear();
    // Grades cycle 2, 3, 1 over the ids, so each grade has 13 or 14 equal entries. The sorted list
    // should begin with 2, 5, 8 and so on, all of grade 3.
    for (std::uint32_t uid = 1; uid <= 40; ++uid) Insert(uid, kUniform, 1, static_cast<std::uint8_t>(uid % 3 + 1));
    items->SortInvenItem(U::E_GRADE_UP);
    items->RefreshInvenItem();
    const ItemManager::ItemList& list = items->SORT_INVEN_ITEM_LIST();
    // Fatal, because an empty or short list would let the loop below pass without comparing what
    // it should.
    ASSERT_EQ(list.size(), 40u);
    for (std::size_t i = 1; i < list.size(); ++i) {
        const ITEM_BASE& a = list[i - 1]->ITEM_INFO();
        const ITEM_BASE& b = list[i]->ITEM_INFO();
        // The unique id can serve as the view's order here because the cleared store was filled in
        // ascending id order.
        EXPECT_TRUE(a.m_Grade > b.m_Grade || (a.m_Grade == b.m_Grade && a.m_UID < b.m_UID)) << i;
    }
    items->Clear();
    for (std::uint32_t uid = 1; uid <= 5; ++uid) Insert(uid, kUniform);
    items->SortInvenItem(U::E_TIME);
    items->RefreshInvenItem();

    // A sub-sort outside the five keeps the selection as it was, even for a new sort type.
    items->SortInvenItem(static_cast<U>(5));
    // The store holds only uniforms, so an emblem selection would be empty. Seeing all five items
    // still there shows that the selection was not replaced.
    items->SortInvenItem(S::E_EMBLEM, E::E_NONE, 0);
    EXPECT_EQ(Sorted(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
}

TEST_F(ItemManagerTest, EnchantmentFigures) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    auto* rules = tables->GetTable<SIGameRuleTBL>(TBL::eTBL_SIGAME_RULE_TBL);
    rules->m_Values.resize(120, 0);
    // Costs are indexed by the target's grade, counted from 1, so grade 2 is one past the first
    // entry. The entry before the first is where grade 0 would land, and it holds a value that
    // would show up in the result.
    rules->m_Values[static_cast<int>(SI_GAME_RULE_DEFINE::E_ITEM_ENCHANT_DEST_COST1) + 1] = 1000;  // grade 2
    rules->m_Values[static_cast<int>(SI_GAME_RULE_DEFINE::E_ITEM_ENCHANT_DEST_COST1) - 1] = 7777;  // another rule
    auto* levels = tables->GetTable<SIItemLevelExpTBL>(TBL::eTBL_SIITEM_LEVEL_EXP_TBL);
    levels->m_ItemLevlExpTBL.assign(3, SI_ITEM_LEVELEXP_INFO{});
    // The outer index is the level less one and the inner one the grade less one. This figure
    // belongs to the material, while the 1000 above belongs to the target.
    levels->m_ItemLevlExpTBL[0].m_Cost[2] = 5;        // grade 3, level 1
    levels->m_ItemLevlExpTBL[0].m_TotalEXP[2] = 200;
    levels->m_ItemLevlExpTBL[1].m_EXP[1] = 40;        // grade 2, level 1 reaches level 2 at 40
    auto* grades = tables->GetTable<SIItemGradeTBL>(TBL::eTBL_SIITEM_GRADE_TBL);
    grades->m_ItemGradeTBL.assign(3, SI_ITEM_GRADE_INFO{});
    // Used as a percentage: 50 turns the 200 total experience of a grade 3 material into 100.
    grades->m_ItemGradeTBL[2].m_ExchangeRate = 50;
    grades->m_ItemGradeTBL[2].m_UpgradeCost = 3000;

    Insert(1, kUniform, 1, 2, 1).m_LevelExp = 10;
    Insert(2, kGlove, 1, 3, 1);
    Insert(3, kCap, 1, 3, 1);
    ItemData& target = *items->GetItem(1);
    ItemData& playerMaterial = *items->GetItem(2);
    ItemData& teamMaterial = *items->GetItem(3);
    // Player equipment costs a tenth of team equipment of the same grade and level, and the
    // fraction of 100.5 is dropped.
    EXPECT_EQ(items->GetItemEnchantCost(target, playerMaterial), 100u);  // (1000 + 5) / 10
    EXPECT_EQ(items->GetItemEnchantCost(target, teamMaterial), 1005u);
    // With grade 0 only the material's 5 remains. Reading the entry before the first would give
    // 7777 + 5 = 7782.
    target.ITEM_INFO().m_Grade = 0;  // no cost rule: not the rule before grade 1's
    EXPECT_EQ(items->GetItemEnchantCost(target, teamMaterial), 5u);
    // The experience rate and the team grow rate below both rely on grade 2.
    target.ITEM_INFO().m_Grade = 2;

    EXPECT_EQ(items->GetEnchantMaterialItemExp(playerMaterial), 10u);  // 200 x 0.1 x 0.5
    EXPECT_EQ(items->GetEnchantMaterialItemExp(teamMaterial), 100u);
    EXPECT_EQ(items->GetItemUpgradeCost(3), 3000u);
    // The item's 10 experience over the 40 needed for the next level. Where the table holds 0, as
    // for grade 3, the result is 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(items->GetItemExpRate(target), 0.25f);
    EXPECT_EQ(items->GetItemExpRate(teamMaterial), 0.0f);  // no maximum for grade 3

    // The grow rates cover worn items, so all three are put on first. Each item adds grade times
    // level: 2 + 3 for the team gives 5 / 250 = 0.02, and the glove's 3 gives 3 / 300 = 0.01.
    items->SwapTeamEquip(1, 1, 0);
    items->SwapTeamEquip(2, 3, 0);
    items->SwapPlayerEquip(1, 2, 0, 7);
    EXPECT_FLOAT_EQ(items->GetTeamEquipGrowRate(), (2 * 1 + 3 * 1) / 250.0f);
    EXPECT_FLOAT_EQ(items->GetPlayerEquipGrowRate(), 3 / 300.0f);
}

TEST_F(ItemManagerTest, ClearEmptiesTheStoreAndKeepsTheOpenedPacks) {
    Insert(1, kUniform);
    Insert(2, ItemManager::kAttendanceItemID, 3);
    PACK_ITEM_DATA pack;
    pack.m_ItemID = kGlove;
    items->InsertPackItem(pack);
    OPEN_PACKAGE_INFO open;
    open.m_bRecvData = true;
    open.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_SHOP;
    open.m_IDValue = 31;
    open.m_OrderID = "order-1";
    items->AddOpenPackage(open);
    // Copies the unique id and count of the held attendance item into the shared play check info.
    // That is a snapshot, so the call is repeated after Clear, when the count becomes 0 while the
    // table id is still filled in.
    items->SetPlayCheckItemInfo();
    EXPECT_EQ(R27_GLOBAL::PLAY_CHECK_INFO()->m_AttendanceItemUID, 2u);
    EXPECT_EQ(R27_GLOBAL::PLAY_CHECK_INFO()->m_AttendanceItemCount, 3);

    items->Clear();
    EXPECT_EQ(items->ALL_ITEM_COUNT(), 0);
    EXPECT_EQ(items->GetItem(1), nullptr);
    EXPECT_TRUE(Kind(ITEM_EQUIP_SLOT::E_UNIFORM).empty());
    ASSERT_EQ(items->OPENED_PACK_ITEM_LIST().size(), 1u);
    EXPECT_EQ(items->OPENED_PACK_ITEM_LIST()[0].m_ItemID, kGlove);
    // The pending opening outlives Clear as well; it takes ClearOpenPackageInfo to drop it, after
    // which a default value is returned.
    EXPECT_EQ(items->OPEN_PACKAGE(), open);
    items->SetPlayCheckItemInfo();
    EXPECT_EQ(R27_GLOBAL::PLAY_CHECK_INFO()->m_AttendanceItemTBLID, ItemManager::kAttendanceItemID);
    EXPECT_EQ(R27_GLOBAL::PLAY_CHECK_INFO()->m_AttendanceItemCount, 0);
    items->ClearOpenPackageInfo();
    EXPECT_EQ(items->OPEN_PACKAGE(), OPEN_PACKAGE_INFO{});
}

TEST_F(ItemManagerTest, PendingPackOpeningsQueueFirstInFirstOut) {
    OPEN_PACKAGE_INFO shop;
    shop.m_bRecvData = true;
    shop.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_SHOP;
    shop.m_IDValue = 31;
    // A copy that differs only in request type and order id, so the comparisons below can tell
    // which of the two is at the front.
    OPEN_PACKAGE_INFO store = shop;
    store.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_EXCEPTION;
    store.m_OrderID = "order-2";
    items->AddOpenPackage(shop);
    items->AddOpenPackage(store);
    EXPECT_EQ(items->OPEN_PACKAGE_COUNT(), 2u);
    EXPECT_EQ(items->OPEN_PACKAGE(), shop) << "a later opening never replaces the one waiting";
    items->ClearOpenPackageInfo();
    EXPECT_EQ(items->OPEN_PACKAGE(), store);
    items->ClearOpenPackageInfo();
    // One call more than there are openings. Clearing an empty queue does nothing, and the front
    // then reads as a default value with m_bRecvData false.
    items->ClearOpenPackageInfo();
    EXPECT_FALSE(items->OPEN_PACKAGE().m_bRecvData);
    EXPECT_EQ(items->OPEN_PACKAGE_COUNT(), 0u);
}

TEST(ItemBaseTest, ARecordHoldsFourTrainingPairs) {
    ITEM_BASE record;
    record.SetTrainingOption(3, 2, 40);
    EXPECT_EQ(record.m_TrainingType[3], 2);
    EXPECT_EQ(record.m_TrainingValue[3], 40);
    // Index 3 is the last of the four pairs, so 4 is the first to be refused, by an exception
    // instead of a write past the arrays.
    EXPECT_THROW(record.SetTrainingOption(4, 1, 1), std::out_of_range);
    ItemData copy;
    // Despite its name, the call copies from its argument into the object it is called on. The
    // argument is a temporary that is gone after this line, so the value read next must be held by
    // the copy itself.
    copy.CopyTo(ItemData(record));
    EXPECT_EQ(copy.ITEM_INFO().m_TrainingValue[3], 40);
}

}  // namespace
}  // namespace ballpark
