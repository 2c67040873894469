#pragma once
// TeamPoolTypes: the match object cache's types of the team layer: the team play
// state and the saved play records (reset as they are taken).
#include "foundation/Engine.h"

namespace ballpark {

class TBAECache;

class TeamPoolTypes {
public:
    static void Register(TBAECache& cache);
};

}  // namespace ballpark
