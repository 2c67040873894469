#pragma once
// SICustomizingFontTBL: the fonts team customisation offers per print target (table 44,
// eTBL_SICUSTOMIZING_FONT_TBL), with size range, letter spacing and vertical offset; a list in file
// order.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/EMBLEM_FONT.h"
#include "tables/FONT_TARGET_TYPE.h"
#include "tables/TBLByteEnum.h"
#include "tables/TBLObject.h"

namespace ballpark {

class CustomizingFontInfo {
public:
    EMBLEM_FONT m_Font = EMBLEM_FONT::eEF_FONT1;
    FONT_TARGET_TYPE m_Target = FONT_TARGET_TYPE::E_BODY;
    std::int32_t m_SizeMin = 0;
    std::int32_t m_SizeMax = 0;
    std::int32_t m_Space = 0;  // letter spacing
    std::int32_t m_YPos = 0;   // vertical offset of the text

    // Text: 7 fields, field 0 skipped; font and target one byte each in both forms; 18 bytes.
    template <class IO>
    void Serialize(IO& io) {
        io.Skip();
        TBLByteEnum(io, m_Font);
        TBLByteEnum(io, m_Target);
        io(m_SizeMin)(m_SizeMax)(m_Space)(m_YPos);
    }
    bool operator==(const CustomizingFontInfo&) const = default;
};

class SICustomizingFontTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // Row number index (from 0) among the rows of that target, in file order; nullptr when there are
    // not that many.
    const CustomizingFontInfo* GetFontInfo(FONT_TARGET_TYPE type, std::int32_t index) const;

    std::vector<CustomizingFontInfo> m_CustomizingFontTBL;
};

}  // namespace ballpark
