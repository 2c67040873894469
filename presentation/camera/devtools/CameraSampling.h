#pragma once
// CameraSampling: the sampler component of a developer scene for trying the relative-position rules
// of BBMath on a player and a few marker objects: where an object lies around the player, a point
// at an angle and distance from him towards a target, and his turn from the origin's sector; and
// for pointing a smooth look-at at the player or the object.
//
//     sampler->CalcObjectPosition();   // logs " 포지션 = eTPT_LEFT" for an object on his left
//
// A step whose objects are not set does nothing.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "match/physics/TARGET_POS_TYPE.h"
#include "presentation/camera/CameraFov.h"
#include "presentation/camera/devtools/SmoothLookAt.h"

namespace ballpark {

class CameraSampling : public Cloneable<CameraSampling> {
public:
    CameraSampling() { useGUILayout(false); }

    // The engine's time scale back to 1.
    void Start() override;

    // Front, back, left or right of the object against the player's forward axis; logged as
    // " 포지션 = " and the kind's name, and returned (eTPT_FORWARD without the objects).
    TARGET_POS_TYPE CalcObjectPosition();
    // The look-at's target becomes the player (Look1) or the object (Look2).
    void Look1();
    void Look2();
    // my position + (the direction from my position to the target, turned by the angle in degrees
    // about the vertical axis) x distance.
    static Vector3 CalcInversePosition(const Vector3& v3MyPos, const Vector3& v3TargetPos, float fAngle, float fDist);
    // Moves m_MoveObject to the point at m_fAngle and m_fDist from the player towards m_TargetObject.
    void Object2MyLeft();
    // Logs the 15-degree sector (0 to 23, counted from the player's forward axis about the vertical
    // axis) in which the origin lies as a warning, then turns the player about the up axis by the
    // angle from his forward axis to that direction plus 90 degrees. Returns the sector (-1 without
    // a player or for a direction without an angle).
    int CalcZeroAngle();
    void OnButton1() {}

    Ref<CameraFov> m_CameraFOV;
    Ref<GameObject> m_Player;
    Ref<GameObject> m_Object;
    Ref<GameObject> m_TargetObject;
    Ref<GameObject> m_MoveObject;
    Ref<SmoothLookAt> m_LookAt;
    float m_fAngle = 0.0f;
    float m_fDist = 0.0f;
};

}  // namespace ballpark
