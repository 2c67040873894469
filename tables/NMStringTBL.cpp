/*
 * Holds two separate containers: the text load fills the language packs, the binary load fills
 * single strings. FindString picks one of them by the current source setting, and GetString
 * reaches it through the table registry. Stored texts keep their raw line break marks, which are
 * replaced on each lookup.
 */
#include "tables/NMStringTBL.h"

#include <array>

#include "tables/TBLManager.h"
#include "tables/TBLRows.h"
#include "tables/TBLSource.h"
#include "tables/TBLStrings.h"

namespace ballpark {

NMStringTBL::NMStringTBL() = default;

bool NMStringTBL::Initialize(const std::string& tblName) {
    TBLStrings::ForEachTextRow(tblName, "NMStringTBL.txt", [&](const TBLTextRow& row) {
        LANG_PACK pack;
        TBLTextIn in(row);
        std::uint32_t id = 0;
        // The reading order is the column order of the text file; SaveDataBin writes the same
        // order.
        in(id)(pack.m_stringKR)(pack.m_stringEN)(pack.m_stringJP)(pack.m_stringESP)(pack.m_stringCN1)(pack.m_stringCN2);
        TBLRows::Add(m_StringPackTBL, id, std::move(pack), row);
    });
    return true;
}

void NMStringTBL::Destroy() { m_StringTBL.Clear(); }

void NMStringTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (const auto& [id, pack] : m_StringPackTBL) {
            out(id)(pack.m_stringKR)(pack.m_stringEN)(pack.m_stringJP)(pack.m_stringESP)(pack.m_stringCN1)(pack.m_stringCN2);
        }
    });
}

// These numbers are positions in the string order SaveDataBin writes, so a change to one needs the
// same change in the other.
int NMStringTBL::BinaryColumn(SI_LANGUAGE_TYPE language) {
    switch (language) {
        case SI_LANGUAGE_TYPE::E_EN: return 1;
        case SI_LANGUAGE_TYPE::E_JP: return 2;
        case SI_LANGUAGE_TYPE::E_ESP: return 3;
        case SI_LANGUAGE_TYPE::E_CN1: return 4;
        case SI_LANGUAGE_TYPE::E_CN2: return 5;
        default: return 0;
    }
}

void NMStringTBL::LoadDataBin(const std::string& tblName) {
    // Only the option language's column is decoded; the others are stepped over.
    const int keep = BinaryColumn(TBLStrings::OptionLanguage());
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        const std::uint32_t id = in.Read<std::uint32_t>();
        std::string text;
        // All six strings must be consumed, read or skipped, or the next row would start in the
        // middle of this one. For Japanese, keep is 2: columns 0 and 1 are skipped, 2 is read, 3
        // to 5 are skipped.
        for (int column = 0; column < 6; ++column) {
            if (column == keep)
                text = in.Read<std::string>();
            else
                in.SkipString();
        }
        TBLRows::Add(m_StringTBL, id, std::move(text), in);
    });
}

std::string NMStringTBL::GetString(std::uint32_t stringID) {
    const NMStringTBL* table = TBLStrings::RegistryTable<NMStringTBL>(TBL::eTBL_NMSTRING_TBL);
    if (!table) return std::to_string(stringID);
    return table->FindString(stringID);
}

std::string NMStringTBL::FindString(std::uint32_t stringID) const {
    if (TBLSource::Current().LOAD_BIN_TBL()) {
        const std::string* text = m_StringTBL.Find(stringID);
        // A missing text shows up as its number, so id 1101379 gives "1101379" and never an empty
        // string.
        if (!text) return std::to_string(stringID);
        return ReplaceLineBreaks(*text);
    }
    const LANG_PACK* pack = m_StringPackTBL.Find(stringID);
    if (!pack) return std::to_string(stringID);
    return ReplaceLineBreaks(LanguageText(*pack, TBLStrings::OptionLanguage()));
}

}  // namespace ballpark
