#pragma once
// The base of every object kept in the match object cache.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class TBAECacheObject {
public:
    virtual ~TBAECacheObject() = default;

    // True for a live object.
    virtual bool CheckNull() = 0;
    // An integer kind tag.
    virtual int GetObjectType() = 0;
    // A world position.
    virtual Vector3 GetPosition() = 0;
    // The scene object that stands for it, or none.
    virtual GameObject* GetBaseObject() = 0;
};

}  // namespace ballpark
