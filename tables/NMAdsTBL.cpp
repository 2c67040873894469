/*
 * Loads and saves the class-wide reward list and searches it linearly, as the rows have no key.
 */
#include "tables/NMAdsTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMAdsTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_AdsRewardTBL());
    return true;
}

void NMAdsTBL::Destroy() {}

void NMAdsTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_AdsRewardTBL()); }

void NMAdsTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_AdsRewardTBL()); }

const NM_ADS_REWARD_DATA* NMAdsTBL::FindDate(std::uint8_t UID) {
    for (const NM_ADS_REWARD_DATA& row : m_AdsRewardTBL()) {
        // The pointer leads into the shared vector, so don't keep it across a reload.
        if (row.m_UID == UID) return &row;
    }
    return nullptr;
}

}  // namespace ballpark
