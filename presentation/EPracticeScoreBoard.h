#pragma once
// The practice scoreboard, TINFO::EPRACTICE_SCORE().
// (Least form: the presentation work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class EPracticeScoreBoard {
public:
    EPracticeScoreBoard() = default;
    virtual ~EPracticeScoreBoard() = default;
};

}  // namespace ballpark
