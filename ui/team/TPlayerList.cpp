/*
 * Looks up cards in a fixed-range list and hands out player names to the batters. Lookups by
 * position go through At, which turns a bad index or a short list into null, so callers test the
 * card before use.
 */
#include "ui/team/TPlayerList.h"

#include "cards/PlayerCard.h"

namespace ballpark {

PlayerCard* TPlayerList::At(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_PlayerList.size())) return nullptr;
    return m_PlayerList[static_cast<size_t>(index)];
}

PlayerCard* TPlayerList::GetBatter(uint32_t cardTblID) const {
    for (int32_t i = m_ciBatterIndex; i < m_ciPlayerMaxIndex; ++i)
        if (PlayerCard* card = At(i); card && card->TBL_CARD_ID() == cardTblID) return card;
    return nullptr;
}

void TPlayerList::SetBatterData(const std::vector<std::string>& names, const std::vector<int32_t>& /*levels*/) {
    if (names.empty()) return;
    // The signed i picks the GetBatter overload that takes a batting place, not a table id. With
    // four names, batter 5 takes names[5 % 4], the second one.
    for (int32_t i = 0; i < 9; ++i)
        if (PlayerCard* card = GetBatter(i)) card->COSTUME_INFO()->m_PlayerName = names[static_cast<size_t>(i) % names.size()];
}

void TPlayerList::SetDerbyBatterData(const std::vector<std::string>& names, const std::vector<int32_t>& /*levels*/) {
    for (size_t i = 0; i < names.size(); ++i)
        if (PlayerCard* card = GetBatter(static_cast<int32_t>(i))) card->COSTUME_INFO()->m_PlayerName = names[i];
}

void TPlayerList::Destroy() {
    for (PlayerCard* card : m_PlayerList)
        if (card) card->Destory();
    m_PlayerList.clear();
}

}  // namespace ballpark
