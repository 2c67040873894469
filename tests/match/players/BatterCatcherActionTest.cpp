// The batter's and the catcher's actions on the entity: the hitting-range judgement kept in the
// play state, the push or pull angle by hand, the catcher's waiting mitt on his animator and the
// catch of the pitch: which brain is asked for which status in each mode, on both sides of the
// catch thresholds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/BBSpline.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/SwingFixture.h"
#include "match/players/CatcherMath.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAECache.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "support/match/BrainRequestLog.h"
#include "support/match/MatchObjectCache.h"

namespace ballpark::test {
namespace {

using PMT = PLAYER_MOTION_TYPE;
using BSJ = BATTER_SWING_JUDGMENT;
using Requests = std::vector<std::string>;

// A rendered body with a scene object and an animator, recording what the IK is asked.
class CatcherBody : public TBAE3DObject {
public:
    GameObject* OBJECT() override { return object; }
    Animator* ANIMATOR() override { return animator; }
    void SetPlayerLookIK(Transform* HeadLookObj, bool bHead) override {
        lookTarget = HeadLookObj;
        lookHead = bHead;
    }
    void ActiveIKAnimation(IKACTIVE_TYPE eType, float fDelay) override {
        ikType = eType;
        ikDelay = fDelay;
        ++ikCount;
    }
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    Transform* lookTarget = nullptr;
    bool lookHead = false;
    IKACTIVE_TYPE ikType = IKACTIVE_TYPE::eIKAT_KEEP;
    float ikDelay = -1.0f;
    int ikCount = 0;
};

// A looping one-second clip.
AnimationClip Loop(const std::string& name) {
    AnimationClip clip;
    clip.name = name;
    clip.length = 1.0f;
    clip.isLooping = true;
    return clip;
}

class BatterCatcherActionTest : public SwingFixture {
protected:
    void TearDown() override {
        catcher.ClearData();
        SwingFixture::TearDown();
    }

    // The catcher in the given mode with both brains, so that a call to the wrong one shows. In
    // action mode his body carries a model with the waiting blend tree ("C_Wait" first); in engine
    // mode it is the headless body.
    void Catcher(bool bUseTBEEngine) {
        StartSwing();
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());  // empty: the next body is ours
        body = nullptr;
        if (!bUseTBEEngine) {
            auto owned = std::make_unique<CatcherBody>();
            body = owned.get();
            body->object = GameObject::Create("eSR_CATCHER");
            body->animator = body->object->AddComponent<Animator>();
            auto controller = std::make_shared<AnimatorController>();
            controller->AddLayer("Base Layer");
            controller->AddState(AnimatorState("C_Wait", Loop("C_Wait")));
            controller->AddState(AnimatorState("C_Catch_Wait_Blend", Loop("C_Catch_Wait_Blend")));
            controller->AddParameter("CLR", AnimatorControllerParameterType::Float);
            controller->AddParameter("CLH", AnimatorControllerParameterType::Float);
            body->animator->runtimeAnimatorController(controller);
            R27_GLOBAL::TBAE_CACHE()->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT, std::move(owned));
        }
        catcher.Initialize(nullptr, batterData, bUseTBEEngine);
        catcher.PLAYER_ROLE(SIPLAYER_ROLE::eSR_CATCHER);
        catcher.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        ASSERT_NE(catcher.POBJECT(), nullptr);
        if (body) {
            ASSERT_EQ(catcher.POBJECT(), static_cast<TBAEObject*>(body));
        }
        catcher.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
        catcher.TBE_PLAYER(std::make_unique<TBE_BBPlayer>());
        logs.Watch(catcher);
    }
    // Back to a fresh fixture between the rows of a table.
    void Again() {
        catcher.ClearData();
        SwingFixture::TearDown();
        SwingFixture::SetUp();
    }

    // The play scene's aim objects, with the look-at marker.
    GameObject* Marker() {
        GameObject* group = GameObject::Create("GObjGroup");
        GameObject* marker = GameObject::Create("IKPicker", group->transform());
        R27_GLOBAL::PS_OBJMANAGER(std::make_unique<GObjectManager>());
        R27_GLOBAL::PS_OBJMANAGER()->Initilaize();
        return marker;
    }

    AnimatorStateInfo State() {
        body->animator->Update(0.0f);
        return body->animator->GetCurrentAnimatorStateInfo(0);
    }
    const Requests& Action() const { return logs.Action(catcher); }
    const Requests& Timeline() const { return logs.Timeline(catcher); }

    TBAEPlayer catcher;
    test::BrainRequestLogs logs;
    CatcherBody* body = nullptr;
};

// ---------------------------------------------------------------- batter

TEST_F(BatterCatcherActionTest, HitRangeJudgementGoesToThePlayState) {
    StartSwing();  // A = 1.0, B = -0.5
    TBAEPlayInfo& play = *info;
    // No pitched ball: a late swing that meets the ball.
    EXPECT_TRUE(batter->CheckBatterHitFromHitRange(&play, nullptr));
    EXPECT_EQ(play.BSWING_JUDGE(), BSJ::eBSJ_LATE);
    EXPECT_EQ(play.SWING_TIMING_VALUE(), -1.5f);

    const struct {
        float z;
        bool hit;
        BSJ judgment;
    } cases[] = {{1.2f, false, BSJ::eBSJ_FAST},
                 {0.3f, true, BSJ::eBSJ_GOOD},
                 {-0.4f, true, BSJ::eBSJ_GOOD},
                 {-0.6f, false, BSJ::eBSJ_LATE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        // A pitched ball standing at depth z.
        const std::vector<Vector3> points(7, Vector3(0.0f, 0.8f, c.z));
        BBSpline path;
        path.Initialize(7, points);
        BBPithcerThrowBall ball;
        ball.m_Spline = &path;
        ball.m_fSecPrtMeter = 1.0f;
        ball.m_fEndRate = 1.0f;
        ASSERT_NEAR(ball.GetPosition().z, c.z, 1e-5f);
        play.SetBatterSwingJudge(BSJ::eBSJ_NONE);
        EXPECT_EQ(batter->CheckBatterHitFromHitRange(&play, &ball), c.hit);
        EXPECT_EQ(play.BSWING_JUDGE(), c.judgment);
        EXPECT_NEAR(play.SWING_TIMING_VALUE(), c.z, 1e-5f);
    }
    EXPECT_THROW(batter->CheckBatterHitFromHitRange(nullptr, nullptr), std::invalid_argument);
}

TEST_F(BatterCatcherActionTest, PushPullAngleByHand) {
    const struct {
        int hand;
        float z, angle;  // row 105 = 10, A = 1.0, B = -0.5
    } cases[] = {{0, 1.0f, 10.0f}, {1, 1.0f, -10.0f}, {0, 0.0f, 0.0f}, {1, 0.0f, 0.0f}, {1, -0.5f, -10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.z);
        Hitter(80, 80, c.hand);
        StartSwing();
        // Asked of any player; the hand is the batter's.
        EXPECT_NEAR(pitcher->CalcPushPullAngleFromHitRange(batter, c.z), c.angle, 1e-5f);
        Again();
    }
    StartSwing();
    EXPECT_THROW(batter->CalcPushPullAngleFromHitRange(nullptr, 0.0f), std::invalid_argument);
}

// ---------------------------------------------------------------- catcher's mitt

TEST_F(BatterCatcherActionTest, HoldingTheMittPlaysTheWaitingBlend) {
    Catcher(false);
    const Vector2 target(0.26f, 1.08f);  // blend values (-1, 0.85)
    catcher.CatcherIKMotionChange(target, false);
    const AnimatorStateInfo now = State();
    EXPECT_EQ(now.shortNameHash, Animator::StringToHash("C_Catch_Wait_Blend"));
    EXPECT_NEAR(body->animator->GetFloat("CLR"), -1.0f, 1e-5f);
    EXPECT_NEAR(body->animator->GetFloat("CLH"), 0.85f, 1e-5f);

    // Moving the held mitt changes the values only.
    body->animator->Play("C_Wait");
    catcher.CatcherIKMotionUpate(Vector2(0.0f, 0.75f));
    EXPECT_EQ(State().shortNameHash, Animator::StringToHash("C_Wait"));
    EXPECT_NEAR(body->animator->GetFloat("CLR"), 0.0f, 1e-5f);
    EXPECT_NEAR(body->animator->GetFloat("CLH"), -0.15f, 1e-5f);

    // With the fade the blend is faded into.
    catcher.CatcherIKMotionChange(target, true);
    State();
    EXPECT_TRUE(body->animator->IsInTransition(0));
    EXPECT_EQ(body->animator->GetNextAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("C_Catch_Wait_Blend"));
}

TEST_F(BatterCatcherActionTest, AnInactiveBodyLeavesTheAnimatorAlone) {
    Catcher(false);
    body->object->SetActive(false);
    catcher.CatcherIKMotionChange(Vector2(0.26f, 1.08f), false);
    catcher.CatcherIKMotionUpate(Vector2(0.26f, 1.08f));
    body->object->SetActive(true);
    EXPECT_EQ(State().shortNameHash, Animator::StringToHash("C_Wait"));
    EXPECT_EQ(body->animator->GetFloat("CLR"), 0.0f);
    EXPECT_EQ(body->animator->GetFloat("CLH"), 0.0f);
    EXPECT_TRUE(Action().empty());
}

// ---------------------------------------------------------------- catching the pitch

TEST_F(BatterCatcherActionTest, StanceCatchesFinishTheStance) {
    const struct {
        PMT stance;
        PMT played;          // the body's motion afterwards in action mode
        const char* queued;  // what the action brain is asked, or nothing
    } cases[] = {
        {PMT::ePMT_C_BASEONBALL_L_READY, PMT::ePMT_C_BASEONBALL_L_CATCH, nullptr},
        {PMT::ePMT_C_BASEONBALL_R_READY, PMT::ePMT_C_BASEONBALL_R_CATCH, nullptr},
        // The pitch-out catch is played by the brain with its status (so not in engine mode).
        {PMT::ePMT_C_PITCHOUT_L_READY, PMT::ePMT_C_PITCHOUT_L_CATCH, "CatcherCatchMotionSatus(ePMT_C_PITCHOUT_L_CATCH)"},
        {PMT::ePMT_C_PITCHOUT_R_READY, PMT::ePMT_C_PITCHOUT_R_CATCH, "CatcherCatchMotionSatus(ePMT_C_PITCHOUT_R_CATCH)"},
    };
    for (bool bUseTBEEngine : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << Enum<PMT>::ToString(c.stance) << " engine " << bUseTBEEngine);
            Catcher(bUseTBEEngine);
            GameObject* marker = Marker();
            catcher.POBJECT()->LAST_MOTION(c.stance);
            EXPECT_FALSE(catcher.CatcherCatchMotion(Vector2::zero()));
            EXPECT_EQ(catcher.LAST_MOTION(), c.queued && bUseTBEEngine ? c.stance : c.played);
            // The catcher's statuses are action mode's; the timeline brain never hears of them.
            EXPECT_EQ(Action(), c.queued && !bUseTBEEngine ? Requests{c.queued} : Requests{});
            EXPECT_EQ(Timeline(), Requests{});
            // No look at the ball.
            EXPECT_EQ(marker->transform()->position(), Vector3::zero());
            if (body) {
                EXPECT_EQ(body->ikCount, 0);
            }
            Again();
        }
    }
}

TEST_F(BatterCatcherActionTest, CatchMotionByWhereThePitchArrives) {
    // The look point is the pitch's last point moved 0.1 m toward the mitt's centre line; a point
    // below 0.255 m (gy < -1.5) takes a single catch split at gx = +-0.23, higher ones the blend.
    const struct {
        Vector3 last;
        const char* queued;  // the start of the one request the action brain gets
    } cases[] = {
        {{0.0f, 0.1f, -1.0f}, "CatcherCatchMotionSatus(ePMT_C_CATCH_11)"},   // look y 0.2, gy -1.67
        {{0.0f, 0.15f, -1.0f}, "CatcherCatchMotionSatus(ePMT_C_CATCH_11)"},  // look y 0.25, gy -1.52
        {{0.0f, 0.16f, -1.0f}, "CatcherCatchBlendSatus("},                    // look y 0.26, gy -1.48
        {{0.07f, 0.0f, -1.0f}, "CatcherCatchMotionSatus(ePMT_C_CATCH_10)"},  // gx about 0.233
        {{0.065f, 0.0f, -1.0f}, "CatcherCatchMotionSatus(ePMT_C_CATCH_11)"},  // gx about 0.217
        {{-0.065f, 0.0f, -1.0f}, "CatcherCatchMotionSatus(ePMT_C_CATCH_11)"},
        {{-0.07f, 0.0f, -1.0f}, "CatcherCatchMotionSatus(ePMT_C_CATCH_12)"},
        {{0.36f, 0.75f, -1.0f}, "CatcherCatchBlendSatus((-1,0),true)"},  // look (0.26, 0.75): grid (1, 0)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last.x << "," << c.last.y);
        Catcher(false);
        GameObject* marker = Marker();
        body->LAST_MOTION(PMT::ePMT_C_CATCH_READY_5);
        Param().LAST_POS(c.last);
        EXPECT_TRUE(catcher.CatcherCatchMotion(Vector2(5.0f, 5.0f)));  // the argument is not read
        ASSERT_EQ(Action().size(), 1u);
        EXPECT_EQ(Action()[0].rfind(c.queued, 0), 0u) << Action()[0];
        EXPECT_EQ(Timeline(), Requests{});
        // He looks at the marker, placed at the look point, and the IK is let go over 0.2 s.
        const Vector3 look = CatcherMath::CalcCatchLookPoint(c.last);
        EXPECT_NEAR(Vector3::Distance(marker->transform()->position(), look), 0.0f, 1e-6f);
        EXPECT_EQ(body->lookTarget, marker->transform());
        EXPECT_TRUE(body->lookHead);
        EXPECT_EQ(body->ikType, IKACTIVE_TYPE::eIKAT_DISABLE);
        EXPECT_EQ(body->ikDelay, 0.2f);
        Again();
    }
}

TEST_F(BatterCatcherActionTest, CatchOfAnInactiveOrHeadlessCatcher) {
    // An inactive body still queues the blend catch, told it is inactive.
    Catcher(false);
    Marker();
    Param().LAST_POS(Vector3(0.36f, 0.75f, -1.0f));
    body->object->SetActive(false);
    EXPECT_TRUE(catcher.CatcherCatchMotion(Vector2::zero()));
    EXPECT_EQ(Action(), Requests{"CatcherCatchBlendSatus((-1,0),false)"});
    Again();

    // In engine mode the marker still moves but no brain is asked for a status.
    Catcher(true);
    GameObject* marker = Marker();
    Param().LAST_POS(Vector3(0.0f, 0.1f, -1.0f));
    EXPECT_TRUE(catcher.CatcherCatchMotion(Vector2::zero()));
    EXPECT_EQ(Action(), Requests{});
    EXPECT_EQ(Timeline(), Requests{});
    EXPECT_NEAR(marker->transform()->position().y, 0.2f, 1e-6f);
    Again();

    // Outside the play scene there is no marker to look at: the catch is still queued.
    Catcher(false);
    Param().LAST_POS(Vector3(0.0f, 0.1f, -1.0f));
    EXPECT_TRUE(catcher.CatcherCatchMotion(Vector2::zero()));
    EXPECT_EQ(Action(), Requests{"CatcherCatchMotionSatus(ePMT_C_CATCH_11)"});
    EXPECT_EQ(body->lookTarget, nullptr);
    EXPECT_EQ(body->ikCount, 1);
}

}  // namespace
}  // namespace ballpark::test
