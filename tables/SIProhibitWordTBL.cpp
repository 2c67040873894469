/*
 * Holds a list of forbidden words and tests names against it, and separately tests which
 * characters a name uses. The word test needs a loaded list, while the two character tests are
 * static and work without one. Both loaders append to the list, so loading again adds to the words
 * already there.
 */
#include "tables/SIProhibitWordTBL.h"

#include <cstdint>

#include "engine/text/Utf.h"
#include "tables/TBLBinary.h"
#include "tables/TBLText.h"

namespace ballpark {

namespace {

// Surrogate units, 0xD800 to 0xDFFF, lie outside every range, so a character beyond U+FFFF fails:
// U+1F600 becomes 0xD83D and 0xDE00, and the first already rejects it.
bool InNameRanges(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
           (unit >= 0xAC00 && unit <= 0xD7A3) || (unit >= 0x3040 && unit <= 0x30FF) ||
           (unit >= 0x3300 && unit <= 0x4DBF) || (unit >= 0x4E00 && unit <= 0x9FD5);
}

template <class Allowed>
bool AllUnits(std::string_view text, Allowed allowed) {
    for (char16_t unit : engine::Utf8ToUtf16(text)) {
        if (!allowed(unit)) return false;
    }
    return true;
}

}  // namespace

bool SIProhibitWordTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
        (void)row.Get<std::uint32_t>(0);
        m_ProhibitWordTBL.push_back(row.String(1));
    });
    return true;
}

void SIProhibitWordTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (const std::string& word : m_ProhibitWordTBL) out(word);
    });
}

void SIProhibitWordTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) { m_ProhibitWordTBL.push_back(in.Read<std::string>()); });
}

bool SIProhibitWordTBL::IsProhibitWord(std::string_view inputStr) const {
    for (const std::string& word : m_ProhibitWordTBL) {
        // Matching works on bytes anywhere in the text, so a word inside a longer one counts too.
        if (inputStr.find(word) != std::string_view::npos) return true;
    }
    return false;
}

bool SIProhibitWordTBL::IsValidString(std::string_view inpurStr) { return AllUnits(inpurStr, InNameRanges); }

bool SIProhibitWordTBL::IsValidString2(std::string_view inpurStr) {
    return AllUnits(inpurStr, [](char16_t unit) { return unit == u' ' || unit == u'.' || InNameRanges(unit); });
}

}  // namespace ballpark
