#include "tables/SIPlayerRPPitcherTBL.h"

namespace ballpark {

bool SIPlayerRPPitcherTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerRPPitcherTBL::Destroy() {}

void SIPlayerRPPitcherTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerRPPitcherTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
