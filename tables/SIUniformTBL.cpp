/*
 * Loads uniform rows from text or binary, keyed by m_UID, and turns a colour slot of a row into
 * the colour id stored there.
 */
#include "tables/SIUniformTBL.h"

#include <stdexcept>

#include "tables/TBLRows.h"

namespace ballpark {

std::uint32_t SI_UNIFORM_INFO::GetColor(DEF_COLOR eDColor) const {
    // The slot stays signed until both bounds are checked, since -1 cast to size_t would be a huge
    // index. Slots 0 to 3 pass; 4 throws.
    const std::int32_t slot = static_cast<std::int32_t>(eDColor);
    if (slot < 0 || slot >= static_cast<std::int32_t>(m_ColorID.size()))
        throw std::out_of_range("SI_UNIFORM_INFO::GetColor: no colour slot " + std::to_string(slot));
    return m_ColorID[static_cast<std::size_t>(slot)];
}

bool SIUniformTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool SIUniformTBL::LoadData(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_UniformTBL, &SI_UNIFORM_INFO::m_UID);
    return true;
}

void SIUniformTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_UniformTBL); }

void SIUniformTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_UniformTBL, &SI_UNIFORM_INFO::m_UID); }

bool SIUniformTBL::FindFromTBL(std::uint32_t findID, const SI_UNIFORM_INFO*& pData) const {
    // Callers have to test pData to learn whether the row exists.
    pData = m_UniformTBL.Find(findID);
    return true;
}

}  // namespace ballpark
