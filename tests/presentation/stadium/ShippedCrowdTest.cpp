// The shipped crowd: the crowd template loads its figure kinds (every crowd clip baked, each frame a
// mesh) and their palette materials, a stadium's seat table at the default crowd amount fills seats
// in every block, and once drawing is on each visible seat is drawn as its kind's current mesh; every
// seat of the seat tables sits on a deck of the built-in stadium.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/physics/MeshType.h"
#include "presentation/TestStadium.h"
#include "presentation/stadium/CrowdFixture.h"
#include "presentation/stadium/CrowdTemplateTypes.h"

namespace ballpark {
namespace {

class ShippedCrowdTest : public test::CrowdFixture {
protected:
    void SetUp() override {
        CrowdFixture::SetUp();
        engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets");
        CrowdTemplateTypes::Register();
        GameObject* object = TINFO::data()->LoadObject("PreFabs/CrowdManager_1");
        ASSERT_NE(object, nullptr) << "the crowd template is not shipped";
        crowd = object->GetComponent<CrowdGroupManager>();
        ASSERT_NE(crowd, nullptr);
        crowd->Initialize();
    }
};

TEST_F(ShippedCrowdTest, EveryFigureKindHasEveryClipBakedAndPaletteMaterials) {
    ASSERT_GE(crowd->m_DataCount, 2);
    for (int k = 0; k < crowd->m_DataCount; ++k) {
        SCOPED_TRACE("figure kind " + std::to_string(k));
        const BakedMeshAnimation* animation = crowd->m_FigureAnimation[static_cast<std::size_t>(k)].get();
        ASSERT_NE(animation, nullptr);
        for (int m = 0; m < static_cast<int>(CROWD_MOTION::eCM_MAX); ++m) {
            const std::string clip = Enum<CROWD_MOTION>::ToString(static_cast<CROWD_MOTION>(m));
            const BakedMeshClip* found = nullptr;
            for (const BakedMeshClip& c : animation->clips())
                if (c.name == clip) found = &c;
            ASSERT_NE(found, nullptr) << clip;
            ASSERT_FALSE(found->frames.empty()) << clip;
            for (const auto& frame : found->frames) {
                EXPECT_FALSE(frame->triangles().empty()) << clip;
                // A figure about the seat's point, inside the seat's 2 m box.
                EXPECT_LE(frame->bounds().max().y, 1.0f) << clip;
                EXPECT_GE(frame->bounds().min().y, -1.0f) << clip;
            }
        }
        const CrowdMaterialList* materials = crowd->m_MaterialList[static_cast<std::size_t>(k)].get();
        ASSERT_NE(materials, nullptr);
        ASSERT_FALSE(materials->m_MaterialList.empty());
        for (const auto& material : materials->m_MaterialList) {
            const auto texture = std::dynamic_pointer_cast<Texture2D>(material->mainTexture());
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width(), CrowdMaterialList::kPaletteCells);
            EXPECT_EQ(texture->filterMode(), engine::FilterMode::Point);
        }
    }
}

TEST_F(ShippedCrowdTest, AStadiumsSeatTableAtTheDefaultAmountFillsEveryBlockAndDrawsItsSeats) {
    Random::InitState(7);
    GAME_OPTION_MANAGER::CROWD_AMOUNT(30.0f);  // the option's default
    crowd->LoadFromTBL("TBL/SICrowdGroupTBL_10000");
    std::size_t alive = 0, total = 0;
    for (int b = 0; b < CrowdGroupManager::kBlockCount; ++b) {
        std::size_t inBlock = 0;
        for (const AUDData* seat : crowd->m_PosTypeManager[static_cast<std::size_t>(b)].m_List) inBlock += seat->bAlive;
        EXPECT_GT(inBlock, 0u) << "block " << b << " has no spectator";
        alive += inBlock;
        total += crowd->m_PosTypeManager[static_cast<std::size_t>(b)].m_List.size();
    }
    EXPECT_NEAR(static_cast<double>(alive) / static_cast<double>(total), 0.3, 0.08);

    // From behind home plate, high up, the whole park is in view: every seat drawn is alive and shows
    // its kind's current frame.
    GameObject* eye = GameObject::Create("GameCamera");
    eye->transform()->position({0.0f, 60.0f, -90.0f});
    eye->transform()->rotation(engine::Quaternion::LookRotation(Vector3(0.0f, -60.0f, 150.0f)));
    eye->AddComponent<Camera>()->fieldOfView(90.0f);
    crowd->CULL_CAMERA(eye);
    crowd->ACTIVE(true);
    Graphics::FrameViewer viewer;
    engine::Time::BeginFrame();  // a frame of its own: no earlier submission is in it
    crowd->Update();
    std::size_t drawn = 0;
    for (const engine::MeshDraw& draw : Graphics::FrameDraws()) {
        ASSERT_NE(draw.mesh, nullptr);
        EXPECT_NE(draw.material->mainTexture(), nullptr);
        ++drawn;
    }
    EXPECT_EQ(drawn, alive);
}

// Every seat of both stadiums' seat tables sits on one of the built-in stadium's seating decks: its
// box's floor (a metre under the seat's point, where the figure's feet rest) on the deck's surface.
TEST_F(ShippedCrowdTest, EverySeatOfBothStadiumsSitsOnADeck) {
    TestStadium::Build();
    const int decks = BBMath::MakeLayer(SCENE_LAYER::eSL_3D);
    for (const char* table : {"TBL/SICrowdGroupTBL_10000", "TBL/SICrowdGroupTBL_10001"}) {
        crowd->LoadFromTBL(table);
        std::size_t seats = 0;
        for (int b = 0; b < CrowdGroupManager::kBlockCount; ++b)
            for (const AUDData* seat : crowd->m_PosTypeManager[static_cast<std::size_t>(b)].m_List) {
                const Vector3 at = seat->audBound.center;
                engine::RaycastHit hit;
                const bool met = engine::Physics::Raycast(at, Vector3::down(), AUDData::kSeatHeight, decks, hit);
                const MeshType* kind = met ? hit.gameObject()->GetComponent<MeshType>() : nullptr;
                const std::string where = std::string(table) + " block " + std::to_string(b) + " at (" + std::to_string(at.x) + ", " +
                                          std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
                EXPECT_TRUE(kind && kind->m_MeshType == MESH_TYPE::eMT_STAND) << where << ": no deck under the seat";
                EXPECT_NEAR(met ? hit.distance : 0.0f, AUDData::kSeatHeight * 0.5f, 0.15f) << where;
                ++seats;
            }
        EXPECT_EQ(seats, 744u) << table;
        crowd->DataClear();
    }
}

}  // namespace
}  // namespace ballpark
