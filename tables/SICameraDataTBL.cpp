#include "tables/SICameraDataTBL.h"

namespace ballpark {

bool SICameraDataTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SICameraDataTBL::Destroy() {}

void SICameraDataTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SICameraDataTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
