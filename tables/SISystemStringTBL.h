#pragma once
// SISystemStringTBL: the system messages that must work before the patch download (title screen,
// connection and patch errors, common popup buttons, the language popup). Not a table of the
// registry: it is read from the built-in resource "SISystemStringTBL", text form only, and keeps all
// six languages, so a lookup follows the option language at once. Reached through TINFO::si_string().
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/LANGUAGE_PACK.h"

namespace ballpark {

class SISystemStringTBL {
public:
    SISystemStringTBL();

    // Reads the built-in "SISystemStringTBL": id, KR, EN, JP, ESP, CN1, CN2. A missing resource, a
    // short row, a bad or a duplicate id throws TBLLoadError; the rows read before it stay.
    void Load();
    // The text in the option language with "\n" pairs as line feeds; an absent id gives its digits.
    std::string GetString(std::uint32_t stringID) const;

    OrderedMap<std::uint32_t, LANGUAGE_PACK> m_StringPackTBL;
};

}  // namespace ballpark
