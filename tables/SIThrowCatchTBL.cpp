#include "tables/SIThrowCatchTBL.h"

namespace ballpark {

bool SIThrowCatchTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIThrowCatchTBL::Destroy() {}

void SIThrowCatchTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIThrowCatchTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
