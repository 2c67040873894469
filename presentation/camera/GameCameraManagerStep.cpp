// The game camera director's per-frame step: the timer of delays, blends and timer shots, the
// rules of the camera types and parameter kinds that follow the ball, and the pose math.
#include <algorithm>

#include "engine/math/Mathf.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBBallManager.h"
#include "match/players/PLAY_EVENT.h"
#include "presentation/camera/CameraLookAt.h"
#include "presentation/camera/GameCameraManager.h"
#include "tables/SICameraDataTBL.h"

namespace ballpark {

// The timer runs first, so a delayed shot that StepTimer places already gets its per-frame rule in
// this same call, and the timer-shot rule in StepKindRules judges a clock that has been advanced
// for this frame.
void GameCameraManager::Update() {
    StepTimer();
    StepRules();
}

// Adds the frame time and acts on the total. Up to and including m_fCamActionTIme a blend is posed
// again; the first frame beyond it ends the action. With 1.0 s and frames of 0.4 s, the blend is
// posed at 0.4 and 0.8 and ends at 1.2. For an action that is neither blend nor delay the clock is
// left running past its end, which StepKindRules relies on to finish a timer shot.
void GameCameraManager::StepTimer() {
    if (!m_Timer.ACTIVE()) return;
    m_Timer.TIME(m_Timer.TIME() + R27_GLOBAL::UPDATE_TIME());
    if (m_Timer.TIME() <= m_fCamActionTIme) {
        if (m_eCurrAction == CAMERA_ACTION::eCA_LERP) LerpCameraData(m_MainCamera.get(), m_CurCameraData);
        return;
    }
    // LerpCameraData caps its share at 1, so this last call lands on the shot's pose even when the
    // frame overshoots. The timer stops before the event goes out, so a timer started while the
    // event is handled is not stopped here.
    if (m_eCurrAction == CAMERA_ACTION::eCA_LERP) {
        LerpCameraData(m_MainCamera.get(), m_CurCameraData);
        StopTimer();
        SendPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_CAMERA_LERP_COMPLETE));
    } else if (m_eCurrAction == CAMERA_ACTION::eCA_DELAY) {
        // The timer stops before the delayed shot is placed, so that a timer shot placed here
        // keeps the timer it starts.
        StopTimer();
        const E_CAMERA_TYPE pushed = PopCamera();
        if (pushed != E_CAMERA_TYPE::eCT_NONE) ActiveCamera(pushed, CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
    }
}

// Rules of a camera type win: the shot's parameter kind is consulted only for types without a case
// here. Without a ball the pose stays as it was.
void GameCameraManager::StepRules() {
    Camera* camera = m_MainCamera.get();
    if (!camera) return;
    BBBallManager* balls = R27_GLOBAL::PS_BALLMAMANAGER();
    BObject* ball = balls ? balls->GetBallObject() : nullptr;
    using T = E_CAMERA_TYPE;
    switch (m_eCameraType) {
        case T::eCT_NONE: return;
        case T::eCT_HIT_PLAY:
        case T::eCT_PLAY1:
        case T::eCT_PLAY2: {
            if (!ball) return;
            const Vector3 p = ball->GetPosition();
            camera->fieldOfView(FOVLerp(p.z));
            // Only the ball's ground position is followed; the height of the look point is fixed.
            // A ball at (5, 12, 40) gives (5, 2, 40) for eCT_PLAY2 and (5, 0, 40) for
            // eCT_HIT_PLAY.
            LookAtPoint(Vector3(p.x, m_eCameraType == T::eCT_HIT_PLAY ? 0.0f : 2.0f, p.z));
            return;
        }
        case T::eCT_BATTER_L_LOOK:
        case T::eCT_BATTER_R_LOOK:
        case T::eCT_SIM_BATTER_L_LOOK:
        case T::eCT_SIM_BATTER_R_LOOK:
            // These types wait for the hit ball rather than the general ball object, so the camera
            // holds its pose until there is one.
            if (BBHitBallObject* hit = balls ? balls->HIT_BALL() : nullptr) TurnTo(hit->GetPosition());
            return;
        case T::eCT_SIM_HIT_PLAY: {
            if (!ball) return;
            const Vector3 p = ball->GetPosition();
            camera->fieldOfView(FOVLerp(p.z));
            TurnTo(Vector3(p.x, 3.0f, p.z));
            return;
        }
        case T::eCT_HIT_PRACTICE: {
            if (!ball) return;
            const Vector3 p = ball->GetPosition();
            // A ball exactly at the origin counts as having no position yet, and the camera is not
            // swung towards it.
            if (p == Vector3::zero()) return;
            camera->fieldOfView(FOVLerp(p.z));
            TurnTo(p);
            return;
        }
        default: StepKindRules(camera); return;
    }
}

void GameCameraManager::StepKindRules(Camera* camera) {
    const SICameraData* shot = m_CurCameraData;
    if (!shot) return;
    const CAMERA_DATA& d = shot->m_PData;
    BBBallManager* balls = R27_GLOBAL::PS_BALLMAMANAGER();
    BObject* ball = balls ? balls->GetBallObject() : nullptr;
    using K = eCAMERA_PARAM;
    switch (d.m_eParam) {
        case K::eCP_LOOK_BALL:
            if (ball) TurnTo(ball->GetPosition());
            return;
        case K::eCP_VIEW:
        case K::eCP_VIEW_ANIMATION: {
            if (!ball) return;
            const Vector3 p = ball->GetPosition();
            if (p == Vector3::zero()) return;
            camera->fieldOfView(FOVLerp(p.z));
            // balls cannot be null here, because ball was obtained through it.
            BBHitBallObject* hit = balls->HIT_BALL();
            // Once the followed ball is a home run that has had its impact, the camera stops
            // turning after it, while the field of view set above still follows its depth.
            const bool landedHomeRun = hit && ball == hit && hit->BBall()->CheckHomeRun() && hit->IsImpact();
            if (!landedHomeRun) TurnTo(p);
            return;
        }
        case K::eCP_LOOK_BALL_ZOOM: {
            if (!ball) return;
            const Vector3 p = ball->GetPosition();
            // The zoom share is the ball's ground distance from the first point over the distance
            // between the two points, capped at 1. With points 50 apart and the ball 25 from the
            // first, r is 0.5: a view of 40 to 20 becomes 30, and an fTargetRate of 2 raises the
            // aim by 1 above the ball.
            const float span = Vector3::Distance(d.v3DeltaPos1, d.v3DeltaPos2);
            const float reach = Vector3::Distance(d.v3DeltaPos1, Vector3(p.x, 0.0f, p.z));
            // A zoom whose two ground points coincide sits at its end at once.
            const float r = span > 0.0f ? std::min(reach / span, 1.0f) : 1.0f;
            camera->fieldOfView(d.fFOVStart + (d.fFOVEnd - d.fFOVStart) * r);
            TurnTo(Vector3(p.x, p.y + d.fTargetRate * r, p.z));
            return;
        }
        case K::eCP_TIMER_CAMERA:
            // The strict comparison complements the <= in StepTimer. Stopping the timer makes
            // ACTIVE false, so the event is sent once per run.
            if (m_Timer.ACTIVE() && m_Timer.TIME() > m_fCamActionTIme) {
                StopTimer();
                SendPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_CAMERA_TIMER_COMPLETE));
            }
            return;
        case K::eCP_PLAYER_DIST_CAMERA: TargetDistCameraData(camera); return;
        default: return;
    }
}

// Rotates the camera's transform directly, whereas LookAtPoint hands the point to the look-at
// component.
void GameCameraManager::TurnTo(const Vector3& v3Point) const {
    if (Camera* camera = m_MainCamera.get()) camera->transform()->LookAt(v3Point, Vector3::up());
}

void GameCameraManager::LookAtPoint(const Vector3& v3Point) const {
    CameraLookAt* look = m_LookAt.get();
    if (!look) return;
    look->DELTA_POS(v3Point);
    look->LOOKTYPE(LOOK_TYPE::eLT_POS);
}

void GameCameraManager::UpdateCameraData(Camera* camera, const SICameraData& shot) {
    if (!camera) return;
    camera->transform()->position(shot.m_v3Position);
    camera->transform()->eulerAngles(shot.m_v3Rotation);
    camera->fieldOfView(shot.m_fFOV);
    camera->nearClipPlane(shot.m_fNear);
    camera->farClipPlane(shot.m_fFar);
}

// Each step starts from the saved pose, not from the last blended one, so the result depends on
// elapsed time alone and not on the number of frames. Clip planes are not touched.
void GameCameraManager::LerpCameraData(Camera* camera, const SICameraData* shot) {
    if (!camera || !shot) return;
    // A blend of no length is at its end.
    const float r = m_fCamActionTIme > 0.0f ? std::min(m_Timer.TIME() / m_fCamActionTIme, 1.0f) : 1.0f;
    const SAVE_CAMERA& from = m_stSaveCamera;
    const Vector3 position = from.v3Position + (shot->m_v3Position - from.v3Position) * r;
    // Only y takes the short way round: from 350 to 10 the difference is 20, so halfway is 360.
    // Interpolated plainly, as x and z are, it would pass through 180.
    const Vector3 rotation(Mathf::LerpUnclamped(from.v3Rotation.x, shot->m_v3Rotation.x, r),
                           from.v3Rotation.y + Mathf::DeltaAngle(from.v3Rotation.y, shot->m_v3Rotation.y) * r,
                           Mathf::LerpUnclamped(from.v3Rotation.z, shot->m_v3Rotation.z, r));
    camera->transform()->position(position);
    camera->transform()->eulerAngles(rotation);
    camera->fieldOfView(from.fFov + (shot->m_fFOV - from.fFov) * r);
}

// The height comes from the saved pose, so neither the object's height nor the offset's y moves
// the camera. An object at (3, 1, 10) with a ground offset of (0, -6) in x and z and a saved
// height of 4 gives (3, 4, 4).
void GameCameraManager::TargetDistCameraData(Camera* camera) {
    GameObject* target = m_FollowTarget.get();
    if (!camera || !target) return;
    const Vector3 t = target->transform()->position();
    Vector3 position = Vector3(t.x, 0.0f, t.z) + m_v3FollowDelta;
    position.y = m_stSaveCamera.v3Position.y;
    camera->transform()->position(position);
}

// From 60 to 30 over a distance of 100, a depth of 25 gives 52.5; a negative depth gives the start
// value. A zero distance yields the end value instead of dividing by zero.
float GameCameraManager::FOVLerp(float z) const {
    const float t = m_fFOVDist != 0.0f ? std::clamp(z / m_fFOVDist, 0.0f, 1.0f) : 1.0f;
    return m_fFOVStart + (m_fFOVEnd - m_fFOVStart) * t;
}

}  // namespace ballpark
