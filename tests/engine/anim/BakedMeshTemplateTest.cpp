// A figure's baked clips read from a template: one flat-shaded mesh a frame from the shared corner
// points and triangles, the named first clip playing; each malformed part refused with its key.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/BakedMeshAnimation.h"
#include "engine/resources/Asset.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// One triangle in the z = 0 plane whose corners are wound so its normal points to -z.
std::string Figure(const std::string& triangles = "[0, 1, 2]", const std::string& second = "[0, 0, 0, 0, 1, 0, 1, 0, 0]") {
    // The arguments are pasted into the JSON as they are: the triangle list, and the points of the
    // second frame of "Wave". A test can so spoil one part and leave the rest well formed. Points
    // take three numbers a corner and uv takes two, for three corners here.
    return R"({"name": "Figure", "components": [{"type": "BakedMeshAnimation", "play": "Wave", "triangles": )" + triangles + R"(, "uv": [0.1, 0.5, 0.2, 0.5, 0.3, 0.5],
        "clips": [{"name": "Sit", "frameRate": 4, "frames": [{"points": [0, 0, 0, 0, 1, 0, 1, 0, 0]}]},
                  {"name": "Wave", "frameRate": 8, "loop": false, "frames": [
                      {"points": [0, 0, 0, 0, 1, 0, 1, 0, 0]}, {"points": )" + second + R"(}]}]}]})";
}

class BakedMeshTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { Scene::Reset(); }
    void TearDown() override { Scene::Reset(); }
};

TEST_F(BakedMeshTemplateTest, EachFrameIsAFlatShadedMeshAndTheNamedClipPlays) {
    // Moves the middle corner of the second frame to y = 2, so that its mesh cannot be mistaken
    // for the first frame or for "Sit".
    const auto asset = TemplateAsset::Parse("Figure", Figure("[0, 1, 2]", "[0, 0, 0, 0, 2, 0, 1, 0, 0]"));
    const auto* animation = asset->root()->GetComponent<BakedMeshAnimation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->clips().size(), 2u);
    // "Wave" is the second clip in the list, so this holds because of the "play" key and not
    // because of the order.
    EXPECT_EQ(animation->currentClip()->name, "Wave");
    EXPECT_FALSE(animation->currentClip()->loop);
    EXPECT_FLOAT_EQ(animation->currentClip()->frameRate, 8.0f);
    const Mesh& second = *animation->clips()[1].frames[1];
    ASSERT_EQ(second.vertexCount(), 3);
    EXPECT_EQ(second.vertices()[1], Vector3(0.0f, 2.0f, 0.0f));
    // The edges from the first corner are (0, 2, 0) and (1, 0, 0). Their cross product is (0, 0,
    // -2), which has the unit normal (0, 0, -1), and the three corners share it because the
    // shading is flat.
    for (const Vector3& n : second.normals()) EXPECT_EQ(n, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(second.uv()[2], Vector2(0.3f, 0.5f));
    EXPECT_EQ(second.bounds().max(), Vector3(1.0f, 2.0f, 0.0f));
    // A copy of the figure draws the same frame meshes.
    GameObject* copy = asset->Instantiate();
    // Compares addresses, not contents: instances must share the meshes rather than build their
    // own.
    EXPECT_EQ(copy->GetComponent<BakedMeshAnimation>()->clips()[1].frames[1].get(), &second);
}

TEST_F(BakedMeshTemplateTest, AMalformedFigureIsRefusedNamingItsKey) {
    // Each row breaks one rule: an index past the three corners, an incomplete triangle, too few
    // points, a zero frame rate, an unknown clip to play, a clip without frames, and a repeated
    // clip name. The key is the path inside the component, with clips and frames counted from 0,
    // and a repeated name is reported at the second clip.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Figure("[0, 1, 3]"), "/triangles"},
        {Figure("[0, 1]"), "/triangles"},
        {Figure("[0, 1, 2]", "[0, 0, 0, 0, 1, 0]"), "/clips/1/frames/1/points"},
        {R"({"name": "F", "components": [{"type": "BakedMeshAnimation", "triangles": [0, 1, 2], "uv": [0, 0, 0, 0, 0, 0],
            "clips": [{"name": "Sit", "frameRate": 0, "frames": [{"points": [0, 0, 0, 0, 1, 0, 1, 0, 0]}]}]}]})",
         "/clips/0/frameRate"},
        {R"({"name": "F", "components": [{"type": "BakedMeshAnimation", "play": "None", "triangles": [0, 1, 2],
            "uv": [0, 0, 0, 0, 0, 0], "clips": [{"name": "Sit", "frames": [{"points": [0, 0, 0, 0, 1, 0, 1, 0, 0]}]}]}]})",
         "/play"},
        {R"({"name": "F", "components": [{"type": "BakedMeshAnimation", "triangles": [0, 1, 2],
            "uv": [0, 0, 0, 0, 0, 0], "clips": [{"name": "Sit", "frames": []}]}]})",
         "/clips/0/frames"},
        {R"({"name": "F", "components": [{"type": "BakedMeshAnimation", "triangles": [0, 1, 2], "uv": [0, 0, 0, 0, 0, 0],
            "clips": [{"name": "Sit", "frames": [{"points": [0, 0, 0, 0, 1, 0, 1, 0, 0]}]},
                      {"name": "Sit", "frames": [{"points": [0, 0, 0, 0, 1, 0, 1, 0, 0]}]}]}]})",
         "/clips/1/name"},
    };
    // A row that is accepted is recorded as a failure without ending the test, so the remaining
    // rows still run.
    for (const auto& [json, key] : cases) {
        try {
            TemplateAsset::Parse("Figure", json);
            ADD_FAILURE() << "accepted: " << json;
        } catch (const AssetFormatError& e) {
            // Looks for the key anywhere in the message, so the wording around it can change
            // freely.
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what() << " does not name " << key;
        }
    }
}

}  // namespace
}  // namespace engine
