#include "tables/SIPlayCheckTBL.h"

namespace ballpark {

bool SIPlayCheckTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayCheckTBL::Destroy() {}

void SIPlayCheckTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayCheckTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
