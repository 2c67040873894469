#pragma once
// The user's items and equipment, reached as R27_GLOBAL::ITEM_MANAGER().
// (Least form: the table cache; the item work fills this class in place.)
#include <array>

#include "foundation/Engine.h"
#include "tables/TBL.h"

namespace ballpark {

class TBLObject;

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

    std::array<TBLObject*, 10> m_CachedTables{};
    bool m_bInitialized = false;
};

}  // namespace ballpark
