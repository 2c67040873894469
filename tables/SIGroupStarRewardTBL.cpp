#include "tables/SIGroupStarRewardTBL.h"

namespace ballpark {

bool SIGroupStarRewardTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIGroupStarRewardTBL::Destroy() {}

void SIGroupStarRewardTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIGroupStarRewardTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
