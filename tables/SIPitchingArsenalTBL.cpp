#include "tables/SIPitchingArsenalTBL.h"

namespace ballpark {

bool SIPitchingArsenalTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPitchingArsenalTBL::Destroy() {}

void SIPitchingArsenalTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPitchingArsenalTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
