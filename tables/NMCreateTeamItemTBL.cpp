#include "tables/NMCreateTeamItemTBL.h"

#include "engine/random/Random.h"
#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool NMCreateTeamItemTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool NMCreateTeamItemTBL::LoadData(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_CreateTeamItemTBL);
    return true;
}

void NMCreateTeamItemTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_CreateTeamItemTBL); }

void NMCreateTeamItemTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_CreateTeamItemTBL); }

const NM_CREATE_TEAM_ITEM* NMCreateTeamItemTBL::GetCreateTeamItems(std::uint8_t teamNo) const {
    // Team numbers run from 1 to the row count: the last set, which the draw reaches, is found too.
    if (teamNo < 1 || teamNo > m_CreateTeamItemTBL.size()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "NMCreateTeamItemTBL GetCreateTeamItems invaled teamNo = " + std::to_string(teamNo));
        return nullptr;
    }
    return &m_CreateTeamItemTBL[teamNo - 1u];
}

const NM_CREATE_TEAM_ITEM* NMCreateTeamItemTBL::GetRandomTeamItems() const {
    if (m_CreateTeamItemTBL.empty()) return nullptr;
    // Every set can be drawn: the bound is the row count (upper end excluded), not one less.
    const int n = engine::Random::Range(0, static_cast<int>(m_CreateTeamItemTBL.size()));
    return &m_CreateTeamItemTBL[static_cast<std::size_t>(n)];
}

}  // namespace ballpark
