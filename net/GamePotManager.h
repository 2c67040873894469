#pragma once
// The publisher SDK adapter: a scene component referenced by the resource facade, TINFO::GamePot().
// It reaches no SDK and holds nothing, so Clear has nothing to empty.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class GamePotManager : public Cloneable<GamePotManager> {
public:
    void Clear() {}
};

}  // namespace ballpark
