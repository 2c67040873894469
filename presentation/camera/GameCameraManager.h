#pragma once
// GameCameraManager: the game camera director, reached as R27_GLOBAL::PS_CAMERAMANAGER() (and, by the
// layers below, as their GameCameraOutlet). Every shot is a row of the camera table: a camera type's
// group of shots, each with a pose, clip planes, shadow settings and a parameter kind.
//
//     director->ActiveCamera(E_CAMERA_TYPE::eCT_PLAY2, CAMERA_ACTION::eCA_DELAY, 1.0f, -1);
//     ...
//     director->Update();   // once per frame, after the match's state machine
//
// A request applies a shot at once, after a delay, blended from the present pose over a time, or
// forgets the current type. Each frame the director then follows the ball for the camera types
// with a rule of their own and for the parameter kinds of the others, and tells the play manager
// when a blend (play event 134) or a timer shot (135) has ended. A new request replaces whatever
// runs: the end of a delay or a blend counts only while the last request is that delay or blend.
//
// The director never writes into the table's rows, which the groups share: a distance shot keeps
// the object it follows (as a handle that reads empty once the object is gone) and its offset here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "presentation/camera/CameraClipSet.h"
#include "presentation/camera/CameraFov.h"
#include "presentation/camera/CaptureImage.h"
#include "presentation/camera/CameraLookAt.h"
#include "presentation/camera/CameraShake.h"
#include "tables/CAMERA_ACTION.h"
#include "tables/CAMERA_DATA.h"
#include "tables/E_CAMERA_TYPE.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark {

class CameraToolHook;
class ObjectFinder;
class SICameraData;
class SICameraDataTBL;

// A pose saved before a blend or a distance shot.
struct SAVE_CAMERA {
    Vector3 v3Position;
    Vector3 v3Rotation;
    float fFov = 0.0f;
};

class GameCameraManager : public GameCameraOutlet {
public:
    // A player's body as a shot finds it: its scene object and its by-name index of parts.
    struct ShotBody {
        GameObject* object = nullptr;
        ObjectFinder* finder = nullptr;
    };
    // Whose body a shot is about.
    enum class ShotSubject { eRolePlayer, eLastPlayer, eFocusPlayer };
    // Told of every shot placed: its type, the action that placed it and the shot.
    using ShotListener = std::function<void(E_CAMERA_TYPE, CAMERA_ACTION, const SICameraData&)>;

    // A player's body as the still shot keeps clear of it: standing height, the chest it frames,
    // and the least ground distance from the body's axis to the camera (metres).
    static constexpr float kBodyHeight = 2.0f;
    static constexpr float kBodyChestHeight = 1.35f;
    static constexpr float kBodyClearance = 1.2f;

    GameCameraManager() = default;
    ~GameCameraManager() override = default;

    // Keeps the camera object's present parent and finds its camera, look-at, animator,
    // field-of-view and shake components; the timer stops.
    void Initilaize(GameObject* gameCamera);
    // Reads the field of view by depth from the rule table (87 to 89).
    void After_Patch_Initilaize();

    void ActiveCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime, int32_t cameraIndex) override;
    // The per-frame step.
    void Update();

    // Switches the game camera object on or off when that changes it; switching off also clears
    // the shot parameters and stops the timer.
    void SetActive(bool bActive) override;
    // No look-at offset, target or type, the animator off, the field-of-view animation stopped.
    void ClearCameraParameter();
    // No camera type is current, so no per-frame rule runs; the camera stays where it is.
    void ClearCameraType() override { m_eCameraType = E_CAMERA_TYPE::eCT_NONE; }
    E_CAMERA_TYPE CURR_CAMERA_TYPE() const override { return m_eCameraType; }

    // The one pending camera type (a single slot).
    void PushCamera(E_CAMERA_TYPE eCType) { m_ePushedCamera = eCType; }
    E_CAMERA_TYPE PopCamera();
    // Pops the slot and, when it held a type, places that type's next shot at once.
    void ProcessPushedCamra();

    // The current shot's number in its group; 0 before the first shot.
    int32_t GetCameraIndex() const;

    // The shakes of a bat meeting the ball: 0.2 s of radius 0.1, or 0.15 s of 0.06.
    void CameraPowerShake();
    void CameraNormalShake();
    void ShakeCamera(bool bStrong) override { bStrong ? CameraPowerShake() : CameraNormalShake(); }
    // Hangs the game camera under the pitched ball, looking at the pitch's end point; the next
    // request puts it back under its parent.
    void AttachCameraToPitchedBall(const Vector3& v3FinPos) override;
    // Destroys the game camera component and forgets it.
    void Destroy();

    // The camera authoring tool on the game camera (CameraToolHook): the shot-parameter component
    // of its kind added or removed, its camera data file written or read. Without a tool there
    // each logs a warning and does nothing.
    void ToolAttach();
    void ToolDettach();
    void ToolSaveCamera();
    void ToolLoadCamera();
    // Writes the game camera's present pose as one row of the camera table's text form, fields
    // separated by U+318D: the camera type, shot index 0, the type's name, position, Euler
    // rotation, field of view, near and far plane, the engine's shadow distance and cascade count
    // (no parameter kind follows). The file, in the persistent data folder, is created or
    // replaced. False, with an error line, when the name is not a plain file name (a path
    // separator, "..", a control character), when there is no game camera, or when the file
    // cannot be written.
    bool LogMainCamera(const std::string& fileName);

    // The shot's pose: position, Euler rotation, field of view, near and far plane.
    static void UpdateCameraData(Camera* camera, const SICameraData& shot);
    // The pose between the saved one and the shot's at the timer's share of the blend time (the
    // vertical axis the short way round).
    void LerpCameraData(Camera* camera, const SICameraData* shot);
    // The distance shot's position: its object's ground point plus the offset, at the saved height.
    void TargetDistCameraData(Camera* camera);
    // The field of view at a depth: from m_fFOVStart at 0 to m_fFOVEnd at m_fFOVDist and beyond.
    float FOVLerp(float z) const;

    Camera* MAIN_CAMERA() const { return m_MainCamera.get(); }
    // The capture component on the game camera, or none.
    CaptureImage* CAP_IMAGE() const {
        return m_MainCamera.get() != nullptr ? m_MainCamera->gameObject()->GetComponent<CaptureImage>() : nullptr;
    }
    E_CAMERA_TYPE CAMERA_TYPE() const { return m_eCameraType; }
    CameraLookAt* LOOK_AT() const { return m_LookAt.get(); }
    // The current shot (a row of the camera table; none before the first one).
    const SICameraData* CURR_CAMERA() const { return m_CurCameraData; }
    // The object a distance shot follows (none when none does) and its ground offset.
    GameObject* FOLLOW_TARGET() const { return m_FollowTarget.get(); }
    const Vector3& FOLLOW_DELTA() const { return m_v3FollowDelta; }
    const SAVE_CAMERA& SAVED_CAMERA() const { return m_stSaveCamera; }
    void SHOT_LISTENER(ShotListener listener) { m_ShotListener = std::move(listener); }

    Ref<Transform> m_MainParent;
    Ref<Camera> m_MainCamera;
    Ref<CameraLookAt> m_LookAt;
    Ref<CameraFov> m_CameraFov;
    Ref<CameraShake> m_CameraShake;
    Ref<Animator> m_CameraAnimator;
    Ref<CameraClipSet> m_CameraClips;
    // The clip names already reported as missing from the clip set.
    std::vector<std::string> m_MissingClips;
    E_CAMERA_TYPE m_eCameraType = E_CAMERA_TYPE::eCT_NONE;
    const SICameraData* m_CurCameraData = nullptr;
    CustomTimer m_Timer;
    E_CAMERA_TYPE m_ePushedCamera = E_CAMERA_TYPE::eCT_NONE;
    float m_fCamActionTIme = 0.0f;
    float m_fFOVStart = 0.0f;
    float m_fFOVEnd = 0.0f;
    float m_fFOVDist = 0.0f;
    CAMERA_ACTION m_eCurrAction = CAMERA_ACTION::eCA_INSTANCE;
    SAVE_CAMERA m_stSaveCamera;

protected:
    // The camera table of the registry (none before the tables are loaded).
    virtual SICameraDataTBL* CameraTable() const;
    // A player's body from the current match: the player of a role, the play's last player or the
    // scene director's focus player; empty parts when there is none.
    virtual ShotBody FindShotBody(ShotSubject eSubject, SIPLAYER_ROLE eRole) const;

private:
    // The authoring tool on the game camera, or none (with a warning naming the request).
    CameraToolHook* FindTool(const char* request) const;
    void ActiveInstance(E_CAMERA_TYPE eCType, int32_t cameraIndex);
    void ActiveLerp(E_CAMERA_TYPE eCType, float fActionTime);
    // A body and its part named by a shot.
    struct ShotPart {
        ShotBody body;
        GameObject* part = nullptr;
    };

    // The kind's part of an instant shot.
    void ApplyParam(const SICameraData& shot);
    // The body of the shot's subject and, when it has a scene object and a finder, the part
    // named by the shot (none when not found).
    ShotPart FindShotPart(ShotSubject eSubject, const CAMERA_DATA& data) const;
    // The look-at turned to the target with the offset, at once.
    void LookAtObject(GameObject* target, LOOK_TYPE eType, const Vector3& v3Delta) const;
    // The animator on, playing the clip on the default layer from the normalized time, and the
    // camera's clip set posing the camera from it. A clip the camera's set lacks (or a camera with
    // no set) falls back to the still shot, logged once per clip name.
    void PlayClip(const SICameraData& shot, float fNormalizedTime);
    // The still shot of a shot without its clip: the shot's pose, moved out of any body it would
    // stand in and, for a shot about a role's player, turned to that player's chest.
    void StillShot(const SICameraData& shot);
    // Moves the camera out of every player's and umpire's body it stands in (keeping its height
    // and, as far as it can, its bearing from the body).
    void KeepOutOfBodies(Camera* camera) const;
    // Ends the move of the clip set: the director places a pose of its own.
    void EndClip();
    // The kind 12 start: the offset from the named object's ground point to the camera's.
    void StartFollow(const SICameraData& shot);
    void StepTimer();
    // The per-frame rules of the current type, else of the current shot's kind.
    void StepRules();
    void StepKindRules(Camera* camera);
    // A shake of fTime seconds and radius fAmount, run down at the frame time.
    void Shake(float fTime, float fAmount);
    // Starts the timer from 0 for fTime seconds.
    void StartTimer(float fTime);
    void StopTimer();
    void TurnTo(const Vector3& v3Point) const;
    void LookAtPoint(const Vector3& v3Point) const;
    void Report(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, const SICameraData& shot) const;
    static void SendPlayEvent(int32_t ePlayEvent);

    Ref<GameObject> m_FollowTarget;
    Vector3 m_v3FollowDelta;
    ShotListener m_ShotListener;
};

}  // namespace ballpark
