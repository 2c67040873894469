#pragma once
// PracticeScoreOutlet: the practice score board as batting practice reaches it, above it in the
// presentation: one row per pitch (its number, the pitch kind's ball type id, the recorded result
// and the batted ball's distance) and the rows cleared for a new set. The registry makes it and
// hands it out (TINFO::MakePracticeScore, TINFO::PRACTICE_SCORE_OUTLET; none before it is made).
#include <cstdint>

#include "foundation/Engine.h"
#include "match/players/SI_RESULT.h"

namespace ballpark {

class PracticeScoreOutlet {
public:
    virtual ~PracticeScoreOutlet() = default;

    virtual void FillData(int32_t iNumber, int32_t iBallTypeID, SI_RESULT eResult, float fDistance) = 0;
    virtual void ClearPracticeData() = 0;
};

}  // namespace ballpark
