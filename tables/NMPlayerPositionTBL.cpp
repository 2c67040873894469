#include "tables/NMPlayerPositionTBL.h"

namespace ballpark {

bool NMPlayerPositionTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMPlayerPositionTBL::Destroy() {}

void NMPlayerPositionTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMPlayerPositionTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
