// A billboard turns to face the way its camera faces; without a camera it stays as it is.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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

}  // namespace
}  // namespace ballpark
