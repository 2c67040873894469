/*
 * Fills a dictionary of language packs from a built-in resource and returns texts in the current
 * option language. Load has to run before GetString; until then each id comes back as its own
 * digits.
 */
#include "tables/SISystemStringTBL.h"

#include "tables/TBLLoadError.h"
#include "tables/TBLRows.h"
#include "tables/TBLSource.h"
#include "tables/TBLStrings.h"

namespace ballpark {

SISystemStringTBL::SISystemStringTBL() = default;

void SISystemStringTBL::Load() {
    const std::string name = "SISystemStringTBL";
    std::optional<std::vector<std::uint8_t>> bytes = TBLSource::Current().LoadTBL_Config(name);
    // This must come before AsText, which dereferences the optional.
    if (!bytes) throw TBLLoadError(name, "", "the built-in resource is missing");
    TBLText::ForEachRow(name, TBLText::AsText(*bytes), [&](const TBLTextRow& row) {
        LANGUAGE_PACK pack;
        TBLTextIn in(row);
        std::uint32_t id = 0;
        // Spanish sits between JP and CN1 here, unlike the five-string row of SIStringTBL, so the
        // two chains are not interchangeable.
        in(id)(pack.m_stringKR)(pack.m_stringEN)(pack.m_stringJP)(pack.m_stringESP)(pack.m_stringCN1)(pack.m_stringCN2);
        TBLRows::Add(m_StringPackTBL, id, std::move(pack), row);
    });
}

std::string SISystemStringTBL::GetString(std::uint32_t stringID) const {
    const LANGUAGE_PACK* pack = m_StringPackTBL.Find(stringID);
    // The digits keep a missing text traceable on screen: id 42 shows "42".
    if (!pack) return std::to_string(stringID);
    return ReplaceLineBreaks(LanguageText(*pack, TBLStrings::OptionLanguage()));
}

}  // namespace ballpark
