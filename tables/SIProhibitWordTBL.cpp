#include "tables/SIProhibitWordTBL.h"

namespace ballpark {

bool SIProhibitWordTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIProhibitWordTBL::Destroy() {}

void SIProhibitWordTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIProhibitWordTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
