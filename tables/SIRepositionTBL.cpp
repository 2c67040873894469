#include "tables/SIRepositionTBL.h"

namespace ballpark {

bool SIRepositionTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIRepositionTBL::Destroy() {}

void SIRepositionTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIRepositionTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
