#pragma once
// The practice scoreboard, TINFO::EPRACTICE_SCORE().
// It shows nothing: the class holds nothing.
#include "foundation/Engine.h"

namespace ballpark {

class EPracticeScoreBoard {
public:
    EPracticeScoreBoard() = default;
    virtual ~EPracticeScoreBoard() = default;
};

}  // namespace ballpark
