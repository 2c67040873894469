/*
 * Loads and saves the shared honour list, and finds a title by scanning it from the front.
 */
#include "tables/NMHonorTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMHonorTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_HonorTBL());
    return true;
}

void NMHonorTBL::Destroy() {}

void NMHonorTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_HonorTBL()); }

void NMHonorTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_HonorTBL()); }

const NM_HONOR_DATA* NMHonorTBL::GetHonorInfo(std::uint32_t findUID) {
    for (const NM_HONOR_DATA& row : m_HonorTBL()) {
        // The 16-bit m_UID is widened for the comparison, so findUID is never truncated: 65537
        // does not match row 1.
        if (row.m_UID == findUID) return &row;
    }
    return nullptr;
}

}  // namespace ballpark
