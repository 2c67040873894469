#include "tables/NMPlayerBaseTBL.h"

namespace ballpark {

bool NMPlayerBaseTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMPlayerBaseTBL::Destroy() {}

void NMPlayerBaseTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMPlayerBaseTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
