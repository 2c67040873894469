#pragma once
// PresentationPoolTypes: the match object cache's type of the presentation: the crowd
// data (reset as they are taken; 15000 at start-up).
#include "foundation/Engine.h"

namespace ballpark {

class TBAECache;

class PresentationPoolTypes {
public:
    static void Register(TBAECache& cache);
};

}  // namespace ballpark
