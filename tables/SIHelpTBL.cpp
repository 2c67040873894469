/*
 * Keeps the help rows as a plain list that TBLRows fills from text or binary, and finds the two
 * string ids of a help id by a linear search.
 */
#include "tables/SIHelpTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIHelpTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_HelpInfoTBL);
    return true;
}

void SIHelpTBL::Destroy() {}

void SIHelpTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_HelpInfoTBL); }

void SIHelpTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_HelpInfoTBL); }

std::uint32_t SIHelpTBL::GetStringID(std::uint32_t uiID, std::uint32_t& TitleID, std::uint32_t& DescID) const {
    // Cleared first, so an id without a row leaves zeros instead of the caller's old values.
    TitleID = 0;
    DescID = 0;
    for (const HELP_DESC_INFO& row : m_HelpInfoTBL) {
        if (row.m_UID == uiID) {
            TitleID = row.uiGlobalStringTBLID[0];
            DescID = row.uiGlobalStringTBLID[1];
            break;
        }
    }
    return 0;
}

}  // namespace ballpark
