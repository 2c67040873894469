/*
 * Builds the list of league grades from text or binary and maps a ball count to a level. Both
 * loaders pass accepted rows to Keep, which appends them and tracks the highest id.
 */
#include "tables/SIMatchGradeTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

void SIMatchGradeTBL::Keep(MATCH_GRADE_DATA row) {
    // Loses nothing, as both loaders admit ids up to 99 only.
    const auto id = static_cast<std::uint8_t>(row.m_UID);
    if (id > m_MatchGradeMax) m_MatchGradeMax = id;
    m_MatchGradeDataList.push_back(std::move(row));
}

bool SIMatchGradeTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        MATCH_GRADE_DATA row = TBLRows::ReadText<MATCH_GRADE_DATA>(text);
        if (row.m_UID <= kMaxGradeID && row.m_VisibleType != 0) Keep(std::move(row));
    });
    return true;
}

void SIMatchGradeTBL::Destroy() {}

void SIMatchGradeTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_MatchGradeDataList); }

void SIMatchGradeTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        MATCH_GRADE_DATA row = TBLRows::ReadBinary<MATCH_GRADE_DATA>(in);
        if (row.m_UID <= kMaxGradeID) Keep(std::move(row));
    });
}

std::uint8_t SIMatchGradeTBL::GetGrade(std::uint32_t curBall) const {
    std::uint32_t level = 1;
    for (const MATCH_GRADE_DATA& row : m_MatchGradeDataList) {
        // With maxima 100, 200 and 300, a count of 200 gives level 2; 301 passes every row and
        // gives 4, for which GetData(3) returns nullptr.
        if (row.m_BoundryMax >= curBall) break;
        ++level;
    }
    return static_cast<std::uint8_t>(level);
}

const MATCH_GRADE_DATA* SIMatchGradeTBL::GetData(std::uint8_t grade) const {
    if (grade >= m_MatchGradeDataList.size()) return nullptr;
    return &m_MatchGradeDataList[grade];
}

}  // namespace ballpark
