/*
 * Sorts pitch patterns into one list per level while loading and draws a random one from a level's
 * list on request. The text and binary loaders both pass their rows through AddPattern, so a level
 * is checked the same way whichever form it comes from.
 */
#include "tables/SIBallMixPattenTBL.h"

#include <stdexcept>

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// The source type is a template parameter so that a text row or a binary reader can report the
// failure through its own Fail.
template <class Where>
void AddPattern(std::array<std::vector<BallMixData>, SIBallMixPattenTBL::kLevelCount>& lists, BallMixData row,
                const Where& where) {
    // Zero has to be refused as well, because the list index is the level minus one: level 1 goes
    // to list 0 and level 11 to list 10.
    if (row.m_Level == 0 || row.m_Level > SIBallMixPattenTBL::kLevelCount)
        where.Fail("ball-mix level " + std::to_string(row.m_Level) + " outside 1 to 11");
    lists[static_cast<std::size_t>(row.m_Level - 1)].push_back(row);
}

}  // namespace

bool SIBallMixPattenTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        BallMixData row;
        TBLTextIn in(text, 1);
        in(row.m_Level)(row.m_Ball);
        AddPattern(m_BallMixPattenTBL, row, text);
    });
    return true;
}

void SIBallMixPattenTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (const auto& list : m_BallMixPattenTBL)
            for (const BallMixData& row : list) out(row.m_Level)(row.m_Ball);
    });
}

void SIBallMixPattenTBL::LoadDataBin(const std::string& tblName) {
    (void)TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        BallMixData row;
        in(row.m_Level)(row.m_Ball);
        AddPattern(m_BallMixPattenTBL, row, in);
    });
}

const BallMixData& SIBallMixPattenTBL::GetBallMix(std::uint8_t level) const {
    const int index = level == 0 ? 0 : level - 1;
    if (index >= kLevelCount)
        throw std::out_of_range("SIBallMixPattenTBL::GetBallMix: no list for level " + std::to_string(level));
    const auto& list = m_BallMixPattenTBL[static_cast<std::size_t>(index)];
    if (list.empty())
        throw std::out_of_range("SIBallMixPattenTBL::GetBallMix: no pattern of level " + std::to_string(level));
    // The index relies on Range leaving out its upper bound: three patterns must give 0, 1 or 2.
    // The returned reference points into the list, so loading more patterns of that level can
    // invalidate it.
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace ballpark
