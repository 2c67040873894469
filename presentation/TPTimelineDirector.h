#pragma once
// The timeline director of scripted scenes, TINFO::TL_DIRECTOR().
// (Least form: the presentation work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TPTimelineDirector {
public:
    TPTimelineDirector() = default;
    virtual ~TPTimelineDirector() = default;
};

}  // namespace ballpark
