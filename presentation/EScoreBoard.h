#pragma once
// The stadium scoreboard, TINFO::ESCORE().
// (Least form: the presentation work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class EScoreBoard {
public:
    EScoreBoard() = default;
    virtual ~EScoreBoard() = default;
};

}  // namespace ballpark
