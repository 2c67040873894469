/*
 * Loads and saves a font list owned by the table object, and finds a font by its place among the
 * rows of one target.
 */
#include "tables/SICustomizingFontTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SICustomizingFontTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_CustomizingFontTBL);
    return true;
}

void SICustomizingFontTBL::Destroy() {}

void SICustomizingFontTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_CustomizingFontTBL); }

void SICustomizingFontTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_CustomizingFontTBL); }

const CustomizingFontInfo* SICustomizingFontTBL::GetFontInfo(FONT_TARGET_TYPE type, std::int32_t index) const {
    if (index < 0) return nullptr;
    std::int32_t seen = 0;
    for (const CustomizingFontInfo& row : m_CustomizingFontTBL) {
        if (row.m_Target != type) continue;
        // Compares before counting: with rows of targets A, B, A, index 1 for A skips B and
        // returns the third row.
        if (seen++ == index) return &row;
    }
    return nullptr;
}

}  // namespace ballpark
