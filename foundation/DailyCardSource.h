#pragma once
// DailyCardSource: the user's own cards as the daily shop offer draws from them, through the card
// manager, which implements it (R27_GLOBAL::DAILY_CARD_SOURCE(): the card manager, none before
// it exists).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class DailyCardSource {
public:
    virtual ~DailyCardSource() = default;

    // Clears the picked mark of every card the user owns.
    virtual void ResetPick() = 0;
    // The table id of an unpicked own card of that grade, or of the next lower grade that has one,
    // which becomes picked; 0 when even grade 1 has none.
    virtual uint32_t GetRandomDailyCard(int32_t grade) = 0;
};

}  // namespace ballpark
