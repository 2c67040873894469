#include "tables/SIAnimationNameTBL.h"

namespace ballpark {

bool SIAnimationNameTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIAnimationNameTBL::Destroy() {}

void SIAnimationNameTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIAnimationNameTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
