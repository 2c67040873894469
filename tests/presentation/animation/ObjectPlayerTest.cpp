// The object player: building the figure by hand, placing it off and on the mound, posing it, and
// dressing it with part templates copied onto its skeleton.
#include "presentation/animation/ObjectPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "foundation/CacheFixture.h"
#include "match/physics/SCENE_LAYER.h"

namespace ballpark {
namespace {

class ObjectPlayerTest : public test::CacheFixture {
protected:
    // A figure template with a skeleton of two bones and an animator with a 2 s throw.
    static void AddFigure(const std::string& path) {
        GameObject* root = AddTemplate(path, "Figure", {"Hip", "Hand"});
        root->AddComponent<ObjectFinder>();
        auto* animator = root->AddComponent<Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(engine::AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
        controller->AddState(engine::AnimatorState("P_RO_throw_1", {"P_RO_throw_1", 2.0f, false, {}}));
        animator->runtimeAnimatorController(controller);
    }
    // A part template: a skinned mesh per name, drawn with that shader, bound to the bones named.
    static void AddPart(const std::string& path, std::initializer_list<const char*> meshes, const char* shader) {
        GameObject* root = GameObject::CreateTemplate("Part");
        GameObject* hip = GameObject::Create("Hip", root->transform());
        GameObject* tail = GameObject::Create("Tail", root->transform());
        for (const char* name : meshes) {
            GameObject* holder = GameObject::Create(name, root->transform());
            auto* skin = holder->AddComponent<engine::SkinnedMeshRenderer>();
            skin->sharedMesh(std::make_shared<Mesh>(name));
            skin->bones({hip->transform(), tail->transform()});
            skin->shadowCastingMode(engine::ShadowCastingMode::Off);
            skin->updateWhenOffscreen(true);
            skin->sharedMaterials({std::make_shared<engine::Material>(engine::Shader::Find(shader))});
        }
        engine::Resources::Add(path, std::make_shared<engine::TemplateAsset>("Part", root));
    }

    ObjectPlayer figure;
};

TEST_F(ObjectPlayerTest, BuildsByHandStandsOnTheGroundOrTheMoundAndPoses) {
    AddFigure(ObjectPlayer::kLeftTemplate);
    EXPECT_EQ(figure.GetPosition(), Vector3::zero());  // no figure yet
    EXPECT_TRUE(figure.BuildPlayer(static_cast<PITCHER_HAND>(6)));
    EXPECT_EQ(figure.POBJECT(), nullptr);
    EXPECT_TRUE(figure.BuildPlayer(PITCHER_HAND::ePH_LP_SIDE));
    ASSERT_NE(figure.POBJECT(), nullptr);
    ASSERT_NE(figure.ANIMATOR(), nullptr);
    EXPECT_NE(figure.FindChild("Hand"), nullptr);
    EXPECT_EQ(figure.FindChild("Foot"), nullptr);

    figure.SetPosition(1.0f, 0.5f, 5.0f);
    EXPECT_EQ(figure.GetPosition(), Vector3(1, 0, 5));
    GameObject* mound = GameObject::Create("Mound");
    mound->layer(static_cast<int>(SCENE_LAYER::eSL_MOUND));
    auto* box = mound->AddComponent<engine::BoxCollider>();
    box->center(Vector3(0, 0.15f, 18.44f));
    box->size(Vector3(6, 0.3f, 6));
    figure.SetPosition(0.5f, 0.5f, 18.0f);
    EXPECT_NEAR(figure.GetPosition().y, 0.3f, 1e-5f);

    figure.LookAt(Vector3(0.5f, 9.0f, 25.0f));  // the height of the point does not tilt it
    EXPECT_NEAR((figure.POBJECT()->transform()->forward() - Vector3(0, 0, 1)).magnitude(), 0.0f, 1e-5f);

    figure.SampleAnimation("P_RO_throw_1", 0.5f);
    const engine::AnimatorStateInfo state = figure.ANIMATOR()->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("P_RO_throw_1"));
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.5f);

    Ref<GameObject> built = figure.POBJECT();
    figure.Destroy();
    EXPECT_EQ(built.get(), nullptr);
    EXPECT_EQ(figure.ANIMATOR(), nullptr);
}

TEST_F(ObjectPlayerTest, PartsAreCopiedOntoTheSkeletonAndFollowTheQuality) {
    engine::Shader::Add("Standard");
    engine::Shader::Add("Mobile/Diffuse");
    AddFigure(ObjectPlayer::kRightTemplate);
    ASSERT_TRUE(figure.BuildPlayer(PITCHER_HAND::ePH_RP_OVER));
    AddPart("Item/Cap", {"Cap", "Cap_LOGO"}, "Standard");
    GAME_OPTION_MANAGER::QUALITY(0);

    GameObject* last = figure.AttachItem("Item/Cap");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name(), "Cap_LOGO");
    EXPECT_EQ(last->transform()->parent(), figure.POBJECT()->transform());
    EXPECT_EQ(last->layer(), static_cast<int>(SCENE_LAYER::eSL_3D));
    EXPECT_TRUE(console.Contains("SkinMesh Array size = 2 , Prefab Name = Item/Cap"));
    GameObject* cap = figure.FindChild("Hip")->transform()->parent()->Find("Cap")->gameObject();
    auto* skin = cap->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    // The figure's own bone of that name; a bone the figure lacks stays empty.
    ASSERT_EQ(skin->bones().size(), 2u);
    EXPECT_EQ(skin->bones()[0], figure.FindChild("Hip")->transform());
    EXPECT_EQ(skin->bones()[1], nullptr);
    EXPECT_EQ(skin->shadowCastingMode(), engine::ShadowCastingMode::Off);
    EXPECT_TRUE(skin->updateWhenOffscreen());
    // Low quality: the cap's material goes to the mobile shader, the logo keeps its own.
    EXPECT_EQ(skin->sharedMaterial()->shader()->name(), "Mobile/Diffuse");
    EXPECT_EQ(last->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial()->shader()->name(), "Standard");
    // The loaded part template copy is gone: only the figure's children hold the parts.
    EXPECT_EQ(GameObject::Find("Part"), nullptr);

    EXPECT_EQ(figure.AttachItem("Item/None"), nullptr);
}

TEST_F(ObjectPlayerTest, APartListSkipsNamesThatAreNoPartIds) {
    AddFigure(ObjectPlayer::kRightTemplate);
    ASSERT_TRUE(figure.BuildPlayer(PITCHER_HAND::ePH_RP_SIDE));
    AddPart("ItemA/42", {"Glove"}, "Standard");
    figure.AttachItem({GameObject::Create("42"), GameObject::Create("glove"), nullptr});
    EXPECT_NE(figure.POBJECT()->transform()->Find("Glove"), nullptr);
    EXPECT_TRUE(console.Contains("AttachItem Error!! Part = glove"));
}

}  // namespace
}  // namespace ballpark
