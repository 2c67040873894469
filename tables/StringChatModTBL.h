#pragma once
// StringChatModTBL: words masked in friend messages and removed from profile names (table 99,
// eTBL_CHAT_MODE_TBL). Text: the word is field 0 of each line; binary: counted groups of strings.
//
//     std::string shown = table->Change(message);   // lower case, listed words as "=^^="
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class StringChatModTBL : public TBLObject {
public:
    static constexpr std::string_view kMask = "=^^=";

    StringChatModTBL() = default;

    bool Initialize(const std::string& tblName) override;
    // Clears the list.
    void Destroy() override { m_StringTBL.clear(); }
    // Header and one group of every word.
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The text in lower case (Latin letters) with every occurrence of each listed word, in list order,
    // replaced by "=^^="; an empty word in the list masks nothing.
    std::string Change(std::string_view str) const;
    // The same with the words removed.
    std::string Remove(std::string_view str) const;

    std::vector<std::string> m_StringTBL;

private:
    std::string Replace(std::string_view str, std::string_view with) const;
};

}  // namespace ballpark
