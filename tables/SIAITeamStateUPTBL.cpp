#include "tables/SIAITeamStateUPTBL.h"

namespace ballpark {

bool SIAITeamStateUPTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIAITeamStateUPTBL::Destroy() {}

void SIAITeamStateUPTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIAITeamStateUPTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
