#include "tables/SIRegionNameTBL.h"

namespace ballpark {

bool SIRegionNameTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIRegionNameTBL::Destroy() {}

void SIRegionNameTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIRegionNameTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
