#pragma once
// The interface of every ball scene object: what the camera follows and the look-IK aims at.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class BBBallManager;
struct MatchContext;

class BObject {
public:
    virtual ~BObject() = default;

    // The manager that made the ball, which binds it (none for a ball of its own).
    const BBBallManager* BALL_MANAGER() const { return m_BallManager; }
    void BALL_MANAGER(const BBBallManager* value) { m_BallManager = value; }
    // The context of the play state the ball flies for, which its manager was handed (none
    // outside a match): where the ball's play events go, whose side bats.
    const MatchContext* PLAY_CONTEXT() const;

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

private:
    const BBBallManager* m_BallManager = nullptr;
};

}  // namespace ballpark
