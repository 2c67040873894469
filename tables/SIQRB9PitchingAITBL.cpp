#include "tables/SIQRB9PitchingAITBL.h"

namespace ballpark {

bool SIQRB9PitchingAITBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIQRB9PitchingAITBL::Destroy() {}

void SIQRB9PitchingAITBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIQRB9PitchingAITBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
