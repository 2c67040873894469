#pragma once
// SIPlayerGradeUpTBL: the card grades (table 49, eTBL_SIGRADE_UP_TBL): grade experience, training
// and grade-up costs, level cap, stat bonus, reward skill points and needed items.
//
// Two position bases: with grades counted from 1, GetGradeMaxExp(g) reads row g (the experience
// that leaves grade g), GetGradeLVLimit(g) and GetGradeRewardSP(g) read row g - 1 (row 0 is grade 1).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

struct SI_PLAYER_GRADEUP_INFO {
    std::uint32_t m_Grade_EXP = 0;
    std::uint32_t m_ExpTrainingCost = 0;
    std::uint32_t m_GradeTrainingCost = 0;
    std::uint32_t m_GradeUpCost = 0;
    std::uint32_t m_Limit_LV = 0;
    std::uint8_t m_AddAllStat = 0;
    std::uint8_t m_RewardSP = 0;
    std::array<std::uint32_t, 3> m_NeedItem{};
    std::array<std::uint32_t, 3> m_NeedItemCount{};

    // The text form starts with the grade number, a byte that is checked and dropped.
    template <class IO>
    void Serialize(IO& io) {
        io.Check(std::uint8_t{});
        io(m_Grade_EXP)(m_ExpTrainingCost)(m_GradeTrainingCost)(m_GradeUpCost)(m_Limit_LV)(m_AddAllStat)(m_RewardSP);
        for (std::size_t k = 0; k < m_NeedItem.size(); ++k) io(m_NeedItem[k])(m_NeedItemCount[k]);
    }

    bool operator==(const SI_PLAYER_GRADEUP_INFO&) const = default;
};

class SIPlayerGradeUpTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // A position outside the rows logs "SIPlayerGradeUpTBL GetGradeInfo not find grade = <position>
    // totalData = <row count>" in red and gives 0 (none for GetGradeInfo).
    std::uint32_t GetGradeMaxExp(std::int32_t grade) const;            // row grade
    const SI_PLAYER_GRADEUP_INFO* GetGradeInfo(std::int32_t grade) const;  // row grade
    std::uint32_t GetGradeLVLimit(std::int32_t grade) const;           // row grade - 1
    std::int32_t GetGradeRewardSP(std::int32_t grade) const;           // row grade - 1

    std::vector<SI_PLAYER_GRADEUP_INFO> m_PlayerGradeUpExpTBL;

private:
    const SI_PLAYER_GRADEUP_INFO* Row(std::int64_t position) const;
};

}  // namespace ballpark
