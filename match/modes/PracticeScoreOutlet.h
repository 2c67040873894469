#pragma once
// PracticeScoreOutlet: the practice score board as batting practice and its in-game screen reach it,
// above them in the presentation: one row per pitch (its number in the set, the pitch kind's ball
// type id, the recorded result and the batted ball's distance), the rows cleared for a new set, and
// the set's entries, oldest first, which the screen's result popup lists. The registry
// makes it from the canvas template the mode names, on the stadium's scoreboard anchor, and hands
// it out (TINFO::MakePracticeScore, TINFO::PRACTICE_SCORE_OUTLET; none before it is made).
#include <cstdint>
#include <vector>

#include "foundation/Engine.h"
#include "match/modes/PracticeData.h"
#include "match/players/SI_RESULT.h"

namespace ballpark {

class PracticeScoreOutlet {
public:
    virtual ~PracticeScoreOutlet() = default;

    virtual void FillData(uint8_t throwCnt, uint32_t iTypeID, SI_RESULT type, float fDistance) = 0;
    virtual void ClearPracticeData() = 0;
    virtual const std::vector<PracticeData>& GetPracticeData() const = 0;
};

}  // namespace ballpark
