// The game camera's clip set: its template's checks, the eased keys, the pose it gives the camera
// while the animator plays a move, and the shipped set against the camera table and the bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "presentation/camera/CameraClipSet.h"
#include "presentation/camera/CameraLookAt.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

const std::string kAssets = std::string(BALLPARK_SOURCE_DIR) + "/assets";

std::string SetTemplate(const std::string& clips) {
    return R"({"name": "Clips", "components": [{"type": "CameraClipSet", "clips": )" + clips + "}]}";
}

class CameraClipSetTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        CameraClipSet::RegisterTemplateType();
    }
    void TearDown() override {
        engine::Resources::Reset();
        RegistryFixture::TearDown();
    }
};

TEST_F(CameraClipSetTest, ABrokenClipSetIsRefusedNamingWhatIsWrong) {
    const std::map<std::string, std::string> cases = {
        {"[]", "at least one clip"},
        {R"([{"name": "A", "length": 1, "keys": [{"time": 0, "position": [0, 1, 0]}]},
             {"name": "A", "length": 1, "keys": [{"time": 0, "position": [0, 1, 0]}]}])", "once per clip"},
        {R"([{"name": "A", "length": 0, "keys": [{"time": 0, "position": [0, 1, 0]}]}])", "above 0"},
        {R"([{"name": "A", "length": 1, "keys": []}])", "at least one key"},
        {R"([{"name": "A", "length": 1, "keys": [{"time": 2, "position": [0, 1, 0]}]}])", "must rise"},
        {R"([{"name": "A", "length": 2, "keys": [{"time": 1, "position": [0, 1, 0]}, {"time": 0.5, "position": [0, 1, 0]}]}])",
         "must rise"},
        {R"([{"name": "A", "length": 1, "keys": [{"time": 0}]}])", "position"},
        {R"([{"name": "A", "length": 1, "keys": [{"time": 0, "position": [0, 1, 0], "fov": 30}]}])", "without a target"},
        {R"([{"name": "A", "length": 1, "keys": [{"time": 0, "position": [0, 1, 0], "target": [0, 0, 0], "fov": 0}]}])",
         "within 1 and 179"},
    };
    for (const auto& [clips, why] : cases) {
        try {
            engine::TemplateAsset::Parse("Clips", SetTemplate(clips));
            ADD_FAILURE() << clips << " loads";
        } catch (const engine::AssetFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
}

TEST_F(CameraClipSetTest, KeysEaseInAndOutAndHoldAtBothEnds) {
    CameraClip clip{"Move", 3.0f, {}};
    clip.keys.push_back({1.0f, {0, 2, 0}, true, {0, 0, 10}, 20.0f});
    clip.keys.push_back({3.0f, {10, 2, 0}, true, {0, 0, 20}, 40.0f});
    EXPECT_EQ(CameraClipSet::Sample(clip, 0.0f).v3Position, Vector3(0, 2, 0));
    EXPECT_EQ(CameraClipSet::Sample(clip, 5.0f).v3Position, Vector3(10, 2, 0));
    const CameraClipKey middle = CameraClipSet::Sample(clip, 2.0f);
    EXPECT_FLOAT_EQ(middle.v3Position.x, 5.0f);
    EXPECT_FLOAT_EQ(middle.fFov, 30.0f);
    EXPECT_FLOAT_EQ(middle.v3Target.z, 15.0f);
    // Eased: a quarter of the way in time is less than a quarter of the way in space.
    EXPECT_LT(CameraClipSet::Sample(clip, 1.5f).v3Position.x, 2.5f);
    EXPECT_GT(CameraClipSet::Sample(clip, 2.5f).v3Position.x, 7.5f);
    // A key that only places the camera makes the move between them place it only.
    clip.keys[1].bAims = false;
    EXPECT_FALSE(CameraClipSet::Sample(clip, 2.0f).bAims);
}

// The shipped set's clip, and the camera poses it gives through the animator's time.
TEST_F(CameraClipSetTest, TheCameraFollowsThePlayingMoveUntilItEnds) {
    engine::Resources::root(kAssets);
    GameObject* object = GameObject::Create("GameCamera");
    Camera* camera = object->AddComponent<Camera>();
    object->AddComponent<CameraLookAt>();
    Animator* animator = object->AddComponent<Animator>();
    CameraClipSet* clips = CameraClipSet::AddTo(object);
    const CameraClip* clip = clips->Find("Cam_BatterApp_L");
    ASSERT_NE(clip, nullptr);

    // Nothing playing: the camera keeps its pose.
    camera->transform()->position({1, 2, 3});
    clips->Apply();
    EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3));

    ASSERT_TRUE(clips->Begin("Cam_BatterApp_L"));
    animator->Play("Cam_BatterApp_L", 0, 0.0f);
    animator->Update(0.0f);
    clips->Apply();
    EXPECT_EQ(camera->transform()->position(), clip->keys.front().v3Position);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), clip->keys.front().fFov);
    const Vector3 toTarget = (clip->keys.front().v3Target - clip->keys.front().v3Position).normalized();
    EXPECT_GT(Vector3::Dot(camera->transform()->forward(), toTarget), 0.9999f);

    animator->Update(clip->fLength + 1.0f);
    clips->Apply();
    EXPECT_EQ(camera->transform()->position(), clip->keys.back().v3Position);

    // Ended, the set leaves the camera to the pose the director gives it.
    clips->End();
    camera->transform()->position({1, 2, 3});
    clips->Apply();
    EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3));
    EXPECT_FALSE(clips->Begin("Cam_NotAClip"));
}

std::vector<std::vector<std::string>> Rows(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t at; (at = line.find("\xE3\x86\x8D", start)) != std::string::npos; start = at + 3)
            fields.push_back(line.substr(start, at - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

// Every clip the camera table names is shipped, and no move takes the camera into a body standing
// on its spot: the batters, the catcher, the plate umpire, the pitcher, the fielders in their
// normal places and the base umpires.
TEST_F(CameraClipSetTest, TheShippedSetHoldsEveryClipOfTheCameraTableAndKeepsOutOfTheBodies) {
    engine::Resources::root(kAssets);
    GameObject* object = GameObject::Create("GameCamera");
    object->AddComponent<Camera>();
    object->AddComponent<Animator>();
    const CameraClipSet* clips = CameraClipSet::AddTo(object);

    int named = 0;
    for (const std::vector<std::string>& row : Rows(kAssets + "/TBL/SICameraTBL.txt")) {
        ASSERT_GE(row.size(), 15u);
        const int kind = std::stoi(row[14]);
        const std::size_t column = kind == 3 ? 15 : kind == 4 ? 17 : kind == 8 ? 18 : 0;
        if (!column) continue;
        ASSERT_GT(row.size(), column);
        EXPECT_NE(clips->Find(row[column]), nullptr) << "camera type " << row[0] << " names \"" << row[column] << "\"";
        ++named;
    }
    EXPECT_GT(named, 10);

    std::vector<Vector3> spots = {{0, 0, -1.2f}, {0, 0, -2.4f}, {0, 0, 18.44f}};
    for (const std::vector<std::string>& row : Rows(kAssets + "/TBL/SIOBJPositionTBL.txt"))
        if (row[0].rfind("Batter", 0) == 0 || row[0].rfind("Umpire", 0) == 0)
            spots.push_back({std::stof(row[1]), std::stof(row[2]), std::stof(row[3])});
    for (const Vector3& fielder : {Vector3(20.5f, 0, 26), Vector3(12, 0, 41), Vector3(-20.5f, 0, 25), Vector3(-12, 0, 41)})
        spots.push_back(fielder);
    for (const CameraClip& clip : clips->Clips())
        for (float t = 0.0f; t <= clip.fLength; t += 0.05f) {
            const Vector3 p = CameraClipSet::Sample(clip, t).v3Position;
            for (const Vector3& spot : spots) {
                if (p.y > spot.y + 2.2f) continue;
                const float ground = std::hypot(p.x - spot.x, p.z - spot.z);
                EXPECT_GE(ground, 1.5f) << clip.name << " at " << t << " s passes through the body at " << spot.x << ", "
                                        << spot.z;
            }
        }
}

}  // namespace
}  // namespace ballpark
