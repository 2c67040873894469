#include "cards/Bullpen.h"

#include <algorithm>

#include "cards/CardTables.h"
#include "tables/NMPlayerBaseTBL.h"

namespace ballpark {

std::vector<Bullpen::CARD> Bullpen::FromCardTable(const std::vector<uint32_t>& rotation) {
    std::vector<CARD> pen;
    const NMPlayerBaseTBL* cards = CardTables::Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const NM_PLAYER_CARD_BASE* first = nullptr;
    if (!cards || rotation.empty() || !cards->FindFromTBL(rotation.front(), first) || !first) return pen;
    for (const auto& [id, row] : cards->m_PlayerBaseTBL) {
        if (pen.size() >= kMaxSize) break;
        if (row.m_TeamNo != first->m_TeamNo || row.m_MainPosition != DEF_POSITION::ePDP_PITCHER) continue;
        if (id >= NMPlayerBaseTBL::kAceIDFirst && id <= NMPlayerBaseTBL::kAceIDLast) continue;
        if (std::find(rotation.begin(), rotation.end(), id) != rotation.end()) continue;
        pen.push_back({id, kFirstRelieverOrder + static_cast<int32_t>(pen.size())});
    }
    if (pen.size() > 1) pen.back().m_OrderNumber = kCloserOrder;
    return pen;
}

}  // namespace ballpark
