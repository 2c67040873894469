#pragma once
// The publisher SDK adapter: a scene component referenced by the resource facade, TINFO::GamePot().
// It reaches no SDK; Clear counts its calls.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class GamePotManager : public Cloneable<GamePotManager> {
public:
    void Clear() { ++m_nClearCount; }
    int ClearCount() const { return m_nClearCount; }

private:
    int m_nClearCount = 0;
};

}  // namespace ballpark
