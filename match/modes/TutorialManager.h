#pragma once
// The tutorial's state, reached as TINFO::TUT_MANAGER().
// It holds no tutorial state.
#include "foundation/Engine.h"

namespace ballpark {

class TutorialManager {
public:
    TutorialManager() = default;
    virtual ~TutorialManager() = default;
};

}  // namespace ballpark
