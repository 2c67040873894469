#include "tables/SIPlayerGradeUpTBL.h"

namespace ballpark {

bool SIPlayerGradeUpTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerGradeUpTBL::Destroy() {}

void SIPlayerGradeUpTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerGradeUpTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
