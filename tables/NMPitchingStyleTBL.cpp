#include "tables/NMPitchingStyleTBL.h"

namespace ballpark {

bool NMPitchingStyleTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMPitchingStyleTBL::Destroy() {}

void NMPitchingStyleTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMPitchingStyleTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
