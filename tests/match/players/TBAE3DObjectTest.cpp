#include "match/players/TBAE3DObject.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/OwnCard.h"
#include "support/match/StandInParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/log/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/MatchBodyLookOutlet.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIMotionIKTBL.h"

namespace ballpark {
namespace {

using PMT = PLAYER_MOTION_TYPE;

// Compares axis by axis, so a failure names the axis that is off. The default tolerance takes up
// the rounding of rotated vectors; checks in the middle of a smooth turn pass a wider one.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A right-handed fielder's rendered body on a headless model: the skeleton's dummy nodes at fixed
// places of the model, a controller with the states of a few motions, and the mound's collider.
class RenderedBodyTest : public ::testing::Test {
protected:
    // One sixteenth of a second is exact in binary, so four frames add up to exactly 0.25 s and a
    // turn of that length ends on a frame.
    static constexpr float kFrame = 0.0625f;

    // Tables, model, player and body are set up in that order. The tables are registered by
    // address, so rows added afterwards, here or inside a test, land in the same table objects.
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Time::UseVirtualClock(kFrame);
        Time::fixedDeltaTime(kFrame);  // one fixed step a frame
        MOTION_CONVERT::UseAnimationTable(&animations);
        PlayerTables::UseMotionIKTable(&motionIK);
        Row(PMT::ePMT_DC_WAIT_00, "DC_Wait_00", 2.0f, 0.0f);
        // The only row with a start rate other than 0, which lets a test tell the row's rate from
        // a plain start at the beginning.
        Row(PMT::ePMT_DC_RUN, "DC_Run", 0.8f, 0.25f);
        Row(PMT::ePMT_DC_RUNSTOP, "DC_RunStop", 0.5f, 0.0f);
        Row(PMT::ePMT_DC_RUN_BLEND, "DC_Run_Blend", 0.8f, 0.0f);

        GameObject* model = GameObject::Create("MDefender_R");
        auto* animator = model->AddComponent<Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(engine::AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
        // One state for each table row, under the row's own name, so the hash in the row and the
        // hash of the state agree. Each of these clips loops except DC_RunStop, which has to be
        // able to finish.
        for (const auto& [id, row] : animations.m_AnimID_TBL)
            controller->AddState(engine::AnimatorState(row->AnimName, {row->AnimName, row->Length, row->AnimName != "DC_RunStop", {}}));
        controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
        controller->AddParameter("BLR", engine::AnimatorControllerParameterType::Float);
        animator->runtimeAnimatorController(controller);
        Node(model, "Bip001 Pelvis", Vector3(0, 1, 0));
        // The throw and catch nodes are mirrored in x between left and right, so picking the wrong
        // hand changes the result. Each kind also has its own height, which tells a throw point
        // from a catch point.
        Node(model, "RThrow", Vector3(0.3f, 1.6f, -0.1f));
        Node(model, "LThrow", Vector3(-0.3f, 1.6f, -0.1f));
        Node(model, "RCatch", Vector3(0.35f, 1.2f, 0.3f));
        Node(model, "LCatch", Vector3(-0.35f, 1.2f, 0.3f));
        Node(model, "PShadow", Vector3(0, 0.01f, 0));
        model->AddComponent<ObjectFinder>()->Initialize();
        model->AddComponent<SmoothRotator>();
        Node(model, "IKCatchPoint", Vector3::zero());
        // The catch point must hang on the model, as the IK test requires PlayerIK to have one.
        model->transform()->Find("IKCatchPoint")->gameObject()->AddComponent<IKCatchPoint>();
        model->AddComponent<PlayerIK>();
        model->AddComponent<DelayActive>();

        player.Initialize(nullptr, nullptr, false);
        player.PLAYER_ROLE(SIPLAYER_ROLE::eSR_SSMAN);
        player.BuildMotionList(false);
        // The player already has its role and motion list when the body is tied to it, and the
        // model is handed over after that.
        body.Initialize(&player);
        body.OBJECT(model);
        // One frame lets the new components start before a test measures time or facing.
        PlayerLoop::RunFrames(1);

        GameObject* mound = GameObject::Create("Mound");
        mound->layer(static_cast<int>(SCENE_LAYER::eSL_MOUND));
        auto* box = mound->AddComponent<engine::BoxCollider>();
        // The box is 0.3 high around y 0.15, so its top lies at 0.3. It covers x from -3 to 3 and
        // z from 15.44 to 21.44, which puts a point at x 3.5 just outside.
        box->center(Vector3(0, 0.15f, 18.44f));
        box->size(Vector3(6, 0.3f, 6));
    }
    // The body goes first, while the scene still holds its model. The table pointers are then
    // cleared because the tables are members of this fixture and die with it; the next test must
    // not find them registered.
    void TearDown() override {
        body.Destroy();
        PlayerTables::UseMotionIKTable(nullptr);
        MOTION_CONVERT::UseAnimationTable(nullptr);
        Scene::Reset();
        Time::Reset();
    }

    // Makes the table row for a motion, keyed by the id the motion converts to. NameID is hashed
    // from the same string that later names the animator state. A second call for the same motion
    // replaces its row.
    void Row(PMT motion, const std::string& name, float length, float startRate) {
        auto row = std::make_shared<SIAnimationNameData>();
        row->AnimID = MOTION_CONVERT::DEFENDER_MOTION(motion);
        row->NameID = Animator::StringToHash(name);
        row->AnimName = name;
        row->Length = length;
        row->StartRate = startRate;
        animations.m_AnimID_TBL[row->AnimID] = row;
    }
    // The node keeps its local values when it is parented, and its position is then set in model
    // space. The expected world points in the tests are worked out from these offsets.
    static void Node(GameObject* model, const std::string& name, const Vector3& local) {
        GameObject* node = GameObject::Create(name);
        node->transform()->SetParent(model->transform(), false);
        node->transform()->localPosition(local);
    }
    engine::AnimatorStateInfo State() { return body.ANIMATOR()->GetCurrentAnimatorStateInfo(0); }
    static int32_t Hash(const char* name) { return Animator::StringToHash(name); }

    // The tables and the player are declared before the body, so they are destroyed after it. The
    // body is given the player's address and must not outlive it.
    SIAnimationNameTBL animations;
    SIMotionIKTBL motionIK;
    TBAEPlayer player;
    TBAE3DObject body;
};

// Covers the three heights a placement can end at: 0 for a point above the ground, the given
// height for one below it, and the collider's surface on the mound.
TEST_F(RenderedBodyTest, PlacedOnTheGroundOrOnTheMoundByTheRay) {
    body.SetPosition(Vector3(30, 1.5f, 40));
    EXPECT_EQ(body.GetPosition(), Vector3(30, 0, 40));  // never above the ground plane off the mound
    // Only heights above 0 are cut, so -0.5 stays as given.
    body.SetPosition(Vector3(2, -0.5f, 10));
    EXPECT_EQ(body.GetPosition(), Vector3(2, -0.5f, 10));
    body.SetPosition(Vector3(0, 0, 18.44f));
    ExpectNear(body.GetPosition(), Vector3(0, 0.3f, 18.44f));  // the mound surface the ray hit
    body.SetPosition(Vector3(3.5f, 0, 18.44f));  // outside the mound box: no ray
    EXPECT_EQ(body.GetPosition(), Vector3(3.5f, 0, 18.44f));
    // A reposition offset turns with the facing and lands as a world point.
    body.SetPosition(Vector3(10, 0, 10));
    body.LookAt(Vector3(20, 0, 10), false);
    // Facing +x, one metre forward in local space is one metre along world x: 10 becomes 11. The
    // call only computes the point and leaves the body at x 10.
    ExpectNear(body.GetReposition(Vector3(0, 0, 1)), Vector3(11, 0, 10));
    // Two metres forward from x 10 give 12. Had the query above moved the body, this would give
    // 13.
    body.ApplyReposition(Vector3(0, 0, 2));
    ExpectNear(body.GetPosition(), Vector3(12, 0, 10));
}

// Covers the three ways to turn: at once, smoothly over a given time, and with the back to a
// point. The mound is used so that body and target stand at different heights.
TEST_F(RenderedBodyTest, TurnsAtOnceOrSmoothlyAtItsOwnHeight) {
    body.SetPosition(Vector3(0, 0, 18.44f));  // raised by the mound: the target is taken at its height
    // The body stands at 0.3 and the target at 0. The facing must stay level, so the expected y is
    // 0.
    body.LookAt(Vector3(0, 0, 0), false);
    ExpectNear(body.GetForward(), Vector3(0, 0, -1));
    // A quarter turn to +x over the rotator's 0.25 s: half-way after two frames, there after four.
    body.LookAt(Vector3(10, 5, 18.44f), 0.25f, false);
    // Two frames make 0.125 s of the 0.25 s turn. Half of the way from -z to +x is 45 degrees, so
    // x and z are both the root of 0.5 in size. The target's height of 5 has no effect.
    PlayerLoop::RunFrames(2);
    ExpectNear(body.GetForward(), Vector3(std::sqrt(0.5f), 0, -std::sqrt(0.5f)), 1e-3f);
    PlayerLoop::RunFrames(2);
    ExpectNear(body.GetForward(), Vector3(1, 0, 0));
    EXPECT_FALSE(body.ROTATOR()->GetActive());
    // A turn at once during a smooth one ends it; turning the back leaves it going.
    body.LookAt(Vector3(-10, 0, 18.44f), true);
    // The last argument picks the kind of turn: true leaves it to the rotator, false sets the
    // facing in the call.
    body.LookAt(Vector3(0, 0, 30), false);
    EXPECT_FALSE(body.ROTATOR()->GetActive());
    ExpectNear(body.GetForward(), Vector3(0, 0, 1));
    body.LookAt(Vector3(10, 0, 18.44f), true);
    body.LookAtBack(Vector3(0, 0, 30), false);
    // Read before another frame runs. The rotator is still active, so the next frame would turn
    // the body again.
    ExpectNear(body.GetForward(), Vector3(0, 0, -1));
    EXPECT_TRUE(body.ROTATOR()->GetActive());
}

// Checks that the points are taken from the nodes in world space, for both throwing hands, and
// that moving or turning the body carries them along.
TEST_F(RenderedBodyTest, DummyPointsFollowPositionAndFacing) {
    body.SetPosition(Vector3(5, 0, 20));
    body.LookAt(Vector3(15, 0, 20), false);  // facing +x: local +x points to -z
    // With the body at (5, 0, 20) facing +x, a local point (x, y, z) lands at (5 + z, y, 20 - x).
    // RThrow at (0.3, 1.6, -0.1) therefore gives (4.9, 1.6, 19.7), and LThrow gives the same with
    // z 20.3.
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false), Vector3(5 - 0.1f, 1.6f, 20 - 0.3f));
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, true), Vector3(5 - 0.1f, 1.6f, 20 + 0.3f));
    // A left-hander catches with the right hand.
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_CATCH, true), Vector3(5 + 0.3f, 1.2f, 20 - 0.35f));
    // The footstep point is the pelvis node, hence the height of 1. It still has no dummy name of
    // its own, as the name check below shows.
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_FOOTSTEP, false), Vector3(5, 1, 20));
    EXPECT_EQ(body.GetDummyPosition(DUMMY_TYPE::eDT_NONE, false), Vector3::zero());
    EXPECT_EQ(body.GetDummyName(DUMMY_TYPE::eDT_CATCH, true), "RCatch");
    EXPECT_EQ(body.GetDummyName(DUMMY_TYPE::eDT_FOOTSTEP, true), "NO_NAME");
    // Only the shadow can be moved; an attached object hangs on its node.
    body.SetDummyPosition(DUMMY_TYPE::eDT_SHADOW, Vector3(6, 0, 21));
    // Asks to move the throw point to the origin. The call is ignored, and the point is found at
    // its old place below.
    body.SetDummyPosition(DUMMY_TYPE::eDT_THROW, Vector3(0, 0, 0));
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_SHADOW, false), Vector3(6, 0, 21));
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false), Vector3(5 - 0.1f, 1.6f, 20 - 0.3f));
    GameObject* ball = GameObject::Create("Ball");
    body.AttachObject("RThrow", ball);
    // The ball is attached before the body moves, so matching the throw point afterwards shows
    // that it travels with the node.
    body.SetPosition(Vector3(0, 0, 0));
    ExpectNear(ball->transform()->position(), body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false));
}

// Runs one body through a chain of motions, each step starting from the state the last one left.
// The order matters: the fade needs an unfinished clip, and the later start at a rate needs a
// finished one.
TEST_F(RenderedBodyTest, MotionAndNormalisedTimeComeFromTheAnimator) {
    // A start rate of 0 becomes the row's; the state is entered at once.
    body.PlayAnimationForce(PMT::ePMT_DC_RUN, 1.0f, 0.0f);
    EXPECT_EQ(State().shortNameHash, Hash("DC_Run"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.25f);
    EXPECT_EQ(body.LAST_MOTION(), PMT::ePMT_DC_RUN);
    EXPECT_EQ(body.LAST_MOTION_ID(), Hash("DC_Run"));
    // Advances the animator without running a frame: 0.2 of 0.8 s is a quarter of the clip, on top
    // of the start at 0.25, which gives 0.5.
    body.ForceAnimationUpdate(0.2f);  // 0.2 s of a 0.8 s clip
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
    // Not forced while it is unfinished: a fade into the new state, the start rate not used.
    body.PlayAnimation(PMT::ePMT_DC_RUNSTOP, 1.0f, 0.5f);
    EXPECT_TRUE(body.ANIMATOR()->IsInTransition(0));
    EXPECT_EQ(body.ANIMATOR()->GetNextAnimatorStateInfo(0).shortNameHash, Hash("DC_RunStop"));
    // One second is enough for the fade to end and for the 0.5 s clip to run out. As that clip
    // does not loop, its time stays at 1 or more.
    body.ForceAnimationUpdate(1.0f);
    EXPECT_EQ(State().shortNameHash, Hash("DC_RunStop"));
    // An ASSERT, because the next step tests what happens after a finished motion and would mean
    // nothing otherwise.
    ASSERT_GE(State().normalizedTime, 1.0f);
    // Finished: not forced starts at the start rate.
    body.PlayAnimation(PMT::ePMT_DC_WAIT_00, 1.0f, 0.5f);
    EXPECT_EQ(State().shortNameHash, Hash("DC_Wait_00"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
    // A forced replay of the motion playing restarts it; the speed rate is the animator's speed.
    body.ForceAnimationUpdate(0.4f);
    body.PlayAnimationRate(PMT::ePMT_DC_WAIT_00, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.1f);
    EXPECT_EQ(body.ANIMATOR()->speed(), 2.0f);
    // A blend motion starts by its state name and leaves the state hash alone.
    const int32_t id = body.LAST_MOTION_ID();
    body.PlayAnimationForce(PMT::ePMT_DC_RUN_BLEND, 1.0f, 0.0f);
    EXPECT_EQ(State().shortNameHash, Hash("DC_Run_Blend"));
    EXPECT_EQ(body.LAST_MOTION_ID(), id);
    body.AnimatorParam("Speed", 0.75f);
    EXPECT_EQ(body.ANIMATOR()->GetFloat("Speed"), 0.75f);
    // The last pose; type -1 changes nothing.
    body.LastSample(PMT::ePMT_DC_RUNSTOP);
    EXPECT_EQ(State().shortNameHash, Hash("DC_RunStop"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 1.0f);
    body.PlayAnimation(PMT::ePMT_NONE, 1.0f, 0.0f);
    // Still the blend motion: neither the sampled last pose nor the call with no motion is
    // recorded as the last one.
    EXPECT_EQ(body.LAST_MOTION(), PMT::ePMT_DC_RUN_BLEND);
}

// While the model is hidden the animator is not driven, so the motion is remembered but its state
// id stays 0. The second half measures the delay by counting updates.
TEST_F(RenderedBodyTest, AHiddenModelOnlyRecordsTheMotionAndShowsAfterItsDelay) {
    body.SetActive(false, 0.0f);
    EXPECT_FALSE(body.OBJECT()->activeSelf());
    body.PlayAnimationForce(PMT::ePMT_DC_RUN, 1.0f, 0.0f);
    EXPECT_EQ(body.LAST_MOTION(), PMT::ePMT_DC_RUN);
    EXPECT_EQ(body.LAST_MOTION_ID(), 0);
    // Shown once more than the delay has passed in update steps.
    body.SetActive(true, 0.1f);
    const float step = R27_GLOBAL::UPDATE_TIME();
    // A step of 0 would never add up to the delay, so the test stops here instead of failing later
    // for an unclear reason.
    ASSERT_GT(step, 0.0f);
    float waited = 0.0f;
    // The limit of 100 updates ends the loop even if the body never shows.
    for (int i = 0; i < 100 && !body.OBJECT()->activeSelf(); ++i) {
        body.ForceUpdate();
        waited += step;
    }
    EXPECT_TRUE(body.OBJECT()->activeSelf());
    EXPECT_GT(waited, 0.1f);
    // Together with the check above, this pins the very update that shows the body. With a step of
    // 0.03, for example, it must be the fourth: 0.12 is over 0.1, and 0.09 before it is not.
    EXPECT_LE(waited - step, 0.1f);
}

// The values in the row are all different, so a field copied to the wrong place shows up. The
// requests are recorded when the motion is played, which is why the row is added first.
TEST_F(RenderedBodyTest, MotionIKRowsRecordTheIKRequests) {
    SIMotionIKData row;
    SIMotionIKData* run = &row;
    run->eIKActionType = IKACTION_TYPE::eIKAT_RUN_CATCH;
    run->LookAtWeight = 0.6f;
    run->HandPositionWeight = 0.9f;
    run->v3StartDelta = Vector3(0.2f, 1.0f, 0.5f);
    run->v3EndDelta = Vector3(0.4f, 1.2f, 0.8f);
    run->IKCATCHRateTime1 = 0.1f;
    run->IKCATCHRateTime2 = 0.3f;
    run->PlayMotionApplyTime = 0.2f;
    run->StopMotionApplyTime = 0.4f;
    // Keyed by the same converted id as the animation row of this motion, which is how playing the
    // run finds it.
    motionIK.m_IKData_TBL.Add(MOTION_CONVERT::DEFENDER_MOTION(PMT::ePMT_DC_RUN), row);
    body.PlayAnimationForce(PMT::ePMT_DC_RUN, 1.0f, 0.0f);
    const PlayerIK& ik = *body.IK();
    EXPECT_EQ(ik.m_fLookAtWeight, 0.6f);
    EXPECT_EQ(ik.m_fHandPositionWeight, 0.9f);
    // A right-hander's glove hand is the left: the deltas stand as given, and the head and the
    // glove follow the catch point.
    ASSERT_NE(ik.CATCH_POINT(), nullptr);
    EXPECT_EQ(ik.CATCH_POINT()->m_eCatchPosType, IK_CATCHPOS_TYPE::eIKCT_WAIT);
    EXPECT_EQ(ik.CATCH_POINT()->m_v3StartDelta, Vector3(0.2f, 1.0f, 0.5f));
    EXPECT_EQ(ik.m_HandTarget.get(), ik.CATCH_POINT()->transform());
    EXPECT_TRUE(ik.m_bActiveLeftHandIK);
    EXPECT_EQ(ik.m_eIKActiveType, IKACTIVE_TYPE::eIKAT_ENABLE_DISABLE);
    // The time at which the IK ends is the row's StopMotionApplyTime, not its PlayMotionApplyTime
    // of 0.2.
    EXPECT_EQ(ik.m_IKDiableTime, 0.4f);
    EXPECT_EQ(ik.PLAYER(), &player);
    // The direct requests: a hand point, then everything stopped.
    body.SetPlayerHandIK(Vector3(1, 2, 3), false);
    // The false in the call picks the right hand. The new request also switches off the left-hand
    // IK that the run had turned on.
    EXPECT_EQ(ik.m_eHandIKType, IK_TYPE::eIKT_POSITION);
    EXPECT_TRUE(ik.m_bActiveRightHandIK);
    EXPECT_FALSE(ik.m_bActiveLeftHandIK);
    body.StopIK();
    EXPECT_FALSE(ik.m_bActiveHeadLookIK || ik.m_bActiveLeftHandIK || ik.m_bActiveRightHandIK);
    EXPECT_FALSE(ik.m_Timer.ACTIVE());
}

// After Destroy the body can still be asked anything. It answers with neutral values: the origin,
// a facing along +z, no motion and no model.
TEST_F(RenderedBodyTest, DestroyLetsTheModelGo) {
    // Taken before the destruction. The reference reads null once the object itself is gone, so it
    // shows that the model was destroyed and not merely let go by the body.
    Ref<GameObject> model = body.OBJECT();
    body.Destroy();
    EXPECT_EQ(model.get(), nullptr);
    EXPECT_EQ(body.OBJECT(), nullptr);
    EXPECT_EQ(body.GetPosition(), Vector3::zero());
    EXPECT_EQ(body.GetForward(), Vector3(0, 0, 1));
    EXPECT_EQ(body.LAST_MOTION(), PMT::ePMT_NONE);
    EXPECT_EQ(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false), Vector3::zero());
    body.SetPosition(Vector3(1, 0, 1));  // nothing to place
    // Without a model source the build has nothing to take, and still answers true.
    EXPECT_TRUE(body.BuildPlayerBasic(&player, PITCHER_HAND::ePH_RP_OVER));
    EXPECT_EQ(body.OBJECT(), nullptr);
}

// Follows one blend run from the status queue through the player's fixed update to the animator
// parameter and the position on the field.
TEST_F(RenderedBodyTest, TheActionBrainsBlendRunFeedsTheSpeedParameter) {
    // The player takes this body from the pool, and an action brain drives it.
    R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
    auto pooled = std::make_unique<TBAE3DObject>();
    pooled->OBJECT(body.OBJECT());
    // The fixture's body gives the model up, so that only the pooled body holds it and TearDown
    // does not destroy it a second time.
    body.OBJECT(nullptr);
    R27_GLOBAL::TBAE_CACHE()->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT, std::move(pooled));
    player.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    ASSERT_NE(player.GetBaseObject(), nullptr);
    player.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
    // The fixed time is set to the start time of the run below, so the first step lies exactly at
    // its beginning.
    R27_GLOBAL::SetFixedTime(1.0f);

    auto run = PopStatusFromCache();
    run->m_eStatus = TBA_STATUS::eTBA_DEF_BLEND_RUN;
    run->m_fStartTime = 1.0f;
    // Starting at 1 s and lasting 4 s, the run ends at 5 s. It covers z 10 to 30 in that time,
    // which is 5 units a second.
    run->SetDuration(4.0f);
    run->eDType = TBE_DATA_TYPE::eTDT_BLEND_MOVE;
    TBE_BLEND_MOVE blend;
    blend.BuildMinMaxData(Vector3(0, 0, 10), Vector3(0, 0, 30), PROCESS_ROLE::ePR_NONE);
    run->D.Set(blend);
    // The status is moved into the brain, so everything about it has to be filled in before this
    // call.
    TBAE_BBPlayer::Of(&player)->PushStatus(std::move(run));
    // At 3 s half of the time is gone, giving z 20; at 4.5 s it is seven eighths, giving 27.5. The
    // speed parameter is still 1 half-way and has dropped to 0.5 with half a second left.
    const struct { float at; float speed; float z; } steps[] = {{1.0f, 1.0f, 10.0f}, {3.0f, 1.0f, 20.0f},
                                                              {4.5f, 0.5f, 27.5f}};
    for (const auto& c : steps) {
        R27_GLOBAL::SetFixedTime(c.at);
        player.FixedUpdatePlayer();
        EXPECT_NEAR(player.GetBaseAnimator()->GetFloat("Speed"), c.speed, 1e-4f) << c.at;
        EXPECT_NEAR(player.GetPosition().z, c.z, 1e-4f) << c.at;
    }
    // The player is cleared while the cache is still installed. The fixed time and the cache are
    // then put back by hand, since TearDown does not touch them.
    player.ClearData();
    R27_GLOBAL::SetFixedTime(0.0f);
    R27_GLOBAL::TBAE_CACHE(nullptr);
}


// ---------------------------------------------------------------- dressing on stand-in templates

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;
using test::StandInParts;

// The look the match hands a body: a fixed one, and which side was asked for.
class FixedLooks : public MatchBodyLookOutlet {
public:
    // Notes which side was asked for, so a test can check that fielding roles ask for the
    // fielder's look and batting roles do not. The look itself can be changed between two
    // dressings.
    bool LookOf(const TBAEPlayer&, bool bFielder, MatchBodyLook& out) override {
        fielder = bFielder;
        out = look;
        return true;
    }
    void TeamEmblem(std::uint32_t, std::shared_ptr<Texture>&, std::shared_ptr<Texture>&) override {}
    std::shared_ptr<Texture> StoredBackName(const PlayerCard&) override { return nullptr; }
    std::shared_ptr<Texture> LetteredBackName(const std::string&) override { return nullptr; }
    MatchBodyLook look;
    bool fielder = false;
};

class MatchDressingTest : public test::GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        // The part rows go into the tables before the registry starts, and the same call fills the
        // list of part ids that the look hands out.
        StandInParts::AddTableRows(tables, list);
        StartRegistry();
        // A fatal failure inside a helper only leaves that helper, so it is checked here before
        // the setup goes on.
        if (HasFatalFailure()) return;
        StandInParts::AddTemplates();
        looks.look.parts = list;
        looks.look.teamType = TEAM_TYPE::eTM_HOME;
        MatchBodyLookOutlet::Use(&looks);
        test::OwnCard(data).COSTUME_INFO()->m_BackNo = 7;
        player.Initialize(nullptr, &data, false);
    }
    // The body goes before the templates it was built from are reset. The outlet is cleared
    // because it points at a member of this fixture.
    void TearDown() override {
        body.Destroy();
        MatchBodyLookOutlet::Use(nullptr);
        engine::Resources::Reset();
        GameUtilFixture::TearDown();
    }
    PlayerCard& Card() { return *data.PLAYER_CARD(); }
    // Writes the hand to both the costume info and the card base, so the two never disagree in a
    // test. The delivery is the card's own and is separate from the pitcher a batter faces.
    void SetHand(PLAYER_HAND hand, DEF_POSITION position, PITCHER_HAND delivery = PITCHER_HAND::ePH_RP_OVER) {
        Card().COSTUME_INFO()->m_HandType = hand;
        Card().DEFENSE_POSITION(position);
        auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
        base->m_Hand = hand;
        base->m_PitcherHand = delivery;
        Card().SetCardData(1, 1, base);
    }
    // A fresh body of the role, built against the pitcher hand and dressed.
    void Dress(SIPLAYER_ROLE role, PITCHER_HAND pitcher = PITCHER_HAND::ePH_RP_OVER) {
        // Removes the model of the previous dressing, so a test can dress many times in a row. The
        // role is set before the body is initialised and built, because it decides both the model
        // and the parts.
        body.Destroy();
        player.PLAYER_ROLE(role);
        body.Initialize(&player);
        body.BuildPlayerBasic(&player, pitcher);
        ASSERT_NE(body.OBJECT(), nullptr);
        body.BuildEquip(&player, pitcher);
    }
    // An empty slot reads as a dash, which lets the expected values name an empty slot in the same
    // way as a mesh.
    std::string SlotMesh(AE slot) const {
        GameObject* part = body.GetAttachedEquip(slot);
        return part ? part->name() : "-";
    }
    // A dash stands for a missing part as well as for a part without a texture. Tests that need to
    // tell the two apart check the slot first.
    std::string BackNameTexture() const {
        GameObject* part = body.GetAttachedEquip(AE::eAE_BNAME);
        const auto* skin = part ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        const auto texture = skin && !skin->sharedMaterials().empty() ? skin->sharedMaterials()[0]->mainTexture() : nullptr;
        return texture ? texture->name() : "-";
    }

    GameUtil::PartsIDList list{};
    FixedLooks looks;
    TBDPlayer data;
    TBAEPlayer player;
    TBAE3DObject body;
    engine::ConsoleCapture console;
};

// Each case dresses one kind of player and checks only the slots it lists; slots left out are not
// tested. The last part repeats a dressing for the other team side.
TEST_F(MatchDressingTest, EachRoleWearsTheTemplatesOfItsOrder) {
    const std::string none = "-";
    auto mesh = [](IE e) { return StandInParts::Mesh(e); };
    struct Case {
        const char* what;
        PLAYER_HAND hand;
        DEF_POSITION position;
        SIPLAYER_ROLE role;
        bool fielder;
        std::map<AE, std::string> slots;
    };
    // A batter's glove slot holds the other bare hand. The left-handed catcher is dressed like a
    // right-hander, with his bare hand on the right, while the left-handed pitcher has it on the
    // left. The bat and guards named R go to the left-handed batter, the ones named L to the
    // others.
    const std::vector<Case> cases = {
        {"right-handed second baseman", PLAYER_HAND::ePH_RTRH, DEF_POSITION::ePDP_2STBASE, SIPLAYER_ROLE::eSR_SSMAN, true,
         {{AE::eAE_BODY, mesh(IE::eIE_BODY_H)}, {AE::eAE_PANTS, mesh(IE::eIE_PANTS_H)},
          {AE::eAE_GLOVE, mesh(IE::eIE_GLOVE_L)}, {AE::eAE_HAND, mesh(IE::eIE_HAND_R)},
          {AE::eAE_CAP, mesh(IE::eIE_CAP)}, {AE::eAE_CLOGO, mesh(IE::eIE_CAP_LOGO)},
          {AE::eAE_ARMBAND_L, mesh(IE::eIE_ARMBAND_L)}, {AE::eAE_SHOSE, mesh(IE::eIE_SHOSE)},
          {AE::eAE_BAT, none}, {AE::eAE_CATCHER_BODY, none}}},
        {"left-handed pitcher", PLAYER_HAND::ePH_LTLH, DEF_POSITION::ePDP_PITCHER, SIPLAYER_ROLE::eSR_PITCHER, true,
         {{AE::eAE_HAND, mesh(IE::eIE_HAND_L)}, {AE::eAE_GLOVE, mesh(IE::eIE_GLOVE_R)},
          {AE::eAE_ARMBAND_L, none}, {AE::eAE_ARMBAND_R, none}}},
        {"left-handed catcher", PLAYER_HAND::ePH_LTLH, DEF_POSITION::ePDP_CATCHER, SIPLAYER_ROLE::eSR_CATCHER, true,
         {{AE::eAE_GLOVE, mesh(IE::eIE_CATCHER_GLOVE)}, {AE::eAE_HAND, mesh(IE::eIE_HAND_R)},
          {AE::eAE_CATCHER_BODY, mesh(IE::eIE_CATCHER_BODY)}, {AE::eAE_CAP, mesh(IE::eIE_CATCHER_HELMET)},
          {AE::eAE_CLOGO, none}, {AE::eAE_ARMBAND_R, mesh(IE::eIE_ARMBAND_R)}}},
        {"left-handed batter", PLAYER_HAND::ePH_RTLH, DEF_POSITION::ePDP_DH, SIPLAYER_ROLE::eSR_BATTER, false,
         {{AE::eAE_HAND, mesh(IE::eIE_HAND_L)}, {AE::eAE_GLOVE, mesh(IE::eIE_HAND_R)},
          {AE::eAE_CAP, mesh(IE::eIE_HELMET)}, {AE::eAE_CLOGO, mesh(IE::eIE_HELMET_LOGO)},
          {AE::eAE_BAT, mesh(IE::eIE_BAT_R)}, {AE::eAE_GUARD_ARM, mesh(IE::eIE_GUARD_ARM_R)},
          {AE::eAE_GUARD_FOOT, mesh(IE::eIE_GUARD_FOOT_R)}, {AE::eAE_ARMBAND_L, mesh(IE::eIE_ARMBAND_L)}}},
        // The bat and guards follow the card's batting hand, not the side a switch hitter bats from.
        {"switch hitter", PLAYER_HAND::ePH_RTBH, DEF_POSITION::ePDP_DH, SIPLAYER_ROLE::eSR_BATTER, false,
         {{AE::eAE_BAT, mesh(IE::eIE_BAT_L)}, {AE::eAE_GUARD_ARM, mesh(IE::eIE_GUARD_ARM_L)}}},
        {"runner", PLAYER_HAND::ePH_RTRH, DEF_POSITION::ePDP_DH, SIPLAYER_ROLE::eSR_2ST_RUNNER, false,
         {{AE::eAE_BAT, mesh(IE::eIE_BAT_L)}, {AE::eAE_GUARD_ARM, none}, {AE::eAE_GUARD_FOOT, none}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHand(c.hand, c.position);
        Dress(c.role);
        EXPECT_EQ(looks.fielder, c.fielder);
        for (const auto& [slot, expected] : c.slots) EXPECT_EQ(SlotMesh(slot), expected) << Enum<AE>::ToString(slot);
    }
    // The away side wears the away uniform.
    looks.look.teamType = TEAM_TYPE::eTM_AWAY;
    // Dresses the runner of the last case again. Only the team side has changed, so the body and
    // the pants must go from the H meshes to the A meshes.
    Dress(SIPLAYER_ROLE::eSR_2ST_RUNNER);
    EXPECT_EQ(SlotMesh(AE::eAE_BODY), mesh(IE::eIE_BODY_A));
    EXPECT_EQ(SlotMesh(AE::eAE_PANTS), mesh(IE::eIE_PANTS_A));
}

// Setting 1 puts the number on the left, 2 on the right, and 0 and 3 give none. The second half
// takes entries out of the parts list instead of changing the settings.
TEST_F(MatchDressingTest, TheFrontNumberOnlyForSettingsOneAndTwoAndOptionalPartsNeedAnEntry) {
    SetHand(PLAYER_HAND::ePH_RTRH, DEF_POSITION::ePDP_2STBASE);
    struct Case {
        int setting;
        std::string left, right;
    };
    for (const Case& c : {Case{0, "-", "-"}, Case{1, StandInParts::Mesh(IE::eIE_FLNUMBER), "-"},
                          Case{2, "-", StandInParts::Mesh(IE::eIE_FRNUMBER)}, Case{3, "-", "-"}}) {
        CompactTeamCustomizingData tc;
        tc.m_TCDataList[static_cast<std::size_t>(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM)] = static_cast<uint8_t>(c.setting);
        looks.look.custom = &tc;
        // The same setting has to hold for a fielder and for a batter, which are dressed from
        // different looks.
        for (SIPLAYER_ROLE role : {SIPLAYER_ROLE::eSR_SSMAN, SIPLAYER_ROLE::eSR_BATTER}) {
            Dress(role);
            EXPECT_EQ(SlotMesh(AE::eAE_FLNUMBER), c.left) << c.setting;
            EXPECT_EQ(SlotMesh(AE::eAE_FRNUMBER), c.right) << c.setting;
        }
        // The settings live only for one pass of the loop, so the look must stop pointing at them
        // before they go.
        looks.look.custom = nullptr;
    }
    for (IE optional : {IE::eIE_BEARD, IE::eIE_GOGGLE, IE::eIE_UNDER_SHIRTS, IE::eIE_ARMBAND_R})
        (*looks.look.parts)[static_cast<std::size_t>(optional)] = 0;
    // An id of 0 means no entry: these slots stay empty without an error. The left armband, whose
    // entry was kept, is still worn.
    Dress(SIPLAYER_ROLE::eSR_SSMAN);
    for (AE slot : {AE::eAE_BEARD, AE::eAE_GOGGLE, AE::eAE_UNDER_SHIRTS, AE::eAE_ARMBAND_R})
        EXPECT_EQ(SlotMesh(slot), "-") << Enum<AE>::ToString(slot);
    EXPECT_EQ(SlotMesh(AE::eAE_ARMBAND_L), StandInParts::Mesh(IE::eIE_ARMBAND_L));
}

TEST_F(MatchDressingTest, ModelsByRoleAndBattingSideWithTheirOverrides) {
    struct Case {
        PLAYER_HAND hand;
        SIPLAYER_ROLE role;
        PITCHER_HAND pitcher;  // the pitcher faced
        uint8_t form;
        PITCHER_HAND delivery;  // the card's own
        const char* model;
        const char* override;  // the missing template it asks for, or none
    };
    using PH = PITCHER_HAND;
    // The switch hitter bats right against the left-handed pitcher and left against the
    // right-handed one, and his form number goes into the override path. As a runner he gets the
    // right-handed model and no override, whatever his form. A side-arm delivery asks for an
    // override only when the player is the pitcher, so the under-arm outfielder asks for none.
    for (const Case& c : {
             Case{PLAYER_HAND::ePH_RTBH, SIPLAYER_ROLE::eSR_BATTER, PH::ePH_LP_OVER, 1, PH::ePH_RP_OVER, "MBatter_R", "Player/Override/BT1_R"},
             Case{PLAYER_HAND::ePH_RTBH, SIPLAYER_ROLE::eSR_BATTER, PH::ePH_RP_SIDE, 2, PH::ePH_RP_OVER, "MBatter_L", "Player/Override/BT2_L"},
             Case{PLAYER_HAND::ePH_RTBH, SIPLAYER_ROLE::eSR_1ST_RUNNER, PH::ePH_RP_OVER, 1, PH::ePH_RP_OVER, "MBatter_R", nullptr},
             Case{PLAYER_HAND::ePH_LTLH, SIPLAYER_ROLE::eSR_CATCHER, PH::ePH_RP_OVER, 0, PH::ePH_RP_OVER, "MDefender_R", nullptr},
             Case{PLAYER_HAND::ePH_LTLH, SIPLAYER_ROLE::eSR_PITCHER, PH::ePH_RP_OVER, 0, PH::ePH_LP_SIDE, "MDefender_L", "Player/Override/PS"},
             Case{PLAYER_HAND::ePH_RTRH, SIPLAYER_ROLE::eSR_PITCHER, PH::ePH_RP_OVER, 0, PH::ePH_RP_OVER, "MDefender_R", nullptr},
             Case{PLAYER_HAND::ePH_RTRH, SIPLAYER_ROLE::eSR_CFMAN, PH::ePH_RP_OVER, 1, PH::ePH_RP_UNDER, "MDefender_R", nullptr}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.role) << " " << c.model);
        SetHand(c.hand, DEF_POSITION::ePDP_DH, c.delivery);
        Card().COSTUME_INFO()->m_FormType = c.form;
        // The console capture runs across all cases, so a case without an override is judged by
        // whether the count has grown.
        const std::size_t before = console.Count(LogLevel::Error);
        Dress(c.role, c.pitcher);
        // A prefix test: rfind from position 0 gives 0 only when the name begins with the model's
        // name, so a suffix on the object is allowed.
        EXPECT_EQ(body.OBJECT()->name().rfind(c.model, 0), 0u) << body.OBJECT()->name();
        if (c.override)
            EXPECT_TRUE(console.Contains(LogLevel::Error, std::string("LoadedObject == nul ") + c.override));
        else
            EXPECT_EQ(console.Count(LogLevel::Error), before);
    }
}

// The image of the look comes first and the fallback second. With neither, the part is still worn
// and active but has no texture, which differs from the empty slot at the end.
TEST_F(MatchDressingTest, TheBackNameFallsBackToTheRenderedCostumeNameOrStaysBare) {
    SetHand(PLAYER_HAND::ePH_RTRH, DEF_POSITION::ePDP_2STBASE);
    CompactTeamCustomizingData tc;
    looks.look.custom = &tc;
    auto stored = std::make_shared<Texture2D>("Stored", 128, 64);
    auto rendered = std::make_shared<Texture2D>("Rendered", 128, 64);
    struct Case {
        std::shared_ptr<Texture> image, fallback;
        std::string shown;
    };
    for (const Case& c : {Case{stored, rendered, "Stored"}, Case{nullptr, rendered, "Rendered"}, Case{nullptr, nullptr, "-"}}) {
        looks.look.backName = c.image;
        looks.look.backNameFallback = c.fallback;
        Dress(SIPLAYER_ROLE::eSR_SSMAN);
        ASSERT_NE(body.GetAttachedEquip(AE::eAE_BNAME), nullptr);
        EXPECT_TRUE(body.GetAttachedEquip(AE::eAE_BNAME)->activeSelf());
        EXPECT_EQ(BackNameTexture(), c.shown);
    }
    // Without team settings in a match without scene objects the back name comes off.
    looks.look.custom = nullptr;
    Dress(SIPLAYER_ROLE::eSR_BATTER);
    EXPECT_EQ(SlotMesh(AE::eAE_BNAME), "-");
}

// A look that cannot be had, and a client without looks: the model stays bare.
class NoLooks : public FixedLooks {
public:
    bool LookOf(const TBAEPlayer&, bool, MatchBodyLook&) override { return false; }
};

// Refusing a look and having no outlet at all must end alike: the model is built, since Dress
// asserts it, but no slot is filled. Only the refusal is checked for its error message.
TEST_F(MatchDressingTest, WithoutALookTheModelStaysBare) {
    SetHand(PLAYER_HAND::ePH_RTRH, DEF_POSITION::ePDP_2STBASE);
    auto bare = [&] {
        for (int slot = 0; slot < TBAE3DObject::kEquipSlots; ++slot)
            if (body.GetAttachedEquip(static_cast<AE>(slot))) return false;
        return true;
    };
    NoLooks none;
    MatchBodyLookOutlet::Use(&none);
    Dress(SIPLAYER_ROLE::eSR_SSMAN);
    EXPECT_TRUE(bare());
    EXPECT_TRUE(console.Contains(LogLevel::Error, "the model stays bare"));
    // Takes the local outlet out of use before it goes out of scope.
    MatchBodyLookOutlet::Use(nullptr);
    Dress(SIPLAYER_ROLE::eSR_SSMAN);
    EXPECT_TRUE(bare());
}

// Here the list and the team side are passed in directly, and the look outlet is not what dresses
// the body. The first call is made without team settings to show that it attaches nothing.
TEST_F(MatchDressingTest, ACostumeDisplayWearsItsListByItsTeamSettings) {
    SetHand(PLAYER_HAND::ePH_LTLH, DEF_POSITION::ePDP_2STBASE);
    body.Initialize(&player);
    ASSERT_TRUE(body.BuildPlayerByPhoto());
    body.AttachCostumePlayerItem(Card(), list, TEAM_TYPE::eTM_AWAY);
    EXPECT_EQ(SlotMesh(AE::eAE_BODY), "-") << "nothing without team settings";
    EXPECT_TRUE(console.Contains(LogLevel::Error, "needs its team customising data"));

    CompactTeamCustomizingData tc;
    tc.m_UsedCustomizing = true;  // the back-name setting 0: the part is worn hidden
    body.TCDATA(&tc);
    body.AttachCostumePlayerItem(Card(), list, TEAM_TYPE::eTM_AWAY);
    const std::map<AE, std::string> expected = {
        {AE::eAE_BODY, StandInParts::Mesh(IE::eIE_BODY_A)}, {AE::eAE_PANTS, StandInParts::Mesh(IE::eIE_PANTS_A)},
        {AE::eAE_HAND, StandInParts::Mesh(IE::eIE_HAND_L)}, {AE::eAE_GLOVE, StandInParts::Mesh(IE::eIE_GLOVE_R)},
        {AE::eAE_CLOGO, StandInParts::Mesh(IE::eIE_CAP_LOGO)}, {AE::eAE_CAP, StandInParts::Mesh(IE::eIE_CAP)},
        {AE::eAE_ARMBAND_R, StandInParts::Mesh(IE::eIE_ARMBAND_R)}, {AE::eAE_BAT, "-"}};
    for (const auto& [slot, mesh] : expected) EXPECT_EQ(SlotMesh(slot), mesh) << Enum<AE>::ToString(slot);
    ASSERT_NE(body.GetAttachedEquip(AE::eAE_BNAME), nullptr);
    // The part exists but is inactive, unlike the bat slot above, which is empty.
    EXPECT_FALSE(body.GetAttachedEquip(AE::eAE_BNAME)->activeSelf());
}

TEST_F(MatchDressingTest, TheLevelOfDetailShowsSmallPartsNearAndFromTheFront) {
    SetHand(PLAYER_HAND::ePH_RTRH, DEF_POSITION::ePDP_2STBASE);
    CompactTeamCustomizingData tc;
    // Setting 2 puts on the right front number, which the checks below need to be worn.
    tc.m_TCDataList[static_cast<std::size_t>(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM)] = 2;
    looks.look.custom = &tc;
    Dress(SIPLAYER_ROLE::eSR_SSMAN);
    // Reads through the slot without a null check, so it may only be asked about parts this
    // dressing puts on.
    auto shown = [&](AE slot) { return body.GetAttachedEquip(slot)->activeSelf(); };
    // Switching the far set off hides the small front parts and leaves the back name visible.
    body.ActiveFarLODObject(false);
    EXPECT_FALSE(shown(AE::eAE_FRNUMBER));
    EXPECT_FALSE(shown(AE::eAE_HAIR));
    EXPECT_TRUE(shown(AE::eAE_BNAME));
    body.ActiveNearLODObject(true);
    for (AE slot : {AE::eAE_FRNUMBER, AE::eAE_BEARD, AE::eAE_HAIR, AE::eAE_CLOGO, AE::eAE_BNAME}) EXPECT_TRUE(shown(slot));
    body.ActiveNearLODObject(false);
    EXPECT_FALSE(shown(AE::eAE_FRNUMBER));
    EXPECT_FALSE(shown(AE::eAE_CLOGO));

    // A camera three metres in front of him on a 640 x 480 screen: near and from the front.
    engine::Screen::SetResolution(640, 480, false);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The body was never placed or turned, so it stands at the origin facing +z. A camera at z 3
    // looking along -z therefore sees its front.
    cameraObject->transform()->position(Vector3(0, 1, 3));
    cameraObject->transform()->rotation(Quaternion::LookRotation(Vector3(0, 0, -1)));
    // Hides the front number first, so that finding it shown afterwards can only come from the
    // update with the camera.
    body.ActiveFarLODObject(false);
    body.UpdateSceenPosition(camera);
    EXPECT_TRUE(shown(AE::eAE_FRNUMBER));
    // Far behind him: the back name only.
    cameraObject->transform()->position(Vector3(0, 1, -80));
    cameraObject->transform()->rotation(Quaternion::LookRotation(Vector3(0, 0, 1)));
    body.UpdateSceenPosition(camera);
    EXPECT_FALSE(shown(AE::eAE_FRNUMBER));
    EXPECT_FALSE(shown(AE::eAE_HAIR));
    EXPECT_TRUE(shown(AE::eAE_BNAME));
    // The resolution is global and TearDown does not restore it.
    engine::Screen::Reset();
}

}  // namespace
}  // namespace ballpark
