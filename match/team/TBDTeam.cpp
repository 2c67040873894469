#include "match/team/TBDTeam.h"

namespace ballpark {

PlayerCard* TBDTeam::FindPlayerCard(uint32_t cardUID) const {
    for (const auto& card : m_PlayerCardList)
        if (card && card->UNIQUE_ID() == cardUID) return card.get();
    return nullptr;
}

}  // namespace ballpark
