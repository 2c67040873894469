#pragma once
// NMTeamItemGroupTBL: the part groups that make up a team uniform item (table 77,
// eTBL_NMTEAMITEM_GROUP_TBL), named by the uniform item's parts group id. Entries: 0 body group,
// 1 pants group, 2 cap part, 3 batting helmet group, 4 catcher gear group, 5 shoes part, 6 arm
// guard group, 7 foot guard group (groups are SIItemPartsGroupTBL rows, parts SIPlayerPartsItemTBL
// rows).
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct NM_TEAM_ITEM_GROUP {
    std::uint32_t m_UID = 0;
    std::array<std::uint32_t, 8> m_Items{};

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_Items); }

    bool operator==(const NM_TEAM_ITEM_GROUP&) const = default;
};

class NMTeamItemGroupTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool LoadData(const std::string& tblName);

    bool FindFromTBL(std::uint32_t findID, const NM_TEAM_ITEM_GROUP*& pData) const;

    OrderedMap<std::uint32_t, NM_TEAM_ITEM_GROUP> m_TeamItemGroupTBL;
};

}  // namespace ballpark
