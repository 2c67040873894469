#include "tables/NMEventMatchTBL.h"

namespace ballpark {

bool NMEventMatchTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMEventMatchTBL::Destroy() {}

void NMEventMatchTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMEventMatchTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
