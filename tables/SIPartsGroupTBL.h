#pragma once
// SIPartsGroupTBL: the team uniform sets: one item of the item table per team equipment slot
// (table 18, eTBL_SIPARTS_GROUP_TBL). A world team's m_UniformID names its set.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/ItemTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_PARTS_GROUP_INFO {
    static constexpr int kSlotCount = static_cast<int>(TEAM_ITEM_EQUIP::E_MAX);
    std::uint32_t m_UID = 0;
    std::uint8_t m_TeamNo = 0;  // also the emblem number
    std::array<std::uint32_t, kSlotCount> m_EquipItem{};  // SIItemTBL items by TEAM_ITEM_EQUIP

    // The item of the slot; a slot outside the set throws std::out_of_range.
    std::uint32_t GetEquip(TEAM_ITEM_EQUIP slot) const;

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_TeamNo)(m_EquipItem);
    }
    bool operator==(const SI_PARTS_GROUP_INFO&) const = default;
};

class SIPartsGroupTBL : public TBLObject {
public:
    SIPartsGroupTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The set; false and nullptr when absent.
    bool FindFromTBL(std::uint32_t findID, const SI_PARTS_GROUP_INFO*& pData) const;
    // The first set, in load order, of the team (emblem) number; false and nullptr when none.
    bool GetEmblemData(std::uint8_t emblemNo, const SI_PARTS_GROUP_INFO*& pData) const;

    OrderedMap<std::uint32_t, SI_PARTS_GROUP_INFO> m_PartsGroupTBL;
};

}  // namespace ballpark
