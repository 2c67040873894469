#include "tables/SIRandomGradeGetTBL.h"

namespace ballpark {

bool SIRandomGradeGetTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIRandomGradeGetTBL::Destroy() {}

void SIRandomGradeGetTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIRandomGradeGetTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
