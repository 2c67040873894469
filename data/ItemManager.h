#pragma once
// The client's mirror of the items the user owns, reached as R27_GLOBAL::ITEM_MANAGER().
//
// Items are held by unique id in the order they entered the store (an OrderedMap: a place freed by a
// removal is taken by the next item, as the runtime's dictionary does), each joined to its item table
// row. Four kind lists (uniforms, gloves, bats, emblems) and three container views (inventory, team
// equipment, player equipment) answer the lobby screens; the views are read from the items' current
// container types, so they always agree with them. The store only mirrors the server's answers: the
// login snapshot clears and refills it, single answers insert, decrease, delete or swap.
//
// It also keeps the lobby's seven package slots, whose unlock countdowns run on the engine's
// unscaled time (engine::Time::unscaledTime(), so the time scale never stretches them), the list of
// what the last opened pack gave and the pending pack openings (first in, first out: a screen that
// queues one while another waits never replaces it).
//
// Item data pointers it hands out stay valid until that item leaves the store (DecreaseItem to zero,
// DeleteItem, Clear). Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "data/CHANGE_PARTS_ITEM_TYPE.h"
#include "data/EQUIP_ITEM_CONTAINER_TYPE.h"
#include "foundation/INVEN_ITEM_SORT_TYPE.h"
#include "data/INVEN_ITEM_SUB_SORT_TYPE.h"
#include "data/ITEM_EQUIP_SLOT.h"
#include "data/ItemData.h"
#include "data/OPEN_PACKAGE_INFO.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "data/PACK_ITEM_DATA.h"
#include "foundation/PartsWearer.h"
#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "foundation/ItemCountOutlet.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TEAM_TYPE.h"
#include "tables/ItemTypes.h"
#include "tables/TBL.h"

namespace ballpark {

class TBLObject;
class SD_USER_TEAM_BASE_INFO;
struct SI_ITEM;
struct SI_PARTS_GROUP_INFO;
struct NM_CREATE_TEAM_ITEM;

class ItemManager : public ItemCountOutlet {
public:
    // The tables the item manager reads, in the order it takes them.
    static constexpr std::array<TBL, 10> kCachedTables = {
        TBL::eTBL_SIITEM_TBL,           TBL::eTBL_NMTEAMITEM_GROUP_TBL, TBL::eTBL_SIITEAM_PARTSGROUP_TBL,
        TBL::eTBL_SIEQUIP_EFFECT_TBL,   TBL::eTBL_SIPARTS_GROUP_TBL,    TBL::ETBL_SIPLAYER_PARTSITEM,
        TBL::eTBL_SICOSTUME_ITEM_TBL,   TBL::eTBL_SIITEM_LEVEL_EXP_TBL, TBL::eTBL_SIITEM_GRADE_TBL,
        TBL::eTBL_NMCREATE_TEAMITEM_TBL};

    // Fixed item table ids.
    static constexpr std::uint32_t kAttendanceItemID = 40990001;
    static constexpr std::uint32_t kSPItemID = 40000350;
    static constexpr std::uint32_t kEmblemPieceItemID = 41000000;
    static constexpr std::uint32_t kEmblemCoinItemID = 40000003;
    static constexpr std::uint32_t kHighlightTicketItemID = 41100001;
    static constexpr std::uint32_t kCustomizingItemID = 40501001;

    // The package slots: array indexes 0 to 3 are reward slots (numbers 1 to 4), 4 the free slot, 5
    // the advertisement slot, 6 the win-ball slot.
    static constexpr int kPackageSlotCount = static_cast<int>(PACKAGE_SLOT_TYPE::E_MAX);
    static constexpr int kRewardSlotCount = 4;
    static constexpr int kFreeSlotIndex = 4;
    static constexpr int kWinBallSlotIndex = 6;
    // Win balls one won match adds.
    static constexpr std::int32_t kWinBallPerWin = 2;

    using ItemList = std::vector<ItemData*>;
    using PackageSlotList = std::array<PACKAGE_SLOT_ITEM, kPackageSlotCount>;

    ItemManager() = default;
    virtual ~ItemManager() = default;
    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;

    // --- Life cycle ---

    // Empties the store and the opened-pack list, clears the seven package slots and takes the ten
    // tables from R27_GLOBAL::TBL_MANAGER(); throws std::logic_error when the table registry does not
    // exist yet.
    void Initialize();
    // The login snapshot's reset: every item leaves the store (full list, kind lists, sorted
    // selection), the seven package slots are cleared and the default parts group and create-team
    // item set are forgotten. The opened-pack list and the pending pack opening stay as they are;
    // so does the newest reward package index, unless another account than the one it was won by is
    // signed in now (see NEW_REWARD_PACKAGE_INDEX).
    void Clear();
    // Only while no default parts group is kept: the parts group named by the team's uniform
    // (m_UniformID of the team table's row) becomes the default parts group.
    void InitTeamItemParts(std::uint32_t teamIndex);
    // The same, whether or not one is kept.
    void RefreshTeamItemParts(std::uint32_t teamIndex);
    // Keeps the create-team item set of that team number (none for an unknown number).
    void SetCreateTeamItems(std::uint32_t teamNo);

    // --- Filling and changing ---

    // A record the store holds already (same m_UID) only sets the held count to the record's (the
    // server sends a stack's new total). Otherwise a new item joins the full list and, by its row, the
    // kind lists: equip type E_BODY the uniforms, E_GLOVE the gloves, E_BAT the bats, and item type
    // E_EMBLEM the emblems. The new-item flag records nothing.
    void InsertItem(const ITEM_BASE& info, bool bNewItem);
    // Lowers an item's count by usCount; an item whose count that reaches leaves the store. An item
    // of emblem equipment (container type 3) is left as it is. An unknown id logs
    // "ItemManager DecreaseItem not find item id = " and the id and changes nothing.
    void DecreaseItem(std::uint32_t itemUID, std::uint32_t usCount);
    // The item leaves the store. An unknown id logs "ItemManager DeleteItem not find item id = " and
    // the id and changes nothing.
    void DeleteItem(std::uint32_t itemUID);
    // The main item becomes team equipment in equipSlot; a sub item (not 0) goes back to the
    // inventory with equip slot 0. True; false, logged and with nothing changed, when an id the call
    // names is not held.
    bool SwapTeamEquip(std::uint8_t equipSlot, std::uint32_t mainItemUID, std::uint32_t subItemUID);
    // The same for the equipment of one player card: the main item is worn by cardUID, a sub item is
    // worn by no card.
    bool SwapPlayerEquip(std::uint8_t equipSlot, std::uint32_t mainItemUID, std::uint32_t subItemUID,
                         std::uint32_t cardUID);
    // The same for emblem equipment (container type 3).
    bool SwapEmblemEquip(std::uint8_t equipSlot, std::uint32_t mainItemUID, std::uint32_t subItemUID);
    // Does nothing: the equipment stats are the cards' own.
    void CalcAllPlayerEquipItemStat() {}
    // Copies the attendance item (table id 40990001, the first held) into R27_GLOBAL's daily
    // attendance record; without one the record names the item with a count of 0.
    void SetPlayCheckItemInfo();

    // --- Queries ---

    ItemData* GetItem(std::uint32_t itemUID) const;
    // The first item of the full list with this table id.
    ItemData* GetItemByTblID(std::uint32_t tblID) const;
    // The kind list of E_UNIFORM to E_EMBLEM; any other kind is a caller error
    // (std::invalid_argument).
    const ItemList& GetItemList(ITEM_EQUIP_SLOT kind) const;
    // Entry `index` of a kind list; none outside it.
    ItemData* GetItemByIndex(ITEM_EQUIP_SLOT kind, std::int32_t index) const;
    // Entry `index` of the inventory view; none outside it.
    ItemData* GetInvenAllItemByIndex(std::int32_t index) const;
    // Team equipment (1): the first item in equip slot `index`; player equipment (2): the first item
    // worn by playerCardID in equip slot `index`; 0 and 3: entry `index` of the sorted selection;
    // none when nothing matches or for another container type.
    ItemData* GetItemByIndex(std::int32_t index, std::uint8_t containerType, std::uint32_t playerCardID) const;
    // E_UNIFORM: the table id of the first uniform in equip slot 1 (eTM_HOME) or 2 (any other team
    // type); E_EMBLEM: that of the first emblem in use; 0 when none or for another slot.
    std::uint32_t GetEquipItemTblID(ITEM_EQUIP_SLOT slot, TEAM_TYPE teamType) const;
    // The held emblem (item type 7) whose table id is the signed-in account's m_EmblemItemID, or none.
    ItemData* GetEquipEmblemItem() const;
    // True when an emblem (item type 7) of this table id is held.
    bool CheckHaveItem(std::uint32_t tblID) const;
    // The summed count of the sorted selection's items of this table id.
    std::uint32_t GetItemRemainCount(std::uint32_t tblID) const;
    // How many inventory items E_LEVEl_EXP_ADD, E_GRADE_EXP_ADD, E_PLAYER_GRADE_UP or
    // E_TRAINING_EXP_ADD would select; 0 for every other sort type.
    std::int32_t GetSortedItemCount(INVEN_ITEM_SORT_TYPE sortType) const override;
    std::int32_t GetInvenItemCount() const;
    // Inventory items of item type 5 (team equipment) and 6 (player equipment).
    std::int32_t GetInvenEquipTeamItemCount() const;
    std::int32_t GetInvenEquipPlayerItemCount() const;
    std::int32_t INVEN_ITEM_COUNT() const { return GetInvenItemCount(); }
    std::int32_t SORTED_INVEN_ITEM_COUNT() const { return static_cast<std::int32_t>(m_SortInvenItemList.size()); }
    std::int32_t ALL_ITEM_COUNT() const { return static_cast<std::int32_t>(m_AllItemList.Count()); }
    // The items of a container type, in store order (emblem equipment has no view: empty).
    ItemList GetContainerItemList(EQUIP_ITEM_CONTAINER_TYPE type) const;
    // The three container views, read from the items' current container types: the inventory, the
    // team equipment and the player equipment.
    ItemList m_InvenItemList() const { return GetContainerItemList(EQUIP_ITEM_CONTAINER_TYPE::E_INVEN); }
    ItemList m_EquipTeamItemList() const { return GetContainerItemList(EQUIP_ITEM_CONTAINER_TYPE::E_TEAM_EQUIP); }
    ItemList m_EquipPlayerItemList() const { return GetContainerItemList(EQUIP_ITEM_CONTAINER_TYPE::E_PLAYER_EQUIP); }
    const ItemList& SORT_INVEN_ITEM_LIST() const { return m_SortInvenItemList; }

    // --- Inventory selection ---

    // Remembers the arguments, selects the inventory items of the sort type and orders them by the
    // current sub-sort type as the sorted selection (with a sub-sort type outside E_TIME to
    // E_LEVEL_DOWN the selection keeps its previous content).
    void SortInvenItem(INVEN_ITEM_SORT_TYPE sortType, EQUIP_ITEM_TYPE equipType, std::uint32_t exceptItemUID);
    // Stores the sub-sort type and re-orders the current selection by it.
    void SortInvenItem(INVEN_ITEM_SUB_SORT_TYPE subSortType);
    // Repeats the last three-argument sort.
    void RefreshInvenItem();
    // Numbers each inventory item with its position in the inventory view.
    void RefreshInvenSlotIndex();
    INVEN_ITEM_SUB_SORT_TYPE SUB_SORT_TYPE() const { return m_SubSortType; }

    // --- Enchantment figures ---

    float GetItemExpRate(const ItemData& item) const;
    std::uint32_t GetItemMaxExp(const ItemData& item, std::int32_t level) const;
    // The game rule E_ITEM_ENCHANT_DEST_COST1..7 of the target's grade (0 for another grade) plus the
    // material's enchant cost of its grade and level; a tenth of that (truncated) for player
    // equipment as material.
    std::uint32_t GetItemEnchantCost(const ItemData& target, const ItemData& material) const;
    std::uint32_t GetEnchantMaterialItemExp(const ItemData& item) const;
    std::uint32_t GetItemUpgradeCost(std::uint8_t grade) const;
    float GetTeamEquipGrowRate() const;
    float GetPlayerEquipGrowRate() const;

    // --- Fixed items ---

    // The icon number of the item table row; 0 when the row is missing.
    std::uint32_t GetSPItemIconFileName() const { return IconFileName(kSPItemID); }
    std::uint32_t GetEmblemPieceIconFileName() const { return IconFileName(kEmblemPieceItemID); }
    std::uint32_t GetHighlightTicketIconFileName() const { return IconFileName(kHighlightTicketItemID); }
    std::uint32_t GetCustomizingItemIconFileName() const { return IconFileName(kCustomizingItemID); }
    const SI_ITEM* GetEmblemPieceItem() const;
    // The count of the first held item of the table id; 0 when none is held.
    std::uint32_t GetSPItemCount() const { return HeldCount(kSPItemID); }
    std::uint32_t GetEmblemPieceCount() const { return HeldCount(kEmblemPieceItemID); }
    std::uint32_t GetEmblemCoinCount() const { return HeldCount(kEmblemCoinItemID); }
    std::uint32_t GetHighlightTicketCount() const { return HeldCount(kHighlightTicketItemID); }
    std::uint32_t GetCustomizingItemCount() const { return HeldCount(kCustomizingItemID); }

    bool IS_NEW_TEAM_EQUIP_ITEM() const { return m_IsNewTeamEquipItem; }
    void IS_NEW_TEAM_EQUIP_ITEM(bool value) { m_IsNewTeamEquipItem = value; }
    bool IS_NEW_PLAYER_EQUIP_ITEM() const { return m_IsNewPlayerEquipItem; }
    void IS_NEW_PLAYER_EQUIP_ITEM(bool value) { m_IsNewPlayerEquipItem = value; }

    // --- Package slots ---

    const PackageSlotList& PACKAGE_SLOT_ITEM_LIST() const { return m_PackageSlotItemList; }
    // The slot at array index 0 to 6, or none.
    PACKAGE_SLOT_ITEM* GetPackgeSlotInfo(std::int32_t index);
    const PACKAGE_SLOT_ITEM* GetPackgeSlotInfo(std::int32_t index) const;
    // The login snapshot's slot record copied into array index `index` (its slot number − 1); the
    // number decides the type and a win-ball slot that reached its goal opens. An index outside 0 to
    // 6 is refused with std::out_of_range and nothing is written.
    void SetPackageSlotItem(std::int32_t index, const PACKAGE_SLOT_ITEM& slot);
    // A reward package arrives in array index `index`: it becomes the newest reward package and its
    // countdown takes the unlock time of the package's grade. Indexes outside 0 to 6 are ignored.
    void InsertRewardPackage(std::int32_t index, PACKAGE_SLOT_STATE state, std::uint32_t itemID, std::uint8_t itemLv);
    // Unlock and shortening answers for slot number 1 to 7: state, reduction and seconds left, the
    // countdown restarting now. Other numbers are ignored.
    void SetRewardPackageSlotState(std::int32_t number, PACKAGE_SLOT_STATE state, std::uint8_t reduction,
                                   std::uint32_t remainSec);
    // The opening answer for slot number 1 to 7: the slot is emptied (reduction kept), takes the
    // state and seconds left, the countdown restarting now. Other numbers are ignored.
    void SetRewardPackageSlotOpen(std::int32_t number, PACKAGE_SLOT_STATE state, std::uint32_t remainSec);
    // A won match: two win balls; the slot opens at its goal, where the count then stays.
    void AddWinBallPackageSlot();
    // Seconds left of an unlocking slot's countdown (below 0 once run out); 0 in any other state and
    // for an index outside 0 to 6.
    float GetPackageSlotExpireTime(std::int32_t index) const;
    // Opens each reward or free slot whose countdown has run out; true when one changed.
    bool CheckPackageSlotItems();
    bool IsUnlockPackageSlot() const;
    bool IsFullRewardPackageSlot() const;
    // The array index of the reward package received last, -1 when none. It belongs to the account
    // that was signed in when the package arrived: it survives that account's next login snapshot
    // (the game-end page of an online match reads it after the re-login), and reads -1 once another
    // account is signed in.
    std::int32_t NEW_REWARD_PACKAGE_INDEX() const;
    void NEW_REWARD_PACKAGE_INDEX(std::int32_t value);

    // --- Opened packs and the pending pack opening ---

    void ClearPackItemList() { m_OpenedPackItemList.clear(); }
    void InsertPackItem(const PACK_ITEM_DATA& item) { m_OpenedPackItemList.push_back(item); }
    const std::vector<PACK_ITEM_DATA>& OPENED_PACK_ITEM_LIST() const { return m_OpenedPackItemList; }
    std::uint32_t OPENED_PACK_TBL_ID() const { return m_OpenedPackTBLID; }
    void OPENED_PACK_TBL_ID(std::uint32_t value) { m_OpenedPackTBLID = value; }
    // Queues an opening behind those still pending.
    void AddOpenPackage(const OPEN_PACKAGE_INFO& info) { m_OpenPackageQueue.push_back(info); }
    // Drops the oldest pending opening (the one OPEN_PACKAGE gives); nothing when none is pending.
    void ClearOpenPackageInfo() {
        if (!m_OpenPackageQueue.empty()) m_OpenPackageQueue.pop_front();
    }
    // The oldest pending opening; an empty record (m_bRecvData false) when none is pending.
    OPEN_PACKAGE_INFO OPEN_PACKAGE() const {
        return m_OpenPackageQueue.empty() ? OPEN_PACKAGE_INFO{} : m_OpenPackageQueue.front();
    }
    std::size_t OPEN_PACKAGE_COUNT() const { return m_OpenPackageQueue.size(); }

    // --- Part lists ---

    // The part lists that dress a 3D player: one part id (a row of the parts item table) per
    // ITEM_EQUIP slot, 0 for no part. Every builder returns its list by value, so a list a caller
    // keeps never changes with a later build. A build reads the tables Initialize took, the item
    // table, the item parts groups and the look items; a team item group, parts group or create-team
    // set the build needs and the tables lack reads as empty (those slots stay 0).
    using PartsIDList = std::array<std::uint32_t, 33>;
    // The look alternatives of the customising preview, indexed by CHANGE_PARTS_ITEM_TYPE.
    using CostumePartsList = std::array<std::uint32_t, 8>;

    // One of the user's own players, from the user's equipped uniform of the side and, for the ace
    // player, the equipped glove (fielders) or bat (batters). Role eSR_PITCHER dresses a fielder (a
    // catcher by the card's defence position), eSR_BATTER a batter or runner, eSR_OUTER a dugout
    // player with bare hands; any other role only gets the slots common to all models.
    virtual PartsIDList GetPlayerPartsIDList2(const PartsWearer& card, TEAM_TYPE teamType, SIPLAYER_ROLE eRole);
    // The same for the lobby's display players: a catcher is dressed as any other fielder.
    PartsIDList GetPlayerPartsIDListForDisplay(const PartsWearer& card, TEAM_TYPE teamType, SIPLAYER_ROLE eRole);
    // Another user's player, from that team's equipped uniform and emblem; no owned item is used.
    virtual PartsIDList GetPartsIDListByUser(const SD_USER_TEAM_BASE_INFO* team, const PartsWearer& card,
                                             TEAM_TYPE teamType, SIPLAYER_ROLE eRole);
    // A player in the outfit of a parts group (0: the uniform of the card's team row); a batter's
    // guards are drawn from the auto-equip table by team number (none for team number 0). The
    // result does not depend on bAutoEquip.
    virtual PartsIDList GetPlayerPartsIDListByTblID(const PartsWearer& card, TEAM_TYPE teamType, SIPLAYER_ROLE eRole,
                                                    std::uint32_t partsGroupID, std::uint32_t teamNo, bool bAutoEquip);
    // A player in the default outfit of a team number (its create-team item set); the dugout model
    // is dressed as a fielder, with glove, armband and cap.
    virtual PartsIDList GetPlayerPartsIDListByTBL(const PartsWearer& card, TEAM_TYPE teamType, SIPLAYER_ROLE eRole,
                                                  std::uint32_t teamNo);
    // The photo bust: face, hair, beard, and from the equipped home uniform the plain shirt, numbers,
    // back name, under shirt, cap and cap logo.
    PartsIDList GetPlayerPartsIDListByPhoto(const PartsWearer& card);
    // The customising preview: both uniforms' slots, the equipped bat (attacker) or glove (fielder)
    // whatever the card, and the look alternatives (COSTUME_PARTS_LIST). teamType does not change it.
    PartsIDList GetCostumePlayerPartsIDList(const PartsWearer& card, TEAM_TYPE teamType, bool attacker);
    const CostumePartsList& COSTUME_PARTS_LIST() const { return m_CostumeEquipIDList; }
    // The helmet part for left-handed batters of the user's equipped helmet; 0 when none.
    std::uint32_t GetHelmetPartsIDPlayer() const;
    // The same of another user's equipped helmet.
    std::uint32_t GetHelmetPartsIDUser(const SD_USER_TEAM_BASE_INFO* team) const;
    // The helmet item (table id) of a parts group (0: the uniform of team row teamID); 0 when the
    // group is missing.
    std::uint32_t GetHelmetPartsIDByTBL(std::uint32_t teamID, std::uint32_t partsGroupID) const;

    std::array<TBLObject*, 10> m_CachedTables{};
    bool m_bInitialized = false;
    // The team's default parts group (InitTeamItemParts) and the create-team item set
    // (SetCreateTeamItems), rows of their tables; none until set.
    const SI_PARTS_GROUP_INFO* m_DefaultPartsGroupInfo = nullptr;
    const NM_CREATE_TEAM_ITEM* m_CreateTeamItemsInfo = nullptr;

private:
    // The table of kCachedTables that Initialize bound; std::logic_error before that.
    template <class T>
    T& CachedTable(TBL id) const;
    // The slot of a server slot number 1 to 7, or none.
    PACKAGE_SLOT_ITEM* SlotByNumber(std::int32_t number, const char* what);
    // Removes the item from the kind lists, the sorted selection and the full list.
    void RemoveItem(std::uint32_t itemUID);
    // Whether the inventory item passes the sort type's filter (the except item already resolved).
    bool Selects(const ItemData& item, INVEN_ITEM_SORT_TYPE sortType, EQUIP_ITEM_TYPE equipType,
                 std::uint32_t exceptItemUID, const ItemData* except) const;
    ItemList Select(INVEN_ITEM_SORT_TYPE sortType, EQUIP_ITEM_TYPE equipType, std::uint32_t exceptItemUID) const;
    // Orders the list stably by the sub-sort type; false for a sub-sort type outside 0 to 4.
    static bool OrderBy(ItemList& list, INVEN_ITEM_SUB_SORT_TYPE subSortType);
    std::uint32_t IconFileName(std::uint32_t tblID) const;
    std::uint32_t HeldCount(std::uint32_t tblID) const;
    // A win-ball slot at or past its goal: the count is cut to the goal and the slot opens.
    static void CheckWinBallGoal(PACKAGE_SLOT_ITEM& slot);
    // The signed-in account's user index, none without an account manager.
    static std::optional<std::uint32_t> SignedInUser();

    engine::OrderedMap<std::uint32_t, std::unique_ptr<ItemData>> m_AllItemList;
    std::array<ItemList, 4> m_EquipItemList;
    ItemList m_SortInvenItemList;
    INVEN_ITEM_SORT_TYPE m_PrevInvenSortType = INVEN_ITEM_SORT_TYPE::E_TIME;
    EQUIP_ITEM_TYPE m_PrevEquipItemType = EQUIP_ITEM_TYPE::E_BODY;
    std::uint32_t m_PrevExceptItemUID = 0;
    INVEN_ITEM_SUB_SORT_TYPE m_SubSortType = INVEN_ITEM_SUB_SORT_TYPE::E_TIME;
    bool m_IsNewTeamEquipItem = false;
    bool m_IsNewPlayerEquipItem = false;

    PackageSlotList m_PackageSlotItemList{};
    std::int32_t m_NewRewardPackageIndex = -1;
    std::optional<std::uint32_t> m_NewRewardPackageUser;  // who was signed in when it was set
    std::vector<PACK_ITEM_DATA> m_OpenedPackItemList;
    std::uint32_t m_OpenedPackTBLID = 0;
    std::deque<OPEN_PACKAGE_INFO> m_OpenPackageQueue;

    CostumePartsList m_CostumeEquipIDList{};
};

}  // namespace ballpark
