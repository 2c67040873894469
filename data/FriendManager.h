#pragma once
// Friends and friend battles: a scene component referenced by the resource facade, TINFO::friend_().
// It holds no friends, so Clear has nothing to empty.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class FriendManager : public Cloneable<FriendManager> {
public:
    void Clear() {}
};

}  // namespace ballpark
