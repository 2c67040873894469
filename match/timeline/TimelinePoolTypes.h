#pragma once
// TimelinePoolTypes: the match object cache's types of the timeline layer: the
// timeline brain and the timeline and replay bodies.
#include "foundation/Engine.h"

namespace ballpark {

class TBAECache;

class TimelinePoolTypes {
public:
    static void Register(TBAECache& cache);
};

}  // namespace ballpark
