/*
 * Answers questions about one pitcher's repertoire from two parallel arrays, and loads, saves and
 * finds those records by card id. Counting, summing and ordering walk the slots upward and let
 * HasPitch decide which ones count, so gaps between held pitches are allowed.
 */
#include "tables/NMPitchingStyleTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

void NM_PITCHING_STYLE::CopyTo(const NM_PITCHING_STYLE& desc) {
    m_UID = desc.m_UID;
    m_Pitch = desc.m_Pitch;
    m_Value = desc.m_Value;
}

float NM_PITCHING_STYLE::CalcPitcherPitchValue(std::int32_t ballTypeID) const {
    for (std::size_t i = 0; i < m_Pitch.size(); ++i) {
        if (m_Pitch[i] == ballTypeID) return static_cast<float>(m_Value[i]);
    }
    return 0.0f;
}

std::int32_t NM_PITCHING_STYLE::GetPitchType(std::int32_t index) const {
    // A result of 0 is ambiguous: it is either slot 0 itself or the fallback, and slot 0 may be
    // empty.
    return index >= 0 && HasPitch(static_cast<std::size_t>(index)) ? index : 0;
}

std::int32_t NM_PITCHING_STYLE::GetFastballType() const { return HasPitch(0) ? 0 : 6; }

std::int32_t NM_PITCHING_STYLE::GetPitchingStyleCount() const {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < m_Pitch.size(); ++i) count += HasPitch(i) ? 1 : 0;
    return count;
}

std::int32_t NM_PITCHING_STYLE::GetTotalPitchingValue() const {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < m_Pitch.size(); ++i) {
        // Empty slots are left out even if their value is not 0. Eight signed bytes cannot
        // overflow the 32-bit total.
        if (HasPitch(i)) total += m_Value[i];
    }
    return total;
}

std::int32_t NM_PITCHING_STYLE::GetPitchByOrder(std::int32_t order) const {
    std::int32_t seen = 0;
    for (std::size_t i = 0; i < m_Pitch.size(); ++i) {
        if (!HasPitch(i)) continue;
        // With pitches in slots 0, 3 and 5, order 1 passes slot 0 and returns 3. A negative order
        // matches nothing and gives 0.
        if (seen++ == order) return static_cast<std::int32_t>(i);
    }
    return 0;
}

bool NMPitchingStyleTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerPitchTBL, &NM_PITCHING_STYLE::m_UID);
    return true;
}

void NMPitchingStyleTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerPitchTBL); }

void NMPitchingStyleTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerPitchTBL, &NM_PITCHING_STYLE::m_UID);
}

bool NMPitchingStyleTBL::FindFromTBL(std::uint32_t playerID, const NM_PITCHING_STYLE*& pData) const {
    pData = m_PlayerPitchTBL.Find(playerID);
    return pData != nullptr;
}

}  // namespace ballpark
