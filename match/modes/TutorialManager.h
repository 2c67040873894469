#pragma once
// The tutorial's state, reached as TINFO::TUT_MANAGER().
// (Least form: the play mode work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TutorialManager {
public:
    TutorialManager() = default;
    virtual ~TutorialManager() = default;
};

}  // namespace ballpark
