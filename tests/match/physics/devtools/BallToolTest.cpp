// The ball path tool: the flight time, a test throw released after the motion and ended by the ball
// timer, a second throw replacing the first ball, a bad speed, and the status line of the loads and
// of the camera field.
#include "match/physics/devtools/BallTool.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/physics/Collider.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/physics/devtools/BallToolScene.h"

namespace ballpark {
namespace {

using BallToolTest = test::BallToolScene;

// OnClick takes the button as a plain number, so the enum value is cast here once for all the
// tests.
void Click(BallTool* tool, BTC_TYPE button) { tool->OnClick(static_cast<int32_t>(button)); }

// Builds the expected status with the same colouring function, so the tests compare whole strings,
// markup included.
std::string Red(const std::string& text) { return GameUtil::ColorString(COLOR_TYPE::eCT_RED, text); }

// The speed is in km/h and is divided by 3.6 to get metres per second: 18 / (120 / 3.6) = 0.54 s.
// The last argument scales the result, so 0.5 halves it to 0.27.
TEST(BallToolFlightTest, TheFlightTimeIsTheDistanceOverTheSpeedTimesTheRule) {
    EXPECT_NEAR(BallTool::FlightTime(18.0f, 120.0f, 1.0f), 0.54f, 1e-6f);
    EXPECT_NEAR(BallTool::FlightTime(18.0f, 120.0f, 0.5f), 0.27f, 1e-6f);
}

// Follows a throw through its two timers. The click starts the throw timer and no ball exists yet;
// when the motion time has passed, the ball is released and the ball timer starts; when that ends,
// the ball and its line go.
TEST_F(BallToolTest, ATestThrowFliesTheRowAndASecondThrowReplacesTheFirstBall) {
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), tool);
    tool->m_TBLLoadFiled->text("1");
    Click(tool, BTC_TYPE::eBTC_BALLTOOL_TBL_LOAD);
    EXPECT_EQ(Status(), GameUtil::ColorString(COLOR_TYPE::eCT_BLUE, "테이블에서 불러왔습니다."));

    // 0.05 s is three frames of 1/60 s. The tests run four, so that rounding in the summed frame
    // times cannot leave the timer just short.
    tool->m_fThrowMotionTime = 0.05f;
    tool->m_ThrowSpeed->text("120");
    Click(tool, BTC_TYPE::eBTC_BALLTOOL_THROW_BALL);
    const auto& max = spline->MAX_VERTEX_LIST();
    const float flight = Vector3::Distance(max.front(), max.back()) / (120.0f / 3.6f);  // the sample rule is 1
    // Despite its name, m_fballSpeed holds the flight time in seconds: the straight distance
    // between the curve's ends over the speed in m/s.
    EXPECT_NEAR(tool->m_fballSpeed, flight, 1e-5f);
    EXPECT_TRUE(tool->m_ThrowTimer.ACTIVE());
    EXPECT_FALSE(tool->m_ThrowBall);

    engine::PlayerLoop::RunFrames(4);  // past the motion time
    ASSERT_TRUE(tool->m_ThrowBall);
    EXPECT_FALSE(tool->m_ThrowTimer.ACTIVE());
    EXPECT_TRUE(tool->m_BallTimer.ACTIVE());
    EXPECT_EQ(tool->m_ThrowLine->positionCount(), 101);
    // A Ref turns false once its object is destroyed, which is how the checks below see the first
    // ball go. A raw pointer could not show that.
    Ref<GameObject> first = tool->m_ThrowBall;

    // The second click comes while the first ball is still in flight, with its timer active.
    Click(tool, BTC_TYPE::eBTC_BALLTOOL_THROW_BALL);
    engine::PlayerLoop::RunFrames(4);
    ASSERT_TRUE(tool->m_ThrowBall);
    EXPECT_FALSE(first);  // destroyed at the second release
    Ref<GameObject> second = tool->m_ThrowBall;

    // The cast drops the fraction of a frame and the 2 makes up for it: a flight of 0.54 s is 32.4
    // frames, so 34 are run.
    engine::PlayerLoop::RunFrames(static_cast<int>(flight * 60.0f) + 2);
    EXPECT_FALSE(tool->m_BallTimer.ACTIVE());
    EXPECT_FALSE(second);
    EXPECT_EQ(tool->m_ThrowLine->positionCount(), 0);
}

TEST_F(BallToolTest, ASpeedThatDoesNotParseStartsNoThrowAndKeepsTheLastSpeedAndFlightTime) {
    tool->m_TBLLoadFiled->text("1");
    Click(tool, BTC_TYPE::eBTC_BALLTOOL_TBL_LOAD);
    tool->m_ThrowSpeed->text("fast");
    // A marker value for the flight time. Had the failed throw computed a new one, 0.4 would be
    // gone.
    tool->m_fballSpeed = 0.4f;
    Click(tool, BTC_TYPE::eBTC_BALLTOOL_THROW_BALL);
    EXPECT_NE(Status().find("fast"), std::string::npos) << Status();
    // This test never enters a valid speed, so 120 is what the tool held before the click.
    EXPECT_EQ(tool->m_KMSpeed, 120.0f);
    EXPECT_EQ(tool->m_fballSpeed, 0.4f);
    EXPECT_FALSE(tool->m_ThrowTimer.ACTIVE());
    engine::PlayerLoop::RunFrames(2);
    EXPECT_FALSE(tool->m_ThrowBall);
}

// The button only stores the rate, and the rate curve keeps its old points until BuildSpline runs.
// No frame is run between the click and the check, so nothing else can rebuild it.
TEST_F(BallToolTest, TheRateButtonStoresTheRateForTheNextBuild) {
    spline->ResetBallData(Row(1));
    const Vector3 before = spline->RATE_VERTEX_LIST()[6];
    tool->m_ThrowRateField->text("1");
    Click(tool, BTC_TYPE::eBTC_BALLTOOL_SPLINE_THROW_RATE_APPLY);
    EXPECT_EQ(tool->m_CurrentRate, 1.0f);
    EXPECT_EQ(spline->RATE_VERTEX_LIST()[6], before);
    spline->BuildSpline();
    // At rate 1 the blend from the minimum to the maximum curve lands on the maximum curve.
    EXPECT_EQ(spline->RATE_VERTEX_LIST()[6], spline->MAX_VERTEX_LIST()[6]);

    // Text that is no number leaves the stored rate at 1.
    tool->m_ThrowRateField->text("half");
    Click(tool, BTC_TYPE::eBTC_BALLTOOL_SPLINE_THROW_RATE_APPLY);
    EXPECT_EQ(tool->m_CurrentRate, 1.0f);
}

TEST_F(BallToolTest, LoadsAndTheCameraFieldReportTheirFailuresInRed) {
    // One failing click: the field to fill, given as a member pointer so that one loop serves all
    // the fields, its text, the button, and the message expected.
    struct Case {
        Ref<engine::InputField> BallTool::*field;
        const char* text;
        BTC_TYPE button;
        const char* status;
    };
    // The rows separate two kinds of failure. "-1" and "one" do not convert to a number of the
    // wanted kind, while 404, 999999 and 500 convert but name nothing that exists.
    const Case cases[] = {
        {&BallTool::m_FileLoadFiled, "404", BTC_TYPE::eBTC_BALLTOOL_FILE_LOAD, "해당 파일을 불러오지 못했습니다.!!"},
        {&BallTool::m_TBLLoadFiled, "-1", BTC_TYPE::eBTC_BALLTOOL_TBL_LOAD, "UID값을 변환하지 못하였습니다. 값을 확인하세요"},
        {&BallTool::m_TBLLoadFiled, "999999", BTC_TYPE::eBTC_BALLTOOL_TBL_LOAD,
         "UID값을 가진 데이터를 테이블에서 찾지 못하였습니다. 테이블을 확인하세요."},
        {&BallTool::m_CameraField, "one", BTC_TYPE::eBTC_BALLTOOL_CHANGE_TOOL_CAMERA,
         "카메라 번호가 잘못되었습니다. 숫자로 입력하세요."},
        {&BallTool::m_CameraField, "500", BTC_TYPE::eBTC_BALLTOOL_CHANGE_TOOL_CAMERA,
         "해당 번호의 카메라를 찾을수 없습니다. 카메라 타입 = eCT_PITCHER"},
    };
    for (const Case& c : cases) {
        (tool->*c.field)->text(c.text);
        Click(tool, c.button);
        EXPECT_EQ(Status(), Red(c.status)) << c.text;
        // Nothing has been loaded before the loop, so the row must stay null through all the
        // failures.
        EXPECT_EQ(spline->SIBALL_DATA(), nullptr);
    }

    // A file saved by the tool loads back through the file field.
    spline->ResetBallData(Row(3));
    spline->SaveBallData();
    // Dropping the row in memory makes sure that the one found afterwards came from the file. The
    // file is named after the UID, hence the "3" typed below.
    spline->m_BallData.reset();
    tool->m_FileLoadFiled->text("3");
    Click(tool, BTC_TYPE::eBTC_BALLTOOL_FILE_LOAD);
    EXPECT_EQ(Status(), GameUtil::ColorString(COLOR_TYPE::eCT_BLUE, "파일을 불러왔습니다."));
    ASSERT_NE(spline->SIBALL_DATA(), nullptr);
    EXPECT_EQ(spline->SIBALL_DATA()->m_UID, 3u);
}

TEST_F(BallToolTest, TheArrowKeysMoveTheAimMarkerAndThePointerPlacesItOnlyFromTheSecondPitcherView) {
    engine::Input::Reset();
    Transform* marker = GameObject::Find("PickerGroup")->transform();
    engine::Input::InjectKey(engine::KeyCode::UpArrow, true);
    engine::Input::InjectKey(engine::KeyCode::LeftArrow, true);
    // 60 frames of 1/60 s are one second, and the marker moves 0.2 a second on each axis: from (0,
    // 0.75) to (0.2, 0.95).
    engine::PlayerLoop::RunFrames(60);
    engine::Input::InjectKey(engine::KeyCode::UpArrow, false);
    engine::Input::InjectKey(engine::KeyCode::LeftArrow, false);
    // One more frame with the keys up, so that the position kept as reference is one at which the
    // marker rests.
    engine::PlayerLoop::RunFrames(1);
    const Vector3 moved = marker->position();
    EXPECT_NEAR(moved.x, 0.2f, 1e-3f);  // left is +x: the view looks from the pitcher
    EXPECT_NEAR(moved.y, 0.95f, 1e-3f);

    auto* camera = GameObject::Create("Camera3D")->AddComponent<engine::Camera>();
    camera->transform()->position(Vector3(0, 1, 10));
    camera->transform()->LookAt(Vector3(0, 1, 0));
    tool->m_MainCamera = camera;
    const Vector3 target(0.5f, 1.2f, 0.3f);
    const Vector3 screen = camera->WorldToScreenPoint(target);
    engine::Input::InjectMousePosition(Vector2(screen.x, screen.y));
    engine::Input::InjectMouseButton(0, true);
    // The button stays down from here to the end of the test, so the later steps need only a frame
    // each to see whether the pointer acts.
    engine::PlayerLoop::RunFrames(2);
    EXPECT_TRUE(marker->position().Equals(moved)) << "the pitcher's view takes no pointer";

    tool->m_eCameraType = E_CAMERA_TYPE::eCT_PIT_POS1;
    engine::PlayerLoop::RunFrames(1);
    // The pointer is projected to a depth 0.3 short of the camera's distance from the origin:
    // sqrt(101) - 0.3 = 9.75. Only x and y come from that point; z is fixed at 0.05.
    const float depth = Vector3::Distance(camera->transform()->position(), Vector3::zero()) - 0.3f;
    const Vector3 expected = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, depth));
    EXPECT_NEAR(marker->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(marker->position().y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(marker->position().z, 0.05f);

    // A UI-layer object under the pointer keeps the marker where it is.
    auto* uiCamera = GameObject::Create("LowerUICamera")->AddComponent<engine::Camera>();
    uiCamera->transform()->position(Vector3(0, 1, 10));
    uiCamera->transform()->LookAt(Vector3(0, 1, 0));
    tool->m_UICamera = uiCamera;
    GameObject* button = GameObject::Create("UIButton");
    button->layer(static_cast<int>(SCENE_LAYER::eSL_UI));
    button->transform()->position(Vector3(0, 1, 5));
    // The 20 by 20 box stands between the camera and the marker and covers the pointer.
    button->AddComponent<engine::BoxCollider>()->size(Vector3(20, 20, 0.1f));
    // Moves the marker off the pointer's place first; otherwise a marker wrongly following the
    // pointer would look unmoved.
    marker->position(Vector3(0, 0.75f, 0));
    engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(marker->position().Equals(Vector3(0, 0.75f, 0)));
    // Input state is global, and the mouse button is still down; without the reset it would carry
    // over into the next test.
    engine::Input::Reset();
}

}  // namespace
}  // namespace ballpark
