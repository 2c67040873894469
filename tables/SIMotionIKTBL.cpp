#include "tables/SIMotionIKTBL.h"

namespace ballpark {

bool SIMotionIKTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIMotionIKTBL::Destroy() {}

void SIMotionIKTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIMotionIKTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
