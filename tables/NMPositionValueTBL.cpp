#include "tables/NMPositionValueTBL.h"

namespace ballpark {

bool NMPositionValueTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMPositionValueTBL::Destroy() {}

void NMPositionValueTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMPositionValueTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
