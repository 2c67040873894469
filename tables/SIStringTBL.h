#pragma once
// SIStringTBL: the older five-language texts (no Spanish column) by id (table 12, eTBL_SISTRING_TBL,
// files "SIStringKRTBL"); the pack-opening screen reads it. In the binary form it keeps the language
// of start-up: it is never reloaded.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "tables/LANGUAGE_PACK.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIStringTBL : public TBLObject {
public:
    SIStringTBL();

    bool Initialize(const std::string& tblName) override;
    // Clears the binary texts; the language packs stay.
    void Destroy() override;
    // Header, then each pack in load order: id, KR, EN, JP, CN1, CN2. Needs a text load.
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // FindString of the registry's table 12; "none" when the table is not loaded.
    static std::string GetString(std::uint32_t stringID);
    // The text in the option language (Spanish shows English), as it stands; an absent id gives "none".
    std::string FindString(std::uint32_t stringID) const;

    // The column the binary load keeps (0 KR, 1 EN, 2 JP, 3 CN1, 4 CN2): EN for E_ESP and any other.
    static int BinaryColumn(SI_LANGUAGE_TYPE language);

    OrderedMap<std::uint32_t, LANGUAGE_PACK> m_StringPackTBL;
    OrderedMap<std::uint32_t, std::string> m_StringTBL;
};

}  // namespace ballpark
