#pragma once
// One text in the six interface languages. LANGUAGE_PACK serves SIStringTBL and SISystemStringTBL,
// LANG_PACK (the same layout) NMStringTBL. A member that a loader does not fill stays empty.
#include <string>
#include <string_view>

#include "foundation/Engine.h"
#include "foundation/SI_LANGUAGE_TYPE.h"

namespace ballpark {

class LANGUAGE_PACK {
public:
    std::string m_stringKR;
    std::string m_stringEN;
    std::string m_stringJP;
    std::string m_stringESP;
    std::string m_stringCN1;
    std::string m_stringCN2;

    bool operator==(const LANGUAGE_PACK&) const = default;
};

class LANG_PACK {
public:
    std::string m_stringKR;
    std::string m_stringEN;
    std::string m_stringJP;
    std::string m_stringESP;
    std::string m_stringCN1;
    std::string m_stringCN2;

    bool operator==(const LANG_PACK&) const = default;
};

// The member a lookup shows for the language: KR, JP, ESP, CN1 or CN2 for their languages, EN for
// E_EN and any other value.
template <class Pack>
const std::string& LanguageText(const Pack& pack, SI_LANGUAGE_TYPE language) {
    switch (language) {
        case SI_LANGUAGE_TYPE::E_KR: return pack.m_stringKR;
        case SI_LANGUAGE_TYPE::E_JP: return pack.m_stringJP;
        case SI_LANGUAGE_TYPE::E_ESP: return pack.m_stringESP;
        case SI_LANGUAGE_TYPE::E_CN1: return pack.m_stringCN1;
        case SI_LANGUAGE_TYPE::E_CN2: return pack.m_stringCN2;
        default: return pack.m_stringEN;
    }
}

// The text with every backslash-n pair turned into a line feed.
std::string ReplaceLineBreaks(std::string_view text);

}  // namespace ballpark
