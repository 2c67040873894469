#pragma once
// LineupPoolTypes: the match object cache's types of the line-up screen: its batter
// and pitcher list rows (reset as they are taken).
#include "foundation/Engine.h"

namespace ballpark {

class TBAECache;

class LineupPoolTypes {
public:
    static void Register(TBAECache& cache);
};

}  // namespace ballpark
