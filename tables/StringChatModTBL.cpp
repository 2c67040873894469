/*
 * Loads a word list and rewrites text against it; Change and Remove share one routine and differ
 * only in the replacement they pass.
 */
#include "tables/StringChatModTBL.h"

#include "engine/text/StringUtil.h"
#include "tables/TBLForms.h"

namespace ballpark {

bool StringChatModTBL::Initialize(const std::string& tblName) {
    TBLCountedGroups::LoadText(tblName, m_StringTBL);
    return true;
}

void StringChatModTBL::SaveDataBin(const std::string& tblName) { TBLCountedGroups::SaveBinary(tblName, m_StringTBL); }

void StringChatModTBL::LoadDataBin(const std::string& tblName) { TBLCountedGroups::LoadBinary(tblName, m_StringTBL); }

std::string StringChatModTBL::Replace(std::string_view str, std::string_view with) const {
    std::string text = engine::ToLowerInvariant(str);
    for (const std::string& word : m_StringTBL) {
        // An empty word would be found at position 0 of any text.
        if (word.empty()) continue;
        // Each word works on the result of the one before: with "ab" listed ahead of "abc", the
        // text "abc" becomes "=^^=c" and the second word no longer matches.
        if (text.find(word) != std::string::npos) text = engine::Replace(text, word, with);
    }
    return text;
}

std::string StringChatModTBL::Change(std::string_view str) const { return Replace(str, kMask); }

std::string StringChatModTBL::Remove(std::string_view str) const { return Replace(str, ""); }

}  // namespace ballpark
