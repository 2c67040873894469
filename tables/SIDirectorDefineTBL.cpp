#include "tables/SIDirectorDefineTBL.h"

namespace ballpark {

bool SIDirectorDefineTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIDirectorDefineTBL::Destroy() {}

void SIDirectorDefineTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIDirectorDefineTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
