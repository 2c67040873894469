#pragma once
// StatusPoolTypes: the match object cache's types of the action-status layer: the
// action brain and the statuses it applies (reset as they are taken).
#include "foundation/Engine.h"

namespace ballpark {

class TBAECache;

class StatusPoolTypes {
public:
    static void Register(TBAECache& cache);
};

}  // namespace ballpark
