#include "tables/SIQRB9PickOffAITBL.h"

namespace ballpark {

bool SIQRB9PickOffAITBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIQRB9PickOffAITBL::Destroy() {}

void SIQRB9PickOffAITBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIQRB9PickOffAITBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
