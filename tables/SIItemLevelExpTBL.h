#pragma once
// SIItemLevelExpTBL: per item level (the row's position) the experience, total experience and
// enchant cost of each item grade 1 to 8 (table 51, eTBL_SIITEM_LEVEL_EXP_TBL).
//
//     std::uint32_t need = table->GetItemMaxExp(grade, level);   // 0 beyond the table
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_ITEM_LEVELEXP_INFO {
    static constexpr int kGradeCount = 8;
    std::array<std::uint32_t, kGradeCount> m_EXP{};       // by grade - 1
    std::array<std::uint32_t, kGradeCount> m_TotalEXP{};
    std::array<std::uint32_t, kGradeCount> m_Cost{};

    // Text: the level number (a byte, checked and dropped), then (experience, total, cost) per grade.
    template <class IO>
    void Serialize(IO& io) {
        io.Check(std::uint8_t{});
        for (int g = 0; g < kGradeCount; ++g) io(m_EXP[g])(m_TotalEXP[g])(m_Cost[g]);
    }
    bool operator==(const SI_ITEM_LEVELEXP_INFO&) const = default;
};

class SIItemLevelExpTBL : public TBLObject {
public:
    SIItemLevelExpTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // m_EXP of the grade in the row at position level (not level - 1); 0 outside the rows.
    std::uint32_t GetItemMaxExp(std::uint8_t grade, std::int32_t level) const;
    // m_TotalEXP of the grade in the row at position level - 1; 0 outside the rows.
    std::uint32_t GetItemEnchantExp(std::uint8_t grade, std::int32_t level) const;
    // m_Cost of the grade in the row at position level - 1; 0 outside the rows.
    std::uint32_t GetItemEnchantCost(std::uint8_t grade, std::int32_t level) const;
    // A grade outside 1 to 8 throws std::out_of_range (where the row exists).

    std::vector<SI_ITEM_LEVELEXP_INFO> m_ItemLevlExpTBL;

private:
    const SI_ITEM_LEVELEXP_INFO* Row(std::int32_t position) const;
};

}  // namespace ballpark
