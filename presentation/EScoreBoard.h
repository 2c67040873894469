#pragma once
// The stadium scoreboard, TINFO::ESCORE().
// It shows nothing: the class holds nothing.
#include "foundation/Engine.h"

namespace ballpark {

class EScoreBoard {
public:
    EScoreBoard() = default;
    virtual ~EScoreBoard() = default;
};

}  // namespace ballpark
