// A billboard turns to face the way its camera faces; without a camera it stays as it is. The
// fielder label's facing puts one billboard on the label with the game camera, once.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/TINFO.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/stadium/BillBoard.h"

namespace ballpark {
namespace {

TEST(BillBoardTest, FacesTheWayTheCameraFaces) {
    engine::Scene::Reset();
    GameObject* label = GameObject::Create("Label");
    label->transform()->position(Vector3(3, 1, 5));
    auto* board = label->AddComponent<BillBoard>();
    board->Update();
    EXPECT_EQ(label->transform()->rotation(), Quaternion::identity());

    GameObject* camera = GameObject::Create("GameCamera");
    camera->transform()->rotation(Quaternion::Euler(20, 135, 0));
    board->CAMERA(camera);
    board->Update();
    EXPECT_LT(Vector3::Distance(label->transform()->forward(), camera->transform()->forward()), 1e-5f);
    EXPECT_LT(Vector3::Distance(label->transform()->up(), camera->transform()->up()), 1e-5f);
    engine::Scene::Reset();
}

TEST(BillBoardTest, TheFielderLabelTakesTheGameCameraOnceAndKeepsItsOwn) {
    engine::Scene::Reset();
    GameObject* label = GameObject::Create("DPlayerInfo");
    FielderLabelOutlet* facing = TINFO::FIELDER_LABEL_OUTLET();
    ASSERT_NE(facing, nullptr);
    facing->FaceGameCamera(label);  // no camera manager: a billboard without a camera
    ASSERT_NE(label->GetComponent<BillBoard>(), nullptr);
    EXPECT_EQ(label->GetComponent<BillBoard>()->CAMERA(), nullptr);

    auto* cameras = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    GameObject* gameCamera = GameObject::Create("GameCamera");
    cameras->GAME_CAMERA(gameCamera);
    TINFO::CAMMANAGER(cameras);
    facing->FaceGameCamera(label);
    EXPECT_EQ(label->GetComponent<BillBoard>()->CAMERA(), gameCamera);

    cameras->GAME_CAMERA(GameObject::Create("OtherCamera"));
    facing->FaceGameCamera(label);  // the label keeps the camera it has, and its one billboard
    EXPECT_EQ(label->GetComponent<BillBoard>()->CAMERA(), gameCamera);
    EXPECT_EQ(label->GetComponents<BillBoard>().size(), 1u);
    TINFO::CAMMANAGER(nullptr);
    engine::Scene::Reset();
}

}  // namespace
}  // namespace ballpark
