#include "tables/SIFormationDataTBL.h"

namespace ballpark {

bool SIFormationDataTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIFormationDataTBL::Destroy() {}

void SIFormationDataTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIFormationDataTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
