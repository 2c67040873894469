#include "tables/SIModuleTimeTBL.h"

namespace ballpark {

bool SIModuleTimeTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIModuleTimeTBL::Destroy() {}

void SIModuleTimeTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIModuleTimeTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
