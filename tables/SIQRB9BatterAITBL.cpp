#include "tables/SIQRB9BatterAITBL.h"

namespace ballpark {

bool SIQRB9BatterAITBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIQRB9BatterAITBL::Destroy() {}

void SIQRB9BatterAITBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIQRB9BatterAITBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
