#include "tables/SIAbilityGetTBL.h"

namespace ballpark {

bool SIAbilityGetTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIAbilityGetTBL::Destroy() {}

void SIAbilityGetTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIAbilityGetTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
