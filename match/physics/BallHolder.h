#pragma once
// BallHolder: the player who holds the ball in his hand or glove, as the ball objects see him; the
// match players, who live above the physics, answer it.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "match/physics/DUMMY_TYPE.h"
#include "match/physics/LOCK_SATTE.h"

namespace ballpark {

class BallHolder {
public:
    virtual ~BallHolder() = default;
    // The holder's body position; the zero vector without a body.
    virtual Vector3 GetPosition() = 0;
    // The holder has a body in the scene.
    virtual bool HasBody() const = 0;
    // Whether the holder has the ball.
    virtual void IsBallAttached(bool value) = 0;
    // The holder's throw lock.
    virtual void LOCKSTATE(LOCK_SATTE value) = 0;
    // Hangs the ball's scene object on the body's throwing-hand or glove point (mirrored for a
    // left-handed fielder); nothing without a body.
    virtual void AttachToHand(GameObject* ball, DUMMY_TYPE point) = 0;

protected:
    BallHolder() = default;
    BallHolder(const BallHolder&) = default;
    BallHolder& operator=(const BallHolder&) = default;
};

}  // namespace ballpark
