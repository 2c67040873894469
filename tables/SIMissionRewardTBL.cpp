#include "tables/SIMissionRewardTBL.h"

namespace ballpark {

bool SIMissionRewardTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIMissionRewardTBL::Destroy() {}

void SIMissionRewardTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIMissionRewardTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
