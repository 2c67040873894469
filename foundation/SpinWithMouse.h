#pragma once
// SpinWithMouse: turns its 3D model by mouse or finger drags. Horizontal drags turn it about its
// vertical axis, vertical drags tilt it; each step moves the rotation toward the accumulated target
// angles by the frame time times m_LerpSpeed. Drags that start on the interface (the pointer is
// over an interface element while the button is held) leave the model alone.
//
// OnMouseDrag is the engine's drag callback: it runs each frame while the pointer, pressed on the
// object's collider, is dragged.
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class SpinWithMouse : public Cloneable<SpinWithMouse> {
public:
    SpinWithMouse() = default;

    void Awake() override { useGUILayout(false); }

    // The customisation screens turn drag rotation of their player model off and on.
    void SetInterActable(bool bAct) { m_Interactable = bAct; }
    // One spin step.
    void OnMouseDrag();

    bool m_Interactable = true;
    bool m_IsXRotate = true;
    bool m_IsYRotate = true;
    float m_Speed = 1.0f;
    float m_Friction = 0.0f;   // scene setting
    float m_LerpSpeed = 0.0f;  // scene setting
    float m_xDeg = 0.0f;
    float m_yDeg = 0.0f;
    Quaternion m_fromRotation = Quaternion::identity();
    Quaternion m_toRotation = Quaternion::identity();
};

}  // namespace ballpark
