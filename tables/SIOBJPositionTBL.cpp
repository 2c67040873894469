#include "tables/SIOBJPositionTBL.h"

namespace ballpark {

bool SIOBJPositionTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIOBJPositionTBL::Destroy() {}

void SIOBJPositionTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIOBJPositionTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
