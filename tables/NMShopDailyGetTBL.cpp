#include "tables/NMShopDailyGetTBL.h"

namespace ballpark {

bool NMShopDailyGetTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMShopDailyGetTBL::Destroy() {}

void NMShopDailyGetTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMShopDailyGetTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
