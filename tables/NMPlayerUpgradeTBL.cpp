#include "tables/NMPlayerUpgradeTBL.h"

namespace ballpark {

bool NMPlayerUpgradeTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMPlayerUpgradeTBL::Destroy() {}

void NMPlayerUpgradeTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMPlayerUpgradeTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
