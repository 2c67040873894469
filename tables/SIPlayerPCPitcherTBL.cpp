/*
 * Loads and saves pitch rows by player id, and lets a found row answer questions about its own
 * slots. A caller gets the row from FindFromTBL, then asks it for the value of a ball type.
 */
#include "tables/SIPlayerPCPitcherTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

float SI_PITCHER_PITCH_INFO::CalcPitcherPitchValue(std::int32_t ballTypeID) const {
    for (std::size_t i = 0; i < m_Pitch.size(); ++i) {
        // m_Pitch and m_Value are parallel, so the matching index serves both. A repeated ball
        // type yields its earliest slot's value.
        if (m_Pitch[i] == ballTypeID) return static_cast<float>(m_Value[i]);
    }
    return 0.0f;
}

std::int32_t SI_PITCHER_PITCH_INFO::GetPitchType(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(m_Index.size())) return 0;
    const std::int32_t type = m_Index[static_cast<std::size_t>(index)];
    // Entries below 1 become 0, the same answer as an index out of range.
    return type >= 1 ? type : 0;
}

bool SIPlayerPCPitcherTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerPitchTBL, &SI_PITCHER_PITCH_INFO::m_UID);
    return true;
}

void SIPlayerPCPitcherTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerPitchTBL); }

void SIPlayerPCPitcherTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerPitchTBL, &SI_PITCHER_PITCH_INFO::m_UID);
}

bool SIPlayerPCPitcherTBL::FindFromTBL(std::uint32_t playerID, const SI_PITCHER_PITCH_INFO*& pData) const {
    pData = m_PlayerPitchTBL.Find(playerID);
    return pData != nullptr;
}

}  // namespace ballpark
