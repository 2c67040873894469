#include "tables/NMShopDailyPriceTBL.h"

namespace ballpark {

bool NMShopDailyPriceTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMShopDailyPriceTBL::Destroy() {}

void NMShopDailyPriceTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMShopDailyPriceTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
