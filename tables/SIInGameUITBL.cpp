#include "tables/SIInGameUITBL.h"

namespace ballpark {

bool SIInGameUITBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIInGameUITBL::Destroy() {}

void SIInGameUITBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIInGameUITBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
