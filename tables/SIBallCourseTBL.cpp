#include "tables/SIBallCourseTBL.h"

namespace ballpark {

bool SIBallCourseTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIBallCourseTBL::Destroy() {}

void SIBallCourseTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIBallCourseTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
