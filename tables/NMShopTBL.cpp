#include "tables/NMShopTBL.h"

namespace ballpark {

bool NMShopTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMShopTBL::Destroy() {}

void NMShopTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMShopTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
