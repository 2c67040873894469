#pragma once
// NMCreateTeamItemTBL: the item sets offered at team creation (table 76, eTBL_NMCREATE_TEAMITEM_TBL):
// home and away uniform, bat, glove and emblem items of a team number, rows addressed by position.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

struct NM_CREATE_TEAM_ITEM {
    std::uint32_t m_UID = 0;      // row id, not a key
    std::uint8_t m_TeamNo = 0;    // team number from 1; also the new team's emblem number
    std::uint32_t m_UniformH = 0; // SIItemTBL items
    std::uint32_t m_UniformA = 0;
    std::uint32_t m_Bat = 0;      // nothing reads it
    std::uint32_t m_Glove = 0;    // nothing reads it
    std::uint32_t m_Emblem = 0;

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_TeamNo)(m_UniformH)(m_UniformA)(m_Bat)(m_Glove)(m_Emblem); }

    bool operator==(const NM_CREATE_TEAM_ITEM&) const = default;
};

class NMCreateTeamItemTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool LoadData(const std::string& tblName);

    // The row at position teamNo - 1 for 1 <= teamNo <= row count; any other number logs "NMCreateTeamItemTBL GetCreateTeamItems invaled teamNo = <n>" in
    // red and gives none.
    const NM_CREATE_TEAM_ITEM* GetCreateTeamItems(std::uint8_t teamNo) const;
    // A row drawn uniformly (engine Random) from every row, the last included; none when empty.
    const NM_CREATE_TEAM_ITEM* GetRandomTeamItems() const;

    std::vector<NM_CREATE_TEAM_ITEM> m_CreateTeamItemTBL;
};

}  // namespace ballpark
