#pragma once
// The timeline director of scripted scenes, TINFO::TL_DIRECTOR().
// It directs nothing: the class holds nothing.
#include "foundation/Engine.h"

namespace ballpark {

class TPTimelineDirector {
public:
    TPTimelineDirector() = default;
    virtual ~TPTimelineDirector() = default;
};

}  // namespace ballpark
