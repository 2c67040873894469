/*
 * Gives an object the game camera's rotation on each update, so a label stays parallel to the
 * screen wherever it stands.
 */
#include "presentation/stadium/BillBoard.h"

#include "engine/scene/Transform.h"
#include "foundation/TINFO.h"
#include "presentation/camera/CameraManager.h"

namespace ballpark {

void BillBoard::start() {
    if (CameraManager* cameras = TINFO::CAMMANAGER()) m_Camara = cameras->GAME_CAMERA();
}

void BillBoardFacing::FaceGameCamera(GameObject* label) {
    if (label == nullptr) return;
    BillBoard* billBoard = label->GetComponent<BillBoard>();
    if (billBoard == nullptr) billBoard = label->AddComponent<BillBoard>();
    if (billBoard->CAMERA() != nullptr) return;
    if (CameraManager* cameras = TINFO::CAMMANAGER()) billBoard->CAMERA(cameras->GAME_CAMERA());
}

void BillBoard::Update() {
    GameObject* camera = m_Camara.get();
    if (!camera) return;
    const Quaternion rotation = camera->transform()->rotation();
    // The target is one step along the camera's forward from the object itself, so the object
    // copies the camera's rotation and does not turn towards its position.
    transform()->LookAt(transform()->position() + rotation * Vector3::forward(), rotation * Vector3::up());
}

}  // namespace ballpark
