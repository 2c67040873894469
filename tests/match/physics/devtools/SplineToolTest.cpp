// The spline tool: the tool/data conversion, the default path, the curves and their zone rate, the
// ball file saved and loaded back, bad files and bad fields changing nothing, mirroring and the lines.
#include "match/physics/devtools/SplineTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/physics/Collider.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/physics/devtools/BallToolScene.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// The default tolerance suits points that went through a conversion or a file. Callers tighten it
// for plain arithmetic and loosen it for movement summed over frames.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Reads the handle objects of the maximum curve in the scene, not the vertex lists, so it shows
// where the points really stand. The handles must exist already, after an init or a load.
SplineTool::PointList Points(const SplineTool& tool) {
    SplineTool::PointList points{};
    for (int i = 0; i < SplineTool::kPointCount; ++i) points[i] = tool.m_MaxSplinePointList[i]->transform()->position();
    return points;
}

using SplineToolTest = test::BallToolScene;

// The turn negates x, keeps y and maps z to 18.44 - z, so 17 becomes 1.44. Applying it twice gives
// the point back, which is why both directions share one rule.
TEST(SplineToolSpaceTest, ToolAndDataSpaceAreATurnByPiAboutThePlate) {
    ExpectNear(SplineTool::ComvertForward({0.2f, 1.5f, 17.0f}), {-0.2f, 1.5f, 1.44f}, 1e-5f);
    SplineTool::PointList list{};
    list[0] = {0.2f, 1.5f, 17.0f};
    // A point behind the plate: z = -2.5 becomes 20.94 and must come back, so the conversion may
    // not clamp to the range 0 to 18.44.
    list[1] = {-1.0f, 0.3f, -2.5f};
    list[6] = {0.0f, 0.0f, 18.44f};
    const SplineTool::PointList data = SplineTool::ComvertForwardVectorList(list);
    ExpectNear(data[0], {-0.2f, 1.5f, 1.44f}, 1e-5f);
    ExpectNear(data[6], {0.0f, 0.0f, 0.0f}, 1e-5f);
    const SplineTool::PointList back = SplineTool::ComvertToolVectorList(data);
    for (int i = 0; i < SplineTool::kPointCount; ++i) ExpectNear(back[i], list[i], 1e-5f);
}

TEST_F(SplineToolTest, InitLaysBothSetsOnTheDefaultPathAndDrawsTheSampledCurves) {
    // Has to be set before the init, which takes the start of the path from the tool's release
    // point.
    tool->m_v3ThrowPos = {0.5f, 1.8f, 17.0f};
    spline->InitSplineTool();
    ASSERT_TRUE(spline->m_bCreated);
    // From the release point through (0, 0.75, -1), a fifth of the way past it.
    ExpectNear(spline->MAX_VERTEX_LIST().front(), {0.5f, 1.8f, 17.0f});
    const Vector3 end = Vector3(0, 0.75f, -1) + (Vector3(0, 0.75f, -1) - Vector3(0.5f, 1.8f, 17.0f)) / 5.0f;
    ExpectNear(spline->MAX_VERTEX_LIST().back(), end);
    // Both sets start on the same path, so the minimum and maximum curves coincide until a point
    // is moved.
    ExpectNear(spline->MIN_VERTEX_LIST()[3], spline->MAX_VERTEX_LIST()[3]);
    EXPECT_FLOAT_EQ(spline->m_fEndRate, 0.85714287f);

    // 101 samples below rate 1: the last one at the single-precision sum 0.99999934.
    ASSERT_EQ(spline->m_MaxLine->positionCount(), 101);
    EXPECT_EQ(spline->m_MaxLine->GetPosition(100), spline->SPLINE_MAX().FindSplinePoint(0.99999934f));
    // The straight path reaches the plate plane between points 5 and 6 (z 17 → 0 → -3.6).
    const float zone = spline->m_fCenterRate;
    EXPECT_GT(zone, 0.5f);
    EXPECT_LE(spline->SPLINE_MAX().FindSplinePoint(zone).z, 0.0f);
    EXPECT_GT(spline->SPLINE_MAX().FindSplinePoint(zone - 0.01f).z, 0.0f);

    // A second init makes fresh objects.
    GameObject* first = spline->m_MaxSplinePointList[0].get();
    spline->InitSplineTool();
    engine::PlayerLoop::RunFrame();
    EXPECT_NE(spline->m_MaxSplinePointList[0].get(), first);
    // Finding the new handle by name also shows that the old object of that name is gone.
    EXPECT_EQ(GameObject::Find("Max0"), spline->m_MaxSplinePointList[0].get());
}

TEST_F(SplineToolTest, ACurveNeverAtThePlatePlaneHasZoneRate0AndTheRateCurveBlends) {
    // A copy, because Row returns a reference into the loaded table, which the edits below must
    // not touch.
    SIBallData high = Row(1);
    for (auto* list : {&high.m_PointList1, &high.m_PointList2})
        for (Vector3& p : *list) p.z = std::min(p.z, 10.0f);  // tool z stays at 8.44 and above
    // A wrong value on purpose: the 0 expected below shows that the load computes the zone rate
    // from the curve and does not take over the row's.
    high.m_fCenterRate = 0.9f;
    spline->ResetBallData(high);
    EXPECT_EQ(spline->m_fCenterRate, 0.0f);

    tool->m_CurrentRate = 0.25f;
    spline->BuildSpline();
    // Each point lies a quarter of the way from the minimum to the maximum: for coordinates 2 and
    // 6 the blend gives 3.
    for (int i = 0; i < SplineTool::kPointCount; ++i)
        ExpectNear(spline->RATE_VERTEX_LIST()[i],
                   spline->MIN_VERTEX_LIST()[i] + (spline->MAX_VERTEX_LIST()[i] - spline->MIN_VERTEX_LIST()[i]) * 0.25f);
}

// Goes the whole round: table row to tool, tool to file, file to a fresh row, and file back to
// tool. The fresh row holds data space again, so its points compare with the table row's without
// conversion.
TEST_F(SplineToolTest, SavingAfterATableLoadWritesTheRowWithTheHandAndLoadsBackTheSamePoints) {
    const SIBallData& row = Row(2);
    spline->ResetBallData(row);
    EXPECT_EQ(spline->SIBALL_DATA()->m_UID, 2u);
    // The field shows three decimals, while the row keeps the full value; the saved speed is
    // compared exactly further down.
    EXPECT_EQ(spline->m_IField_MaxSpeed->text(), engine::Format("{0:F3}", row.m_fMaxSpeed));
    const SplineTool::PointList loaded = Points(*spline);
    ExpectNear(loaded[0], SplineTool::ComvertTool(row.m_PointList1[0]));

    // Choosing a hand changes what is saved as the description: the file gets the hand's enum name
    // in place of the row's text.
    tool->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_BALLTOOL_LP_SIDE), true);
    spline->SaveBallData();
    SIBallData saved;
    saved.LoadData(SplineTool::BallFilePath(2));
    EXPECT_EQ(SplineTool::BallFilePath(2), dir / "tools/2.txt");
    EXPECT_EQ(saved.m_strName, row.m_strName);
    EXPECT_EQ(saved.m_strNameUID, row.m_strNameUID);
    EXPECT_EQ(saved.m_strDesc, "ePH_LP_SIDE");
    EXPECT_EQ(saved.m_fMaxSpeed, row.m_fMaxSpeed);
    // Both rates in the file are the tool's own: the fixed end rate, 6 / 7, and the zone rate
    // computed from the curve.
    EXPECT_FLOAT_EQ(saved.m_fEndRate, 0.85714287f);
    EXPECT_EQ(saved.m_fCenterRate, spline->m_fCenterRate);
    for (int i = 0; i < SplineTool::kPointCount; ++i) {
        ExpectNear(saved.m_PointList1[i], row.m_PointList1[i]);
        ExpectNear(saved.m_PointList2[i], row.m_PointList2[i]);
    }

    // Mirroring twice gives the points back; a load after one mirror restores them from the file.
    spline->XPositionFlip();
    // The flip negates x only. Negation is exact in floating point, so after two flips the points
    // can be compared for equality.
    EXPECT_NEAR(Points(*spline)[1].x, -loaded[1].x, 1e-6f);
    spline->XPositionFlip();
    for (int i = 0; i < SplineTool::kPointCount; ++i) EXPECT_EQ(Points(*spline)[i], loaded[i]);
    // The third flip leaves the points mirrored but unsaved, so the load has real work to do.
    spline->XPositionFlip();
    spline->LoadBallData(2);
    for (int i = 0; i < SplineTool::kPointCount; ++i) ExpectNear(Points(*spline)[i], loaded[i]);

    // A name that would shift the line's fields is refused and the file stays as it was.
    const std::string before = engine::File::ReadAllText(SplineTool::BallFilePath(2));
    // A line break or the separator inside a name would split the single line in the wrong place.
    // Comparing the file's full text shows that the refusal comes before anything is written.
    for (const char* name : {"Fast\nball", "Fastㆍball"}) {
        spline->m_BallName = name;
        EXPECT_THROW(spline->SaveBallData(), std::invalid_argument) << name;
        EXPECT_EQ(engine::File::ReadAllText(SplineTool::BallFilePath(2)), before);
    }
}

// A load must be all or nothing. Row 1 is in the tool first, so any trace of file 3 would show in
// the points or the UID.
TEST_F(SplineToolTest, ABadOrMissingBallFileFailsAndLeavesThePointsAndTheRow) {
    spline->ResetBallData(Row(1));
    const SplineTool::PointList before = Points(*spline);
    EXPECT_THROW(spline->LoadBallData(404), TBLLoadError);
    std::filesystem::create_directories(dir / "tools");
    // Empty, cut short, and 44 fields with one that is not a number.
    std::string unparsed = "3ㆍCutㆍ1ㆍd";
    // The leading fields are valid and the bad one comes late, at k = 20. A loader that filled the
    // tool's row while still parsing would already have changed its UID to 3.
    for (int k = 0; k < 40; ++k) unparsed += k == 20 ? "ㆍx" : "ㆍ0";
    for (const std::string& text : {std::string(), std::string("3ㆍCutㆍ1ㆍdㆍ140ㆍ120ㆍ0.9ㆍ1ㆍ0ㆍ1.9"), unparsed}) {
        engine::File::WriteAllText(dir / "tools/3.txt", text);
        // Caught by hand because the message is checked too: it must name the file. The
        // ADD_FAILURE line is reached only if the load wrongly succeeds.
        try {
            spline->LoadBallData(3);
            ADD_FAILURE() << "loaded: " << text;
        } catch (const TBLLoadError& e) {
            EXPECT_NE(std::string(e.what()).find("3.txt"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Points(*spline), before);
        EXPECT_EQ(spline->SIBALL_DATA()->m_UID, 1u);
    }
}

// The name and the maximum speed are valid at first, but the minimum speed is not, so none of the
// three may be taken over. The load has filled the other fields with text that parses.
TEST_F(SplineToolTest, InfoUpdateTakesTheFieldsOnlyWhenEveryOneParses) {
    spline->ResetBallData(Row(1));
    spline->m_IField_Name->text("Sinker");
    spline->m_IField_MaxSpeed->text("151.5");
    spline->m_IField_MinSpeed->text("fast");
    EXPECT_FALSE(spline->InfoUpdate());
    EXPECT_EQ(spline->SIBALL_DATA()->m_strName, Row(1).m_strName);
    EXPECT_EQ(spline->SIBALL_DATA()->m_fMaxSpeed, Row(1).m_fMaxSpeed);

    spline->m_IField_MinSpeed->text("131");
    EXPECT_TRUE(spline->InfoUpdate());
    EXPECT_EQ(spline->SIBALL_DATA()->m_strName, "Sinker");
    EXPECT_EQ(spline->SIBALL_DATA()->m_fMaxSpeed, 151.5f);
    EXPECT_EQ(spline->SIBALL_DATA()->m_fMinSpeed, 131.0f);
    EXPECT_EQ(Row(1).m_strName, "Four-seam Fastball");  // the table row is not edited
}

TEST_F(SplineToolTest, TheCurveToggleEmptiesAndRedrawsBothLinesAndAMovedPointRebuilds) {
    spline->ResetBallData(Row(1));
    // The toggle acts at once, with no frame between the call and the check, and it covers both
    // lines.
    tool->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_BALLTOOL_SHOW_BALL_CURVE), false);
    EXPECT_EQ(spline->m_MaxLine->positionCount(), 0);
    EXPECT_EQ(spline->m_MinLine->positionCount(), 0);
    tool->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_BALLTOOL_SHOW_BALL_CURVE), true);
    EXPECT_EQ(spline->m_MinLine->positionCount(), 101);

    // One frame runs before the move and one after it. The second must carry the handle's new
    // place into the vertex list without any call to BuildSpline.
    engine::PlayerLoop::RunFrame();
    spline->m_MaxSplinePointList[3]->transform()->position(Vector3(1.0f, 2.0f, 9.0f));
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(spline->MAX_VERTEX_LIST()[3], Vector3(1.0f, 2.0f, 9.0f));
}

// Pins the exact text of the file, so a change of separator, field order or number format fails
// here, even if saving and loading still agree with each other.
TEST_F(SplineToolTest, TheBallFileIsTheRowsOneLineAndLoadsBackIntoTheTool) {
    SIBallData row;
    row.m_UID = 5;
    row.m_strName = "FB";
    row.m_strNameUID = 9;
    row.m_strDesc = "ePH_RP_OVER";
    row.m_fMaxSpeed = 150;
    row.m_fMinSpeed = 130;
    row.m_fCenterRate = 0.5f;
    row.m_fEndRate = 0.75f;
    row.m_PointList1[0] = {1, 2, 3};
    std::filesystem::create_directories(dir / "tools");
    row.SaveData(SplineTool::BallFilePath(5));
    // Numbers are written in short form, 0.5 and 150, unlike the input fields, which show 0.500.
    std::string expected = "5ㆍFBㆍ9ㆍePH_RP_OVERㆍ150ㆍ130ㆍ0.5ㆍ0.75ㆍ1ㆍ2ㆍ3ㆍ";
    for (int k = 0; k < 39; ++k) expected += "0ㆍ";
    EXPECT_EQ(engine::File::ReadAllText(SplineTool::BallFilePath(5)), expected + "0");

    spline->LoadBallData(5);
    const SIBallData* loaded = spline->SIBALL_DATA();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_strName, "FB");
    EXPECT_EQ(loaded->m_strNameUID, 9u);
    EXPECT_EQ(loaded->m_fMinSpeed, 130.0f);
    // The row keeps the point in data space while its handle stands in tool space: (1, 2, 3)
    // becomes (-1, 2, 18.44 - 3 = 15.44).
    EXPECT_EQ(loaded->m_PointList1[0], Vector3(1, 2, 3));
    EXPECT_EQ(spline->m_IField_Name->text(), "FB");
    EXPECT_EQ(spline->m_IField_CenterRate->text(), "0.500");
    ExpectNear(Points(*spline)[0], {-1.0f, 2.0f, 15.44f});
}

// A point of the tool layer with a box to pick, where it stands.
GameObject* Pickable(const std::string& name, const Vector3& at, int layer) {
    GameObject* point = GameObject::Create(name);
    point->layer(layer);
    point->transform()->position(at);
    point->transform()->localScale(Vector3(0.1f, 0.1f, 0.1f));
    point->AddComponent<engine::BoxCollider>()->size(Vector3(4, 4, 4));
    return point;
}

TEST_F(SplineToolTest, ThePointerPicksAToolPointAndTheLetterKeysMoveIt) {
    engine::Input::Reset();
    auto* camera = GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
    camera->transform()->position(Vector3(0, 1, -5));
    spline->m_GameCamera = camera;
    // Hides the fixture's member of the same name: in this test, tool is a layer number.
    const int tool = static_cast<int>(SCENE_LAYER::eSL_TOOL);
    GameObject* first = Pickable("First", Vector3(-1, 1, 5), tool);
    GameObject* second = Pickable("Second", Vector3(1, 1, 5), tool);
    GameObject* other = Pickable("Other", Vector3(0, 3, 5), tool + 1);
    // Holds the button for one frame and releases it for the next, so that each call is a new
    // press. The target's place is projected to the screen at call time.
    const auto pressOn = [&](GameObject* target) {
        const Vector3 screen = camera->WorldToScreenPoint(target->transform()->position());
        engine::Input::InjectMousePosition(Vector2(screen.x, screen.y));
        engine::Input::InjectMouseButton(0, true);
        engine::PlayerLoop::RunFrame();
        engine::Input::InjectMouseButton(0, false);
        engine::PlayerLoop::RunFrame();
    };

    pressOn(first);
    EXPECT_EQ(spline->m_SelectedObject.get(), first);
    // Selection doubles the scale as a highlight, and choosing another point must bring back 0.1,
    // not leave it enlarged.
    EXPECT_TRUE(first->transform()->localScale().Equals(Vector3(0.2f, 0.2f, 0.2f)));
    pressOn(other);  // not a tool point: the selection stays
    EXPECT_EQ(spline->m_SelectedObject.get(), first);
    pressOn(second);
    EXPECT_EQ(spline->m_SelectedObject.get(), second);
    EXPECT_TRUE(first->transform()->localScale().Equals(Vector3(0.1f, 0.1f, 0.1f)));

    engine::Input::InjectKey(engine::KeyCode::W, true);
    engine::Input::InjectKey(engine::KeyCode::A, true);
    // 30 frames are half a second at 0.2 a second: 0.1 up for W and 0.1 towards -x for A. The five
    // frames with the keys up must add nothing.
    engine::PlayerLoop::RunFrames(30);
    engine::Input::InjectKey(engine::KeyCode::W, false);
    engine::Input::InjectKey(engine::KeyCode::A, false);
    engine::PlayerLoop::RunFrames(5);
    ExpectNear(second->transform()->position(), Vector3(1.0f - 0.1f, 1.1f, 5.0f), 1e-3f);
    // The point selected earlier must not follow the keys any more.
    ExpectNear(first->transform()->position(), Vector3(-1, 1, 5));
    engine::Input::Reset();
}

}  // namespace
}  // namespace ballpark
