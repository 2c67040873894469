/*
 * Decides card swaps by comparing a card's remaining rest with the number of turns until the
 * rotation slot it would move into comes up.
 */
#include "cards/GameUtilCard.h"

#include <stdexcept>

#include "cards/PlayerCard.h"
#include "foundation/PitcherRotationOutlet.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

int GameUtilCard::TurnDistance(int32_t battingOrder) {
    const PitcherRotationOutlet* league = R27_GLOBAL::PITCHER_ROTATION();
    if (!league) throw std::logic_error("GameUtilCard::IsChangeCard needs R27_GLOBAL::PITCHER_ROTATION");
    int slot = static_cast<int>(league->PITCHER_ROT());
    if (battingOrder < 0 || battingOrder > 2 || slot > 2) return -1;
    int steps = 0;
    // With the league at slot 2 and an order of 1, the walk goes 2, 0, 1 and gives 2 steps.
    while (slot != battingOrder && steps < 3) {
        slot = slot == 2 ? 0 : slot + 1;
        ++steps;
    }
    return steps;
}

bool GameUtilCard::IsChangeCard(const PlayerCard* card1, const PlayerCard* card2) {
    if (!card1 || !card2) return false;
    if (card1 == card2) return true;
    if (card1->CARD_TYPE() == PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER) {
        const int distance = TurnDistance(card1->BATTING_ORDER());
        // card2 would take card1's slot here, so a distance of 1 refuses a card2 that still rests
        // 2.
        if (distance < 0 || distance < static_cast<int>(card2->REST_COUNT())) return false;
    }
    if (card2->CARD_TYPE() != PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER) return true;
    const int distance = TurnDistance(card2->BATTING_ORDER());
    return distance >= 0 && distance >= static_cast<int>(card1->REST_COUNT());
}

}  // namespace ballpark
