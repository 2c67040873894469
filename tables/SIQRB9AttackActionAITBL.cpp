#include "tables/SIQRB9AttackActionAITBL.h"

namespace ballpark {

bool SIQRB9AttackActionAITBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIQRB9AttackActionAITBL::Destroy() {}

void SIQRB9AttackActionAITBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIQRB9AttackActionAITBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
