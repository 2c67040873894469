// The game camera director's requests: shots at once, after a delay or blended, the pending slot,
// shakes and the camera on the pitched ball.
#include "presentation/camera/GameCameraManager.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/log/Console.h"
#include "engine/render/QualitySettings.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/ObjectFinder.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/BBBallManager.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "presentation/animation/Umpire.h"
#include "presentation/animation/UmpireManager.h"
#include "presentation/camera/CameraFov.h"
#include "presentation/camera/CameraLookAt.h"
#include "presentation/camera/CameraShake.h"
#include "tables/SICameraDataTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

SICameraDataTBL* GameCameraManager::CameraTable() const {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SICameraDataTBL>(TBL::eTBL_SICAMERA_TBL) : nullptr;
}

// Goes from the current match to the parameter object, to the player, to his body. A missing link
// at any step gives an empty ShotBody, so callers test its object before use. The cast also turns
// away a found object that is not a TBAEPlayer.
GameCameraManager::ShotBody GameCameraManager::FindShotBody(ShotSubject eSubject, SIPLAYER_ROLE eRole) const {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    if (!match) return {};
    TBEObject* found = nullptr;
    switch (eSubject) {
        case ShotSubject::eRolePlayer:
            found = match->RetriveParameterObject(IPARAM_TYPE::eIPT_TBAEPLAYER, static_cast<int32_t>(eRole));
            break;
        case ShotSubject::eLastPlayer: found = match->RetriveParameterObject(IPARAM_TYPE::eIPT_LASTPLAYER); break;
        case ShotSubject::eFocusPlayer: found = match->RetriveParameterObject(IPARAM_TYPE::eIPT_DIRECTOR_PLAYER); break;
    }
    auto* player = dynamic_cast<TBAEPlayer*>(found);
    TBAEObject* body = player ? player->POBJECT() : nullptr;
    if (!body) return {};
    return {body->OBJECT(), body->OFINDER()};
}

void GameCameraManager::Initilaize(GameObject* gameCamera) {
    m_Timer.ACTIVE(false);
    if (!gameCamera) return;
    // Kept because AttachCameraToPitchedBall hangs the camera on the ball; ActiveCamera uses this
    // parent to bring it back.
    m_MainParent = gameCamera->transform()->parent();
    m_MainCamera = gameCamera->GetComponent<Camera>();
    m_LookAt = gameCamera->GetComponent<CameraLookAt>();
    m_CameraAnimator = gameCamera->GetComponent<Animator>();
    m_CameraClips = gameCamera->GetComponent<CameraClipSet>();
    m_CameraFov = gameCamera->GetComponent<CameraFov>();
    m_CameraShake = gameCamera->GetComponent<CameraShake>();
}

void GameCameraManager::After_Patch_Initilaize() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
    // Without the rule table the three field of view settings keep their present values.
    if (!rules) return;
    m_fFOVStart = rules->GetData(SI_RULE_DEFINE::eSRD_PLAY_CAMERA_FOVSTART);
    m_fFOVEnd = rules->GetData(SI_RULE_DEFINE::eSRD_PLAY_CAMERA_FOVEND);
    m_fFOVDist = rules->GetData(SI_RULE_DEFINE::eSRD_PLAY_CAMERA_FOVDIST);
}

void GameCameraManager::SetActive(bool bActive) {
    Camera* camera = m_MainCamera.get();
    // A request for the present state ends here, so the clean-up below runs just when the camera
    // really goes from active to inactive.
    if (!camera || camera->gameObject()->activeSelf() == bActive) return;
    camera->gameObject()->SetActive(bActive);
    if (!bActive) {
        ClearCameraParameter();
        StopTimer();
    }
}

// Drops what the last shot left running: the look-at target and offset, the animator, the clip and
// the field of view animation. ApplyParam calls this before it sets up a new shot, since a
// leftover part would go on steering the camera.
void GameCameraManager::ClearCameraParameter() {
    if (CameraLookAt* look = m_LookAt.get()) {
        look->DELTA_POS(Vector3::zero());
        look->TARGET_OBJ(nullptr);
        look->LOOKTYPE(LOOK_TYPE::eLT_NONE);
    }
    if (Animator* animator = m_CameraAnimator.get()) animator->enabled(false);
    EndClip();
    if (CameraFov* fov = m_CameraFov.get()) fov->Clear();
}

// Reading the slot empties it, so a delayed shot is handed out once; a second call gives eCT_NONE.
E_CAMERA_TYPE GameCameraManager::PopCamera() {
    const E_CAMERA_TYPE pushed = m_ePushedCamera;
    m_ePushedCamera = E_CAMERA_TYPE::eCT_NONE;
    return pushed;
}

void GameCameraManager::ProcessPushedCamra() {
    const E_CAMERA_TYPE pushed = PopCamera();
    // The slot holds just the camera type, so the shot is cut to at once, and index -1 takes the
    // group's next camera.
    if (pushed != E_CAMERA_TYPE::eCT_NONE) ActiveCamera(pushed, CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
}

int32_t GameCameraManager::GetCameraIndex() const { return m_CurCameraData ? m_CurCameraData->m_CameraIndex : 0; }

void GameCameraManager::CameraPowerShake() { Shake(0.2f, 0.1f); }

void GameCameraManager::CameraNormalShake() { Shake(0.15f, 0.06f); }

void GameCameraManager::Shake(float fTime, float fAmount) {
    CameraShake* shake = m_CameraShake.get();
    if (!shake) return;
    shake->m_fShakeValue = fTime;
    shake->m_fShakeAmount = fAmount;
    shake->m_fDecreaseFactor = 1.0f;
    // Must come after the settings, because PlayShake copies m_fShakeValue into its countdown.
    // With the decrease factor at 1, fTime is the shake's length in seconds: 0.2 for the power
    // shake, 0.15 for the normal one.
    shake->PlayShake();
}

void GameCameraManager::AttachCameraToPitchedBall(const Vector3& v3FinPos) {
    Camera* camera = m_MainCamera.get();
    BBBallManager* balls = R27_GLOBAL::PS_BALLMAMANAGER();
    BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
    if (!camera || !ball) return;
    // The running clip ends before the camera changes parent.
    EndClip();
    camera->transform()->SetParent(ball->transform(), false);
    // Zero in the ball's space puts the camera on the ball itself, so it travels with the pitch.
    camera->transform()->localPosition(Vector3::zero());
    if (CameraLookAt* look = m_LookAt.get()) {
        // For this look type the offset field carries the point to look at, v3FinPos, and no
        // target object is set here.
        look->DELTA_POS(v3FinPos);
        look->LOOKTYPE(LOOK_TYPE::eLT_POS);
    }
}

void GameCameraManager::Destroy() {
    if (Camera* camera = m_MainCamera.get()) Object::Destroy(camera);
    m_MainCamera = nullptr;
}

void GameCameraManager::ActiveCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime,
                                     int32_t cameraIndex) {
    m_eCurrAction = eCAction;
    // Takes the camera back from the pitched ball before any request is carried out. Passing true
    // keeps its world pose, so a delayed shot or a blend starts from where the camera is seen now.
    if (Camera* camera = m_MainCamera.get(); camera && camera->transform()->parent() != m_MainParent.get())
        camera->transform()->SetParent(m_MainParent.get(), true);
    switch (eCAction) {
        case CAMERA_ACTION::eCA_INSTANCE: ActiveInstance(eCType, cameraIndex); return;
        case CAMERA_ACTION::eCA_DELAY:
            // The shot waits in the one pending slot while the timer runs; a second delayed
            // request restarts the timer and replaces the first shot.
            StartTimer(fActionTime);
            m_ePushedCamera = eCType;
            return;
        case CAMERA_ACTION::eCA_LERP: ActiveLerp(eCType, fActionTime); return;
        // Forgets the camera type alone: the camera's pose, its current shot data and the timer
        // stay as they are.
        case CAMERA_ACTION::eCA_CLEAR: m_eCameraType = E_CAMERA_TYPE::eCT_NONE; return;
        default: return;
    }
}

namespace {

// The group of a camera type, or none (logged in red) for a type without one.
SICameraGroup* FindGroup(const SICameraDataTBL* cameras, E_CAMERA_TYPE eCType) {
    SICameraGroup* group = nullptr;
    const auto type = static_cast<int32_t>(eCType);
    // The type is checked against the table's range before the lookup, and the order of the tests
    // keeps a missing table from being used.
    if (!cameras || type < 0 || type >= SICameraDataTBL::ciMaxCameraType || !cameras->FindFromTBL(eCType, group)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "카메라 정보를 찾을수 없습니다.!! 카메라 타입 = " + Enum<E_CAMERA_TYPE>::ToString(eCType));
        return nullptr;
    }
    return group;
}

}  // namespace

void GameCameraManager::ActiveInstance(E_CAMERA_TYPE eCType, int32_t cameraIndex) {
    SICameraGroup* group = FindGroup(CameraTable(), eCType);
    if (!group) return;
    if (CameraLookAt* look = m_LookAt.get()) look->LOOKTYPE(LOOK_TYPE::eLT_NONE);
    m_eCameraType = eCType;
    // A negative index asks the group for its next camera, any other for that very one.
    const SICameraData* shot = cameraIndex < 0 ? group->GetNextCamera() : group->GetCamera(cameraIndex);
    if (!shot) return;
    m_CurCameraData = shot;
    Camera* camera = m_MainCamera.get();
    // A follow shot keeps the camera where it stands, because StartFollow measures its offset to
    // the player from that position. The other kinds take the pose of the table row here, before
    // ApplyParam adds to it.
    if (camera && shot->m_PData.m_eParam != eCAMERA_PARAM::eCP_PLAYER_DIST_CAMERA) {
        EndClip();
        UpdateCameraData(camera, *shot);
    }
    QualitySettings::shadowDistance(shot->m_fShadowDistance);
    QualitySettings::shadowCascades(shot->m_ShadowCascade);
    // A shake still running would put the camera back around the position it stored in the last
    // shot.
    if (CameraShake* shake = m_CameraShake.get()) shake->DisableShake();
    Report(eCType, CAMERA_ACTION::eCA_INSTANCE, *shot);
    ApplyParam(*shot);
}

// Adds what the shot's kind needs on top of the pose already set: a look-at target, a clip, a
// field of view animation, a timer or a follow. The first four kinds need nothing here and return
// without clearing; the others clear the last shot's leftovers first.
void GameCameraManager::ApplyParam(const SICameraData& shot) {
    const CAMERA_DATA& p = shot.m_PData;
    using K = eCAMERA_PARAM;
    switch (p.m_eParam) {
        case K::eCP_LOOKAT:
        case K::eCP_LOOK_BALL:
        case K::eCP_VIEW:
        case K::eCP_LOOK_BALL_ZOOM: return;
        case K::eCP_LOOKAT_DELTA: {
            ClearCameraParameter();
            GameObject* part = FindShotPart(ShotSubject::eRolePlayer, p).part;
            if (!part) return;
            // The part's height at this moment is added to the offset: a delta height of 0.5 and a
            // part at 1.2 give 1.7. The height is read once, so later movement of the part does
            // not change the offset.
            LookAtObject(part, LOOK_TYPE::eLT_OBJECT_ZERO,
                         p.v3DeltaPos1 + Vector3(0.0f, part->transform()->position().y, 0.0f));
            return;
        }
        case K::eCP_ANIMATION:
        case K::eCP_VIEW_ANIMATION:
            ClearCameraParameter();
            PlayClip(shot, 0.001f);
            return;
        case K::eCP_LOOK_ANIMATION: {
            ClearCameraParameter();
            const ShotPart found = FindShotPart(ShotSubject::eRolePlayer, p);
            if (!found.body.object || !found.body.finder) return;
            // A missing part leaves the look-at without a target, which then does nothing.
            LookAtObject(found.part, LOOK_TYPE::eLT_OBJECT, Vector3::zero());
            PlayClip(shot, 0.0f);
            return;
        }
        case K::eCP_LAST_PLAYER: {
            ClearCameraParameter();
            const ShotPart found = FindShotPart(ShotSubject::eLastPlayer, p);
            // The named part has to exist for the shot to go on, but the look-at and the field of
            // view both take the whole body as their target.
            if (!found.part) return;
            LookAtObject(found.body.object, LOOK_TYPE::eLT_OBJECT_ZERO, p.v3DeltaPos1);
            if (CameraFov* fov = m_CameraFov.get()) {
                fov->m_Target = found.body.object;
                fov->m_fTargetRate = p.fTargetRate;
                fov->m_fStartFOV = p.fStartFOV;
                fov->m_fFOVAnimDur = p.fFOVAnimDur;
                fov->Initialize();
            }
            return;
        }
        case K::eCP_DLOOK_PLAYER: {
            ClearCameraParameter();
            GameObject* part = FindShotPart(ShotSubject::eFocusPlayer, p).part;
            if (part) LookAtObject(part, LOOK_TYPE::eLT_OBJECT, Vector3::zero());
            return;
        }
        case K::eCP_TIMER_CAMERA:
            ClearCameraParameter();
            // For this kind fTargetRate is the timer's length.
            StartTimer(p.fTargetRate);
            return;
        case K::eCP_PLAYER_DIST_CAMERA:
            ClearCameraParameter();
            StartFollow(shot);
            return;
        default: ClearCameraParameter(); return;
    }
}

// The body is returned even when the named part is not found, which lets a caller tell a missing
// player from a missing part.
GameCameraManager::ShotPart GameCameraManager::FindShotPart(ShotSubject eSubject, const CAMERA_DATA& data) const {
    ShotPart found;
    found.body = FindShotBody(eSubject, data.eLookPlayer);
    if (found.body.object && found.body.finder) found.part = found.body.finder->FindObject(data.targetName);
    return found;
}

void GameCameraManager::LookAtObject(GameObject* target, LOOK_TYPE eType, const Vector3& v3Delta) const {
    CameraLookAt* look = m_LookAt.get();
    if (!look) return;
    look->DELTA_POS(v3Delta);
    look->TARGET_OBJ(target);
    look->LOOKTYPE(eType);
    // Comes last, so that it applies the offset, target and type just set.
    look->ForceApply();
}

void GameCameraManager::PlayClip(const SICameraData& shot, float fNormalizedTime) {
    const std::string& clipName = shot.m_PData.clipName;
    Animator* animator = m_CameraAnimator.get();
    CameraClipSet* clips = m_CameraClips.get();
    // Begin stands last in the chain, so a clip is begun just when an animator with a controller
    // is there to play it. If any test fails, the shot falls through to a still.
    if (animator && animator->runtimeAnimatorController() && clips && clips->Begin(clipName)) {
        animator->enabled(true);
        animator->Play(clipName, 0, fNormalizedTime);
        return;
    }
    // Each clip name is remembered, so a shot that comes up again and again warns once.
    if (std::find(m_MissingClips.begin(), m_MissingClips.end(), clipName) == m_MissingClips.end()) {
        m_MissingClips.push_back(clipName);
        engine::Console::LogWarning("GameCameraManager: the camera clip \"" + clipName +
                                    "\" is not in the game camera's clip set; its shot is a still framed on its subject");
    }
    StillShot(shot);
}

void GameCameraManager::StillShot(const SICameraData& shot) {
    Camera* camera = m_MainCamera.get();
    if (!camera) return;
    // Moving comes before turning, since the direction to the player depends on where the camera
    // ends up.
    KeepOutOfBodies(camera);
    if (shot.m_PData.m_eParam != eCAMERA_PARAM::eCP_LOOK_ANIMATION) return;
    // A shot about a player looks at his chest, unless its look-at follows one of his parts.
    if (CameraLookAt* look = m_LookAt.get(); look && look->m_Target.get()) {
        look->ForceApply();
        return;
    }
    const ShotBody body = FindShotBody(ShotSubject::eRolePlayer, shot.m_PData.eLookPlayer);
    if (!body.object) return;
    const Vector3 chest = body.object->transform()->position() + Vector3(0.0f, kBodyChestHeight, 0.0f);
    // The direction is undefined when the camera is at the chest point itself; within 0.001 units
    // the rotation stays as it is. The limit is that distance squared.
    if ((chest - camera->transform()->position()).sqrMagnitude() > 1e-6f) TurnTo(chest);
}

// Treats each body as an upright cylinder around its feet and pushes the camera out sideways,
// leaving its height alone. Foot positions are gathered once, then tested in passes. The role loop
// counts through the enum values, so the roles from catcher to third base runner must stay in one
// unbroken run.
void GameCameraManager::KeepOutOfBodies(Camera* camera) const {
    Transform* own = camera->transform();
    std::vector<Vector3> feet;
    for (int32_t role = static_cast<int32_t>(SIPLAYER_ROLE::eSR_CATCHER);
         role <= static_cast<int32_t>(SIPLAYER_ROLE::eSR_3ST_RUNNER); ++role) {
        const ShotBody body = FindShotBody(ShotSubject::eRolePlayer, static_cast<SIPLAYER_ROLE>(role));
        if (body.object) feet.push_back(body.object->transform()->position());
    }
    // The umpires on the field stand in the way too.
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (const auto* crew = dynamic_cast<const UmpireManager*>(matches ? matches->UP_MANAGER() : nullptr))
        for (UMPIRE_TYPE eType : {UMPIRE_TYPE::eUPT_MAIN, UMPIRE_TYPE::eUPT_1B, UMPIRE_TYPE::eUPT_2B, UMPIRE_TYPE::eUPT_3B}) {
            const Umpire* umpire = crew->GetUmpire(eType);
            GameObject* object = umpire ? umpire->POBJECT() : nullptr;
            if (object && object->activeInHierarchy()) feet.push_back(object->transform()->position());
        }
    // A move out of one body can step into the next one: a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        bool moved = false;
        for (const Vector3& foot : feet) {
            Vector3 p = own->position();
            // A camera above the head or more than 0.1 below the feet is clear of this body,
            // however near it is sideways.
            if (p.y < foot.y - 0.1f || p.y > foot.y + kBodyHeight) continue;
            Vector3 away(p.x - foot.x, 0.0f, p.z - foot.z);
            if (away.sqrMagnitude() >= kBodyClearance * kBodyClearance) continue;
            if (away.sqrMagnitude() < 1e-6f) {
                // Right on the body's axis: step back from where the camera looks.
                const Vector3 forward = own->forward();
                away = Vector3(-forward.x, 0.0f, -forward.z);
                // A camera looking straight up or down has no sideways direction to step back
                // along, so a fixed one is used; normalizing a zero vector would give no way out.
                if (away.sqrMagnitude() < 1e-6f) away = Vector3(0.0f, 0.0f, -1.0f);
            }
            // The camera lands on the edge of the clearance, in the direction it already stood. At
            // 0.3 in x and 0.4 in z from the axis the direction is (0.6, 0.8), so it ends at 0.6
            // and 0.8 times kBodyClearance from the foot.
            const Vector3 out = away.normalized() * kBodyClearance;
            own->position(Vector3(foot.x + out.x, p.y, foot.z + out.z));
            moved = true;
        }
        // A pass without a move ends the search early; after four passes the position stands as it
        // is.
        if (!moved) return;
    }
}

void GameCameraManager::EndClip() {
    if (CameraClipSet* clips = m_CameraClips.get()) clips->End();
}

void GameCameraManager::StartFollow(const SICameraData& shot) {
    // Cleared first, so that a shot whose part or camera is missing does not go on following the
    // last player.
    m_FollowTarget = nullptr;
    GameObject* part = FindShotPart(ShotSubject::eRolePlayer, shot.m_PData).part;
    Camera* camera = m_MainCamera.get();
    if (!part || !camera) return;
    const Vector3 target = part->transform()->position();
    const Vector3 own = camera->transform()->position();
    m_stSaveCamera.v3Position = own;
    // The offset is taken on the ground plane: a camera at (5, 3, -8) and a part at (1, 0, 2) give
    // (4, 0, -10).
    m_v3FollowDelta = Vector3(own.x, 0.0f, own.z) - Vector3(target.x, 0.0f, target.z);
    m_FollowTarget = part;
    TargetDistCameraData(camera);
}

void GameCameraManager::ActiveLerp(E_CAMERA_TYPE eCType, float fActionTime) {
    StartTimer(fActionTime);
    if (Camera* camera = m_MainCamera.get()) {
        // The pose is saved before UpdateCameraData below writes the new shot's, because the old
        // one would be lost by then.
        m_stSaveCamera.v3Position = camera->transform()->position();
        m_stSaveCamera.v3Rotation = camera->transform()->eulerAngles();
        m_stSaveCamera.fFov = camera->fieldOfView();
    }
    SICameraGroup* group = FindGroup(CameraTable(), eCType);
    if (!group) return;
    if (CameraLookAt* look = m_LookAt.get()) look->LOOKTYPE(LOOK_TYPE::eLT_NONE);
    m_eCameraType = eCType;
    const SICameraData* shot = group->GetNextCamera();
    m_CurCameraData = shot;
    EndClip();
    if (Camera* camera = m_MainCamera.get()) UpdateCameraData(camera, *shot);
    Report(eCType, CAMERA_ACTION::eCA_LERP, *shot);
}

// Starts counting from zero towards fTime. Delays, blends and timer shots share this one timer, so
// a new start replaces whatever was running.
void GameCameraManager::StartTimer(float fTime) {
    m_Timer.ACTIVE(true);
    m_Timer.TIME(0.0f);
    m_fCamActionTIme = fTime;
}

void GameCameraManager::StopTimer() {
    m_Timer.ACTIVE(false);
    m_fCamActionTIme = 0.0f;
}

void GameCameraManager::Report(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, const SICameraData& shot) const {
    // Without a listener the shot goes unreported.
    if (m_ShotListener) m_ShotListener(eCType, eCAction, shot);
}

void GameCameraManager::SendPlayEvent(int32_t ePlayEvent) {
    // The event carries an empty payload, and without a manager it is dropped.
    if (BehaviourExt* manager = TINFO::PMANAGER()) manager->OnPlayEvent(ePlayEvent, std::any());
}

}  // namespace ballpark
