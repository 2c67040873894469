#include "tables/SICostumeItemTBL.h"

namespace ballpark {

bool SICostumeItemTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SICostumeItemTBL::Destroy() {}

void SICostumeItemTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SICostumeItemTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
