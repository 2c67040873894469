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
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {
namespace {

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
    engine::Scene::Reset();
    engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
    for (const char* name : {"N/SL", "N/SR", "N/L", "N/R"})
        engine::Resources::Add(name, std::make_shared<engine::Texture2D>(name, 4, 4));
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

}  // namespace
}  // namespace ballpark
