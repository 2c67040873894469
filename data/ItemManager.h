#pragma once
// The user's items and equipment, reached as R27_GLOBAL::ITEM_MANAGER().
// It holds the item table cache and the owned equipment lists that callers add to; it keeps no
// inventory items and builds no part lists.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/INVEN_ITEM_SORT_TYPE.h"
#include "data/ITEM_EQUIP_SLOT.h"
#include "data/ItemData.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TEAM_TYPE.h"
#include "tables/TBL.h"

namespace ballpark {

class TBLObject;
class PlayerCard;
class SD_USER_TEAM_BASE_INFO;

class ItemManager {
public:
    // The tables the item manager reads, in the order it takes them.
    static constexpr std::array<TBL, 10> kCachedTables = {
        TBL::eTBL_SIITEM_TBL,           TBL::eTBL_NMTEAMITEM_GROUP_TBL, TBL::eTBL_SIITEAM_PARTSGROUP_TBL,
        TBL::eTBL_SIEQUIP_EFFECT_TBL,   TBL::eTBL_SIPARTS_GROUP_TBL,    TBL::ETBL_SIPLAYER_PARTSITEM,
        TBL::eTBL_SICOSTUME_ITEM_TBL,   TBL::eTBL_SIITEM_LEVEL_EXP_TBL, TBL::eTBL_SIITEM_GRADE_TBL,
        TBL::eTBL_NMCREATE_TEAMITEM_TBL};

    ItemManager() = default;
    virtual ~ItemManager() = default;

    // Creates the containers and takes the ten tables from R27_GLOBAL::TBL_MANAGER(); throws
    // std::logic_error when the table registry does not exist yet.
    void Initialize();

    // The manager's own list of the user's owned items of an equipment kind (E_UNIFORM to E_EMBLEM),
    // in the manager's order: the list itself, its entries owned by the manager. Any other kind is a
    // caller error (std::invalid_argument).
    std::vector<ItemData*>& GetItemList(ITEM_EQUIP_SLOT slot);
    // Adds an owned item of an equipment kind at the end of its list.
    ItemData* AddEquipItem(ITEM_EQUIP_SLOT slot, const ITEM_BASE& info);
    // The number of the user's inventory items of that kind: 0, as the manager holds no inventory
    // items.
    int32_t GetSortedItemCount(INVEN_ITEM_SORT_TYPE /*sortType*/) const { return 0; }

    // The part lists that dress a 3D player: one part id per ITEM_EQUIP slot, 0 for no part. Each
    // returns the manager's shared list, valid until the next build. The lists are empty (every part
    // 0): the manager does not build them from the equipped items and the item tables.
    using PartsIDList = std::array<std::uint32_t, 33>;
    // One of the user's own players, from the user's equipped items.
    virtual const PartsIDList* GetPlayerPartsIDList2(const PlayerCard* card, TEAM_TYPE teamType, SIPLAYER_ROLE eRole);
    // Another user's player, from that team's equipped items.
    virtual const PartsIDList* GetPartsIDListByUser(const SD_USER_TEAM_BASE_INFO* team, const PlayerCard* card,
                                                    TEAM_TYPE teamType, SIPLAYER_ROLE eRole);
    // Built from a parts group id.
    virtual const PartsIDList* GetPlayerPartsIDListByTblID(const PlayerCard* card, TEAM_TYPE teamType,
                                                           SIPLAYER_ROLE eRole, std::uint32_t partsGroupID,
                                                           std::uint32_t teamNo, bool bAutoEquip);
    // Built from the create-team item table of a team number.
    virtual const PartsIDList* GetPlayerPartsIDListByTBL(const PlayerCard* card, TEAM_TYPE teamType, SIPLAYER_ROLE eRole,
                                                         std::uint32_t teamNo);

    std::array<TBLObject*, 10> m_CachedTables{};
    bool m_bInitialized = false;

private:
    PartsIDList m_PartsIDList{};
    std::vector<std::unique_ptr<ItemData>> m_Items;
    std::array<std::vector<ItemData*>, 4> m_EquipItemList;
};

}  // namespace ballpark
