#include "tables/SITutorialUITBL.h"

namespace ballpark {

bool SITutorialUITBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SITutorialUITBL::Destroy() {}

void SITutorialUITBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SITutorialUITBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
