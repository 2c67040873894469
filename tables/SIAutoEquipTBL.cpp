#include "tables/SIAutoEquipTBL.h"

namespace ballpark {

bool SIAutoEquipTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIAutoEquipTBL::Destroy() {}

void SIAutoEquipTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIAutoEquipTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
