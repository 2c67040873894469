// The director scene table: the scene row in both forms, the lookup, and the timed steps that focus
// a player, switch to a director camera and set the clock rate back when they end.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TimeScaleManager.h"
#include "presentation/camera/GameCameraManager.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLDamage.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIDirectorDefineTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kText = "TBL/SIDirectorDefineTBL";
const std::string kBin = "TBL_BIN/SIDirectorDefineTBL";

// Puts the three-byte column separator between fields, none before the first, so an empty field
// still keeps its column.
std::string Join(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + fields[i];
    return row;
}

// Scene 1003: 1 out, 0-2 count to 2 outs, 1-2; a runner stealing on first (lead 2); runner ends on
// second; a pitched strike at the middle-low / up-left course, a curve, the forward formation.
std::vector<std::string> SceneFields(const std::string& id, std::vector<std::vector<std::string>> steps) {
    // These are fields 0 to 24. The step count follows as field 25, and each step adds five more,
    // so the first step starts at field 26. The damage cases below index into this layout.
    std::vector<std::string> fields = {id, "1", "0", "2", "2", "1", "2", "2", "2", "2", "0", "0", "0", "0",
                                       "0", "1", "0", "1", "8", "1", "2", "100002", "12.5", "-20", "0.9"};
    // The count is taken from the steps passed in, so a row is consistent unless a test changes
    // field 25 afterwards.
    fields.push_back(std::to_string(steps.size()));
    for (const auto& step : steps) fields.insert(fields.end(), step.begin(), step.end());
    return fields;
}

// A step's fields are time type, camera, focus player, start and end. Here camera 74 is the first
// first-base camera and player 11 the runner on first.
const std::vector<std::string> kStep1 = {"0", "74", "11", "1", "2"};
const std::vector<std::string> kStep2 = {"2", "1", "10", "2.5", "4"};

// The binary twin of SceneFields with both steps: 4 id bytes, 20 single bytes, a 4-byte formation,
// three floats and a count byte make 41 bytes. Each step adds three bytes and two floats, 11 in
// all, so the row has 63 bytes.
Bytes SceneBytes(std::uint32_t id) {
    return TBLByteBuilder()
        .U32(id)
        .Raw({1, 0, 2, 2, 1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 1, 0, 1, 8, 1, 2})
        .U32(100002)
        .F32({12.5f, -20, 0.9f})
        .U8(2)
        .Raw({0, 74, 11})
        .F32({1, 2})
        .Raw({2, 1, 10})
        .F32({2.5f, 4})
        .Bytes();
}

// Holds the expected values once for the text and the binary load, so both forms are checked
// against the same scene. The values must be changed together with SceneFields, SceneBytes and the
// two step constants.
void ExpectScene(const SIDirectorInfo& s) {
    EXPECT_EQ(s.m_UID, 1003u);
    EXPECT_EQ(s.m_btS_Out, 1);
    EXPECT_EQ(s.m_btS_Strike, 0);
    EXPECT_EQ(s.m_btS_Ball, 2);
    EXPECT_EQ(s.m_btE_Out, 2);
    EXPECT_EQ(s.m_btE_Strike, 1);
    EXPECT_EQ(s.m_btE_Ball, 2);
    EXPECT_EQ(s.m_eSwingType, E_DSWING_TYPE::eDST_HIT);
    EXPECT_EQ(s.m_1BLead, 2);
    EXPECT_EQ(s.m_e1BRunnerType, E_DRUNNER_TYPE::eDST_STEAL);
    EXPECT_EQ(s.m_e2BRunnerType, E_DRUNNER_TYPE::eDRT_NONE);
    EXPECT_EQ(s.m_Result2B, 1);
    EXPECT_EQ(s.m_Result3B, 0);
    EXPECT_EQ(s.m_ePThrowType, E_DPITCHER_THROW_TYPE::eDST_STRIKE);
    // The two courses are separate columns: 8 is read as the middle-low one and 1 as the up-left
    // one, so swapped columns would show here.
    EXPECT_EQ(s.m_eLThrowCourse, E_DCPTHROW_COURSE::eDC_D);
    EXPECT_EQ(s.m_eRThrowCourse, E_DCPTHROW_COURSE::eDC_LU);
    EXPECT_EQ(s.m_eBallType, E_DCP_BALL_TYPE::eDBT_CURVEBALL);
    // The formation is stored as the number 100002, not as a small enum index, which is why it
    // takes four bytes in the binary row.
    EXPECT_EQ(s.m_eFormation, E_DFORMATION::eDF_FORWARD);
    EXPECT_EQ(s.m_fLHValue, 12.5f);
    EXPECT_EQ(s.m_fLRValue, -20);
    EXPECT_EQ(s.m_fHitForce, 0.9f);
    // A fatal check, because the lines below index both steps. It leaves only this helper; the
    // calling test goes on.
    ASSERT_EQ(s.m_DirectorData.size(), 2u);
    EXPECT_EQ(s.m_DirectorData[0].eTimeType, E_DTIME_TYPE::eDT_SLOW);
    EXPECT_EQ(s.m_DirectorData[0].eFocusCametaType, E_DAPPLY_CAMERA_TYPE::eDTCT_1B_1);
    EXPECT_EQ(s.m_DirectorData[0].eFocusPlayer, E_DFOCUS_PLAYER::eDP_1ST_RUNNER);
    EXPECT_EQ(s.m_DirectorData[1].eFocusPlayer, E_DFOCUS_PLAYER::eDP_BATTER);
    EXPECT_EQ(s.m_DirectorData[1].fStart, 2.5f);
    EXPECT_EQ(s.m_DirectorData[1].fEnd, 4);
    // The applied state is not part of the row. It is run-time state and has to start at none
    // after a load.
    EXPECT_EQ(s.m_DirectorData[1].m_eApplied, E_DAPPLY_TYPE::eDT_NONE);
}

// The text form holds scenes 1003 and 7, the binary form only 1003. Scene 7 therefore tells which
// of the two loads the class is currently serving.
TEST(SIDirectorDefineTBLTest, SceneRowInBothFormsByteExact) {
    TBLMemorySource files;
    files.Text(kText, {Join(SceneFields("1003", {kStep1, kStep2})), Join(SceneFields("7", {}))});
    Bytes file = TBLByteBuilder().Header().Bytes();
    for (const Bytes& row : {SceneBytes(1003)}) file.insert(file.end(), row.begin(), row.end());
    files.Put(kBin, file);
    ScopedTBLSource use(files);

    SIDirectorDefineTBL text;
    text.Initialize(kText);
    ASSERT_NE(SIDirectorDefineTBL::GetInfo(1003), nullptr);
    ExpectScene(*SIDirectorDefineTBL::GetInfo(1003));
    EXPECT_TRUE(SIDirectorDefineTBL::GetInfo(7)->m_DirectorData.empty());

    test::TestTempDir dir("director-tbl");
    text.SaveDataBin(dir / "d.txt");
    // The saved file should be the binary input plus scene 7, in the order of the text rows.
    Bytes expected = file;
    const Bytes empty7 = [] {
        Bytes row = SceneBytes(7);
        // Cutting two steps of 11 bytes takes the row from 63 to 41 bytes, which makes the count
        // its last byte.
        row.resize(row.size() - 2 * 11);  // no steps
        row.back() = 0;                   // count 0
        return row;
    }();
    expected.insert(expected.end(), empty7.begin(), empty7.end());
    EXPECT_EQ(engine::File::ReadAllBytes(dir / "d.txt"), expected);

    SIDirectorDefineTBL binary;  // a new table replaces the class's scenes
    // The scenes are already gone once the new table is constructed, before it has loaded
    // anything.
    EXPECT_EQ(SIDirectorDefineTBL::GetInfo(1003), nullptr);
    binary.LoadDataBin(kBin);
    ASSERT_NE(SIDirectorDefineTBL::GetInfo(1003), nullptr);
    ExpectScene(*SIDirectorDefineTBL::GetInfo(1003));
    // Scene 7 came from the text only, so the binary load must not have been merged with earlier
    // scenes.
    EXPECT_EQ(SIDirectorDefineTBL::GetInfo(7), nullptr);
}

// These defaults apply to a scene built in code, as the step tests below do, without a row to fill
// it.
TEST(SIDirectorDefineTBLTest, NewSceneDefaults) {
    const SIDirectorInfo s;
    EXPECT_EQ(s.m_eSwingType, E_DSWING_TYPE::eDST_HUTSWING);
    EXPECT_EQ(s.m_eFormation, E_DFORMATION::eDF_NORMAL);
    EXPECT_EQ(s.m_ePThrowType, E_DPITCHER_THROW_TYPE::eDST_STRIKE);
    EXPECT_EQ(s.m_eLThrowCourse, E_DCPTHROW_COURSE::eDC_C);
    EXPECT_EQ(s.m_eRThrowCourse, E_DCPTHROW_COURSE::eDC_C);
    EXPECT_EQ(s.m_eBallType, E_DCP_BALL_TYPE::eDBT_FASTBALL);
    EXPECT_TRUE(s.m_DirectorData.empty());
}

TEST(SIDirectorDefineTBLTest, GetInfoOfZeroOrAnAbsentIdIsNothing) {
    TBLMemorySource files;
    // The row with id 0 does load, as the count of 2 shows. Only the lookup treats 0 as "no scene"
    // and returns null for it.
    files.Text(kText, {Join(SceneFields("0", {})), Join(SceneFields("1000", {}))});
    ScopedTBLSource use(files);
    SIDirectorDefineTBL table;
    table.Initialize(kText);
    EXPECT_EQ(SIDirectorDefineTBL::m_InfoList().Count(), 2);
    EXPECT_EQ(SIDirectorDefineTBL::GetInfo(0), nullptr);
    EXPECT_NE(SIDirectorDefineTBL::GetInfo(1000), nullptr);
    EXPECT_EQ(SIDirectorDefineTBL::GetInfo(1001), nullptr);
}

TEST(SIDirectorDefineTBLTest, AReloadKeepsScenesTakenFromTheOldTable) {
    TBLMemorySource files;
    files.Text(kText, {Join(SceneFields("1003", {kStep1}))});
    ScopedTBLSource use(files);
    // The old table is kept alive by name while the second one loads, because the scene held below
    // was taken from it.
    auto old = std::make_unique<SIDirectorDefineTBL>();
    old->Initialize(kText);
    SIDirectorInfo* held = SIDirectorDefineTBL::GetInfo(1003);
    SIDirectorDefineTBL fresh;
    fresh.Initialize(kText);
    // The reload builds new scene objects instead of refilling the old ones, so a pointer taken
    // earlier keeps its own values.
    EXPECT_NE(SIDirectorDefineTBL::GetInfo(1003), held);
    EXPECT_EQ(held->m_UID, 1003u);  // still alive while the old table is
}

// Field numbers in the error count from 0, like the indexes used to damage the rows, and line
// numbers count from 1.
TEST(SIDirectorDefineTBLTest, DamagedRowsFailNamingTableAndPlace) {
    const struct {
        const char* what;
        std::string row;
        const char* where;
    } cases[] = {
        {"two steps counted, the fields of one", Join([] {
             auto f = SceneFields("5", {kStep1});
             // Field 25 is the step count. One step fills fields 26 to 30, so a reader that
             // believes the 2 first misses field 31.
             f[25] = "2";
             return f;
         }()),
         "line 1, field 31"},
        {"a step count above a byte", Join([] {
             auto f = SceneFields("5", {});
             // Without steps the count is the last field, number 25. 256 is the first value that
             // no longer fits its byte in the binary form.
             f.back() = "256";
             return f;
         }()),
         "line 1, field 25"},
        {"a formation that is no number", Join([] {
             auto f = SceneFields("5", {});
             // Field 21 is the formation number, 100002 in the undamaged row.
             f[21] = "forward";
             return f;
         }()),
         "line 1, field 21"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TBLMemorySource files;
        files.Text(kText, {cases[i].row});
        ScopedTBLSource use(files);
        SIDirectorDefineTBL table;
        try {
            table.Initialize(kText);
            // Reached only when no error was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << cases[i].what << ": loaded";
        } catch (const TBLLoadError& e) {
            EXPECT_EQ(e.table(), kText) << cases[i].what;
            EXPECT_EQ(e.where(), cases[i].where) << cases[i].what << ": " << e.what();
        }
    }
    // A duplicate scene id, in both forms.
    {
        // Each form holds one id twice, 5 in the text and 9 in the binary. The rows are valid
        // apart from that, so the repeat alone has to cause the error.
        TBLMemorySource files;
        files.Text(kText, {Join(SceneFields("5", {})), Join(SceneFields("5", {}))});
        Bytes file = TBLByteBuilder().Header().Bytes();
        for (int k = 0; k < 2; ++k) {
            const Bytes row = SceneBytes(9);
            file.insert(file.end(), row.begin(), row.end());
        }
        files.Put(kBin, file);
        ScopedTBLSource use(files);
        EXPECT_THROW(SIDirectorDefineTBL().Initialize(kText), TBLLoadError);
        EXPECT_THROW(SIDirectorDefineTBL().LoadDataBin(kBin), TBLLoadError);
    }
    // Random damage never gets past a TBLLoadError.
    engine::SystemRandom rng(3);
    Bytes file = TBLByteBuilder().Header().Bytes();
    const Bytes row = SceneBytes(1003);
    file.insert(file.end(), row.begin(), row.end());
    // Both outcomes are accepted, since a changed byte may still give a readable row, for example
    // another float. What may not happen is a different exception or an error that names another
    // table.
    for (const Bytes& variant : TBLDamagedVariants(file, rng)) {
        TBLMemorySource files;
        files.Put(kBin, variant);
        ScopedTBLSource use(files);
        ExpectLoadsOrFailsNaming([&] { SIDirectorDefineTBL().LoadDataBin(kBin); }, kBin);
    }
    // The same check for the text form. The generator carries on from the binary variants, so the
    // order of the two loops decides which damage each one gets.
    for (const Bytes& variant :
         TBLDamagedVariants(TBLTestBytes(Join(SceneFields("1003", {kStep1, kStep2}))), rng)) {
        TBLMemorySource files;
        files.Put(kText, variant);
        ScopedTBLSource use(files);
        ExpectLoadsOrFailsNaming([&] { SIDirectorDefineTBL().Initialize(kText); }, kText);
    }
}

// Records the cameras the director asks for.
class RecordingCameraManager : public GameCameraManager {
public:
    // Stores the arguments and does not call the base class, so a test sees exactly what was
    // requested and no camera work is done.
    void ActiveCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime, int32_t cameraIndex) override {
        calls.push_back({eCType, eCAction, fActionTime, cameraIndex});
    }
    struct Call {
        E_CAMERA_TYPE type;
        CAMERA_ACTION action;
        float time;
        int32_t index;
    };
    std::vector<Call> calls;
};

// Installs a recording camera manager and a real time scale manager in the globals that the scene
// code reads, and takes them out after each test.
class SIDirectorStepsTest : public testing::Test {
protected:
    void SetUp() override {
        auto camera = std::make_unique<RecordingCameraManager>();
        // The raw pointer has to be taken before the move; afterwards the local unique_ptr is
        // null.
        cameras = camera.get();
        R27_GLOBAL::PS_CAMERAMANAGER(std::move(camera));
        auto scale = std::make_unique<TimeScaleManager>();
        timeScale = scale.get();
        TINFO::TIME_SCALE(std::move(scale));
    }
    // Clears both globals so that a later test does not run against this fixture's managers. The
    // raw pointers must not be used after this.
    void TearDown() override {
        R27_GLOBAL::PS_CAMERAMANAGER(nullptr);
        TINFO::TIME_SCALE(nullptr);
    }
    // Sets the camera, the player and the window. The time type and the applied state keep their
    // defaults, so a new step counts as not yet applied.
    static SIDirectorData Step(E_DAPPLY_CAMERA_TYPE camera, E_DFOCUS_PLAYER player, float start, float end) {
        SIDirectorData step;
        step.eFocusCametaType = camera;
        step.eFocusPlayer = player;
        step.fStart = start;
        step.fEnd = end;
        return step;
    }

    // Non-owning views of the managers handed to the globals. They are for reading results, and a
    // test that replaces the globals must leave them alone.
    RecordingCameraManager* cameras = nullptr;
    TimeScaleManager* timeScale = nullptr;
};

TEST_F(SIDirectorStepsTest, AStepIsAppliedInsideItsWindowAndRecoveredAfterIt) {
    SIDirectorInfo scene;
    scene.m_DirectorData = {Step(E_DAPPLY_CAMERA_TYPE::eDTCT_PITCHER_VIEW, E_DFOCUS_PLAYER::eDP_PITCHER, 1.0f, 2.0f)};
    scene.InitDirectorData();
    // The calls run in this order on one scene, each building on the state left by the one before.
    // The window 1.0 to 2.0 includes both ends. At 2.1 the step is recovered, and going back to
    // 1.5 does not apply it again.
    const struct {
        float time;
        E_DAPPLY_TYPE state;
        E_DFOCUS_PLAYER focus;
        bool normalRate;  // the clock rate was set back to normal at this call
    } steps[] = {
        {0.5f, E_DAPPLY_TYPE::eDT_NONE, E_DFOCUS_PLAYER::eDP_NONE, false},
        {1.0f, E_DAPPLY_TYPE::eDT_APPLIED, E_DFOCUS_PLAYER::eDP_PITCHER, false},
        {2.0f, E_DAPPLY_TYPE::eDT_APPLIED, E_DFOCUS_PLAYER::eDP_PITCHER, false},
        {2.1f, E_DAPPLY_TYPE::eDT_RECOVER, E_DFOCUS_PLAYER::eDP_NONE, true},
        {1.5f, E_DAPPLY_TYPE::eDT_RECOVER, E_DFOCUS_PLAYER::eDP_NONE, false},
    };
    for (const auto& s : steps) {
        // The rate is put back to slow before every call, so a normal rate afterwards can only
        // come from that call. Without this, the last row could not show that recovery happens
        // once.
        timeScale->m_eLastScale = E_TIME_SCALE::eTS_SLOW;
        scene.ApplyDirectorData(s.time, true);
        EXPECT_EQ(scene.m_DirectorData[0].m_eApplied, s.state) << s.time;
        EXPECT_EQ(scene.GetFocusPlayer(), s.focus) << s.time;
        EXPECT_EQ(timeScale->m_eLastScale, s.normalRate ? E_TIME_SCALE::eTS_NORMAL : E_TIME_SCALE::eTS_SLOW) << s.time;
    }
    // The pitcher's view is a camera type, but no director camera: nothing is switched.
    EXPECT_EQ(scene.m_eCurrCameraType, E_DAPPLY_CAMERA_TYPE::eDTCT_PITCHER_VIEW);
    EXPECT_TRUE(cameras->calls.empty());

    // Resetting is what lets a scene play again: the step returns to none and the current camera
    // is cleared. Time 1.5, ignored after the recovery above, then applies the step.
    scene.InitDirectorData();
    EXPECT_EQ(scene.m_DirectorData[0].m_eApplied, E_DAPPLY_TYPE::eDT_NONE);
    EXPECT_EQ(scene.m_eCurrCameraType, E_DAPPLY_CAMERA_TYPE::eDTCT_NONE);
    scene.ApplyDirectorData(1.5f, true);
    EXPECT_EQ(scene.m_DirectorData[0].m_eApplied, E_DAPPLY_TYPE::eDT_APPLIED);
}

TEST_F(SIDirectorStepsTest, ADirectorCameraIsSwitchedToOnlyWhenAsked) {
    // A switch needs both the flag and a director camera. The batter's view, the pitcher's view
    // and none cause no call even with the flag set.
    const struct {
        E_DAPPLY_CAMERA_TYPE camera;
        bool apply;
        bool switched;
    } cases[] = {
        {E_DAPPLY_CAMERA_TYPE::eDTCT_1B_1, true, true},
        {E_DAPPLY_CAMERA_TYPE::eDTCT_1B_1, false, false},
        {E_DAPPLY_CAMERA_TYPE::eDTCT_3B_2, true, true},
        {E_DAPPLY_CAMERA_TYPE::eDTCT_BATTER_VIEW, true, false},
        {E_DAPPLY_CAMERA_TYPE::eDTCT_PITCHER_VIEW, true, false},
        {E_DAPPLY_CAMERA_TYPE::eDTCT_NONE, true, false},
    };
    for (const auto& c : cases) {
        // One recorder serves all cases, so calls from the case before must be dropped or the
        // counts would add up.
        cameras->calls.clear();
        SIDirectorInfo scene;
        scene.m_DirectorData = {Step(c.camera, E_DFOCUS_PLAYER::eDP_BATTER, 0.0f, 1.0f)};
        scene.ApplyDirectorData(0.25f, c.apply);
        // The scene notes the step's camera in every case, including those where the camera
        // manager is not called.
        EXPECT_EQ(scene.m_eCurrCameraType, c.camera);
        ASSERT_EQ(cameras->calls.size(), c.switched ? 1u : 0u) << static_cast<int>(c.camera);
        // No call was recorded in these cases, so there is no first entry to look at.
        if (!c.switched) continue;
        // The two enums are different types that give a director camera the same number, so they
        // are compared as integers.
        EXPECT_EQ(static_cast<int>(cameras->calls[0].type), static_cast<int>(c.camera));
        EXPECT_EQ(cameras->calls[0].action, CAMERA_ACTION::eCA_INSTANCE);
        EXPECT_EQ(cameras->calls[0].time, 0.0f);
        EXPECT_EQ(cameras->calls[0].index, -1);
        // Time 0.5 is still inside the window 0 to 1, but the step is already marked as applied,
        // so the camera is not requested a second time.
        scene.ApplyDirectorData(0.5f, c.apply);  // applied once only
        EXPECT_EQ(cameras->calls.size(), 1u);
    }
}

TEST_F(SIDirectorStepsTest, StepsRunInListOrderAndTheLatestSetsTheFocus) {
    SIDirectorInfo scene;
    scene.m_DirectorData = {Step(E_DAPPLY_CAMERA_TYPE::eDTCT_HOME_1, E_DFOCUS_PLAYER::eDP_CATCHER, 0.0f, 1.0f),
                            Step(E_DAPPLY_CAMERA_TYPE::eDTCT_2B_1, E_DFOCUS_PLAYER::eDP_SSMAN, 0.5f, 3.0f)};
    // At 0.75 both windows are open, 0 to 1 and 0.5 to 3, so this single call applies both steps.
    // The second writes the focus last and wins.
    scene.ApplyDirectorData(0.75f, true);
    EXPECT_EQ(scene.GetFocusPlayer(), E_DFOCUS_PLAYER::eDP_SSMAN);
    ASSERT_EQ(cameras->calls.size(), 2u);
    EXPECT_EQ(cameras->calls[0].type, E_CAMERA_TYPE::eCT_DIRECTOR_HOME_1);
    EXPECT_EQ(cameras->calls[1].type, E_CAMERA_TYPE::eCT_DIRECTOR_2B_1);
    // The first step ends: its recovery clears the focus although the second is still running.
    scene.ApplyDirectorData(1.5f, true);
    EXPECT_EQ(scene.m_DirectorData[0].m_eApplied, E_DAPPLY_TYPE::eDT_RECOVER);
    // The second step stays applied and is not applied again, so nothing restores its player as
    // the focus.
    EXPECT_EQ(scene.m_DirectorData[1].m_eApplied, E_DAPPLY_TYPE::eDT_APPLIED);
    EXPECT_EQ(scene.GetFocusPlayer(), E_DFOCUS_PLAYER::eDP_NONE);
}

// Time 0.5 takes the path that would switch the camera and 1.5 the one that would reset the clock.
// With both globals null, the step must still go through its states to recovered.
TEST_F(SIDirectorStepsTest, NoManagersIsNoCrash) {
    R27_GLOBAL::PS_CAMERAMANAGER(nullptr);
    TINFO::TIME_SCALE(nullptr);
    SIDirectorInfo scene;
    scene.m_DirectorData = {Step(E_DAPPLY_CAMERA_TYPE::eDTCT_HOME_2, E_DFOCUS_PLAYER::eDP_CATCHER, 0.0f, 1.0f)};
    scene.ApplyDirectorData(0.5f, true);
    scene.ApplyDirectorData(1.5f, true);
    EXPECT_EQ(scene.m_DirectorData[0].m_eApplied, E_DAPPLY_TYPE::eDT_RECOVER);
}

}  // namespace
}  // namespace ballpark
