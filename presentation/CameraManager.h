#pragma once
// CameraManager (TINFO::CAMMANAGER()): the camera manager, a scene component of the scene host. It makes
// the game camera director (R27_GLOBAL::PS_CAMERAMANAGER()) and steps it once per main-loop step in a
// match. The game camera and the post-processing volume are scene objects it is given with the
// scene (either may be absent headless).
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class CameraManager : public Cloneable<CameraManager> {
public:
    // Creates the game camera director into R27_GLOBAL::PS_CAMERAMANAGER().
    void Initialize();
    // The game camera director reads its camera table when it first places a shot, so nothing is
    // left to read here.
    void After_Patch_Initialize() {}
    // One step of the game camera director, whose shots hold still until a mode moves them.
    virtual void ManagerUpdate() {}
    // Switches the post-processing volume object off when it is on.
    void DeActivePostProcessVolume();
    // Enables the game camera's post-processing layer when it has one (the game quality of the
    // options, which the scene host applies after the option settings).
    void SetGameQuality();

    // The scene object of the game camera, or none.
    GameObject* GAME_CAMERA() const { return m_GameCamera.get(); }
    void GAME_CAMERA(GameObject* camera) { m_GameCamera = camera; }
    // The post-processing volume object, or none.
    GameObject* POST_PROCESS_VOLUME() const { return m_PostProcessVolume.get(); }
    void POST_PROCESS_VOLUME(GameObject* volume) { m_PostProcessVolume = volume; }

private:
    Ref<GameObject> m_GameCamera;
    Ref<GameObject> m_PostProcessVolume;
};

}  // namespace ballpark
