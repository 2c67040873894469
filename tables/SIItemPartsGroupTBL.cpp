#include "tables/SIItemPartsGroupTBL.h"

namespace ballpark {

bool SIItemPartsGroupTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIItemPartsGroupTBL::Destroy() {}

void SIItemPartsGroupTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIItemPartsGroupTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
