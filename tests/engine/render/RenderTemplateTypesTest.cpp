// Skinned meshes in templates: the mesh, its skin and its bind poses from the template's bones, a
// mesh shared from another template, and the faults a broken file holds.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Two bones one metre apart and a triangle whose top vertex is blended between them.
std::string Part(const std::string& mesh) {
    // The argument is spliced in as raw JSON members between "bones" and "color", so it must be
    // complete key and value pairs without a trailing comma; the text after it supplies one. The
    // order of "bones" sets the indices a skin uses: Upper is 0, Lower is 1.
    return R"({ "name": "Arm", "children": [
      { "name": "Bones", "children": [ { "name": "Upper", "position": [0, 1, 0] }, { "name": "Lower", "position": [0, 2, 0] } ] },
      { "name": "PL_Arm", "components": [ { "type": "SkinnedMeshRenderer", "bones": ["Bones/Upper", "Bones/Lower"],
        )" + mesh + R"(, "color": "#FF0000" } ] } ] })";
}
// Nine numbers make three vertices. The skin holds four numbers a vertex, bone, weight, bone,
// weight, so the last vertex's 0, 0.5, 1, 0.5 hangs half on Upper and half on Lower.
const std::string kMesh = R"("mesh": { "name": "PL_Arm", "vertices": [0, 1, 0, 1, 1, 0, 0, 2, 0],
    "normals": [0, 0, 1, 0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "skin": [0, 1, 0, 0, 0, 1, 0, 0, 0, 0.5, 1, 0.5],
    "blendShapes": ["Thin", "Fat"] })";

class RenderTemplateTypesTest : public ::testing::Test {
protected:
    void SetUp() override { Scene::Reset(); }
    void TearDown() override {
        // The sharing test adds a template under "Meshes/Arm"; dropping it here keeps it from
        // reaching a later test in the same process.
        Resources::Reset();
        Scene::Reset();
    }
    // Gives null both when the template has no PL_Arm and when PL_Arm has no SkinnedMeshRenderer.
    static SkinnedMeshRenderer* Skin(const std::shared_ptr<TemplateAsset>& asset) {
        Transform* t = asset->root()->transform()->Find("PL_Arm");
        return t ? t->gameObject()->GetComponent<SkinnedMeshRenderer>() : nullptr;
    }
};

TEST_F(RenderTemplateTypesTest, AMeshTakesItsSkinAndItsBindPosesFromTheTemplatesBones) {
    const auto asset = TemplateAsset::Parse("Arm", Part(kMesh));
    SkinnedMeshRenderer* skin = Skin(asset);
    ASSERT_NE(skin, nullptr);
    const std::shared_ptr<Mesh> mesh = skin->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "PL_Arm");
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh->blendShapeCount(), 2);
    EXPECT_EQ(skin->bones().size(), 2u);
    // Fatal on a wrong size, since the next checks index the third entry.
    ASSERT_EQ(mesh->boneWeights().size(), 3u);
    EXPECT_EQ(mesh->boneWeights()[2].boneIndex1, 1);
    EXPECT_FLOAT_EQ(mesh->boneWeights()[2].weight0, 0.5f);
    // Bone i's bind pose takes the mesh into its space: the top vertex sits at the lower bone.
    ASSERT_EQ(mesh->bindposes().size(), 2u);
    // Lower stands at (0, 2, 0), so its bind pose takes 2 off y and the vertex (0, 2, 0) lands on
    // the origin. The fourth component must be 1 for the matrix's translation to count.
    const Vector4 top = mesh->bindposes()[1] * Vector4(0.0f, 2.0f, 0.0f, 1.0f);
    EXPECT_NEAR(top.x, 0.0f, 1e-6f);
    EXPECT_NEAR(top.y, 0.0f, 1e-6f);
    ASSERT_NE(skin->sharedMaterial(), nullptr);
    EXPECT_EQ(skin->sharedMaterial()->name(), "PL_Arm");
    EXPECT_EQ(skin->sharedMaterial()->GetColor("_Color"), Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(RenderTemplateTypesTest, ALookSharesTheMeshOfItsShapesTemplate) {
    // This must come before the look is parsed: a "sharedMesh" path that names no resource fails
    // in Parse, as the "Meshes/None" case below shows.
    Resources::Add("Meshes/Arm", TemplateAsset::Parse("Meshes/Arm", Part(kMesh)));
    const auto look = TemplateAsset::Parse("Arm_2", Part(R"("sharedMesh": "Meshes/Arm")"));
    // Comparing shared pointers tests for the same Mesh object; a second mesh with equal contents
    // would fail.
    EXPECT_EQ(Skin(look)->sharedMesh(), Skin(Resources::Load<TemplateAsset>("Meshes/Arm"))->sharedMesh());
    // A copy of the look in the scene keeps the shared mesh.
    GameObject* copy = look->Instantiate();
    EXPECT_EQ(copy->transform()->Find("PL_Arm")->gameObject()->GetComponent<SkinnedMeshRenderer>()->sharedMesh(),
              Skin(look)->sharedMesh());
}

TEST_F(RenderTemplateTypesTest, ABrokenMeshIsALoadErrorThatNamesIt) {
    struct Case {
        std::string mesh;
        // A fragment the error's text must contain, so a case fails if Parse rejects it for
        // another reason.
        std::string says;
    };
    // The faults include index 3 with one vertex, bone 2 with two bones, a bone index of 0.5,
    // weights adding up to 1.4, and a renderer with neither "mesh" nor "sharedMesh".
    const Case cases[] = {
        {R"("mesh": { "name": "M", "vertices": [0, 1], "triangles": [0, 0, 0], "skin": [0, 1, 0, 0] })", "vertices"},
        {R"("mesh": { "name": "M", "vertices": [0, 1, 0], "triangles": [0, 0, 3], "skin": [0, 1, 0, 0] })", "outside"},
        {R"("mesh": { "name": "M", "vertices": [0, 1, 0], "triangles": [0, 0], "skin": [0, 1, 0, 0] })", "three"},
        {R"("mesh": { "name": "M", "vertices": [0, 1, 0], "triangles": [0, 0, 0], "skin": [2, 1, 0, 0] })", "bone"},
        {R"("mesh": { "name": "M", "vertices": [0, 1, 0], "triangles": [0, 0, 0], "skin": [0.5, 1, 0, 0] })", "bone"},
        {R"("mesh": { "name": "M", "vertices": [0, 1, 0], "triangles": [0, 0, 0], "skin": [0, 0.7, 1, 0.7] })", "weights"},
        {R"("mesh": { "name": "M", "vertices": [0, 1, 0], "triangles": [0, 0, 0], "skin": [0, 1] })", "skin"},
        {R"("mesh": { "name": "M", "vertices": [0, 1, 0], "normals": [0, 1], "triangles": [0, 0, 0], "skin": [0, 1, 0, 0] })",
         "normals"},
        {R"("sharedMesh": "Meshes/None")", "Meshes/None"},
        {R"("material": "Cloth")", "mesh"},
    };
    for (const Case& c : cases) {
        try {
            TemplateAsset::Parse("Arm", Part(c.mesh));
            // Reached only when Parse throws nothing. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error for " << c.mesh;
        } catch (const AssetFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // The name is the first argument given to Parse, so the message tells which template
            // is broken as well as what is wrong.
            EXPECT_NE(std::string(e.what()).find("Template 'Arm'"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
