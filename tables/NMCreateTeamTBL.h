#pragma once
// NMCreateTeamTBL: the starting line-up of a newly created team (table 72, eTBL_NMTEAM_CREATE_TBL):
// nine batter cards with their positions and three pitcher cards per row, rows addressed by
// position (the row id is not a key).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/PlayerTypes.h"
#include "tables/TBLFieldAs.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct NM_TEAM_CREATE {
    std::uint32_t m_UID = 0;
    std::array<std::uint32_t, 9> m_BatterList{};            // card ids, batting order
    std::array<DEF_POSITION, 9> m_BatterPositionList{};     // one byte each in both file forms
    std::array<std::uint32_t, 3> m_PitcherList{};           // card ids

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_BatterList);
        TBLFieldsAs<std::uint8_t>(io, m_BatterPositionList);
        io(m_PitcherList);
    }

    bool operator==(const NM_TEAM_CREATE&) const = default;
};

class NMCreateTeamTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool LoadData(const std::string& tblName);

    // The row at position findID - 1 (kept in m_t_fine_id); none outside the rows. Callers ask for 1.
    const NM_TEAM_CREATE* GetTeamCreateLineup(std::int32_t findID);

    std::vector<NM_TEAM_CREATE> m_CreateTeamTBL;
    std::int32_t m_t_fine_id = 0;
};

}  // namespace ballpark
