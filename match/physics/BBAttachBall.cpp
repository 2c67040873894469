/*
 * Places the held ball where its holder stands and, when the ball component is destroyed, clears
 * that holder's mark of having it.
 */
#include "match/physics/BBAttachBall.h"

#include "match/physics/BallHolder.h"

namespace ballpark {

Vector3 BBAttachBall::GetPosition() {
    if (m_TAPlayer && m_TAPlayer->HasBody()) return m_TAPlayer->GetPosition();
    Vector3 v = transform() ? transform()->position() : Vector3::zero();
    v.y = 0.0f;
    return v;
}

void BBAttachBall::OnDestroy() {
    if (m_TAPlayer) {
        m_TAPlayer->IsBallAttached(false);
        m_TAPlayer = nullptr;
    }
}

}  // namespace ballpark
