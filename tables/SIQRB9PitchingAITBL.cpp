/*
 * Keeps the pitcher's rates in an array indexed by league level and works out the strike rate of a
 * count and the total release weight from a row. Text and binary rows both go through Place, which
 * checks the level and the numbers before the row overwrites its slot.
 */
#include "tables/SIQRB9PitchingAITBL.h"

#include "tables/TBLBinary.h"
#include "tables/TBLRowCheck.h"
#include "tables/TBLRows.h"
#include "tables/TBLText.h"

namespace ballpark {

namespace {

// At is the text row or the binary reader the data came from, so a fault is reported through its
// own source. The level is tested first because it becomes the array index below, and the code
// counts on Fail not returning.
template <class At>
void Place(std::array<SIQRB9PitchingAIData, SIQRB9PitchingAITBL::ciMaxLeagueLevel>& slots, SIQRB9PitchingAIData row,
           const At& at) {
    if (row.m_LeagueLV >= slots.size()) {
        at.Fail("league level " + std::to_string(row.m_LeagueLV) + " is outside 0 to " + std::to_string(slots.size() - 1));
    }
    if (const std::string fault = row.CheckRow(); !fault.empty()) at.Fail(fault);
    slots[row.m_LeagueLV] = row;
}

}  // namespace

// The weights need not add up to 100: this sum is the full width they are measured against. The
// defaults give 25 + 25 + 25 + 25 = 100, while weights 10, 20, 5 and 5 give 40.
float SIQRB9PitchingAIData::CalcPitchingRange() const {
    return m_PReleaseRate + m_GReleaseRate + m_NReleaseRate + m_BReleaseRate;
}

float SIQRB9PitchingAIData::CalcStrikeRateByBall(std::uint8_t strikes, std::uint8_t balls) const {
    const float rates[3][4] = {{m_0S0BRate, m_0S1BRate, m_0S2BRate, m_0S3BRate},
                               {m_1S0BRate, m_1S1BRate, m_1S2BRate, m_1S3BRate},
                               {m_2S0BRate, m_2S1BRate, m_2S2BRate, m_2S3BRate}};
    // Tested before the indexing, since the table ends at 2 strikes and 3 balls. One strike and
    // two balls read rates[1][2], which is m_1S2BRate.
    if (strikes > 2 || balls > 3) return 100;
    return rates[strikes][balls];
}

#define FIELD(name) {#name, name}

std::string SIQRB9PitchingAIData::CheckRow() const {
    std::string fault = TBLRowCheck::Finite({FIELD(m_FBRate), FIELD(m_0S0BRate), FIELD(m_0S1BRate), FIELD(m_0S2BRate),
                                             FIELD(m_0S3BRate), FIELD(m_1S0BRate), FIELD(m_1S1BRate), FIELD(m_1S2BRate),
                                             FIELD(m_1S3BRate), FIELD(m_2S0BRate), FIELD(m_2S1BRate), FIELD(m_2S2BRate),
                                             FIELD(m_2S3BRate)});
    // The second check runs only when the first found nothing, so the earlier fault is the one
    // reported. Weights and band edges must also not be negative, a rule the strike rates are not
    // held to.
    if (fault.empty())
        fault = TBLRowCheck::FiniteNonNegative({FIELD(m_PReleaseRate), FIELD(m_GReleaseRate), FIELD(m_NReleaseRate),
                                                FIELD(m_BReleaseRate), FIELD(m_ScaleRate1), FIELD(m_ScaleRate2),
                                                FIELD(m_ScaleRate3), FIELD(m_ScaleRate4)});
    return fault;
}

#undef FIELD

bool SIQRB9PitchingAITBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) { Place(m_DataList, TBLRows::ReadText<SIQRB9PitchingAIData>(row), row); });
    return true;
}

void SIQRB9PitchingAITBL::Destroy() {}

void SIQRB9PitchingAITBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (std::size_t level = 1; level < ciMaxLeagueLevel; ++level) TBLRows::Write(out, m_DataList[level]);
    });
}

void SIQRB9PitchingAITBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) { Place(m_DataList, TBLRows::ReadBinary<SIQRB9PitchingAIData>(in), in); });
}

}  // namespace ballpark
