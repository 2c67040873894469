/*
 * Picks a team's relievers by looking up the team of the rotation's first card and then filtering
 * the rows in one pass. The card table entry point only converts rows and passes them on, so both
 * entry points follow one rule. Row order decides who is picked and who closes.
 */
#include "cards/Bullpen.h"

#include <algorithm>

#include "cards/CardTables.h"
#include "tables/NMPlayerBaseTBL.h"

namespace ballpark {

std::vector<Bullpen::CARD> Bullpen::FromCardTable(const std::vector<uint32_t>& rotation) {
    const NMPlayerBaseTBL* cards = CardTables::Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    if (!cards) return {};
    std::vector<ROW> rows;
    rows.reserve(cards->m_PlayerBaseTBL.size());
    for (const auto& [id, row] : cards->m_PlayerBaseTBL)
        rows.push_back({id, static_cast<int32_t>(row.m_TeamNo), row.m_MainPosition == DEF_POSITION::ePDP_PITCHER});
    return FromRows(rows, rotation);
}

std::vector<Bullpen::CARD> Bullpen::FromRows(const std::vector<ROW>& rows, const std::vector<uint32_t>& rotation) {
    std::vector<CARD> pen;
    if (rotation.empty()) return pen;
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const ROW& r) { return r.m_CardID == rotation.front(); });
    if (first == rows.end()) return pen;
    for (const ROW& row : rows) {
        if (pen.size() >= kMaxSize) break;
        if (row.m_TeamNo != first->m_TeamNo || !row.m_bPitcher) continue;
        if (row.m_CardID >= NMPlayerBaseTBL::kAceIDFirst && row.m_CardID <= NMPlayerBaseTBL::kAceIDLast) continue;
        if (std::find(rotation.begin(), rotation.end(), row.m_CardID) != rotation.end()) continue;
        pen.push_back({row.m_CardID, kFirstRelieverOrder + static_cast<int32_t>(pen.size())});
    }
    // Four picked cards carry 3, 4, 5 and 10, not 6; a single card keeps 3.
    if (pen.size() > 1) pen.back().m_OrderNumber = kCloserOrder;
    return pen;
}

}  // namespace ballpark
