#include "tables/SIQRB9AttackAITBL.h"

namespace ballpark {

bool SIQRB9AttackAITBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIQRB9AttackAITBL::Destroy() {}

void SIQRB9AttackAITBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIQRB9AttackAITBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
