#pragma once
// Scene loading by name, created on first read of TINFO::map_manager().
// (Least form: the scene-behaviour work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class MapManager {
public:
    MapManager() = default;
    virtual ~MapManager() = default;
};

}  // namespace ballpark
