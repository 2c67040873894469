#include "tables/NMPlayerLookTBL.h"

namespace ballpark {

bool NMPlayerLookTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMPlayerLookTBL::Destroy() {}

void NMPlayerLookTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMPlayerLookTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
