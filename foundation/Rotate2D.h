#pragma once
// Rotate2D: moves an interface element around a centre element, a fixed angle each frame.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"

namespace ballpark {

class Rotate2D : public Cloneable<Rotate2D> {
public:
    Rotate2D() = default;

    void Awake() override { useGUILayout(false); }
    // Takes the element's own RectTransform.
    void Start() override;
    // The orbit step: the angle goes down by m_fRoateRate (below 0 it becomes 360) and the element
    // is placed at that angle around the centre.
    void Update() override;

    // The centre plus the radius vector (fDist, 0, 0) turned by fAngle degrees about z, plus the
    // offset m_vPos; also kept in m_tempvPos.
    Vector3 GetAnglePos(const Vector3& Target, float fDist, float fAngle);

    Ref<RectTransform> m_rt;
    float fRoate = 360.0f;
    Ref<RectTransform> m_AxisTarget;  // scene setting: the centre element
    float m_flen = 150.0f;
    Vector3 m_tempvPos;
    Vector3 m_vrotationPos;
    Vector2 m_vPos{70.0f, -150.0f};
    float m_fRoateRate = 5.0f;
};

}  // namespace ballpark
