#include "tables/NMShopCountGetTBL.h"

namespace ballpark {

bool NMShopCountGetTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMShopCountGetTBL::Destroy() {}

void NMShopCountGetTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMShopCountGetTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
