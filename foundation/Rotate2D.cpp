/*
 * Steps an angle each frame and places the element on a circle around the centre element.
 */
#include "foundation/Rotate2D.h"

#include "engine/math/Quaternion.h"

namespace ballpark {

void Rotate2D::Start() { m_rt = GetComponent<RectTransform>(); }

void Rotate2D::Update() {
    fRoate -= m_fRoateRate;
    // Zero itself is kept: at rate 5 the angle runs 5, 0, 360.
    if (fRoate < 0.0f) fRoate = 360.0f;
    m_rt->transform()->position(GetAnglePos(m_AxisTarget->transform()->position(), m_flen, fRoate));
}

Vector3 Rotate2D::GetAnglePos(const Vector3& Target, float fDist, float fAngle) {
    m_vrotationPos.x = fDist;
    m_tempvPos = Quaternion::Euler(0.0f, 0.0f, fAngle) * m_vrotationPos + Target + Vector3(m_vPos.x, m_vPos.y, 0.0f);
    return m_tempvPos;
}

}  // namespace ballpark
