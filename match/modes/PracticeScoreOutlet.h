#pragma once
// PracticeScoreOutlet: the practice score board as batting practice reaches it, above it in the
// presentation: one row per pitch (its number in the set, the pitch kind's ball type id, the
// recorded result and the batted ball's distance) and the rows cleared for a new set. The registry
// makes it from the canvas template the mode names, on the stadium's scoreboard anchor, and hands
// it out (TINFO::MakePracticeScore, TINFO::PRACTICE_SCORE_OUTLET; none before it is made).
#include <cstdint>

#include "foundation/Engine.h"
#include "match/players/SI_RESULT.h"

namespace ballpark {

class PracticeScoreOutlet {
public:
    virtual ~PracticeScoreOutlet() = default;

    virtual void FillData(uint8_t throwCnt, uint32_t iTypeID, SI_RESULT type, float fDistance) = 0;
    virtual void ClearPracticeData() = 0;
};

}  // namespace ballpark
