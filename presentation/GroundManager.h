#pragma once
// GroundManager (TINFO::GROUND_MANAGER(), made empty after patching): the stadium and its dugouts,
// which a match loads at set-up. No stadium is built yet, so there is nothing to remove.
#include "foundation/Engine.h"

namespace ballpark {

class GroundManager {
public:
    GroundManager() = default;
    virtual ~GroundManager() = default;

    // Remove the loaded stadium / dugouts: none is loaded.
    virtual void Destory() {}
    virtual void DestoryDugout() {}
};

}  // namespace ballpark
