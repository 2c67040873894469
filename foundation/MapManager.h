#pragma once
// MapManager: an empty manager, created on first read of TINFO::map_manager(); nothing reads it.
#include "foundation/Engine.h"

namespace ballpark {

class MapManager {
public:
    MapManager() = default;
    virtual ~MapManager() = default;
};

}  // namespace ballpark
