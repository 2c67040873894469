#pragma once
// NMStringTBL: the lobby and interface texts by id, in six languages (table 75, eTBL_NMSTRING_TBL).
// The text form keeps every language and chooses at each lookup; the binary form keeps only the
// column of the option language at load time (the option screen reloads the table after a change).
//
//     std::string text = NMStringTBL::GetString(1101379);
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "tables/LANGUAGE_PACK.h"
#include "tables/TBLObject.h"

namespace ballpark {

class NMStringTBL : public TBLObject {
public:
    NMStringTBL();

    bool Initialize(const std::string& tblName) override;
    // Clears the binary texts; the language packs stay.
    void Destroy() override;
    // Header, then each pack in load order: id, KR, EN, JP, ESP, CN1, CN2. Needs a text load.
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // FindString of the registry's table 75; the id's digits when the table is not loaded.
    static std::string GetString(std::uint32_t stringID);
    // The text in the option language with "\n" pairs as line feeds; an absent id gives its digits.
    // The container follows the resource facade's LOAD_BIN_TBL, not the form the table was loaded in.
    std::string FindString(std::uint32_t stringID) const;

    // The column the binary load keeps for a language: KR, EN, JP, ESP, CN1, CN2; KR for any other.
    static int BinaryColumn(SI_LANGUAGE_TYPE language);

    OrderedMap<std::uint32_t, LANG_PACK> m_StringPackTBL;
    OrderedMap<std::uint32_t, std::string> m_StringTBL;
};

}  // namespace ballpark
