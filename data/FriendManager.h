#pragma once
// Friends and friend battles: a scene component referenced by the resource facade, TINFO::friend_().
// It holds no friends; Clear counts its calls.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class FriendManager : public Cloneable<FriendManager> {
public:
    void Clear() { ++m_nClearCount; }
    int ClearCount() const { return m_nClearCount; }

private:
    int m_nClearCount = 0;
};

}  // namespace ballpark
