// Synthetic templates: a data description becomes a template tree with skinned renderers bound to
// the template's bones, and the dump prints what a dressing made of such a tree.
#include "engine/resources/SyntheticTemplate.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Templates, scene objects and shaders live in static stores, so the fixture clears all three
// before and after each test. Otherwise a template added under one path could still be found by
// the next test.
class SyntheticTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Resources::Reset();
        Scene::Reset();
        Shader::Reset();
    }
};

TEST_F(SyntheticTemplateTest, BuildsNamedObjectsWithSkinsBoundToTheTemplatesBones) {
    // "Hips" sits in the described tree, while "Spine" appears only in the skin's bone list. The
    // skin gives, in order, the mesh name, bones, materials and blend shapes.
    SyntheticTemplate::Add("ItemA/Body/1",
                           {"Body", {{"Skeleton", {{"Hips", {}, {}, 3}}}, {"Body_1", {}, SyntheticSkin{"Body_1", {"Hips", "Spine"}, {"Body_Number_L", "Cloth"}, {"Fat", "Thin"}}}}});
    auto asset = Resources::Load<TemplateAsset>("ItemA/Body/1");
    ASSERT_NE(asset, nullptr);
    GameObject* body = asset->Instantiate();
    ASSERT_NE(body, nullptr);
    const auto* skin = body->transform()->Find("Body_1")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->sharedMesh(), nullptr);
    EXPECT_EQ(skin->sharedMesh()->name(), "Body_1");
    EXPECT_EQ(skin->sharedMesh()->blendShapeCount(), 2);
    EXPECT_EQ(skin->sharedMesh()->GetBlendShapeName(1), "Thin");
    // An index past the last shape gives an empty name instead of throwing.
    EXPECT_EQ(skin->sharedMesh()->GetBlendShapeName(2), "");
    // "Hips" is the template's own object; "Spine", which it lacks, is a new child of the root.
    const std::vector<Transform*> bones = skin->bones();
    // Stops the test here if the count is wrong, because the next lines index the vector.
    ASSERT_EQ(bones.size(), 2u);
    EXPECT_EQ(bones[0], body->transform()->Find("Skeleton/Hips"));
    // The 3 at the end of the "Hips" description is its layer, and it survives instantiation.
    EXPECT_EQ(bones[0]->gameObject()->layer(), 3);
    EXPECT_EQ(bones[1], body->transform()->Find("Spine"));
    ASSERT_EQ(skin->sharedMaterials().size(), 2u);
    EXPECT_EQ(skin->sharedMaterials()[0]->name(), "Body_Number_L");
    // The description names materials but no shader; they get "Standard".
    EXPECT_EQ(skin->sharedMaterials()[1]->shader()->name(), "Standard");

    // Adding the path again replaces the template.
    SyntheticTemplate::Add("ItemA/Body/1", {"Other"});
    EXPECT_EQ(Resources::Load<TemplateAsset>("ItemA/Body/1")->root()->name(), "Other");
}

TEST_F(SyntheticTemplateTest, BlendWeightsAndTheDumpShowWhatWasSet) {
    SyntheticTemplate::Add("Face", {"Face", {{"Face_1", {}, SyntheticSkin{"Face_1", {"Head"}, {"Skin"}, {"Round", "Jaw"}}}}});
    GameObject* face = Resources::Load<TemplateAsset>("Face")->Instantiate();
    auto* skin = face->transform()->Find("Face_1")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    skin->SetBlendShapeWeight(1, 40.0f);
    // Indices outside the mesh's shapes, here 2 and -1, are ignored without an exception, and
    // reading index 2 gives 0.
    skin->SetBlendShapeWeight(2, 9.0f);   // the mesh has no third shape
    skin->SetBlendShapeWeight(-1, 9.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 40.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(2), 0.0f);
    auto texture = std::make_shared<Texture2D>("Tex/Skin", 4, 4);
    // Set through the renderer's shared material; the dump then prints the texture's name in
    // brackets after "Skin".
    skin->sharedMaterials()[0]->mainTexture(texture);
    // "Head" was not described as an object. It was created under the root because the skin lists
    // it as a bone.
    face->transform()->Find("Head")->gameObject()->SetActive(false);
    // Each level is indented by two spaces. Shape 1 appears as "#1=40", while shape 0, whose
    // weight is 0, is left out.
    EXPECT_EQ(SyntheticTemplate::Dump(face), "Face(Clone)\n  Face_1 mesh=Face_1 bones=Head Skin[Tex/Skin] #1=40\n  Head (inactive)\n");
    // Copying the instance carries its blend weights along, not just the mesh they belong to.
    GameObject* copy = Object::Instantiate(face);
    EXPECT_FLOAT_EQ(copy->transform()->Find("Face_1")->gameObject()->GetComponent<SkinnedMeshRenderer>()->GetBlendShapeWeight(1), 40.0f);
    // A null object dumps as an empty string.
    EXPECT_EQ(SyntheticTemplate::Dump(nullptr), "");
}

}  // namespace
}  // namespace engine
