/*
 * Loads the tips by m_UID and serves one at random by walking the dictionary to a drawn position.
 */
#include "tables/SITipTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SITipTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_DataList, &SITipData::m_UID);
    return true;
}

void SITipTBL::Destroy() {}

void SITipTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_DataList); }

void SITipTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_DataList, &SITipData::m_UID); }

const SITipData* SITipTBL::GetRrandomData(std::uint32_t /*leagueLevel*/) const {
    // Returns before the draw, so an empty table uses up no random number.
    if (m_DataList.empty()) return nullptr;
    // Every tip, the last one included, can come.
    const int n = engine::Random::Range(0, m_DataList.Count());
    // With three rows n is 0, 1 or 2; n = 2 passes two rows and returns the third.
    int position = 0;
    for (const auto& [id, row] : m_DataList) {
        if (position++ == n) return &row;
    }
    return nullptr;
}

}  // namespace ballpark
