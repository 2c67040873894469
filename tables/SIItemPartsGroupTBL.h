#pragma once
// SIItemPartsGroupTBL: the up to five parts (SIPlayerPartsItemTBL ids) of one item whose look has
// variants or several pieces: uniform body and pants, helmet, catcher gear, gloves, bat, guards,
// armband, emblem, and the arms and hands of a skin (table 34, eTBL_SIITEAM_PARTSGROUP_TBL).
//
// The dictionary is shared by every object of the class; a new object replaces it.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SI_ITEM_PARTS_GROUP_INFO {
    static constexpr int kPartCount = 5;
    std::uint32_t m_UID = 0;
    std::uint8_t m_Type = 0;  // group kind
    std::array<std::uint32_t, kPartCount> m_PartsItem{};

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Type)(m_PartsItem);
    }
    bool operator==(const SI_ITEM_PARTS_GROUP_INFO&) const = default;
};

class SIItemPartsGroupTBL : public TBLObject {
public:
    using GroupList = OrderedMap<std::uint32_t, SI_ITEM_PARTS_GROUP_INFO>;

    SIItemPartsGroupTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The group, or nullptr (no message).
    static const SI_ITEM_PARTS_GROUP_INFO* GetItemPartsGroupData(std::uint32_t groupID) {
        return m_ItemPartsGroupTBL().Find(groupID);
    }

    static GroupList& m_ItemPartsGroupTBL() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SIItemPartsGroupTBL, GroupList> m_Shared;
};

}  // namespace ballpark
