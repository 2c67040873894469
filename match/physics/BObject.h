#pragma once
// The interface of every ball scene object: what the camera follows and the look-IK aims at.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class BObject {
public:
    virtual ~BObject() = default;

    // Every ball object answers 0.
    virtual int GetObjectType() = 0;
    // The ball's current position.
    virtual Vector3 GetPosition() = 0;
    // The ball's scene object.
    virtual GameObject* GetBaseObject() = 0;

protected:
    BObject() = default;
    BObject(const BObject&) = default;
    BObject& operator=(const BObject&) = default;
};

}  // namespace ballpark
