#include "tables/SIPlayerPCPitcherTBL.h"

namespace ballpark {

bool SIPlayerPCPitcherTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerPCPitcherTBL::Destroy() {}

void SIPlayerPCPitcherTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerPCPitcherTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
