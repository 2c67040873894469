#pragma once
// CrowdOutlet: the stadium's 3D crowd as the match and the screens reach it, above them in the
// presentation: its groups cleared when the match lets its mode go, its seats drawn again by the
// crowd amount when the options close. The registry hands out the client's
// (TINFO::CROWD_OUTLET(): the crowd manager, none while the 3D crowd option is off).
#include "foundation/Engine.h"

namespace ballpark {

class CrowdOutlet {
public:
    virtual ~CrowdOutlet() = default;

    // The crowd's groups and their data cleared.
    virtual void DataClear() = 0;
    // The seats drawn again as the crowd amount option now decides.
    virtual void ReApplyVisualData() = 0;
};

}  // namespace ballpark
