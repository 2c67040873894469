/*
 * Appends a card's records and achievements to the manager's two turn lists in call order;
 * repeated entries are not merged, and kind-count pairs stay byte-sized.
 */
#include "match/realtime/RTPlayManager.h"

#include "cards/PlayerCard.h"

namespace ballpark {

void RTPlayManager::AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) {
    m_RecordList.push_back({card.TEAM_DBKEY(), card.UNIQUE_ID(), static_cast<uint8_t>(card.CARD_TYPE()), kind,
                            static_cast<uint8_t>(count)});
}

void RTPlayManager::AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) {
    m_AchievementList.push_back({card.TEAM_DBKEY(), kind, static_cast<uint8_t>(count)});
}

}  // namespace ballpark
