#include "tables/SIPartsGroupTBL.h"

namespace ballpark {

bool SIPartsGroupTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPartsGroupTBL::Destroy() {}

void SIPartsGroupTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPartsGroupTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
