/*
 * Holds the texts in two containers: a text load fills the packs with every language of the row, a
 * binary load fills a plain id-to-string map with one language. FindString picks the container by
 * the source's LOAD_BIN_TBL setting, so that setting has to agree with the load that was run.
 * SaveDataBin reads the packs alone.
 */
#include "tables/SIStringTBL.h"

#include "tables/TBLManager.h"
#include "tables/TBLRows.h"
#include "tables/TBLSource.h"
#include "tables/TBLStrings.h"

namespace ballpark {

SIStringTBL::SIStringTBL() = default;

bool SIStringTBL::Initialize(const std::string& tblName) {
    TBLStrings::ForEachTextRow(tblName, "SIStringKRTBL.txt", [&](const TBLTextRow& row) {
        LANGUAGE_PACK pack;
        TBLTextIn in(row);
        std::uint32_t id = 0;
        // The row has no Spanish column, so m_stringESP is not filled here; FindString handles
        // that language itself.
        in(id)(pack.m_stringKR)(pack.m_stringEN)(pack.m_stringJP)(pack.m_stringCN1)(pack.m_stringCN2);
        TBLRows::Add(m_StringPackTBL, id, std::move(pack), row);
    });
    return true;
}

void SIStringTBL::Destroy() { m_StringTBL.Clear(); }

void SIStringTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (const auto& [id, pack] : m_StringPackTBL) {
            out(id)(pack.m_stringKR)(pack.m_stringEN)(pack.m_stringJP)(pack.m_stringCN1)(pack.m_stringCN2);
        }
    });
}

// The numbers are the positions of the strings in the row that SaveDataBin writes, so a change of
// order there must be made here too.
int SIStringTBL::BinaryColumn(SI_LANGUAGE_TYPE language) {
    switch (language) {
        case SI_LANGUAGE_TYPE::E_KR: return 0;
        case SI_LANGUAGE_TYPE::E_JP: return 2;
        case SI_LANGUAGE_TYPE::E_CN1: return 3;
        case SI_LANGUAGE_TYPE::E_CN2: return 4;
        default: return 1;
    }
}

void SIStringTBL::LoadDataBin(const std::string& tblName) {
    // Only the option language's column is decoded; the others are stepped over.
    const int keep = BinaryColumn(TBLStrings::OptionLanguage());
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        const std::uint32_t id = in.Read<std::uint32_t>();
        std::string text;
        // All five strings must be consumed, even after the wanted one, because the next row
        // starts right behind the fifth. With keep = 2, columns 0 and 1 are skipped, 2 is read,
        // and 3 and 4 are skipped.
        for (int column = 0; column < 5; ++column) {
            if (column == keep)
                text = in.Read<std::string>();
            else
                in.SkipString();
        }
        TBLRows::Add(m_StringTBL, id, std::move(text), in);
    });
}

std::string SIStringTBL::GetString(std::uint32_t stringID) {
    const SIStringTBL* table = TBLStrings::RegistryTable<SIStringTBL>(TBL::eTBL_SISTRING_TBL);
    if (!table) return "none";
    return table->FindString(stringID);
}

std::string SIStringTBL::FindString(std::uint32_t stringID) const {
    // In binary mode the language was fixed when the table was loaded, so the option language is
    // not asked here. The pack branch below asks it on each call and follows a change at once.
    if (TBLSource::Current().LOAD_BIN_TBL()) {
        const std::string* text = m_StringTBL.Find(stringID);
        return text ? *text : "none";
    }
    const LANGUAGE_PACK* pack = m_StringPackTBL.Find(stringID);
    if (!pack) return "none";
    const SI_LANGUAGE_TYPE language = TBLStrings::OptionLanguage();
    // Spanish is caught before LanguageText because the packs have no Spanish text. BinaryColumn
    // also falls back to English, so both modes agree.
    if (language == SI_LANGUAGE_TYPE::E_ESP) return pack->m_stringEN;
    return LanguageText(*pack, language);
}

}  // namespace ballpark
