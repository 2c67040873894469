#pragma once
// SIItemTBL: every item a user can own: grade, name, type, effect, equipment slot, its single part
// or part group, and icon (table 28, eTBL_SIITEM_TBL).
//
//     const SI_ITEM* item = SIItemTBL::GetItem(itemID);   // nullptr for 0, and (logged) when absent
//
// The dictionary is shared by every object of the class; a new object replaces it.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/ItemTypes.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SI_ITEM {
    std::uint32_t m_UID = 0;              // 0 means no item
    std::uint8_t m_Grade = 0;             // from 1
    std::uint32_t m_NameStrID = 0;        // NMStringTBL id
    std::uint32_t m_DescStrID = 0;
    ITEM_TYPE m_Type{};
    std::uint8_t m_ExceptRandGetByType = 0;
    std::uint8_t m_Attribute = 0;
    std::uint32_t m_AttributeCondition = 0;
    std::uint8_t m_EffectType = 0;
    std::uint32_t m_EffectCondition = 0;
    EQUIP_ITEM_TYPE m_EquipType = EQUIP_ITEM_TYPE::E_NONE;
    std::uint32_t m_PartsID = 0;          // a SIPlayerPartsItemTBL part (looks of one part)
    std::uint32_t m_PartsGroupID = 0;     // a SIItemPartsGroupTBL group (or NMTeamItemGroupTBL row)
    std::uint32_t m_IconFileName = 0;
    std::uint32_t m_ColorID = 0;

    // Team equipment, player equipment or emblem.
    bool CheckEquipItem() const;
    // Consumable or emblem coin.
    bool CheckStackItem() const;

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Grade)(m_NameStrID)(m_DescStrID)(m_Type)(m_ExceptRandGetByType)(m_Attribute)(m_AttributeCondition)
            (m_EffectType)(m_EffectCondition)(m_EquipType)(m_PartsID)(m_PartsGroupID)(m_IconFileName)(m_ColorID);
    }
    bool operator==(const SI_ITEM&) const = default;
};

// Up to four option stats of a player card as (type, value) pairs; no table loads it.
struct SI_OPTION_STAT {
    std::array<std::uint8_t, 4> m_Type{};
    std::array<std::uint8_t, 4> m_Value{};
    // Every entry 0.
    void Initialize() {
        m_Type.fill(0);
        m_Value.fill(0);
    }
};

class SIItemTBL : public TBLObject {
public:
    using ItemList = OrderedMap<std::uint32_t, SI_ITEM>;
    // Effect kind of a package among the consumables.
    static constexpr std::uint8_t kPackageEffectType = 8;

    SIItemTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The item; nullptr for 0 (silently) and for an absent id (after the red error line
    // "GetItem not found itemID = " and the id).
    static const SI_ITEM* GetItem(std::uint32_t itemID);
    // The id of an item of the slot, drawn uniformly (engine Random) in load order; 0 when the table
    // has none.
    static std::uint32_t GetRandomEquipItem(EQUIP_ITEM_TYPE type);
    // A consumable with the package effect.
    static bool IsPackageItem(std::uint32_t itemID);

    static ItemList& m_ItemList() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SIItemTBL, ItemList> m_Shared;
};

}  // namespace ballpark
