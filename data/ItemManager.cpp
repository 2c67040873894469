/*
 * Keeps the user's owned items in one store keyed by unique id, which owns them, while the
 * equipment kind lists and the sorted inventory selection hold plain pointers into it. Initialize
 * has to run first, since the figures and part lookups read tables it caches. Items enter through
 * InsertItem, change container by edits to their record, and leave through RemoveItem, which
 * clears the pointers before the store frees the item. The sorted selection is a snapshot: new or
 * moved items show up after SortInvenItem or RefreshInvenItem builds it again. A separate array of
 * package slots runs on the unscaled clock and on win counts.
 */
#include "data/ItemManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/TEAM_ITEM_EQUIP_SLOT.h"
#include "engine/time/Time.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"
#include "tables/ITEM_EFFECT_TYPE.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "tables/NMPackageOpenTBL.h"
#include "tables/NMTeamItemGroupTBL.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/SIItemGradeTBL.h"
#include "tables/SIItemLevelExpTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIPartsGroupTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using CT = EQUIP_ITEM_CONTAINER_TYPE;

using EFFECT = ITEM_EFFECT_TYPE;

// The game rules of the enchant cost by target grade, E_ITEM_ENCHANT_DEST_COST1 to ..._COST7.
constexpr int kEnchantDestCostRule = static_cast<int>(SI_GAME_RULE_DEFINE::E_ITEM_ENCHANT_DEST_COST1) - 1;
constexpr std::uint8_t kEnchantGrades = 7;

// An item without a table row has no type, so it answers false here and falls out of the
// selections that go by type.
bool IsType(const ItemData& item, ITEM_TYPE type) {
    const SI_ITEM* row = item.ITEM_DATA_INFO();
    return row && row->m_Type == type;
}

// The effect is compared on consumable rows alone, so the same effect number on another item type
// does not match.
bool IsConsumable(const ItemData& item, ITEM_EFFECT_TYPE effect) {
    const SI_ITEM* row = item.ITEM_DATA_INFO();
    return row && row->m_Type == ITEM_TYPE::E_CONSUMABLE_ITEM && row->m_EffectType == static_cast<std::uint8_t>(effect);
}

bool IsContainer(const ItemData& item, CT type) { return item.ITEM_INFO().m_ContainerType == static_cast<std::uint8_t>(type); }

void LogNotFound(const char* what, std::uint32_t itemUID) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                          std::string("ItemManager ") + what + " not find item id = " + std::to_string(itemUID));
}

}  // namespace

// The id's position in kCachedTables is also its position in m_CachedTables, so the two arrays
// must stay parallel. The throw covers an id that is not listed, a null entry and a table of
// another type, because dynamic_cast answers null for the last two.
template <class T>
T& ItemManager::CachedTable(TBL id) const {
    const auto at = std::find(kCachedTables.begin(), kCachedTables.end(), id);
    T* table = at == kCachedTables.end() ? nullptr
                                         : dynamic_cast<T*>(m_CachedTables[static_cast<std::size_t>(at - kCachedTables.begin())]);
    if (!table) {
        throw std::logic_error("ItemManager needs table " + std::to_string(static_cast<int>(id)) +
                               ", which Initialize takes from the table registry");
    }
    return *table;
}

// The tables the part-list builders (ItemManagerParts.cpp) read.
template NMTeamItemGroupTBL& ItemManager::CachedTable<NMTeamItemGroupTBL>(TBL) const;
// The template's body is in this source file, so a table type used from another one links only
// with its explicit instantiation here.
template NMCreateTeamItemTBL& ItemManager::CachedTable<NMCreateTeamItemTBL>(TBL) const;
template SIPartsGroupTBL& ItemManager::CachedTable<SIPartsGroupTBL>(TBL) const;

// --- Life cycle ---

void ItemManager::Initialize() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    // Thrown before anything changes, so a call without a registry leaves the held items and
    // m_bInitialized as they were.
    if (!tables) throw std::logic_error("ItemManager::Initialize needs the table registry");
    for (size_t i = 0; i < kCachedTables.size(); ++i) m_CachedTables[i] = tables->GetTable(kCachedTables[i]);
    m_AllItemList.Clear();
    for (ItemList& list : m_EquipItemList) list.clear();
    m_SortInvenItemList.clear();
    m_OpenedPackItemList.clear();
    for (PACKAGE_SLOT_ITEM& slot : m_PackageSlotItemList) slot.Clear();
    m_bInitialized = true;
}

// Empties the items and the slots but keeps the cached tables and the last sort arguments, so the
// store can be filled again without another Initialize. The parts group goes back to null, which
// makes the next InitTeamItemParts look it up again.
void ItemManager::Clear() {
    for (auto& entry : m_AllItemList) entry.second->Clear();
    for (ItemList& list : m_EquipItemList) list.clear();
    m_SortInvenItemList.clear();
    m_AllItemList.Clear();
    for (PACKAGE_SLOT_ITEM& slot : m_PackageSlotItemList) slot.Clear();
    m_DefaultPartsGroupInfo = nullptr;
    m_CreateTeamItemsInfo = nullptr;
    // A snapshot of another account than the one that won the newest reward package forgets it.
    if (m_NewRewardPackageUser != SignedInUser()) {
        // -1 means that there is no new package. While the same user stays signed in the index
        // survives, so refilling the slots does not lose it.
        m_NewRewardPackageIndex = -1;
        m_NewRewardPackageUser = SignedInUser();
    }
}

// Once a group is held the team index is ignored, so a change of team has to go through
// RefreshTeamItemParts.
void ItemManager::InitTeamItemParts(std::uint32_t teamIndex) {
    if (!m_DefaultPartsGroupInfo) RefreshTeamItemParts(teamIndex);
}

void ItemManager::RefreshTeamItemParts(std::uint32_t teamIndex) {
    // Reset first, so that an unknown team or uniform ends with no group instead of the former
    // team's, and a later InitTeamItemParts tries again.
    m_DefaultPartsGroupInfo = nullptr;
    const SI_TEAM_BASE_INFO* team = nullptr;
    if (!SITeamTBL::FindFromTBL(teamIndex, team) || !team) return;
    const SI_PARTS_GROUP_INFO* group = nullptr;
    if (CachedTable<SIPartsGroupTBL>(TBL::eTBL_SIPARTS_GROUP_TBL).FindFromTBL(team->m_UniformID, group))
        m_DefaultPartsGroupInfo = group;
}

// The table takes an 8-bit team number, so teamNo has to be within 0 to 255; 256 would wrap to 0.
void ItemManager::SetCreateTeamItems(std::uint32_t teamNo) {
    m_CreateTeamItemsInfo = CachedTable<NMCreateTeamItemTBL>(TBL::eTBL_NMCREATE_TEAMITEM_TBL)
                                .GetCreateTeamItems(static_cast<std::uint8_t>(teamNo));
}

// --- Filling and changing ---

void ItemManager::InsertItem(const ITEM_BASE& info, bool /*bNewItem*/) {
    // For a unique id already held only the count is taken over. The rest of the held record
    // stays, pointers to the item remain valid, and the item does not enter its kind list twice.
    if (ItemData* held = GetItem(info.m_UID)) {
        held->ITEM_INFO().m_Count = info.m_Count;
        return;
    }
    auto owned = std::make_unique<ItemData>(info);
    // Taken before the move, which leaves owned null. The ItemData itself stays at its address, so
    // the lists can keep this pointer.
    ItemData* item = owned.get();
    m_AllItemList.Add(info.m_UID, std::move(owned));
    const SI_ITEM* row = item->ITEM_DATA_INFO();
    // An item without a table row stays in the store and can be found by its id, but joins no kind
    // list.
    if (!row) return;
    // Body items go to list 0, gloves to 1, bats to 2 and, below, emblems to 3. GetItemList casts
    // an ITEM_EQUIP_SLOT to the same index, so the enum's values and these numbers have to agree.
    switch (row->m_EquipType) {
        case EQUIP_ITEM_TYPE::E_BODY: m_EquipItemList[0].push_back(item); break;
        case EQUIP_ITEM_TYPE::E_GLOVE: m_EquipItemList[1].push_back(item); break;
        case EQUIP_ITEM_TYPE::E_BAT: m_EquipItemList[2].push_back(item); break;
        default: break;  // worn in no kind list's slot, or not worn
    }
    // Emblems are known by their item type and not by an equip type, hence the check apart from
    // the switch.
    if (row->m_Type == ITEM_TYPE::E_EMBLEM) m_EquipItemList[3].push_back(item);
}

// The pointers go first, because removing the entry destroys the ItemData and would leave them
// dangling in the kind lists and the selection. Callers holding a pointer or a copied list must
// drop the item too.
void ItemManager::RemoveItem(std::uint32_t itemUID) {
    ItemData* item = GetItem(itemUID);
    for (ItemList& list : m_EquipItemList) std::erase(list, item);
    std::erase(m_SortInvenItemList, item);
    m_AllItemList.Remove(itemUID);
}

void ItemManager::DecreaseItem(std::uint32_t itemUID, std::uint32_t usCount) {
    ItemData* item = GetItem(itemUID);
    if (!item) {
        LogNotFound("DecreaseItem", itemUID);
        return;
    }
    ITEM_BASE& info = item->ITEM_INFO();
    // Only the inventory and the two equipment views hold items that can be used up.
    if (info.m_ContainerType > static_cast<std::uint8_t>(CT::E_PLAYER_EQUIP)) return;
    // Using up the whole stack or more removes the item, so the unsigned count cannot wrap. Of a
    // stack of 3, using 2 leaves 1, while using 3 or 5 removes it. After RemoveItem the info
    // reference is dead and must not be read.
    if (usCount >= info.m_Count)
        RemoveItem(itemUID);
    else
        info.m_Count -= usCount;
}

// Takes the whole stack whatever its count, and from any container, where DecreaseItem leaves
// items outside its three containers alone.
void ItemManager::DeleteItem(std::uint32_t itemUID) {
    if (!GetItem(itemUID)) {
        LogNotFound("DeleteItem", itemUID);
        return;
    }
    RemoveItem(itemUID);
}

namespace {

// The items a swap names, or false (logged) when one is not held; the sub item is none for 0.
bool FindSwapItems(const ItemManager& items, const char* what, std::uint32_t mainItemUID, std::uint32_t subItemUID,
                   ItemData*& main, ItemData*& sub) {
    // Both ids are looked up and logged before the answer, so two unknown ids give two log lines.
    // The swaps change records only after a true answer, so a failed swap leaves both items as
    // they were.
    main = items.GetItem(mainItemUID);
    sub = subItemUID != 0 ? items.GetItem(subItemUID) : nullptr;
    if (!main) LogNotFound(what, mainItemUID);
    if (subItemUID != 0 && !sub) LogNotFound(what, subItemUID);
    return main && (subItemUID == 0 || sub);
}

// Leaves m_EquipCardUID alone, so a swap of player equipment has to set it on both items itself.
void Equip(ItemData& item, CT container, std::uint8_t equipSlot) {
    item.ITEM_INFO().m_ContainerType = static_cast<std::uint8_t>(container);
    item.ITEM_INFO().m_EquipSlot = equipSlot;
}

}  // namespace

// The item now in the slot is not searched for: the caller has to name it as subItemUID, or two
// records would claim the same slot. The item taken off gets slot 0, which stands for not in use.
// The sorted selection is not rebuilt here.
bool ItemManager::SwapTeamEquip(std::uint8_t equipSlot, std::uint32_t mainItemUID, std::uint32_t subItemUID) {
    ItemData* main = nullptr;
    ItemData* sub = nullptr;
    if (!FindSwapItems(*this, "SwapTeamEquip", mainItemUID, subItemUID, main, sub)) return false;
    Equip(*main, CT::E_TEAM_EQUIP, equipSlot);
    if (sub) Equip(*sub, CT::E_INVEN, 0);
    return true;
}

bool ItemManager::SwapPlayerEquip(std::uint8_t equipSlot, std::uint32_t mainItemUID, std::uint32_t subItemUID,
                                  std::uint32_t cardUID) {
    ItemData* main = nullptr;
    ItemData* sub = nullptr;
    if (!FindSwapItems(*this, "SwapPlayerEquip", mainItemUID, subItemUID, main, sub)) return false;
    Equip(*main, CT::E_PLAYER_EQUIP, equipSlot);
    // Cards share the same slot numbers, so this id is what tells the wearers of one slot apart
    // when GetItemByIndex searches. The item taken off goes back to 0, worn by no card.
    main->ITEM_INFO().m_EquipCardUID = cardUID;
    if (sub) {
        Equip(*sub, CT::E_INVEN, 0);
        sub->ITEM_INFO().m_EquipCardUID = 0;
    }
    return true;
}

// GetEquipItemTblID recognises the emblem in use by a non-zero slot, so equipSlot must not be 0
// here.
bool ItemManager::SwapEmblemEquip(std::uint8_t equipSlot, std::uint32_t mainItemUID, std::uint32_t subItemUID) {
    ItemData* main = nullptr;
    ItemData* sub = nullptr;
    if (!FindSwapItems(*this, "SwapEmblemEquip", mainItemUID, subItemUID, main, sub)) return false;
    Equip(*main, CT::E_EMBLEM_EQUIP, equipSlot);
    if (sub) Equip(*sub, CT::E_INVEN, 0);
    return true;
}

// The values are copied, so the check info does not follow later changes of the item's count; it
// shows them after another call.
void ItemManager::SetPlayCheckItemInfo() {
    TODAY_PLAYCHECK_INFO* check = R27_GLOBAL::PLAY_CHECK_INFO();
    if (!check) return;
    if (const ItemData* item = GetItemByTblID(kAttendanceItemID)) {
        check->m_AttendanceItemUID = item->ITEM_INFO().m_UID;
        check->m_AttendanceItemTBLID = item->ITEM_INFO().m_tblID;
        check->m_AttendanceItemCount = static_cast<std::int32_t>(item->ITEM_INFO().m_Count);
    } else {
        check->m_AttendanceItemTBLID = kAttendanceItemID;
        check->m_AttendanceItemCount = 0;
    }
}

// --- Queries ---

ItemData* ItemManager::GetItem(std::uint32_t itemUID) const {
    // Null for an id that is not held. The store keeps ownership, so the pointer ends when the
    // item is removed or the store is cleared.
    const std::unique_ptr<ItemData>* item = m_AllItemList.Find(itemUID);
    return item ? item->get() : nullptr;
}

// Scans the store and stops at the first match. When several stacks share a table id the others
// are not seen, and neither are their counts in HeldCount.
ItemData* ItemManager::GetItemByTblID(std::uint32_t tblID) const {
    for (const auto& entry : m_AllItemList)
        if (entry.second->ITEM_INFO().m_tblID == tblID) return entry.second.get();
    return nullptr;
}

const ItemManager::ItemList& ItemManager::GetItemList(ITEM_EQUIP_SLOT kind) const {
    // A negative kind becomes a very large unsigned index, so the single upper bound check below
    // refuses it as well.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= m_EquipItemList.size()) {
        throw std::invalid_argument("ItemManager::GetItemList: no equipment kind " +
                                    std::to_string(static_cast<int>(kind)));
    }
    return m_EquipItemList[index];
}

namespace {

// An index outside the list answers null instead of failing, so asking for index 5 of a list of 5
// is allowed.
ItemData* At(const ItemManager::ItemList& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

ItemData* ItemManager::GetItemByIndex(ITEM_EQUIP_SLOT kind, std::int32_t index) const {
    return At(GetItemList(kind), index);
}

ItemData* ItemManager::GetInvenAllItemByIndex(std::int32_t index) const {
    return At(m_InvenItemList(), index);
}

// The index has two meanings. For team and player equipment it is an equip slot number, and
// playerCardID narrows only the player case. For the inventory and emblems it is a position in the
// sorted selection, so the answer depends on the last sort.
ItemData* ItemManager::GetItemByIndex(std::int32_t index, std::uint8_t containerType, std::uint32_t playerCardID) const {
    switch (static_cast<CT>(containerType)) {
        case CT::E_TEAM_EQUIP:
        case CT::E_PLAYER_EQUIP:
            for (ItemData* item : GetContainerItemList(static_cast<CT>(containerType))) {
                const ITEM_BASE& info = item->ITEM_INFO();
                if (containerType == static_cast<std::uint8_t>(CT::E_PLAYER_EQUIP) && info.m_EquipCardUID != playerCardID)
                    continue;
                if (info.m_EquipSlot == index) return item;
            }
            return nullptr;
        case CT::E_INVEN:
        case CT::E_EMBLEM_EQUIP: return At(m_SortInvenItemList, index);
    }
    return nullptr;
}

// List 0 holds the body items whether worn or not, so the home or away slot number picks the worn
// one. For an emblem any non-zero slot will do. Gloves and bats are not looked up and answer 0,
// the same as nothing worn.
std::uint32_t ItemManager::GetEquipItemTblID(ITEM_EQUIP_SLOT slot, TEAM_TYPE teamType) const {
    if (slot == ITEM_EQUIP_SLOT::E_UNIFORM) {
        const auto equipSlot = static_cast<std::uint8_t>(teamType == TEAM_TYPE::eTM_HOME ? TEAM_ITEM_EQUIP_SLOT::E_BODY_HOME
                                                                                         : TEAM_ITEM_EQUIP_SLOT::E_BODY_AWAY);
        for (const ItemData* item : m_EquipItemList[0])
            if (item->ITEM_INFO().m_EquipSlot == equipSlot) return item->ITEM_INFO().m_tblID;
    } else if (slot == ITEM_EQUIP_SLOT::E_EMBLEM) {
        for (const ItemData* item : m_EquipItemList[3])
            if (item->ITEM_INFO().m_EquipSlot != 0) return item->ITEM_INFO().m_tblID;
    }
    return 0;
}

namespace {

// The first held emblem of the table id, wherever it is: the emblem in use is team equipment.
ItemData* FindEmblem(const engine::OrderedMap<std::uint32_t, std::unique_ptr<ItemData>>& items, std::uint32_t tblID) {
    for (const auto& entry : items)
        if (entry.second->ITEM_INFO().m_tblID == tblID && IsType(*entry.second, ITEM_TYPE::E_EMBLEM)) return entry.second.get();
    return nullptr;
}

}  // namespace

// Goes by the emblem id in the account and not by equip slots. Null without an account, or when no
// emblem of that id is held.
ItemData* ItemManager::GetEquipEmblemItem() const {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account ? FindEmblem(m_AllItemList, account->m_EmblemItemID) : nullptr;
}

// Only emblems count: a held item of another type answers false even when its table id matches.
bool ItemManager::CheckHaveItem(std::uint32_t tblID) const { return FindEmblem(m_AllItemList, tblID) != nullptr; }

// Adds up the stacks in the current sorted selection, so stacks of 3 and 4 give 7, but an item the
// last sort left out gives 0.
std::uint32_t ItemManager::GetItemRemainCount(std::uint32_t tblID) const {
    std::uint32_t count = 0;
    for (const ItemData* item : m_SortInvenItemList)
        if (item->ITEM_INFO().m_tblID == tblID) count += item->ITEM_INFO().m_Count;
    return count;
}

std::int32_t ItemManager::GetSortedItemCount(INVEN_ITEM_SORT_TYPE sortType) const {
    using S = INVEN_ITEM_SORT_TYPE;
    // Only these four consumable selections are counted; other sort types answer 0. The count is
    // of entries, not of units in a stack, and the kept selection is not touched.
    if (sortType != S::E_LEVEl_EXP_ADD && sortType != S::E_GRADE_EXP_ADD && sortType != S::E_PLAYER_GRADE_UP &&
        sortType != S::E_TRAINING_EXP_ADD)
        return 0;
    return static_cast<std::int32_t>(Select(sortType, EQUIP_ITEM_TYPE::E_NONE, 0).size());
}

ItemManager::ItemList ItemManager::GetContainerItemList(EQUIP_ITEM_CONTAINER_TYPE type) const {
    ItemList list;
    // No list is built for emblems in use: the answer is empty even while one is worn.
    if (type == CT::E_EMBLEM_EQUIP) return list;
    for (const auto& entry : m_AllItemList)
        if (IsContainer(*entry.second, type)) list.push_back(entry.second.get());
    return list;
}

// Counts entries, so a stack of 20 is one.
std::int32_t ItemManager::GetInvenItemCount() const {
    return static_cast<std::int32_t>(m_InvenItemList().size());
}

std::int32_t ItemManager::GetInvenEquipTeamItemCount() const {
    const ItemList inven = m_InvenItemList();
    return static_cast<std::int32_t>(
        std::count_if(inven.begin(), inven.end(), [](const ItemData* i) { return IsType(*i, ITEM_TYPE::E_EQUIPTEAM); }));
}

std::int32_t ItemManager::GetInvenEquipPlayerItemCount() const {
    const ItemList inven = m_InvenItemList();
    return static_cast<std::int32_t>(
        std::count_if(inven.begin(), inven.end(), [](const ItemData* i) { return IsType(*i, ITEM_TYPE::E_EQUIPPLAYER); }));
}

// --- Inventory selection ---

bool ItemManager::Selects(const ItemData& item, INVEN_ITEM_SORT_TYPE sortType, EQUIP_ITEM_TYPE equipType,
                          std::uint32_t exceptItemUID, const ItemData* except) const {
    using S = INVEN_ITEM_SORT_TYPE;
    const ITEM_BASE& info = item.ITEM_INFO();
    // An item cannot be material for itself, and a locked one is never offered. The enchant, mix
    // and upgrade cases below all start from this.
    const bool material = info.m_UID != exceptItemUID && info.m_Locked == 0;
    switch (sortType) {
        case S::E_TIME: return true;
        case S::E_TEAM_EQUIP: return IsType(item, ITEM_TYPE::E_EQUIPTEAM);
        case S::E_PLAYER_EQUIP: return IsType(item, ITEM_TYPE::E_EQUIPPLAYER);
        case S::E_EQUIP_TYPE: return item.ITEM_DATA_INFO() && item.ITEM_DATA_INFO()->m_EquipType == equipType;
        case S::E_EMBLEM: return IsType(item, ITEM_TYPE::E_EMBLEM);
        case S::E_CONDITION_RECOVERY: return IsConsumable(item, EFFECT::E_RECOVERY_CONDITION);
        case S::E_STAMINA_RECOVERY: return IsConsumable(item, EFFECT::E_RECOVERY_STAMINA);
        case S::E_LEVEl_EXP_ADD: return IsConsumable(item, EFFECT::E_LEVEL_EXP_ADD);
        case S::E_GRADE_EXP_ADD: return IsConsumable(item, EFFECT::E_GRADE_EXP_ADD);
        case S::E_ITEM_ENCHANT:
            return material && (IsType(item, ITEM_TYPE::E_EQUIPTEAM) || IsType(item, ITEM_TYPE::E_EQUIPPLAYER));
        // Mixing wants the level and grade of the excepted item, and upgrading its table id as
        // well. For a target of level 5 and grade 3, a different item of level 5 and grade 3 fits
        // the mix but not the upgrade. Without a held target neither selects anything.
        case S::E_ITEM_MIX:
            return material && except && info.m_Level == except->ITEM_INFO().m_Level &&
                   info.m_Grade == except->ITEM_INFO().m_Grade;
        case S::E_ITEM_UPGRADE:
            return material && except && info.m_tblID == except->ITEM_INFO().m_tblID &&
                   info.m_Level == except->ITEM_INFO().m_Level && info.m_Grade == except->ITEM_INFO().m_Grade;
        case S::E_PLAYER_GRADE_UP: return IsConsumable(item, EFFECT::E_GRADE_UP_NEED);
        case S::E_TRAINING_EXP_ADD: return IsConsumable(item, EFFECT::E_LEVEL_EXP_ADD) || IsConsumable(item, EFFECT::E_GRADE_EXP_ADD);
    }
    return false;
}

ItemManager::ItemList ItemManager::Select(INVEN_ITEM_SORT_TYPE sortType, EQUIP_ITEM_TYPE equipType,
                                          std::uint32_t exceptItemUID) const {
    // Looked up in the whole store, so the target may be an item in use although the candidates
    // come from the inventory list.
    const ItemData* except = GetItem(exceptItemUID);
    ItemList selection;
    for (ItemData* item : m_InvenItemList())
        if (Selects(*item, sortType, equipType, exceptItemUID, except)) selection.push_back(item);
    return selection;
}

// The sort is stable, so items with equal keys keep the order they came in, and one sort can
// refine another. False means an unknown order, with the list left as it was.
bool ItemManager::OrderBy(ItemList& list, INVEN_ITEM_SUB_SORT_TYPE subSortType) {
    using U = INVEN_ITEM_SUB_SORT_TYPE;
    const auto by = [&list](auto key, bool descending) {
        std::stable_sort(list.begin(), list.end(), [&](const ItemData* a, const ItemData* b) {
            // Descending order swaps the operands instead of negating the result, because
            // std::stable_sort needs a comparison that is false for equal keys.
            return descending ? key(*b) < key(*a) : key(*a) < key(*b);
        });
    };
    const auto slot = [](const ItemData& i) { return i.SLOT_INDEX(); };
    const auto grade = [](const ItemData& i) { return i.ITEM_INFO().m_Grade; };
    const auto level = [](const ItemData& i) { return i.ITEM_INFO().m_Level; };
    switch (subSortType) {
        case U::E_TIME: by(slot, false); return true;
        // The UP orders put the highest first and the DOWN orders the lowest: grades 2, 5, 3
        // become 5, 3, 2 here and 2, 3, 5 in the next case.
        case U::E_GRADE_UP: by(grade, true); return true;
        case U::E_GRADE_DOWN: by(grade, false); return true;
        case U::E_LEVEL_UP: by(level, true); return true;
        case U::E_LEVEL_DOWN: by(level, false); return true;
    }
    return false;
}

void ItemManager::SortInvenItem(INVEN_ITEM_SORT_TYPE sortType, EQUIP_ITEM_TYPE equipType, std::uint32_t exceptItemUID) {
    // Kept so that RefreshInvenItem can repeat the same selection later.
    m_PrevInvenSortType = sortType;
    m_PrevEquipItemType = equipType;
    m_PrevExceptItemUID = exceptItemUID;
    ItemList selection = Select(sortType, equipType, exceptItemUID);
    // This first pass by slot index settles ties for the second: when the sub order is by grade,
    // items of equal grade stay in slot order.
    if (sortType == INVEN_ITEM_SORT_TYPE::E_TIME) OrderBy(selection, INVEN_ITEM_SUB_SORT_TYPE::E_TIME);
    // The kept selection is replaced only when the sub order is known; otherwise the former one
    // stays.
    if (OrderBy(selection, m_SubSortType)) m_SortInvenItemList = std::move(selection);
}

// Reorders the present selection without choosing items again, and the order also applies to later
// selections. Ties follow the order shown before.
void ItemManager::SortInvenItem(INVEN_ITEM_SUB_SORT_TYPE subSortType) {
    m_SubSortType = subSortType;
    OrderBy(m_SortInvenItemList, subSortType);
}

// Needed after items are inserted or swapped, since those steps do not update the selection.
void ItemManager::RefreshInvenItem() { SortInvenItem(m_PrevInvenSortType, m_PrevEquipItemType, m_PrevExceptItemUID); }

// Numbers the inventory list from 0 without gaps. The time order sorts by these numbers, so this
// belongs before a sort that should place new items: one not yet numbered has -1 and would come
// first.
void ItemManager::RefreshInvenSlotIndex() {
    std::int32_t position = 0;
    for (ItemData* item : m_InvenItemList()) item->SLOT_INDEX(position++);
}

// --- Enchantment figures ---

float ItemManager::GetItemExpRate(const ItemData& item) const {
    // A maximum of 0 answers 0 and avoids the division. With 50 of 200 experience the rate is
    // 0.25.
    const std::uint32_t max = GetItemMaxExp(item, item.ITEM_INFO().m_Level);
    return max == 0 ? 0.0f : static_cast<float>(item.ITEM_INFO().m_LevelExp) / static_cast<float>(max);
}

// The grade comes from the item but the level from the caller, so levels other than the item's own
// can be asked for.
std::uint32_t ItemManager::GetItemMaxExp(const ItemData& item, std::int32_t level) const {
    return CachedTable<SIItemLevelExpTBL>(TBL::eTBL_SIITEM_LEVEL_EXP_TBL).GetItemMaxExp(item.ITEM_INFO().m_Grade, level);
}

std::uint32_t ItemManager::GetItemEnchantCost(const ItemData& target, const ItemData& material) const {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIGameRuleTBL* rules = tables ? tables->GetTable<SIGameRuleTBL>(TBL::eTBL_SIGAME_RULE_TBL) : nullptr;
    if (!rules) throw std::logic_error("ItemManager::GetItemEnchantCost needs the table registry's game rules");
    // The rule base is one below E_ITEM_ENCHANT_DEST_COST1, so grade 1 reads COST1 and grade 7
    // reads COST7. This relies on the seven rule ids being consecutive.
    const std::uint8_t grade = target.ITEM_INFO().m_Grade;
    // Only grades 1 to 7 have a cost rule; any other grade's counts 0.
    const std::uint32_t rule =
        grade >= 1 && grade <= kEnchantGrades ? static_cast<std::uint32_t>(rules->GetValue(kEnchantDestCostRule + grade)) : 0;
    const std::uint32_t cost = rule + CachedTable<SIItemLevelExpTBL>(TBL::eTBL_SIITEM_LEVEL_EXP_TBL)
                                          .GetItemEnchantCost(material.ITEM_INFO().m_Grade, material.ITEM_INFO().m_Level);
    // The tenth is taken of the whole sum, not just the material's part: a rule of 1000 and a
    // material cost of 505 make 1505, or 150 for player equipment, as integer division drops the
    // rest.
    return IsType(material, ITEM_TYPE::E_EQUIPPLAYER) ? cost / 10u : cost;
}

std::uint32_t ItemManager::GetEnchantMaterialItemExp(const ItemData& item) const {
    const std::uint8_t grade = item.ITEM_INFO().m_Grade;
    float exp = static_cast<float>(
        CachedTable<SIItemLevelExpTBL>(TBL::eTBL_SIITEM_LEVEL_EXP_TBL).GetItemEnchantExp(grade, item.ITEM_INFO().m_Level));
    // Stays in float until the return, so the fraction is cut once at the end. A player item with
    // 105 experience gives 10.5, and with an exchange rate of 2 the result is 21; cutting earlier
    // would give 20.
    if (IsType(item, ITEM_TYPE::E_EQUIPPLAYER)) exp *= 0.1f;
    exp *= CachedTable<SIItemGradeTBL>(TBL::eTBL_SIITEM_GRADE_TBL).GetExchangeRate(grade);
    return static_cast<std::uint32_t>(exp);
}

std::uint32_t ItemManager::GetItemUpgradeCost(std::uint8_t grade) const {
    return CachedTable<SIItemGradeTBL>(TBL::eTBL_SIITEM_GRADE_TBL).GetUpgradeCost(grade);
}

float ItemManager::GetTeamEquipGrowRate() const {
    std::int32_t sum = 0;
    for (const ItemData* item : m_EquipTeamItemList())
        sum += item->ITEM_INFO().m_Grade * item->ITEM_INFO().m_Level;
    // Each worn team item adds its grade times its level, so five items of grade 5 and level 10
    // sum to 250 and give 1.0. The result is not capped.
    return static_cast<float>(sum) / 250.0f;
}

// Unlike the team rate this ignores the level: ten worn items of grade 6 sum to 60 and give 0.2.
float ItemManager::GetPlayerEquipGrowRate() const {
    std::int32_t sum = 0;
    for (const ItemData* item : m_EquipPlayerItemList()) sum += item->ITEM_INFO().m_Grade;
    return static_cast<float>(sum) / 300.0f;
}

// --- Fixed items ---

const SI_ITEM* ItemManager::GetEmblemPieceItem() const { return SIItemTBL::GetItem(kEmblemPieceItemID); }

std::uint32_t ItemManager::IconFileName(std::uint32_t tblID) const {
    const SI_ITEM* row = SIItemTBL::GetItem(tblID);
    return row ? row->m_IconFileName : 0;
}

std::uint32_t ItemManager::HeldCount(std::uint32_t tblID) const {
    const ItemData* item = GetItemByTblID(tblID);
    return item ? item->ITEM_INFO().m_Count : 0;
}

// --- Package slots ---

PACKAGE_SLOT_ITEM* ItemManager::GetPackgeSlotInfo(std::int32_t index) {
    return index >= 0 && index < kPackageSlotCount ? &m_PackageSlotItemList[static_cast<std::size_t>(index)] : nullptr;
}

const PACKAGE_SLOT_ITEM* ItemManager::GetPackgeSlotInfo(std::int32_t index) const {
    // The cast only reuses the bounds check of the other overload, which writes nothing, and the
    // result goes back as const.
    return const_cast<ItemManager*>(this)->GetPackgeSlotInfo(index);
}

// Numbers start at 1 and indices at 0, so number 1 is index 0, and number 0 becomes -1, which is
// refused and logged. The caller has to handle null.
PACKAGE_SLOT_ITEM* ItemManager::SlotByNumber(std::int32_t number, const char* what) {
    PACKAGE_SLOT_ITEM* slot = GetPackgeSlotInfo(number - 1);
    if (!slot) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              std::string("ItemManager ") + what + " invalid slot number = " + std::to_string(number));
    }
    return slot;
}

void ItemManager::CheckWinBallGoal(PACKAGE_SLOT_ITEM& slot) {
    // Reaching the goal opens the slot and cuts the surplus: with a goal of 10, a count of 12
    // becomes 10. Without a goal row the slot is left as it is. The comparison is made in 64 bits
    // so that both values keep their sign and size.
    const NM_PACKAGE_OPEN_DATA* goal = NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_WINBALL, 1);
    if (!goal || static_cast<std::int64_t>(slot.m_Count) < static_cast<std::int64_t>(goal->m_ConditionValue)) return;
    slot.m_Count = static_cast<std::int32_t>(goal->m_ConditionValue);
    slot.m_State = PACKAGE_SLOT_STATE::E_OPEN;
}

void ItemManager::SetPackageSlotItem(std::int32_t index, const PACKAGE_SLOT_ITEM& slot) {
    PACKAGE_SLOT_ITEM* target = GetPackgeSlotInfo(index);
    if (!target) {
        throw std::out_of_range("ItemManager::SetPackageSlotItem: slot index " + std::to_string(index) +
                                " is outside 0 to " + std::to_string(kPackageSlotCount - 1));
    }
    *target = slot;
    // The type follows the number inside the given slot, not the index argument, and replaces the
    // type that came with it. A number out of range keeps the given type.
    const std::int32_t number = target->m_Index;
    if (number < 1 || number > kPackageSlotCount) return;
    switch (number) {
        case 5: target->m_Type = PACKAGE_SLOT_TYPE::E_FREE; break;
        case 6: target->m_Type = PACKAGE_SLOT_TYPE::E_ADS; break;
        case 7:
            target->m_Type = PACKAGE_SLOT_TYPE::E_WINBALL;
            // A count that already meets the goal opens the slot at once, without waiting for
            // another win.
            CheckWinBallGoal(*target);
            break;
        default: target->m_Type = PACKAGE_SLOT_TYPE::E_REWARD; break;
    }
}

void ItemManager::InsertRewardPackage(std::int32_t index, PACKAGE_SLOT_STATE state, std::uint32_t itemID,
                                      std::uint8_t itemLv) {
    PACKAGE_SLOT_ITEM* slot = GetPackgeSlotInfo(index);
    if (!slot) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "ItemManager InsertRewardPackage invalid slot index = " + std::to_string(index));
        return;
    }
    // Also records the signed-in user, so the mark is shown to that account alone.
    NEW_REWARD_PACKAGE_INDEX(index);
    slot->m_ItemID = itemID;
    slot->m_ItemLv = itemLv;
    slot->m_State = state;
    // The unlock time is that of the package item's grade.
    const SI_ITEM* row = SIItemTBL::GetItem(itemID);
    // The item and state are already set, so an id without a table row still fills the slot, with
    // its remaining time unchanged.
    if (!row) return;
    if (const NM_PACKAGE_OPEN_DATA* open = NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_REWARD, row->m_Grade))
        slot->m_RemainSec = open->m_ConditionValue;
}

void ItemManager::SetRewardPackageSlotState(std::int32_t number, PACKAGE_SLOT_STATE state, std::uint8_t reduction,
                                            std::uint32_t remainSec) {
    PACKAGE_SLOT_ITEM* slot = SlotByNumber(number, "SetRewardPackageSlotState");
    if (!slot) return;
    slot->m_State = state;
    slot->m_Reduction = reduction;
    slot->m_RemainSec = remainSec;
    // Remaining time and start mark belong together: GetPackageSlotExpireTime subtracts the time
    // passed since this mark, so one must not be set without the other. Unscaled time is not
    // affected by the game's time scale.
    slot->m_StartTime = Time::unscaledTime();
}

void ItemManager::SetRewardPackageSlotOpen(std::int32_t number, PACKAGE_SLOT_STATE state, std::uint32_t remainSec) {
    PACKAGE_SLOT_ITEM* slot = SlotByNumber(number, "SetRewardPackageSlotOpen");
    if (!slot) return;
    slot->m_State = state;
    // An item id of 0 is what IsFullRewardPackageSlot reads as a free slot.
    slot->m_ItemID = 0;
    slot->m_ItemLv = 0;
    slot->m_Count = 0;
    slot->m_RemainSec = remainSec;
    slot->m_StartTime = Time::unscaledTime();
}

void ItemManager::AddWinBallPackageSlot() {
    PACKAGE_SLOT_ITEM& slot = m_PackageSlotItemList[kWinBallSlotIndex];
    slot.m_Count += kWinBallPerWin;
    CheckWinBallGoal(slot);
}

float ItemManager::GetPackageSlotExpireTime(std::int32_t index) const {
    const PACKAGE_SLOT_ITEM* slot = GetPackgeSlotInfo(index);
    if (!slot || slot->m_State != PACKAGE_SLOT_STATE::E_UNLOCK_START) return 0.0f;
    // With 300 seconds left at time 100, the answer at time 150 is 250. It turns negative once the
    // time has passed.
    return static_cast<float>(slot->m_RemainSec) - (Time::unscaledTime() - slot->m_StartTime);
}

bool ItemManager::CheckPackageSlotItems() {
    bool changed = false;
    for (std::int32_t index = 0; index <= kFreeSlotIndex; ++index) {
        PACKAGE_SLOT_ITEM& slot = m_PackageSlotItemList[static_cast<std::size_t>(index)];
        // The state is tested first because GetPackageSlotExpireTime also answers 0 for a slot
        // that is not unlocking. Opening changes the state, so each finished unlock is reported
        // once.
        if (slot.m_State == PACKAGE_SLOT_STATE::E_UNLOCK_START && GetPackageSlotExpireTime(index) <= 0.0f) {
            slot.m_State = PACKAGE_SLOT_STATE::E_OPEN;
            changed = true;
        }
    }
    return changed;
}

bool ItemManager::IsUnlockPackageSlot() const {
    return std::any_of(m_PackageSlotItemList.begin(), m_PackageSlotItemList.begin() + kRewardSlotCount,
                       [](const PACKAGE_SLOT_ITEM& s) { return s.m_State == PACKAGE_SLOT_STATE::E_UNLOCK_START; });
}

bool ItemManager::IsFullRewardPackageSlot() const {
    return std::all_of(m_PackageSlotItemList.begin(), m_PackageSlotItemList.begin() + kRewardSlotCount,
                       [](const PACKAGE_SLOT_ITEM& s) { return s.m_ItemID != 0; });
}

// Two missing accounts compare equal, so an index recorded while nobody is signed in can be read
// until an account appears.
std::optional<std::uint32_t> ItemManager::SignedInUser() {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account ? std::optional<std::uint32_t>(account->m_UserIndex) : std::nullopt;
}

std::int32_t ItemManager::NEW_REWARD_PACKAGE_INDEX() const {
    // Another user reads -1 even before Clear has reset the stored index.
    return m_NewRewardPackageUser == SignedInUser() ? m_NewRewardPackageIndex : -1;
}

void ItemManager::NEW_REWARD_PACKAGE_INDEX(std::int32_t value) {
    m_NewRewardPackageIndex = value;
    m_NewRewardPackageUser = SignedInUser();
}

}  // namespace ballpark
