// Every part the shipped parts table can put on a body, and every animation override the bodies
// load, is shipped: the part's template has skinned meshes whose bone table rows name bones of the
// shipped skeleton, and each override carries its overrider with the clips of its delivery or form.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "match/players/BatterAnimOverrider.h"
#include "match/players/PitcherAnimOverrider.h"
#include "match/players/PlayerDressing.h"
#include "presentation/animation/PlayerBones.h"
#include "support/tables/ShippedTablesTest.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIBoneTBL.h"
#include "tables/SIPlayerPartsItemTBL.h"

namespace ballpark {
namespace {

// Every path the tests look up resolves against the shipped assets folder set in SetUp. The tests
// themselves only read tables and templates and build no match.
class ShippedPartsTest : public ShippedTablesTest {
protected:
    // Both overrider types are registered before any test loads a template, because the override
    // test expects to find them as components on the loaded roots.
    void SetUp() override {
        engine::Scene::Reset();
        engine::Resources::root(AssetsFolder());
        BatterAnimOverrider::RegisterTemplateType();
        PitcherAnimOverrider::RegisterTemplateType();
    }
    void TearDown() override {
        engine::Resources::Reset();
        engine::Scene::Reset();
    }
    // Gives null when nothing loads at the path, so a caller can assert and print the path. The
    // pointer does not own the root; callers use it within one test, before TearDown resets the
    // resources.
    static GameObject* Root(const std::string& path) {
        const auto asset = engine::Resources::Load<engine::TemplateAsset>(path);
        return asset ? asset->root() : nullptr;
    }
};

// The skeleton is loaded once, and every table row is then checked against it. A failed ASSERT
// ends the whole walk at that part, while a failed EXPECT lets the remaining parts be reported
// too.
TEST_F(ShippedPartsTest, EveryPartOfThePartsTableIsAWearableSkinnedMesh) {
    const auto& parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    const auto& bones = Table<SIBoneTBL>(TBL::eTBL_BONE_TBL);
    GameObject* skeleton = Root(PlayerBones::kTemplatePath);
    ASSERT_NE(skeleton, nullptr);
    int count = 0;
    for (const auto& [id, row] : parts.m_PartsItemListTBL) {
        GameObject* part = Root(row.m_strFolder);
        ASSERT_NE(part, nullptr) << "part " << id << ": no template " << row.m_strFolder;
        const auto skins = part->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
        ASSERT_FALSE(skins.empty()) << row.m_strFolder;
        for (const engine::SkinnedMeshRenderer* skin : skins) {
            const std::shared_ptr<engine::Mesh> mesh = skin->sharedMesh();
            ASSERT_NE(mesh, nullptr) << row.m_strFolder;
            EXPECT_GT(mesh->triangles().size(), 0u) << row.m_strFolder;
            // Skinning needs one weight entry for each vertex, so a mesh exported without weights
            // fails here with a size of 0.
            EXPECT_EQ(mesh->boneWeights().size(), static_cast<std::size_t>(mesh->vertexCount())) << row.m_strFolder;
            const MeshBoneData* names = nullptr;
            // The mesh name is the key into the bone table. The row pointer is tested together
            // with the result because the lines below read through it.
            ASSERT_TRUE(bones.FindFromTBL(mesh->name(), names) && names) << row.m_strFolder << ": mesh " << mesh->name();
            // The renderer's bones, the mesh's bind poses and the row's names are parallel lists.
            // Only their lengths are compared, so a row of 20 names needs 20 of each; the order is
            // not checked.
            EXPECT_EQ(skin->bones().size(), names->m_BoneList.size()) << row.m_strFolder;
            EXPECT_EQ(mesh->bindposes().size(), names->m_BoneList.size()) << row.m_strFolder;
            // The skeleton template's root is the "Root" bone itself.
            for (const std::string& bone : names->m_BoneList)
                EXPECT_TRUE(bone == skeleton->name() || skeleton->transform()->FindDescendant(bone))
                    << mesh->name() << ": bone " << bone;
        }
        ++count;
    }
    EXPECT_EQ(count, static_cast<int>(parts.m_PartsItemListTBL.size()));
    // The floor keeps an empty or cut-down parts table from passing, since the equality above
    // would also hold for 0 parts.
    EXPECT_GT(count, 400);
}

TEST_F(ShippedPartsTest, EveryOverrideCarriesTheClipsOfItsDeliveryOrForm) {
    std::map<std::string, float> lengths;
    // Clip lengths are keyed by name, and a repeated name keeps the last row read. The at() calls
    // below throw for a name without a row, which fails the test.
    for (const auto& [id, row] : Table<SIAnimationNameTBL>(TBL::eTBL_SIANIMATION_NAME_TBL).m_AnimID_TBL)
        lengths[row->AnimName] = row->Length;
    for (PITCHER_HAND hand : {PITCHER_HAND::ePH_RP_SIDE, PITCHER_HAND::ePH_RP_UNDER}) {
        const std::string path = PlayerDressing::PitcherOverrideName(hand);
        GameObject* root = Root(path);
        ASSERT_NE(root, nullptr) << path;
        const auto* overrider = root->GetComponent<PitcherAnimOverrider>();
        ASSERT_NE(overrider, nullptr) << path;
        // With the side delivery the expected clip is P_RS_throw_1, with the under one
        // P_RU_throw_1. A third delivery in the loop would need its own prefix here.
        const std::string delivery = hand == PITCHER_HAND::ePH_RP_SIDE ? "P_RS_" : "P_RU_";
        EXPECT_EQ(overrider->m_P_throw_1.name, delivery + "throw_1");
        EXPECT_FLOAT_EQ(overrider->m_P_throw_1.length, lengths.at(delivery + "throw_1"));
        EXPECT_TRUE(overrider->m_P_wait_1.isLooping);
        // A clip the table has no row of for the delivery lasts as the over-arm one.
        EXPECT_FLOAT_EQ(overrider->m_P_start1.length, lengths.at("P_RO_start1"));
        for (const engine::AnimationClip* clip : overrider->Clips()) EXPECT_GT(clip->length, 0.0f) << path;
    }
    // Two forms and two batting sides make four templates. Form 2 on the right, for example, must
    // carry B_R_ready_BT2.
    for (int form : {1, 2})
        for (bool left : {true, false}) {
            const std::string path = PlayerDressing::BatterOverrideName(form, left);
            GameObject* root = Root(path);
            ASSERT_NE(root, nullptr) << path;
            const auto* overrider = root->GetComponent<BatterAnimOverrider>();
            ASSERT_NE(overrider, nullptr) << path;
            const std::string side = left ? "B_L_" : "B_R_";
            EXPECT_EQ(overrider->m_B_Ready.name, side + "ready_BT" + std::to_string(form));
            // The ready lengths are fixed numbers for each form, while the wait clip has no form
            // in its name and takes its length from the table.
            EXPECT_FLOAT_EQ(overrider->m_B_Ready.length, form == 1 ? 0.733f : 1.0f);
            EXPECT_FLOAT_EQ(overrider->m_B_Wait.length, lengths.at(side + "wait"));
        }
}

}  // namespace
}  // namespace ballpark
