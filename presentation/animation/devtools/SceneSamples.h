#pragma once
// Scripts of the developers' trial scenes (no game screen reaches them; each runs in its own scene).
//
// RepositionSample runs a fielder from his start to a target the way a reposition motion does: row
// 500014 of the reposition table gives the start offset s, the run ends s short of the target,
//     F = start + unit(target - start) × (|target - start| - s),  run time = |F - start| × 0.135 s,
// the figure moving on the straight line and, once there, standing on the target in
// "DC_Runcatch1_ready". F1 slows the engine's time to 0.2, F2 sets it back to 1.
//
// BatSample moves a bat with a stick: the active bat (left or right) stands at (0, 0.75) plus the
// stick value and rolls by 20° × (1 - t), t = (y - 0.42) / 0.66 clamped to 0..1 (positive for a
// left-handed bat); CropStrikeZone holds a point in x -0.26..0.26, y 0.42..1.08.
//
// MouseSpinObject turns its object about the vertical axis as the pointer travels around it on the
// screen, fRatio times as far. SmoothRSampling turns a player toward a target over half its turning
// clip while the clip plays. EllipseSample shows whether a point lies in an ellipse (its edge
// counts as inside).
//
// ViewSkeleton draws a bone hierarchy in the gizmo pass: the root as a green cube of 0.1, every
// other node as a blue line to its parent and a blue cube of 0.01 (the nodes are collected once).
// LineView draws a polyline through the points it is given, in world space, fWidth wide.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class CameraShake;
class SmoothRotator;

class RepositionSample : public Cloneable<RepositionSample> {
public:
    static constexpr int32_t kRepositionRow = 500014;
    static constexpr const char* kArriveState = "DC_Runcatch1_ready";

    Ref<engine::Animator> m_Player;
    Vector3 v3StartPos;
    Vector3 v3TargetPos;
    Vector3 v3NewTargetPos;  // not used
    std::string m_Run;
    CustomTimer m_MoveTimer;
    float m_fMoveTime = 0.0f;
    Vector3 v3FinPos;

    // The end of a run that stops the start distance short of the target, and its time.
    static Vector3 RunEnd(const Vector3& start, const Vector3& target, float startDist);
    static float RunTime(const Vector3& start, const Vector3& end);

    // The first-stage start-up.
    void Start() override;
    // Starts the run; false (logged) without the reposition row.
    bool OnRepositionMove();
    // Starts the run with the start distance given.
    void StartMove(float startDist);
    void Update() override;
};

class BatSample : public Cloneable<BatSample> {
public:
    Ref<GameObject> m_BatL;
    Ref<GameObject> m_BatR;
    Ref<RectTransform> m_BasePanel;
    Ref<RectTransform> m_Stick;
    Ref<RectTransform> m_Lever;  // not used
    Ref<GameObject> m_Camera;
    Ref<GameObject> m_ActiveBat;
    bool m_bLeft = false;
    Ref<GameObject> m_CropObject;
    Ref<GameObject> m_TargetObject;

    // The roll of the bat, in degrees, for a point (sign by hand).
    static float BatRoll(const Vector2& point, bool bLeft);
    static Vector2 CropStrikeZone(const Vector2& point);

    // Shows the bat of the hand and hides the other.
    void Start() override;
    // The knob at the pointer while the pointer is on the stick area (measured from the area's
    // centre), then shown.
    void OnShowStick();
    void OnHideStick();
    void OnStickChange(const Vector2& stick);
    void ApplyBatRotate(const Vector2& point, bool bLeft);
    void ZoneCrop();
    void OnCameraShake();
};

class MouseSpinObject : public Cloneable<MouseSpinObject> {
public:
    float baseAngle = 0.0f;
    float fRatio = 1.0f;
    float fLastAngle = 0.0f;
    float fStartAngle = 0.0f;

    // The pointer pressed at a screen point, the object's own screen point given.
    void OnPress(const Vector2& pointer, const Vector2& objectOnScreen);
    // The pointer dragged to a screen point: the object turns about the vertical axis.
    void OnDrag(const Vector2& pointer, const Vector2& objectOnScreen);
    static Vector2 GetDirectionToMouse(const Vector2& pointer, const Vector2& objectOnScreen) { return pointer - objectOnScreen; }
};

class SmoothRSampling : public Cloneable<SmoothRSampling> {
public:
    Ref<SmoothRotator> m_Player;
    bool m_bLeftPlayer = false;
    Ref<GameObject> m_StartObject;
    Ref<GameObject> m_TargetObject;
    engine::AnimationClip m_Clip;  // the turning clip
    Ref<engine::Animator> m_Animator;

    // Takes the player's animator.
    void Start() override;
    // The player back at the origin, facing the start object's ground point.
    void OnReset();
    // The turn toward the target's ground point over half the clip, the clip played from its start.
    void OnLookAt();
};

class EllipseSample : public Cloneable<EllipseSample> {
public:
    Ref<RectTransform> m_Contact;
    // The ellipse shape drawn at the contact: its axis lengths.
    struct EllipseShape {
        float majorAxis = 1.0f;
        float minorAxis = 1.0f;
    };
    EllipseShape m_Contact_Size;
    Ref<RectTransform> m_BallPos;
    Ref<engine::Text> m_LogText;
    Ref<engine::Text> m_LogText2;

    void Update() override;
};

class ViewSkeleton : public Cloneable<ViewSkeleton> {
public:
    Ref<Transform> rootNode;
    std::vector<Ref<Transform>> childNodes;  // the root and every node under it, once collected

    void OnDrawGizmos() override;
};

class LineView : public Cloneable<LineView> {
public:
    float fWidth = 0.1f;
    Ref<engine::LineRenderer> line;

    void Start() override;
    void CreatePoints(const std::vector<Vector3>& points);
};

}  // namespace ballpark
