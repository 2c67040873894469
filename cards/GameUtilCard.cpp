#include "cards/GameUtilCard.h"

#include <stdexcept>

#include "cards/PlayerCard.h"
#include "foundation/PitcherRotationOutlet.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

namespace {

// The turns until a starting pitcher's rotation slot comes up (0: it is the current one).
int RotationDistance(const PlayerCard* card) {
    const PitcherRotationOutlet* league = R27_GLOBAL::PITCHER_ROTATION();
    if (!league) throw std::logic_error("GameUtilCard::IsChangeCard needs R27_GLOBAL::PITCHER_ROTATION");
    const int distance = (card->BATTING_ORDER() - static_cast<int>(league->PITCHER_ROT())) % 3;
    return distance < 0 ? distance + 3 : distance;
}

}  // namespace

bool GameUtilCard::IsChangeCard(const PlayerCard* card1, const PlayerCard* card2) {
    if (!card1 || !card2) return false;
    if (card1 == card2) return true;
    if (card1->CARD_TYPE() == PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER &&
        RotationDistance(card1) < static_cast<int>(card2->REST_COUNT())) {
        return false;
    }
    if (card2->CARD_TYPE() != PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER) return true;
    return RotationDistance(card2) >= static_cast<int>(card1->REST_COUNT());
}

}  // namespace ballpark
