// The game camera director: shots at once, after a delay and blended, the end reports of blends and
// timer shots, the per-frame rules that follow the ball, and the distance shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/log/Console.h"
#include "engine/io/File.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/ObjectFinder.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BallHolder.h"
#include "presentation/camera/CameraClipSet.h"
#include "presentation/camera/CameraFov.h"
#include "presentation/camera/CameraLookAt.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/GameCameraManager.h"
#include "support/RegistryFixture.h"
#include "support/match/RecordingHost.h"
#include "support/presentation/TestCameraDirector.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SICameraDataTBL.h"

namespace ballpark {
namespace {

using T = E_CAMERA_TYPE;
using A = CAMERA_ACTION;

// Load stores the rows under this name and initialises the table from the same name, so the two
// uses must stay equal.
const std::string kText = "TBL/SICameraTBL";

// A shot row: type, index, position, rotation, field of view, near 3, far 300, shadow 40 and 1,
// the kind and its own columns.
std::string Row(int type, int index, Vector3 pos, Vector3 rot, float fov, int kind, std::vector<std::string> extra = {}) {
    // std::to_string writes six decimals, so 0.3 gives "0.300000" and is cut to "0.3", while 30
    // gives "30.000000", then "30.", then "30". The decimal point stops the trimming, so the zeros
    // of 300 survive. Anything finer than six decimals is lost.
    auto f = [](float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    // These are the fifteen columns every kind shares, and the kind itself is the last of them.
    // The third column is the fixed text "name", so no test can tell shots apart by it.
    std::vector<std::string> fields = {std::to_string(type), std::to_string(index), "name", f(pos.x), f(pos.y), f(pos.z),
                                       f(rot.x), f(rot.y), f(rot.z), f(fov), "3", "300", "40", "1", std::to_string(kind)};
    // The kind's own columns follow directly from index 15 on. An empty string still takes up a
    // column: {"9", "", "Cam_Missing"} keeps the clip name in the third place.
    fields.insert(fields.end(), extra.begin(), extra.end());
    std::string row;
    // The three escaped bytes are one UTF-8 character, the column separator. It goes in front of
    // every field but the first, so a row never ends in an empty column.
    for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + fields[i];
    return row;
}

using TestDirector = test::TestCameraDirector;

// A fielder holding the ball at a point.
class Holder : public BallHolder {
public:
    // Tests move the ball by writing here, since GetPosition returns the present value on each
    // call.
    Vector3 at;
    Vector3 GetPosition() override { return at; }
    bool HasBody() const override { return true; }
    void IsBallAttached(bool) override {}
    void LOCKSTATE(LOCK_SATTE) override {}
    void AttachToHand(GameObject*, DUMMY_TYPE) override {}
};

// Runs a director on a real camera object with a table held in memory and a clock that moves by
// hand. A test loads its rows, asks for a shot, advances time with Step and then reads the camera,
// the look-at or the calls the host recorded. Shots are loaded per test, so a type without a row
// in the test counts as missing.
class GameCameraManagerTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // The director's step is the frame's smoothed time.
        GAME_OPTION_MANAGER::USE_FIXED_UPDATE(false);
        // The clock is kept by address so that Step can advance it; no real time enters the tests.
        clock = &engine::Time::UseVirtualClock(0.5);
        // The longest step in these tests is half a second. A cap of one second on the frame time
        // leaves such steps whole, which the counted timer and blend frames rely on.
        engine::Time::maximumDeltaTime(1.0f);
        host = GameObject::Create("Host")->AddComponent<test::RecordingHost>();
        // The host is published through a global pointer, which TearDown sets back to null so that
        // it does not outlast the test's objects.
        TINFO::PMANAGER(host);
        GameObject* parent = GameObject::Create("CameraManager");
        // The camera gets a parent of its own so that a test can take it away from there and check
        // that it returns.
        GameObject* object = GameObject::Create("GameCamera", parent->transform());
        camera = object->AddComponent<Camera>();
        look = object->AddComponent<CameraLookAt>();
        object->AddComponent<CameraFov>();
        object->AddComponent<CameraShake>();
        object->AddComponent<Animator>();
        // The director is handed the object after its components have been added. A test that adds
        // another component later, as the clip test does, calls this again.
        director.Initilaize(object);
        // The director keeps the address of the fixture's table, which is still empty here; a
        // later Load fills the same object.
        director.table = &cameras;
    }
    void TearDown() override {
        // The pointer is cleared before the base class tears down its part, so the global no
        // longer leads to the host during that step.
        TINFO::PMANAGER(nullptr);
        RegistryFixture::TearDown();
    }
    void Load(std::initializer_list<std::string> rows) {
        files.Text(kText, rows);
        // The memory source is in force until this function returns, so the table has to be
        // initialised within the same scope.
        ScopedTBLSource use(files);
        // A failed ASSERT leaves Load but not the test that called it, so a bad row also shows up
        // as later failures in that test.
        ASSERT_TRUE(cameras.Initialize(kText));
    }
    // One frame of dt seconds.
    void Step(double dt) {
        // The order matters: the clock moves first, BeginFrame then takes the new time over as the
        // frame's delta, and the director's Update works with that delta. With Update ahead of
        // BeginFrame the director would see the previous frame's time.
        clock->step(dt);
        engine::Time::BeginFrame();
        director.Update();
    }
    int Events(int ePlayEvent) const {
        // Whole recorded strings are compared, and the count runs from the start of the test or
        // from the last clear of the host's calls. In these tests 134 is the end of a blend and
        // 135 the end of a timer shot.
        return static_cast<int>(std::count(host->calls.begin(), host->calls.end(), "OnPlayEvent " + std::to_string(ePlayEvent)));
    }
    BBBallManager& Balls() {
        // The manager is made on first use, so a test that has not asked for a ball runs its
        // frames without a manager. The zoom test depends on that for its first step.
        if (!R27_GLOBAL::PS_BALLMAMANAGER()) {
            R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
            R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
        }
        return *R27_GLOBAL::PS_BALLMAMANAGER();
    }
    void HoldBallAt(const Vector3& at) {
        holder.at = at;
        // The position is set before the ball is attached. Later calls find the ball attached
        // already and just move the holder, whose address the ball was given, so the ball follows
        // without being made anew.
        if (!Balls().ATTACH_BALL()) Balls().CreateAttachBall(&holder);
    }
    // The camera points at the point.
    void ExpectLooksAt(const Vector3& point) {
        // The wanted direction is measured from where the camera stands now, so the point must not
        // coincide with the camera. Only the viewing direction is compared; a roll about it would
        // go unnoticed.
        const Vector3 want = (point - camera->transform()->position()).normalized();
        const Vector3 forward = camera->transform()->forward();
        EXPECT_NEAR(forward.x, want.x, 1e-4f);
        EXPECT_NEAR(forward.y, want.y, 1e-4f);
        EXPECT_NEAR(forward.z, want.z, 1e-4f);
    }

    engine::VirtualClock* clock = nullptr;
    test::RecordingHost* host = nullptr;
    Camera* camera = nullptr;
    CameraLookAt* look = nullptr;
    TBLMemorySource files;
    // Declared ahead of the director that points to it, so it is destroyed after the director.
    SICameraDataTBL cameras;
    TestDirector director;
    Holder holder;
};

// Both rows have kind 11 and the same 1.5 seconds and differ just in type, 80 against 25, so the
// different outcome comes from the type.
TEST_F(GameCameraManagerTest, ATimerShotReportsOnceAfterItsTimeUnlessItsTypeHasARuleOfItsOwn) {
    Load({Row(80, 1, {0, 5, -10}, {10, 0, 0}, 30, 11, {"1.5"}), Row(25, 1, {0, 5, -10}, {10, 0, 0}, 30, 11, {"1.5"})});
    director.ActiveCamera(T::eCT_HIT_LEFT, A::eCA_INSTANCE, 0, -1);
    // The shadow distance of the row is applied to the global quality settings together with the
    // shot.
    EXPECT_EQ(engine::QualitySettings::shadowDistance(), 40);
    for (int step = 1; step <= 6; ++step) {
        Step(0.5);
        // Step 3 fills the 1.5 seconds exactly and still expects nothing; the report comes one
        // frame later, on step 4 at 2.0 seconds. Steps 5 and 6 expect the count to stay at one.
        EXPECT_EQ(Events(135), step >= 4 ? 1 : 0) << "step " << step;
    }
    // Without this the report of the first shot would be counted against the second one.
    host->calls.clear();
    director.ActiveCamera(T::eCT_PLAY1, A::eCA_INSTANCE, 0, -1);
    for (int step = 1; step <= 6; ++step) Step(0.5);
    EXPECT_EQ(Events(135), 0);
}

// The numbers are chosen so that a step of 0.125 is a quarter of the 0.5 second blend. Both the
// pose and the field of view are checked there, then the frame on which the end is reported.
TEST_F(GameCameraManagerTest, ABlendMovesFromTheSavedPoseTheShortWayRoundAndReportsItsEndOnce) {
    Load({Row(1, 0, {4, 0, 0}, {30, 10, 90}, 40, 0), Row(2, 0, {0, 9, 9}, {0, 0, 0}, 50, 0)});
    // The start pose has to be in place before the request, because the blend runs from the pose
    // the camera has at that moment.
    camera->transform()->position(Vector3::zero());
    camera->transform()->eulerAngles(Vector3(10, 350, 0));
    camera->fieldOfView(20);
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_LERP, 0.5f, -1);
    Step(0.125);
    const Vector3 p = camera->transform()->position();
    const Vector3 r = camera->transform()->eulerAngles();
    // A quarter of the way: x goes from 0 to 4 and stands at 1, pitch from 10 to 30 at 15, roll
    // from 0 to 90 at 22.5 and the field of view from 20 to 40 at 25. Yaw goes from 350 up through
    // 360 to 10, which is 20 degrees, so it stands at 355; the long way would give 265.
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(r.x, 15, 1e-3f);
    EXPECT_NEAR(r.y, 355, 1e-3f);
    EXPECT_NEAR(r.z, 22.5f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 25);
    Step(0.125);
    Step(0.125);
    Step(0.125);
    EXPECT_NEAR(camera->transform()->position().x, 4, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    // Four steps make the full 0.5 seconds and the camera is at its target, but the end is not
    // reported until the next frame. The two frames after that show that the report comes once.
    EXPECT_EQ(Events(134), 0);
    Step(0.125);
    EXPECT_EQ(Events(134), 1);
    Step(0.125);
    EXPECT_EQ(Events(134), 1);

    // An instant request in the middle of a blend stops it there: no end is reported.
    host->calls.clear();
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_LERP, 0.5f, -1);
    Step(0.125);
    Step(0.125);
    director.ActiveCamera(T::eCT_BATTER_VIEW, A::eCA_INSTANCE, 0, -1);
    // Two steps of the blend have passed, so 0.25 seconds were left. Six more steps are 0.75
    // seconds, enough for an end report to appear if the blend were still running.
    for (int step = 0; step < 6; ++step) Step(0.125);
    EXPECT_EQ(Events(134), 0);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50);
}

TEST_F(GameCameraManagerTest, ABlendToATypeWithoutShotsRunsToThePresentShotAndSwitchingOffStopsTheTimer) {
    Load({Row(1, 0, {4, 0, 0}, {0, 0, 0}, 40, 0)});
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    // The camera is moved off the shot's pose so that the following blend has a visible way to go
    // back.
    camera->transform()->position(Vector3::zero());
    director.ActiveCamera(T::eCT_PLAY2, A::eCA_LERP, 0.25f, -1);
    // Type 26 has no row here, so the present type stays. The blend is not dropped, though: it
    // runs from the origin to the pitcher shot's (4, 0, 0) and reports its end.
    EXPECT_EQ(director.CAMERA_TYPE(), T::eCT_PITCHER);
    for (int step = 0; step < 3; ++step) Step(0.125);
    EXPECT_EQ(camera->transform()->position(), Vector3(4, 0, 0));
    EXPECT_EQ(Events(134), 1);

    // Switched off in the middle of a blend: no end follows, and the look-at is cleared.
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_LERP, 0.5f, -1);
    // Set by hand so that the clearing done by SetActive has something to clear.
    look->LOOKTYPE(LOOK_TYPE::eLT_POS);
    director.SetActive(false);
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_EQ(look->LOOKTYPE(), LOOK_TYPE::eLT_NONE);
    for (int step = 0; step < 6; ++step) Step(0.125);
    // The one report is that of the earlier blend. The 0.75 seconds stepped since the camera went
    // off would have covered the 0.5 second blend.
    EXPECT_EQ(Events(134), 1);
}

TEST_F(GameCameraManagerTest, FieldOfViewByDepthAndTheBallZoom) {
    director.m_fFOVStart = 30;
    director.m_fFOVEnd = 15;
    director.m_fFOVDist = 100;
    // Depth 50 of 100 is halfway from 30 to 15, so 22.5. A depth of -5 or 130 lies outside the
    // range and gives the nearer end value instead of running on past it.
    EXPECT_FLOAT_EQ(director.FOVLerp(-5), 30);
    EXPECT_FLOAT_EQ(director.FOVLerp(50), 22.5f);
    EXPECT_FLOAT_EQ(director.FOVLerp(130), 15);

    // Kind 9 from (0, 0, 0) to (0, 0, 100), field of view 40 to 20, height rise 4.
    Load({Row(1, 0, {0, 10, -20}, {0, 0, 0}, 40, 9, {"40", "20", "4", "0", "0", "0", "0", "0", "100"})});
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    Step(0.1);  // no ball: nothing changes
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    // The share of the way is the flat distance from the start point: 30 across and 40 deep make
    // 50 of 100, so 0.5. The field of view is then 40 - 0.5 * 20 = 30, and the camera looks 0.5 *
    // 4 = 2 above the ball, at height 7. Using depth alone would give 32.
    HoldBallAt({30, 5, 40});
    Step(0.1);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30);
    ExpectLooksAt({30, 7, 40});
    // 150 of 100 is held at the full share: the field of view stops at 20 and the rise at 4, so
    // the look point is at height 5. The point still takes the ball's real depth of 150.
    HoldBallAt({0, 1, 150});
    Step(0.1);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 20);
    ExpectLooksAt({0, 5, 150});
}

TEST_F(GameCameraManagerTest, TheBallRulesOfAPlayTypeAndTheClear) {
    director.m_fFOVStart = 30;
    director.m_fFOVEnd = 15;
    director.m_fFOVDist = 100;
    Load({Row(26, 0, {0, 10, -20}, {0, 0, 0}, 40, 0)});
    director.ActiveCamera(T::eCT_PLAY2, A::eCA_INSTANCE, 0, -1);
    // The row is of kind 0, so the rules at work here come from the type. Depth 50 of 100 gives
    // 22.5; the sideways 10 does not count, unlike in the kind 9 zoom. The look point lies 1 above
    // the ball, at height 2.
    HoldBallAt({10, 1, 50});
    Step(0.1);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 22.5f);
    EXPECT_EQ(look->LOOKTYPE(), LOOK_TYPE::eLT_POS);
    EXPECT_EQ(look->m_v3Delta, Vector3(10, 2, 50));

    director.ActiveCamera(T::eCT_PLAY2, A::eCA_CLEAR, 0, -1);
    EXPECT_EQ(director.CAMERA_TYPE(), T::eCT_NONE);
    // The ball moves on to depth 100, where the rule would give 15 and a new look point. After the
    // clear the old values stay, which shows that the ball is no longer followed; the look-at
    // itself is left set, not reset.
    HoldBallAt({0, 1, 100});
    Step(0.1);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 22.5f);
    EXPECT_EQ(look->LOOKTYPE(), LOOK_TYPE::eLT_POS);
    EXPECT_EQ(look->m_v3Delta, Vector3(10, 2, 50));
}

TEST_F(GameCameraManagerTest, AGroupsShotsTakeTurnsAndAnIndexOutsideTheGroupKeepsTheShot) {
    // Each shot's field of view is 10 plus its index, so the camera shows which shot was really
    // applied.
    Load({Row(74, 0, {0, 0, 0}, {0, 0, 0}, 10, 0), Row(74, 1, {0, 0, 0}, {0, 0, 0}, 11, 0),
          Row(74, 2, {0, 0, 0}, {0, 0, 0}, 12, 0)});
    std::vector<int> shots;
    for (int i = 0; i < 3; ++i) {
        director.ActiveCamera(T::eCT_DIRECTOR_1B_1, A::eCA_INSTANCE, 0, -1);
        shots.push_back(director.GetCameraIndex());
    }
    // The index is advanced before it is used, so the first request of the group gives 1 and shot
    // 0 comes up after the last one.
    EXPECT_EQ(shots, (std::vector<int>{1, 2, 0}));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 10);
    director.ActiveCamera(T::eCT_DIRECTOR_1B_1, A::eCA_INSTANCE, 0, 2);
    EXPECT_EQ(director.GetCameraIndex(), 2);
    // The group has the indices 0 to 2. Asking for 7 neither wraps round nor restarts the group;
    // the shot chosen before stays.
    director.ActiveCamera(T::eCT_DIRECTOR_1B_1, A::eCA_INSTANCE, 0, 7);
    EXPECT_EQ(director.GetCameraIndex(), 2);

    for (E_CAMERA_TYPE missing : {T::eCT_PITCHER, T::eCT_NONE}) {
        // Cleared in each round so that the message found belongs to the type now asked for. The
        // text ends in the type's name.
        console.Clear();
        director.ActiveCamera(missing, A::eCA_INSTANCE, 0, -1);
        EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "카메라 정보를 찾을수 없습니다.!! 카메라 타입 = " +
                                                                  Enum<E_CAMERA_TYPE>::ToString(missing)));
        EXPECT_EQ(director.CAMERA_TYPE(), T::eCT_DIRECTOR_1B_1);
    }
}

TEST_F(GameCameraManagerTest, AnInstantRequestDuringADelayPreEmptsIt) {
    Load({Row(26, 0, {0, 0, 0}, {0, 0, 0}, 10, 0), Row(1, 0, {0, 0, 0}, {0, 0, 0}, 11, 0)});
    director.ActiveCamera(T::eCT_PLAY2, A::eCA_DELAY, 1.0f, -1);
    // Half of the delay has passed when the instant request arrives. The four steps after it add
    // two seconds, well beyond the moment at which the delayed shot was due.
    Step(0.5);
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    for (int step = 0; step < 4; ++step) Step(0.5);
    EXPECT_EQ(director.CAMERA_TYPE(), T::eCT_PITCHER);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 11);
    // The type whose delay was cut short is still what the first PopCamera returns, though its
    // shot was never shown. After that there is nothing left, which reads as eCT_NONE.
    EXPECT_EQ(director.PopCamera(), T::eCT_PLAY2);
    EXPECT_EQ(director.PopCamera(), T::eCT_NONE);
}

TEST_F(GameCameraManagerTest, ATimerShotReachedThroughADelayRunsItsOwnTimer) {
    Load({Row(80, 0, {0, 0, 0}, {0, 0, 0}, 10, 11, {"1.5"})});
    director.ActiveCamera(T::eCT_HIT_LEFT, A::eCA_DELAY, 1.0f, -1);
    Step(0.5);
    Step(0.5);
    // The full second has been reached and the shot is still waiting; like the blend and the
    // timer, the delay ends on the frame after.
    EXPECT_EQ(director.CAMERA_TYPE(), T::eCT_NONE);
    Step(0.5);  // 1.5 s: the delayed shot
    EXPECT_EQ(director.CAMERA_TYPE(), T::eCT_HIT_LEFT);
    for (int step = 1; step <= 5; ++step) {
        Step(0.5);
        // The count starts anew when the shot appears, so the seconds of the delay are not taken
        // off its 1.5. The report again falls on the fourth step, two seconds after the shot came
        // up.
        EXPECT_EQ(Events(135), step >= 4 ? 1 : 0) << "step " << step;
    }
}

TEST_F(GameCameraManagerTest, ADistanceShotFollowsItsObjectWithoutWritingIntoTheSharedRow) {
    Load({Row(1, 0, {50, 50, 50}, {0, 0, 0}, 10, 12, {"9", "Spine"})});
    GameObject* body = GameObject::Create("Body");
    auto* finder = body->AddComponent<ObjectFinder>();
    GameObject* spine = GameObject::Create("Spine", body->transform());
    spine->transform()->position({10, 1, 20});
    // The finder maps the name in the row's second own column to the object, and the shot follows
    // that object rather than the body.
    finder->AddValue("Spine", spine);
    director.body = {body, finder};
    // The camera is placed before the request because the offset to the followed object is
    // measured from its present position.
    camera->transform()->position({0, 8, -10});

    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 8, -10));  // the shot's pose is not applied
    // The camera at (0, 8, -10) less the spine at (10, 1, 20) would be (-10, 7, -30); the height
    // is dropped and kept as 0.
    EXPECT_EQ(director.FOLLOW_DELTA(), Vector3(-10, 0, -30));
    const SICameraData* row = director.CURR_CAMERA();
    // The table's row serves later requests too, so what this shot found out, its object and
    // offset, is held by the director and the row keeps its blank values.
    EXPECT_EQ(row->m_PData.targetObject.get(), nullptr);
    EXPECT_EQ(row->m_PData.v3DeltaPos1, Vector3::zero());

    spine->transform()->position({12, 3, 25});
    Step(0.1);
    // The spine at (12, 25) on the ground plus the offset (-10, -30) gives (2, -5). The camera's
    // height stays at 8 although the spine rose from 1 to 3.
    EXPECT_EQ(camera->transform()->position(), Vector3(2, 8, -5));
    // The object is gone at once, not at the end of the frame, so the very next step has to cope
    // with it: the target reads as null and the camera stays where it was.
    Object::DestroyImmediate(spine);
    Step(0.1);
    EXPECT_EQ(director.FOLLOW_TARGET(), nullptr);
    EXPECT_EQ(camera->transform()->position(), Vector3(2, 8, -5));

    // Without the named object the shot follows nothing.
    director.body = {body, nullptr};
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    EXPECT_EQ(director.FOLLOW_TARGET(), nullptr);
}

TEST_F(GameCameraManagerTest, ShakesAndTheCameraOnThePitchedBallGoBackOnTheNextShot) {
    Load({Row(1, 0, {1, 2, 3}, {0, 0, 0}, 10, 0)});
    auto* shake = camera->gameObject()->GetComponent<CameraShake>();
    director.CameraPowerShake();
    EXPECT_TRUE(shake->bActive);
    EXPECT_FLOAT_EQ(shake->m_fShakeAmount, 0.1f);
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    EXPECT_FALSE(shake->bActive);

    Balls().CreatePitcherThrowBall();
    // Kept before the attachment, because the camera's parent is about to change to the ball.
    Transform* parent = camera->transform()->parent();
    director.AttachCameraToPitchedBall({0, 1, 18});
    EXPECT_EQ(camera->transform()->parent(), Balls().PTHROW_BALL()->transform());
    EXPECT_EQ(look->LOOKTYPE(), LOOK_TYPE::eLT_POS);
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    EXPECT_EQ(camera->transform()->parent(), parent);
    // With the parent given back the row's position holds again; the camera does not stay with the
    // ball or at the offset it was given there.
    EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(GameCameraManagerTest, AShotWithoutItsClipIsAStillOutOfTheBodiesTurnedToItsSubjectAndLoggedOnce) {
    // Kind 4 about the batter, whose table pose stands inside him; kind 3 inside nobody.
    Load({Row(31, 0, {0.3f, 1.6f, 0.2f}, {0, 180, 0}, 22, 4, {"9", "", "Cam_Missing"}),
          Row(16, 0, {0, 30, -60}, {20, 0, 0}, 45, 3, {"Cam_Missing"})});
    GameObject* batter = GameObject::Create("Batter");
    batter->transform()->position({0, 0, 0});
    // The finder is left without entries; the director can still find the batter's body through
    // the object.
    director.body = {batter, batter->AddComponent<ObjectFinder>()};
    // This capture hides the fixture's console for the rest of the test and supplies the lines
    // counted at the end.
    engine::ConsoleCapture console;
    // The second round asks for the same shot again: the pose has to come out the same and the
    // missing clip must not be logged a second time.
    for (int k = 0; k < 2; ++k) {
        director.ActiveCamera(T::eCT_BAPP_L, A::eCA_INSTANCE, 0, -1);
        const Vector3 p = camera->transform()->position();
        // The row puts the camera 0.3 across and 0.2 deep, about 0.36 from the batter's axis. It
        // is pushed out to the clearance along that same direction, so x stays positive, and the
        // height of 1.6 is untouched.
        EXPECT_NEAR(std::hypot(p.x, p.z), GameCameraManager::kBodyClearance, 1e-4f) << "moved out along its bearing";
        EXPECT_GT(p.x, 0.0f);
        EXPECT_FLOAT_EQ(p.y, 1.6f);
        const Vector3 toChest = (Vector3(0, GameCameraManager::kBodyChestHeight, 0) - p).normalized();
        // The row's own turn of 180 degrees gives way to one towards the chest; a dot product
        // above 0.9999 allows less than one degree of error.
        EXPECT_GT(Vector3::Dot(camera->transform()->forward(), toChest), 0.9999f);
    }
    director.ActiveCamera(T::eCT_INTRO, A::eCA_INSTANCE, 0, -1);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 30, -60)) << "a still clear of every body keeps its pose";
    const std::vector<engine::LogLine> lines = console.lines();
    // Two types and three requests name the same absent clip, and together they leave one line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& l) { return l.text.find("\"Cam_Missing\" is not in") != std::string::npos; }),
              1);
    EXPECT_FALSE(camera->GetComponent<Animator>()->enabled()) << "the animator stays off";
}

TEST_F(GameCameraManagerTest, AnAnimatedShotPlaysItsMoveAndTheNextPlacedShotEndsIt) {
    GameObject* object = camera->gameObject();
    CameraClipSet* clips = object->AddComponent<CameraClipSet>();
    CameraClip move{"Cam_Move", 2.0f, {}};
    // Two keys two seconds apart carry x from 0 to 10 and the field of view from 30 to 50, so
    // values halfway are easy to foresee.
    move.keys.push_back({0.0f, {0, 2, -10}, true, {0, 0, 0}, 30.0f});
    move.keys.push_back({2.0f, {10, 2, -10}, true, {0, 0, 0}, 50.0f});
    clips->m_Clips = std::make_shared<const std::vector<CameraClip>>(std::vector<CameraClip>{move});
    auto* animator = object->GetComponent<Animator>();
    animator->runtimeAnimatorController(clips->Controller());
    // The clip set was added after SetUp had handed the object over, so the director is given the
    // object again.
    director.Initilaize(object);
    Load({Row(16, 0, {0, 30, -60}, {20, 0, 0}, 45, 3, {"Cam_Move"}), Row(1, 0, {1, 2, 3}, {0, 0, 0}, 10, 1, {"9", ""})});

    director.ActiveCamera(T::eCT_INTRO, A::eCA_INSTANCE, 0, -1);
    EXPECT_TRUE(animator->enabled());
    // The test advances by hand in two stages: Update moves the animator's time, then Apply puts
    // the clip's pose on the camera. One second is half of the move, so x is 5 and the field of
    // view 40.
    animator->Update(1.0f);
    clips->Apply();
    EXPECT_NEAR(camera->transform()->position().x, 5.0f, 0.05f);
    EXPECT_NEAR(camera->fieldOfView(), 40.0f, 0.1f);
    // This makes three seconds in a two second clip, and the camera holds the last key exactly.
    animator->Update(2.0f);
    clips->Apply();
    EXPECT_EQ(camera->transform()->position(), Vector3(10, 2, -10));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50.0f);

    // A look-at shot leaves the animator on, but its own pose holds.
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    // The animator is advanced and Apply is called as before, so the clip would take the camera
    // back to its last key if the shot had not ended the move.
    animator->Update(0.1f);
    clips->Apply();
    EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 10.0f);
}

TEST_F(GameCameraManagerTest, TheCameraLogLineIsATableRowOfThePresentPoseAndShadowsWithoutAKind) {
    Load({Row(1, 0, {4, 0.5f, -2}, {0, 0, 0}, 35, 3, {"Cam_Zoom"})});
    director.ActiveCamera(T::eCT_PITCHER, A::eCA_INSTANCE, 0, -1);
    // Changed after the shot was applied, as is the shadow distance below, so the written line can
    // be told from the row it came from: -2.25 against -2 and 55.5 against 40.
    camera->transform()->position({4, 0.5f, -2.25f});
    engine::QualitySettings::shadowDistance(55.5f);
    ASSERT_TRUE(director.LogMainCamera("CameraData.txt"));
    // The line uses the table's separator and column order but ends after the two shadow columns.
    // The kind and its clip name are left out, and the type's name stands where the row had
    // "name".
    EXPECT_EQ(File::ReadAllText(dir / "CameraData.txt"),
              "1ㆍ0ㆍeCT_PITCHERㆍ4ㆍ0.5ㆍ-2.25ㆍ0ㆍ0ㆍ0ㆍ35ㆍ3ㆍ300ㆍ55.5ㆍ1\n");

    // Written again, the file is replaced.
    director.ActiveCamera(T::eCT_NONE, A::eCA_CLEAR, 0, -1);
    ASSERT_TRUE(director.LogMainCamera("CameraData.txt"));
    // After the clear the type is written as -1 with index 0, while the pose is still the
    // camera's. Finding this at the very start of the file shows that the earlier line was not
    // kept in front of it.
    EXPECT_TRUE(File::ReadAllText(dir / "CameraData.txt").starts_with("-1ㆍ0ㆍeCT_NONEㆍ4ㆍ"));
}

TEST_F(GameCameraManagerTest, TheCameraLogTakesOnlyAPlainFileNameOfTheDataFolder) {
    // The folder exists, so the refusal of "sub/CameraData.txt" comes from the name and not from a
    // missing folder.
    std::filesystem::create_directories(dir / "sub");
    for (const std::string name : {"", ".", "..", "../CameraData.txt", "sub/CameraData.txt", "/tmp/CameraData.txt",
                                   "sub\\CameraData.txt", "Camera\nData.txt"}) {
        console.Clear();
        EXPECT_FALSE(director.LogMainCamera(name)) << name;
        EXPECT_TRUE(console.Contains(LogLevel::Error, "is not a plain file name")) << name;
    }
    // A refusal must also leave nothing behind, neither in the subfolder nor one level above the
    // data folder.
    EXPECT_FALSE(File::Exists(dir / "sub/CameraData.txt"));
    EXPECT_FALSE(File::Exists((dir.path().parent_path() / "CameraData.txt").string()));

    // A director that was never given a camera object refuses even a good name, with an error of
    // its own.
    GameCameraManager none;
    EXPECT_FALSE(none.LogMainCamera("CameraData.txt"));
    EXPECT_TRUE(console.Contains(LogLevel::Error, "no game camera"));
}

}  // namespace
}  // namespace ballpark
