#pragma once
// SIProhibitWordTBL: words that a team name must not contain, and the check of the characters a
// name may hold (table 50, eTBL_SIPROHIBIT_WORD_TBL).
//
//     if (!table->IsValidString(name) || table->IsProhibitWord(name)) ...   // rejected
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIProhibitWordTBL : public TBLObject {
public:
    SIProhibitWordTBL() = default;

    // Text rows: a uint32 id (checked, dropped), then the word. Binary rows: the word alone.
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // True when a word of the list occurs in the text (exact, case-sensitive); an empty word occurs
    // in every text.
    bool IsProhibitWord(std::string_view inputStr) const;
    // True when every UTF-16 unit of the text is a digit, a Latin letter, a Hangul syllable, kana or
    // a CJK ideograph (U+3300-U+4DBF, U+4E00-U+9FD5); an empty text is valid. Anything else (a
    // space, a hyphen, an emoji, a broken UTF-8 sequence) makes it invalid.
    static bool IsValidString(std::string_view inpurStr);
    // The same ranges plus the space and the full stop.
    static bool IsValidString2(std::string_view inpurStr);

    std::vector<std::string> m_ProhibitWordTBL;
};

}  // namespace ballpark
