#pragma once
// The camera manager: a scene component of the scene root, TINFO::CAMMANAGER().
// It holds the game camera object and the game camera director.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class CameraManager : public Cloneable<CameraManager> {
public:
    // Creates the game camera director into R27_GLOBAL::PS_CAMERAMANAGER().
    void Initialize();

    // The scene object of the game camera, or none.
    GameObject* GAME_CAMERA() const { return m_GameCamera.get(); }
    void GAME_CAMERA(GameObject* camera) { m_GameCamera = camera; }

private:
    Ref<GameObject> m_GameCamera;
};

}  // namespace ballpark
