#include "tables/SIAIStatGiveTBL.h"

namespace ballpark {

bool SIAIStatGiveTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIAIStatGiveTBL::Destroy() {}

void SIAIStatGiveTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIAIStatGiveTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
