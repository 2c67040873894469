// The crowd's seats from a seat table: bad lines skipped with a log, the kept set drawn from the
// random source in the order kind, keep test, material; the per-frame drawing by visible block, made
// only while a camera draws the frames; the clips; and the seats' return to the match object cache.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "match/physics/SCENE_LAYER.h"
#include "presentation/stadium/GeometryUtilityUser.h"
#include "presentation/stadium/CrowdFixture.h"

namespace ballpark {
namespace {

using test::CrowdFixture;

// Each test builds a crowd with MakeCrowd, stores a seat table as a text resource under one shared
// name, and has LoadFromTBL read it back. The crowd amount is a global option that the load reads
// while it decides which seats are alive, so a test sets it before loading. Results are read from
// the crowd's own lists: seats grouped by figure kind, and boxes and seats grouped by block. The
// drawing tests add a camera and follow the frame's draw list, which grows from one Update to the
// next.
constexpr const char* kTable = "TBL/SICrowdGroupTBL_Test";

class CrowdGroupManagerTest : public CrowdFixture {};

TEST_F(CrowdGroupManagerTest, BadLinesAreSkippedWithALogAndTheRestLoads) {
    struct Case {
        const char* what;
        std::string line;
        const char* log;
    };
    // Blocks 31 and -1 lie just outside the two ends of the range. An empty line still counts as
    // one field, and the field number in the log starts at 1, so the "x" is field 4.
    const std::vector<Case> cases = {
        {"block past 30", Seat(31, 1, 2, 3), "block 31 is outside 0 to 30"},
        {"negative block", Seat(-1, 1, 2, 3), "block -1 is outside 0 to 30"},
        {"short line", Line({"3", "0", "1", "2"}), "4 fields, 8 needed"},
        {"empty line", "\n", "1 fields, 8 needed"},
        {"bad number", Line({"3", "0", "1", "x", "3", "0", "0", "0"}), "field 4 is not a number"},
    };
    GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh crowd for each case, so seats and boxes of the case before cannot count towards
        // this one.
        MakeCrowd(2);
        // 31 block lines and one good seat put the bad line at 33. The good seat after it shows
        // that the load goes on past the error.
        AddTable(kTable, Blocks() + Seat(0, 1, 2, 3) + c.line + Seat(30, 4, 5, 6));
        crowd->LoadFromTBL(kTable);
        // The kind of a seat is drawn at random, so the seats are counted over both kinds, not per
        // kind.
        EXPECT_EQ(Seats().size(), 2u);
        EXPECT_EQ(crowd->m_PosTypeManager[0].m_List.size(), 1u);
        EXPECT_EQ(crowd->m_PosTypeManager[30].m_List.size(), 1u);
        EXPECT_TRUE(console.Contains(engine::LogLevel::Error, std::string("line 33 skipped: ") + c.log));
        crowd->DataClear();
    }
}

TEST_F(CrowdGroupManagerTest, ABadBlockLineKeepsItsBoxAndAShortTableLoadsWhatItHas) {
    MakeCrowd(1);
    std::string blocks = Blocks();
    // Line 2 (block 1) broken: its box stays as it was.
    const size_t second = blocks.find('\n') + 1;
    // Only the text up to the line break is replaced, so the later lines keep their numbers and
    // block 2 still gets its own box, x 20 to 21.
    blocks.replace(second, blocks.find('\n', second) - second, "1ㆍ2");
    AddTable(kTable, blocks);
    crowd->LoadFromTBL(kTable);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "line 2 skipped: 2 fields, 6 needed"));
    EXPECT_EQ(crowd->m_PosTypeManager[1].m_Bound, Bounds{});
    EXPECT_EQ(crowd->m_PosTypeManager[2].m_Bound, Bounds::FromMinMax(Vector3(20, 0, 0), Vector3(21, 1, 1)));
    EXPECT_TRUE(Seats().empty());

    // A box belongs to a block by the line's place in the table, so this single line changes block
    // 0 from 0..1 to 1..2.
    AddTable(kTable, Line({"1", "1", "1", "2", "2", "2"}));
    crowd->LoadFromTBL(kTable);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "has 1 of the 31 block lines"));
    EXPECT_EQ(crowd->m_PosTypeManager[0].m_Bound, Bounds::FromMinMax(Vector3(1, 1, 1), Vector3(2, 2, 2)));
}

TEST_F(CrowdGroupManagerTest, ASeededSourceGivesTheKeptSetOfItsDraws) {
    // Three kinds; kind 1 has two materials, so its seats draw one.
    MakeCrowd(3, {1, 2, 1});
    std::string table = Blocks();
    // Seats 31 to 39 wrap round to blocks 0 to 8, so some blocks hold two seats.
    for (int i = 0; i < 40; ++i) table += Seat(i % 31, static_cast<float>(i), 1.5f, -2.0f, 90.0f);
    AddTable(kTable, table);
    GAME_OPTION_MANAGER::CROWD_AMOUNT(30.0f);
    // Seeded directly before the load, so that the load's first draw matches the first draw of the
    // replay below.
    engine::Random::InitState(7);
    crowd->LoadFromTBL(kTable);

    engine::RandomStream replay(7);
    // The seats of a kind stand in table order; next[kind] is the place of the first one not yet
    // compared.
    std::vector<size_t> next(3, 0);
    size_t kept = 0;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const int kind = replay.Range(0, 3);
        // The comparison is strict: with an amount of 0, even a draw of 0 keeps no seat.
        const bool alive = 30.0f > replay.Range(0.0f, 100.0f);
        const auto& materials = crowd->m_MaterialList[static_cast<size_t>(kind)]->m_MaterialList;
        // A kind with a single material takes no draw, and a seat that is not kept still draws its
        // material. One draw more or less here would shift the results of every later seat.
        const auto material = materials.size() == 1 ? materials[0] : materials[static_cast<size_t>(replay.Range(0, 2))];
        const auto& list = crowd->m_CrowdManagerList[static_cast<size_t>(kind)]->m_PlayerList;
        ASSERT_LT(next[static_cast<size_t>(kind)], list.size());
        const AUDData& seat = *list[next[static_cast<size_t>(kind)]++];
        EXPECT_EQ(seat.bAlive, alive);
        EXPECT_EQ(seat.Mat, material);
        EXPECT_EQ(seat.crowdIndex, kind);
        EXPECT_EQ(seat.groupIndex, i % 31);
        EXPECT_EQ(seat.audBound, (Bounds{Vector3(static_cast<float>(i), 1.5f, -2.0f), Vector3(0.35f, 1.0f, 0.35f)}));
        EXPECT_EQ(seat.audRot, Quaternion::Euler(0, 90, 0));
        kept += alive ? 1 : 0;
    }
    EXPECT_EQ(AliveCount(), kept);
    // The amount of 30 must give a mixed result; if all or none were kept, the replay would prove
    // little about the keep test.
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, 40u);
}

TEST_F(CrowdGroupManagerTest, CrowdAmountZeroDrawsNoSeatAndReApplyingAHigherAmountBringsThemBack) {
    MakeCrowd(2);
    std::string table = Blocks();
    for (int i = 0; i < 20; ++i) table += Seat(0, 0.5f, 0.5f, 0.5f);
    AddTable(kTable, table);
    GAME_OPTION_MANAGER::CROWD_AMOUNT(0.0f);
    crowd->LoadFromTBL(kTable);
    EXPECT_EQ(AliveCount(), 0u);

    GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
    // The keep test is made again on the seats already loaded, without reading the table a second
    // time.
    crowd->ReApplyVisualData();
    EXPECT_EQ(AliveCount(), 20u);
    // This resets a single block, with an amount passed in place of the option. All 20 seats are
    // in that block, so the whole count drops to 0.
    crowd->ResetPosVisualData(CROWD_POSTYPE::eCPT_HOME_GROUP_0, 0.0f);
    EXPECT_EQ(AliveCount(), 0u);
}

TEST_F(CrowdGroupManagerTest, NoFigureKindsOrAKindWithoutMaterialsAddsNoSeatAndLogs) {
    MakeCrowd(0);
    AddTable(kTable, Blocks() + Seat(0, 1, 1, 1));
    GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
    crowd->LoadFromTBL(kTable);
    EXPECT_TRUE(Seats().empty());

    // The explicit 0 stays, because MakeCrowd fills in 1 only for counts that are not given. The
    // table added above is still registered and is loaded again.
    MakeCrowd(1, {0});
    crowd->LoadFromTBL(kTable);
    EXPECT_TRUE(Seats().empty());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "1 seats of figure kinds without materials skipped"));
}

class CrowdDrawingTest : public CrowdFixture {
protected:
    void SetUp() override {
        CrowdFixture::SetUp();
        camera = GameObject::Create("GameCamera");
        camera->AddComponent<Camera>();  // at the origin, looking along +z
    }
    GameObject* camera = nullptr;
};

TEST_F(CrowdDrawingTest, TheFrustumPlanesFaceIntoTheView) {
    Plane planes[6];
    GeometryUtilityUser::CalculateFrustumPlanes(*camera->GetComponent<Camera>(), planes);
    // A point 50 ahead of the camera must be on the inner side of all six planes, which fixes the
    // direction of their normals.
    for (const Plane& plane : planes) EXPECT_TRUE(plane.GetSide(Vector3(0, 0, 50)));
    EXPECT_FALSE(planes[4].GetSide(Vector3(0, 0, -5)));   // behind: outside the near plane
    EXPECT_FALSE(planes[5].GetSide(Vector3(0, 0, 2000)));  // past the far plane
}

TEST_F(CrowdDrawingTest, OnlyTheSeatsOfVisibleBlocksAreDrawn) {
    MakeCrowd(1);
    crowd->CULL_CAMERA(camera);
    std::string table;
    table += Line({"-5", "-5", "45", "5", "5", "55"});    // block 0 ahead
    table += Line({"-5", "-5", "-55", "5", "5", "-45"});  // block 1 behind
    // The other 29 blocks shrink to a point behind the camera. They must be present, since the
    // first 31 lines are read as boxes and not as seats.
    for (int b = 2; b < 31; ++b) table += Line({"0", "0", "-100", "0", "0", "-100"});
    // Block 1's seat stands in view, but its block's box does not.
    table += Seat(0, 0, 0, 50) + Seat(0, 1, 0, 50) + Seat(1, 0, 0, 20);
    AddTable(kTable, table);
    GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
    crowd->LoadFromTBL(kTable);

    // Held by pointer so that the test can end the viewer's life halfway, which is what stops the
    // drawing.
    auto viewer = std::make_unique<Graphics::FrameViewer>();  // a camera draws the frames
    crowd->Update();  // drawing off
    EXPECT_TRUE(Graphics::FrameDraws().empty());
    // With drawing off the culling is skipped too, so block 1 stays active although it lies behind
    // the camera.
    EXPECT_TRUE(crowd->m_PosTypeManager[1].m_bActive);

    crowd->ACTIVE(true);
    crowd->Update();
    const auto& draws = Graphics::FrameDraws();
    // Block 1's seat at z 20 is missing, because culling looks at the block's box (z -55 to -45)
    // and not at the seat.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].position, Vector3(0, 0, 50));
    EXPECT_EQ(draws[1].position, Vector3(1, 0, 50));
    EXPECT_EQ(draws[0].layer, static_cast<int>(SCENE_LAYER::eSL_3D));
    EXPECT_EQ(draws[0].mesh, crowd->m_CrowdManagerList[0]->CURR_MESH());
    // The name is made of the figure "Crowd/Figure0", the clip "Seat_Idle01" and the frame "0".
    EXPECT_EQ(draws[0].mesh->name(), "Crowd/Figure0Seat_Idle010");
    EXPECT_TRUE(crowd->m_PosTypeManager[0].m_bActive);
    EXPECT_FALSE(crowd->m_PosTypeManager[1].m_bActive);

    // Once no camera draws (headless), a step neither culls nor queues anything.
    viewer.reset();
    // All blocks are set active first, so a cull in the next step would show as block 1 turning
    // inactive.
    crowd->SetAllActivePosTypeManager(true);
    crowd->Update();
    EXPECT_EQ(Graphics::FrameDraws().size(), 2u);
    EXPECT_TRUE(crowd->m_PosTypeManager[1].m_bActive);
    // A camera that starts drawing again gets the culled seats.
    Graphics::FrameViewer again;
    crowd->Update();
    // The list still holds the two draws of the earlier step, and this step adds two more.
    EXPECT_EQ(Graphics::FrameDraws().size(), 4u);
    EXPECT_FALSE(crowd->m_PosTypeManager[1].m_bActive);
}

TEST_F(CrowdGroupManagerTest, RandomClipsNeverIncludeTheStandingIdle) {
    MakeCrowd(3);
    std::set<std::string> played;
    // 100 rounds over three kinds make 300 picks, plenty for each eligible clip to turn up.
    for (int i = 0; i < 100; ++i) {
        crowd->PlayRandomAnimation();
        for (const auto& animation : crowd->m_FigureAnimation) played.insert(animation->currentClip()->name);
    }
    EXPECT_EQ(played.count("Stand_Idle01"), 0u);
    // The exact count also fails when a clip drops out of the random choice or a new one joins it.
    EXPECT_EQ(played.size(), 8u);
    crowd->PlayAnimation(CROWD_MOTION::Stand_Idle01);
    EXPECT_EQ(crowd->m_FigureAnimation[2]->currentClip()->name, "Stand_Idle01");
}

TEST_F(CrowdGroupManagerTest, DataClearReturnsEverySeatToTheCache) {
    MakeCrowd(2);
    std::string table = Blocks();
    for (int i = 0; i < 25; ++i) table += Seat(i % 3, 0.5f, 0.5f, 0.5f);
    AddTable(kTable, table);
    GAME_OPTION_MANAGER::CROWD_AMOUNT(50.0f);
    crowd->LoadFromTBL(kTable);
    // Seats that failed the keep test hold a record as well, so all 25 are counted whatever the
    // amount.
    ASSERT_EQ(Seats().size(), 25u);
    TBAECache& cache = *R27_GLOBAL::TBAE_CACHE();
    // Measured after the load, when the 25 records are already out of the cache.
    const int before = cache.GetCacheSize(TBAE_CACHE_TYPE::eCT_CROWDDATA);

    crowd->DataClear();
    EXPECT_EQ(cache.GetCacheSize(TBAE_CACHE_TYPE::eCT_CROWDDATA), before + 25);
    EXPECT_TRUE(Seats().empty());
    for (const POSTYPE_MANAGER& block : crowd->m_PosTypeManager) EXPECT_TRUE(block.m_List.empty());
    // Clearing empties the seat lists but leaves the block boxes as loaded.
    EXPECT_EQ(crowd->m_PosTypeManager[2].m_Bound, Bounds::FromMinMax(Vector3(20, 0, 0), Vector3(21, 1, 1)));

    // A second load takes the returned records again.
    crowd->LoadFromTBL(kTable);
    EXPECT_EQ(cache.GetCacheSize(TBAE_CACHE_TYPE::eCT_CROWDDATA), before);
}

}  // namespace
}  // namespace ballpark
