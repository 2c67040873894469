#include "tables/NMShopDailyProductTBL.h"

namespace ballpark {

bool NMShopDailyProductTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMShopDailyProductTBL::Destroy() {}

void NMShopDailyProductTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMShopDailyProductTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
