#include "tables/SIItemEffectMixTBL.h"

namespace ballpark {

bool SIItemEffectMixTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIItemEffectMixTBL::Destroy() {}

void SIItemEffectMixTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIItemEffectMixTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
