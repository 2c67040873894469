#pragma once
// The held ball: sits in a player's throwing hand or glove.
#include "foundation/Engine.h"
#include "match/physics/BObject.h"

namespace ballpark {

class BallHolder;

class BBAttachBall : public Cloneable<BBAttachBall>, public BObject {
public:
    BBAttachBall() = default;
    BBAttachBall(const BBAttachBall&) = default;

    BallHolder* AttachedPlayer() const { return m_TAPlayer; }
    void AttachedPlayer(BallHolder* value) { m_TAPlayer = value; }

    // BObject: the holder's position when he has a body, else the ball's own position at y = 0.
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override { return gameObject(); }

    // The holder no longer has the ball.
    void OnDestroy() override;

    BallHolder* m_TAPlayer = nullptr;
};

}  // namespace ballpark
