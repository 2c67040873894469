#include "tables/SIPlayerPartsItemTBL.h"

namespace ballpark {

bool SIPlayerPartsItemTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerPartsItemTBL::Destroy() {}

void SIPlayerPartsItemTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerPartsItemTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
