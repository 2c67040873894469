/*
 * Draws a grade by weight from rows kept in one dictionary shared by the whole class. Both loaders
 * read a row, compute its total and only then add it, because GetRandomGrade takes the total as
 * the bound of its draw.
 */
#include "tables/SIRandomGradeGetTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// The total of the weights, or the reason why the row cannot be drawn from.
template <class Where>
void ComputeTotal(SI_GRADE_GET_DATA& row, const Where& where) {
    // Summed in 64 bits because ten 32-bit weights can exceed 32 bits; a wrapped sum could slip
    // under the limit.
    std::uint64_t total = 0;
    for (std::uint32_t rate : row.m_Rate) total += rate;
    if (total > SIRandomGradeGetTBL::kMaxTotalRate) {
        where.Fail("weights of random grade " + std::to_string(row.m_UID) + " add up to " + std::to_string(total) +
                   ", more than " + std::to_string(SIRandomGradeGetTBL::kMaxTotalRate));
    }
    row.m_TotalRate = static_cast<std::uint32_t>(total);
}

}  // namespace

std::uint8_t SI_GRADE_GET_DATA::GetRandomGrade() const {
    const std::int32_t r = engine::Random::Range(0, static_cast<std::int32_t>(m_TotalRate));
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < m_Rate.size(); ++k) {
        sum += m_Rate[k];
        // With weights 70 and 30 and the rest 0, r from 0 to 69 gives grade 1 and 70 to 99 gives
        // grade 2. The strict comparison means a grade of weight 0 is not drawn, as it leaves the
        // sum unchanged.
        if (static_cast<std::uint64_t>(r) < sum) return static_cast<std::uint8_t>(k + 1);
    }
    return 1;
}

bool SIRandomGradeGetTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        SI_GRADE_GET_DATA row = TBLRows::ReadText<SI_GRADE_GET_DATA>(text);
        ComputeTotal(row, text);
        TBLRows::Add(ShopGradeGetList(), row.m_UID, row, text);
    });
    return true;
}

void SIRandomGradeGetTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, ShopGradeGetList()); }

void SIRandomGradeGetTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        SI_GRADE_GET_DATA row = TBLRows::ReadBinary<SI_GRADE_GET_DATA>(in);
        // The total is not stored in the file, so it is rebuilt here just as after a text load.
        ComputeTotal(row, in);
        TBLRows::Add(ShopGradeGetList(), row.m_UID, row, in);
    });
}

const SI_GRADE_GET_DATA* SIRandomGradeGetTBL::GetData(std::uint32_t findID) { return ShopGradeGetList().Find(findID); }

}  // namespace ballpark
