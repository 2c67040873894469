#include "tables/SIItemLevelExpTBL.h"

namespace ballpark {

bool SIItemLevelExpTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIItemLevelExpTBL::Destroy() {}

void SIItemLevelExpTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIItemLevelExpTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
