#include "tables/NMPlayerEnchantTBL.h"

namespace ballpark {

bool NMPlayerEnchantTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMPlayerEnchantTBL::Destroy() {}

void NMPlayerEnchantTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMPlayerEnchantTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
