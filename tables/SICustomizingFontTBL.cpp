#include "tables/SICustomizingFontTBL.h"

namespace ballpark {

bool SICustomizingFontTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SICustomizingFontTBL::Destroy() {}

void SICustomizingFontTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SICustomizingFontTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
