// The number, emblem and back-name painting of a player's parts: the digit texture names of a back
// number, the beard and hair shapes of the face values, and which material gets which texture.
#include "match/players/CustUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "engine/anim/Animator.h"
#include "match/players/BatterAnimOverrider.h"
#include "match/players/PitcherAnimOverrider.h"
#include "tables/SITeamColorTBL.h"

namespace ballpark {
namespace {

// A fresh scene with the resource reader, and a small texture of each name.
void WithTextures(std::initializer_list<const char*> names) {
    engine::Scene::Reset();
    engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
    for (const char* name : names) engine::Resources::Add(name, std::make_shared<engine::Texture2D>(name, 4, 4));
}

TEST(CustUtilTest, BackNumbersSplitIntoTheirDigitTextureNames) {
    const std::pair<uint32_t, std::pair<const char*, const char*>> table[] = {
        {7, {"LS_7", "RS_7"}}, {0, {"LS_0", "RS_0"}}, {10, {"L_1", "R_0"}},
        {27, {"L_2", "R_7"}},  {99, {"L_9", "R_9"}},  {123, {"L_12", "R_3"}}};
    for (const auto& [number, names] : table) {
        std::string left, right;
        CustUtil::BuildBackNumber(number, left, right);
        EXPECT_EQ(left, names.first) << number;
        EXPECT_EQ(right, names.second) << number;
    }
}

TEST(CustUtilTest, FaceValuesMapToBeardAndHairShapes) {
    const int beard[] = {0, 1, 2, 3, 4, -1, 5, -1, 6, 7};
    const int hair[] = {0, -1, -1, 1, -1, -1, 2, -1, -1, -1};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(CustUtil::Conver2BreadIndex(i), beard[i]) << i;
        EXPECT_EQ(CustUtil::Conver2HairIndex(i), hair[i]) << i;
    }
    EXPECT_EQ(CustUtil::Conver2BreadIndex(10), -1);
    EXPECT_EQ(CustUtil::Conver2BreadIndex(-1), -1);
}

TEST(CustUtilTest, EachMaterialTakesTheTextureOfTheFirstRuleItsNameMatches) {
    WithTextures({"N/SL", "N/SR", "N/L", "N/R"});
    engine::GameObject* body = engine::GameObject::Create("Body");
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> shared;
    for (const char* name : {"Back_Number_stroke_L", "Back_Number_L", "Back_Number_R", "Cloth"}) {
        shared.push_back(std::make_shared<engine::Material>(engine::Shader::Find("Standard")));
        shared.back()->name(name);
    }
    skin->sharedMaterials(shared);
    const Color stroke(0, 1, 0, 1), number(1, 0, 0, 1);
    CustUtil::ApplyBackNumber(body, "N/SL", "N/SR", "N/L", "N/Missing", stroke, number);
    const auto& painted = skin->sharedMaterials();
    ASSERT_EQ(painted.size(), 4u);
    EXPECT_EQ(painted[0]->mainTexture()->name(), "N/SL");
    EXPECT_EQ(painted[0]->GetColor("_Color"), stroke);
    EXPECT_EQ(painted[1]->mainTexture()->name(), "N/L");
    EXPECT_EQ(painted[1]->GetColor("_Color"), number);
    EXPECT_EQ(painted[2]->mainTexture(), nullptr);  // a missing digit texture
    EXPECT_EQ(painted[2]->GetColor("_Color"), number);
    EXPECT_EQ(painted[3]->GetColor("_Color"), Color());  // no rule: untouched
    // The renderer paints copies of its own: the materials it was given stay as they were.
    EXPECT_EQ(shared[0]->mainTexture(), nullptr);
    EXPECT_EQ(painted[0]->name(), "Back_Number_stroke_L");

    CustUtil::ApplyCustomizingTexture(body, nullptr, stroke);
    for (const auto& material : skin->sharedMaterials()) EXPECT_EQ(material->GetColor("_Color"), stroke);
    TINFO::Release();
    engine::Scene::Reset();
    engine::Resources::Reset();
}

// A part whose skinned mesh has materials of these names.
engine::SkinnedMeshRenderer* Part(const char* object, std::initializer_list<const char*> materials) {
    auto* skin = engine::GameObject::Create(object)->AddComponent<engine::SkinnedMeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> shared;
    for (const char* name : materials) {
        shared.push_back(std::make_shared<engine::Material>(engine::Shader::Find("Standard")));
        shared.back()->name(name);
    }
    skin->sharedMaterials(shared);
    return skin;
}

// Back names go on the "Name" materials only: a built-in one as "BName/{id}" in the row's colour
// at alpha 1, the live lettering as the texture alone; the team colour row forms of the numbers
// paint at alpha 1 too.
TEST(CustUtilTest, BackNamesAndTeamColourRowsPaintTheirOwnMaterials) {
    WithTextures({"BName/12", "N/L", "N/R"});
    const SI_TEAM_COLOR_INFO row{7, 0.2f, 0.4f, 0.6f};
    const Color rowColor(0.2f, 0.4f, 0.6f, 1.0f);

    engine::SkinnedMeshRenderer* back = Part("Back", {"Uniform_BackName", "Cloth"});
    CustUtil::ApplyBackName(back->gameObject(), 12, row);
    EXPECT_EQ(back->sharedMaterials()[0]->mainTexture()->name(), "BName/12");
    EXPECT_EQ(back->sharedMaterials()[0]->GetColor("_Color"), rowColor);
    EXPECT_EQ(back->sharedMaterials()[1]->mainTexture(), nullptr);
    EXPECT_EQ(back->sharedMaterials()[1]->GetColor("_Color"), Color());

    auto lettering = std::make_shared<engine::Texture2D>("Typed", 8, 4);
    CustUtil::AttachBacknameTexture(back->gameObject(), lettering);
    EXPECT_EQ(back->sharedMaterials()[0]->mainTexture()->name(), "Typed");
    EXPECT_EQ(back->sharedMaterials()[0]->GetColor("_Color"), rowColor);  // the colour stays
    EXPECT_EQ(back->sharedMaterials()[1]->mainTexture(), nullptr);

    // The texture-only emblem form leaves every colour as it was.
    CustUtil::ApplyCustomizingTexture(back->gameObject(), lettering);
    EXPECT_EQ(back->sharedMaterials()[1]->mainTexture()->name(), "Typed");
    EXPECT_EQ(back->sharedMaterials()[1]->GetColor("_Color"), Color());

    engine::SkinnedMeshRenderer* front = Part("Front", {"F_Number_L", "F_Number_R"});
    CustUtil::ApplyFrontNumber(front->gameObject(), "N/L", "N/R", row);
    EXPECT_EQ(front->sharedMaterials()[0]->mainTexture()->name(), "N/L");
    EXPECT_EQ(front->sharedMaterials()[1]->mainTexture()->name(), "N/R");
    EXPECT_EQ(front->sharedMaterials()[1]->GetColor("_Color"), rowColor);
    engine::SkinnedMeshRenderer* body = Part("Body", {"Number_stroke_R", "Number_L"});
    CustUtil::ApplyBackNumber(body->gameObject(), "N/L", "N/R", "N/L", "N/R", SI_TEAM_COLOR_INFO{1, 1, 0, 0}, row);
    EXPECT_EQ(body->sharedMaterials()[0]->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(body->sharedMaterials()[1]->GetColor("_Color"), rowColor);
    TINFO::Release();
    engine::Scene::Reset();
    engine::Resources::Reset();
}

// A number whose digits stand on plates of their own beside the part, in its container, paints
// them; a part elsewhere (a front number worn alone) is left as it is.
TEST(CustUtilTest, ANumbersDigitPlatesBesideThePartArePainted) {
    WithTextures({"N/SL", "N/SR", "N/L", "N/R"});
    engine::GameObject* container = engine::GameObject::Create("eAE_BODY");
    std::vector<engine::SkinnedMeshRenderer*> plates;
    for (const char* name : {"Number_stroke_L", "Number_stroke_R", "Number_L", "Number_R"}) {
        plates.push_back(Part("PL_Uniform_Top", {name}));
        plates.back()->transform()->SetParent(container->transform(), false);
    }
    engine::SkinnedMeshRenderer* cloth = Part("PL_Uniform_Top", {"Cloth"});
    cloth->transform()->SetParent(container->transform(), false);
    engine::SkinnedMeshRenderer* alone = Part("Front", {"F_Number_L"});
    const Color stroke(0, 1, 0, 1), number(1, 0, 0, 1);
    CustUtil::ApplyBackNumber(cloth->gameObject(), "N/SL", "N/SR", "N/L", "N/R", stroke, number);
    const char* textures[] = {"N/SL", "N/SR", "N/L", "N/R"};
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const std::shared_ptr<engine::Material> painted = plates[i]->sharedMaterials()[0];
        ASSERT_NE(painted->mainTexture(), nullptr) << textures[i];
        EXPECT_EQ(painted->mainTexture()->name(), textures[i]);
        EXPECT_EQ(painted->GetColor("_Color"), i < 2 ? stroke : number) << textures[i];
    }
    EXPECT_EQ(cloth->sharedMaterials()[0]->mainTexture(), nullptr);
    EXPECT_EQ(alone->sharedMaterials()[0]->mainTexture(), nullptr);
    TINFO::Release();
    engine::Scene::Reset();
    engine::Resources::Reset();
}

// The form's and the delivery's clips replace those of their states on the animator; a batter's
// override touches his own side only, and an animator without a controller is left without one.
TEST(CustUtilTest, OverridersReplaceTheClipsOfTheirStatesOnly) {
    engine::Scene::Reset();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer");
    std::vector<std::string> states = {"B_L_ready", "B_L_wait", "B_R_ready", "B_R_wait", "B_R_swing"};
    for (const char* pitch : PitcherAnimOverrider::kOverArmStates) states.push_back(pitch);
    for (const std::string& name : states) controller->AddState(engine::AnimatorState(name, {name, 1.0f, false, {}}));
    const auto clipsOf = [](const engine::Animator& animator) {
        std::vector<std::string> clips;
        for (const auto& state : animator.runtimeAnimatorController()->layers[0].states) clips.push_back(state.motion.name);
        return clips;
    };

    engine::Animator* batter = engine::GameObject::Create("Batter")->AddComponent<engine::Animator>();
    batter->runtimeAnimatorController(controller);
    BatterAnimOverrider form;
    form.m_B_Ready = {"BT1_ready", 1.2f, false, {}};
    form.m_B_Wait = {"BT1_wait", 2.0f, true, {}};
    CustUtil::ReplaceBatterAnimController(batter, form, false);
    std::vector<std::string> want = states;
    want[2] = "BT1_ready";
    want[3] = "BT1_wait";
    EXPECT_EQ(clipsOf(*batter), want);
    EXPECT_EQ(controller->layers[0].states[2].motion.name, "B_R_ready");  // the shared controller is kept

    engine::Animator* pitcher = engine::GameObject::Create("Pitcher")->AddComponent<engine::Animator>();
    pitcher->runtimeAnimatorController(controller);
    PitcherAnimOverrider side;
    engine::AnimationClip* clips[] = {&side.m_P_wait_1,      &side.m_P_wait_2,      &side.m_P_throw_1, &side.m_P_throw_2,
                                      &side.m_P_throw_end,   &side.m_P_return,      &side.m_P_return_end1,
                                      &side.m_P_return_end2, &side.m_P_start1,      &side.m_P_start2,
                                      &side.m_P_throw_end_wait};
    want = states;
    for (std::size_t i = 0; i < std::size(clips); ++i) {
        *clips[i] = {"PS_" + std::to_string(i), 1.0f, false, {}};
        want[5 + i] = clips[i]->name;
    }
    CustUtil::ReplaceAnimController(pitcher, side);
    EXPECT_EQ(clipsOf(*pitcher), want);

    engine::Animator* bare = engine::GameObject::Create("Bare")->AddComponent<engine::Animator>();
    CustUtil::ReplaceAnimController(bare, side);
    CustUtil::ReplaceBatterAnimController(nullptr, form, true);
    EXPECT_EQ(bare->runtimeAnimatorController(), nullptr);
    engine::Scene::Reset();
}

}  // namespace
}  // namespace ballpark
