#include "tables/SIPlayerPositionTBL.h"

namespace ballpark {

bool SIPlayerPositionTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerPositionTBL::Destroy() {}

void SIPlayerPositionTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerPositionTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
