#include "tables/SIPlayerBaseTBL.h"

namespace ballpark {

bool SIPlayerBaseTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerBaseTBL::Destroy() {}

void SIPlayerBaseTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerBaseTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
