#pragma once
// AIBuildParam: scratch record of the catch-player search: the player and ball positions and reach
// times.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class AIBuildParam {
public:
    Vector3 m_v3PlayerPos = Vector3::zero();
    Vector3 m_v3NearPos = Vector3::zero();
    Vector3 m_v3EndPos = Vector3::zero();
    Vector3 m_v3BallPos = Vector3::zero();
    float m_fPlayerReachTime = 0.0f;
    float m_fBallReachTime = 0.0f;
};

}  // namespace ballpark
