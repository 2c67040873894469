#pragma once
// SIMatchGradeTBL: the league grades a user climbs by balls won (table 63, eTBL_SIMATCH_GRADE_TBL,
// file "NMLeagueGradeTBL"): ball boundaries, the balls a win gains and a defeat loses, bets, win
// money, stadium and ball size. A list in file order (position = grade index from 0) of the rows
// with an id up to 99 (the text form also drops rows whose m_VisibleType is 0).
//
//     std::uint8_t level = grades->GetGrade(account.m_Ball);
//     const MATCH_GRADE_DATA* grade = grades->GetData(level - 1);
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

class MATCH_GRADE_DATA {
public:
    std::uint32_t m_UID = 0;          // the grade number (league level)
    std::uint8_t m_VisibleType = 0;   // 0: dropped by the text load
    std::uint32_t m_BoundryMin = 0;   // lowest ball count of the grade
    std::uint32_t m_BoundryMax = 0;   // highest ball count of the grade
    std::uint8_t m_WinBall = 0;
    std::uint8_t m_DefeatBall = 0;
    std::uint32_t m_Bet = 0;
    std::uint32_t m_WinMoney = 0;
    std::uint8_t m_WinBonusBall = 0;
    std::uint16_t m_GroundNo = 0;     // stadium of the grade's matches
    float m_fBallSize = 0;            // scale of the pitched ball

    // 11 fields; 30 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_VisibleType)(m_BoundryMin)(m_BoundryMax)(m_WinBall)(m_DefeatBall)(m_Bet)(m_WinMoney)(m_WinBonusBall)(
            m_GroundNo)(m_fBallSize);
    }
    bool operator==(const MATCH_GRADE_DATA&) const = default;
};

class SIMatchGradeTBL : public TBLObject {
public:
    // The highest grade number a row may have.
    static constexpr std::uint32_t kMaxGradeID = 99;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The league level of a ball count: 1, plus one for each kept row (in list order, up to the
    // first whose m_BoundryMax reaches the count) whose maximum lies below the count.
    std::uint8_t GetGrade(std::uint32_t curBall) const;
    // The row at list index grade (callers pass level - 1), or nullptr past the end.
    const MATCH_GRADE_DATA* GetData(std::uint8_t grade) const;
    const std::vector<MATCH_GRADE_DATA>& GetDataList() const { return m_MatchGradeDataList; }
    std::uint8_t GetGradeMax() const { return m_MatchGradeMax; }

    std::vector<MATCH_GRADE_DATA> m_MatchGradeDataList;
    std::uint8_t m_MatchGradeMax = 0;  // the highest kept id (low 8 bits), 0 when none

private:
    void Keep(MATCH_GRADE_DATA row);
};

}  // namespace ballpark
