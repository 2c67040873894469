// The ball manager's four objects (parked and live), the held ball given to a player (hung on his
// hand or glove by the kind of reception), and the pitched ball flown along the current pitch's
// path, stepped by the caller or by the fixed step.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "PitchFixture.h"
#include "data/LeagueInfoManager.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BallHolder.h"
#include "match/physics/BallMotionBlur.h"
#include "support/RecordingSound.h"

namespace ballpark::test {
namespace {

using PR = PITCHER_RELEASE;
using CTM = CALC_THROW_METHOD;
using BUT = BALL_UPDATE_TYPE;

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Adds a ball manager to the pitch fixture. A test calls Pitch first to get a calculated pitch and
// a manager with its balls parked, then creates balls from it.
class BallManagerTest : public PitchFixture {
protected:
    void TearDown() override {
        // The fixed step is a global setting that some tests change, so the value saved when the
        // fixture was constructed goes back before the base class tears down.
        Time::fixedDeltaTime(savedFixedStep);
        PitchFixture::TearDown();
    }

    // Builds a pitch on the current fixture and a manager with its balls parked.
    BBBallManager& Pitch(float endRate = 1.0f, float centerRate = 0.9f, PR release = PR::ePR_NICE) {
        // The order matters: the old pitch is cleared before the release is set, and CalcThrow
        // then builds the path that a pitched ball needs when it is initialised.
        StartPitch(endRate, centerRate);
        TBParameter& p = Param();
        p.ClearData();
        p.PITCH_RELEASE(release);
        p.CalcThrow(*info, {0.0f, 0.8f}, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, false, CTM::eCTM_DBALL);
        EXPECT_NE(p.SPLINE(), nullptr);
        // Each call replaces the manager and destroys the one before, so a reference returned by
        // an earlier call must not be used any more.
        balls = std::make_unique<BBBallManager>();
        balls->Initilaize();
        balls->PLAY_CONTEXT(&info->CONTEXT());  // the balls fly for the fixture's play state
        return *balls;
    }

    // Held by pointer so that a test can drop the manager early or hand it over to the globals.
    std::unique_ptr<BBBallManager> balls;
    float savedFixedStep = Time::fixedDeltaTime();
};

// A ball is either parked, held in its m_ member as an inactive child of the root, or live and
// returned by its accessor. Right after Initilaize all four are parked, so the four accessors and
// GetBallObject return null.
TEST_F(BallManagerTest, InitilaizeParksFourNamedBallsUnderTheRoot) {
    BBBallManager& manager = Pitch();
    Transform* root = manager.ROOT();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "BMROOT");
    ASSERT_NE(manager.m_CP_THBall.get(), nullptr);
    ASSERT_NE(manager.m_C_THBall.get(), nullptr);
    ASSERT_NE(manager.m_C_HITBall.get(), nullptr);
    ASSERT_NE(manager.m_C_ATBall.get(), nullptr);
    const std::vector<std::pair<GameObject*, const char*>> parked = {
        {manager.m_CP_THBall->gameObject(), "PTHROW_BALL"},
        {manager.m_C_THBall->gameObject(), "THROW_BALL"},
        {manager.m_C_HITBall->gameObject(), "HIT_BALL"},
        {manager.m_C_ATBall->gameObject(), "ATTACH_BALL"}};
    for (const auto& [obj, name] : parked) {
        EXPECT_EQ(obj->name(), name);
        EXPECT_EQ(obj->transform()->parent(), root);
        EXPECT_FALSE(obj->activeSelf());
    }
    EXPECT_EQ(manager.PTHROW_BALL(), nullptr);
    EXPECT_EQ(manager.HIT_BALL(), nullptr);
    EXPECT_EQ(manager.THROW_BALL(), nullptr);
    EXPECT_EQ(manager.ATTACH_BALL(), nullptr);
    EXPECT_EQ(manager.GetBallObject(), nullptr);
}

TEST_F(BallManagerTest, CreateTakesLiveAndDestroyAllParksAgain) {
    BBBallManager& manager = Pitch(1.0f, 0.9f, PR::ePR_GOOD);
    BBPithcerThrowBall* ball = manager.CreatePitcherThrowBall();
    ASSERT_NE(ball, nullptr);
    // Creating a ball moves the parked object over instead of making a new one: the parked slot
    // empties, the object leaves the root and becomes active.
    EXPECT_EQ(manager.m_CP_THBall.get(), nullptr);
    EXPECT_EQ(ball->transform()->parent(), nullptr);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_TRUE(ball->m_DustParticle->gameObject()->activeSelf());  // good release shows the dust
    EXPECT_EQ(manager.GetBallObject(), static_cast<BObject*>(ball));

    // A held ball with no holder does not take the camera from the pitched ball.
    BBAttachBall* held = manager.CreateAttachBall(nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(manager.GetBallObject(), static_cast<BObject*>(ball));

    BBHitBallObject* hit = manager.CreateHitBall();
    ASSERT_NE(hit, nullptr);
    // The pitched ball is still live here, so this shows that a hit ball goes before it when the
    // manager picks the ball to follow.
    EXPECT_EQ(manager.GetBallObject(), static_cast<BObject*>(hit));

    manager.DestroyAllBall();
    EXPECT_EQ(manager.GetBallObject(), nullptr);
    // The same objects must come back to their slots, so the pointers taken while they were live
    // are compared with the parked ones.
    EXPECT_EQ(manager.m_CP_THBall.get(), ball);
    EXPECT_EQ(manager.m_C_HITBall.get(), hit);
    EXPECT_EQ(manager.m_C_ATBall.get(), held);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(ball->transform()->parent(), manager.ROOT());
    // Parking also ends the flight and lets go of the path, so the reused ball brings nothing of
    // this pitch into the next one.
    EXPECT_FALSE(ball->BACTIVE());
    EXPECT_EQ(ball->SPLINE(), nullptr);
}

TEST_F(BallManagerTest, DustOnlyForGoodAndPerfectReleases) {
    BBBallManager& manager = Pitch();
    const std::vector<std::pair<PR, bool>> cases = {
        {PR::ePR_NONE, false}, {PR::ePR_BAD, false}, {PR::ePR_NICE, false}, {PR::ePR_GOOD, true}, {PR::ePR_PERFECT, true}};
    for (const auto& [release, shown] : cases) {
        // The release is read when the ball is created, so changing it on the finished pitch is
        // enough and the path need not be calculated again.
        Param().PITCH_RELEASE(release);
        BBPithcerThrowBall* ball = manager.CreatePitcherThrowBall();
        EXPECT_EQ(ball->m_DustParticle->gameObject()->activeSelf(), shown) << static_cast<int>(release);
        // Parks the ball so that the next round has one to take.
        manager.DestroyAllBall();
    }
}

TEST_F(BallManagerTest, PitchedBallTakesTheLeagueSizeWhileTheUsersTeamBats) {
    awayIsMine = true;
    BBBallManager& manager = Pitch();
    // Grade rows for levels 1 and 2 (ball sizes 1.3 and 1.6).
    const std::string sep(TBL_FIELD_SEPARATOR);
    // Builds one table row: the level as id, nine fixed fields, then the ball size as the eleventh
    // and last field.
    auto row = [&](int uid, const char* size) {
        std::string r = std::to_string(uid);
        for (const char* f : {"1", "0", "100", "1", "1", "0", "0", "0", "10000"}) r += sep + f;
        return r + sep + size;
    };
    files.Text("TBL/NMLeagueGradeTBL", {row(1, "1.3"), row(2, "1.6")});
    // The new text takes effect once the table is loaded again, so this has to come before the
    // first ball is initialised.
    ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_SIMATCH_GRADE_TBL));
    struct Case {
        int inning;  // even: the away side (the user's) bats
        uint8_t level;
        float scale;
    };
    // Levels 1 and 2 take the sizes of their rows, 1.3 and 1.6. Level 3 has no row and falls back
    // to 1.05. In inning 1 the other side bats, so level 2 gives 1.05 although its row exists.
    for (const Case& c : {Case{0, 1, 1.3f}, Case{0, 2, 1.6f}, Case{0, 3, 1.05f}, Case{1, 2, 1.05f}}) {
        SetUpHalfInning(*info, c.inning);
        TINFO::league_info()->MaxLegueLevel(c.level);
        BBPithcerThrowBall* ball = manager.CreatePitcherThrowBall();
        // The scale is checked after Initialize, with the inning and level already set for this
        // case.
        ball->Initialize(Param(), BUT::e_BUT_NORMAL);
        EXPECT_FLOAT_EQ(ball->transform()->localScale().x, c.scale) << c.inning << "/" << int(c.level);
        manager.DestroyAllBall();
    }
    TINFO::league_info()->MaxLegueLevel(1);
}

TEST_F(BallManagerTest, DestroyAndAttachBallGivesTheHeldBallToThePlayer) {
    BBBallManager& manager = Pitch();
    manager.CreatePitcherThrowBall();
    TBAEPlayer catcher;
    manager.DestroyAndAttachBall(&catcher, E_ATTACH_TYPE::eAT_PTHROW_PITCHER_THROW);
    // The reception parks the live pitched ball before the player gets the held one, so the two
    // are not live together.
    EXPECT_EQ(manager.PTHROW_BALL(), nullptr);
    BBAttachBall* held = manager.ATTACH_BALL();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->AttachedPlayer(), &catcher);
    EXPECT_TRUE(catcher.IsBallAttached());
    EXPECT_EQ(catcher.LOCKSTATE(), LOCK_SATTE::eLS_THROW_LOCK);
    EXPECT_TRUE(held->gameObject()->activeSelf());
    EXPECT_EQ(held->transform()->parent(), manager.ROOT());  // given, not put on any body point
    EXPECT_EQ(manager.GetBallObject(), static_cast<BObject*>(held));

    // A holder without a body: the ball's own position on the ground.
    held->transform()->position(Vector3(1.0f, 2.0f, 3.0f));
    // The height is dropped: a ball placed at (1, 2, 3) reports (1, 0, 3).
    ExpectNear(held->GetPosition(), Vector3(1.0f, 0.0f, 3.0f));

    // A second reception parks the ball first: the first holder loses it.
    TBAEPlayer fielder;
    manager.DestroyAndAttachBall(&fielder, E_ATTACH_TYPE::eAT_NORMAL);
    // The one held ball is reused for the next player, so the earlier holder's flag has to be
    // cleared or two players would claim it.
    EXPECT_FALSE(catcher.IsBallAttached());
    EXPECT_TRUE(fielder.IsBallAttached());
    EXPECT_EQ(manager.ATTACH_BALL(), held);

    manager.DestroyAllBall();
    EXPECT_FALSE(fielder.IsBallAttached());
    // The link is cut from both sides: the player's flag is cleared and the ball forgets the
    // player. Its position goes back to zero as well.
    EXPECT_EQ(held->AttachedPlayer(), nullptr);
    ExpectNear(held->transform()->position(), Vector3::zero());
}

// A holder as the ball manager sees him: with a body or not, and where the ball was hung.
struct Holder : BallHolder {
    // A fixed point away from the origin, so a held ball that reports it must have asked its
    // holder.
    Vector3 GetPosition() override { return {4.0f, 1.0f, 2.0f}; }
    bool HasBody() const override { return body; }
    void IsBallAttached(bool value) override { attached = value; }
    void LOCKSTATE(LOCK_SATTE value) override { lock = value; }
    // Records the call without moving the ball, so a test can count the calls and see which body
    // point was asked for.
    void AttachToHand(GameObject* ball, DUMMY_TYPE point) override { hung.push_back({ball, point}); }
    bool body = true;
    bool attached = false;
    LOCK_SATTE lock = LOCK_SATTE::eLS_NONE;
    std::vector<std::pair<GameObject*, DUMMY_TYPE>> hung;
};

TEST_F(BallManagerTest, TheHeldBallHangsOnTheThrowingHandOrTheGloveOfABody) {
    using AT = E_ATTACH_TYPE;
    BBBallManager& manager = Pitch();
    // An empty optional stands for a reception that hangs the ball on no body point.
    const std::optional<DUMMY_TYPE> none, hand = DUMMY_TYPE::eDT_THROW, glove = DUMMY_TYPE::eDT_CATCH;
    // The throw alone uses the throwing hand and the pitcher's reception hangs the ball nowhere.
    // The other six kinds use the glove.
    const std::vector<std::pair<AT, std::optional<DUMMY_TYPE>>> cases = {
        {AT::eAT_PTHROW_PITCHER_THROW, none}, {AT::eAT_PTHROW_CATCHER_CATCH, glove}, {AT::eAT_THROW, hand},
        {AT::eAT_RECV, glove}, {AT::eAT_FLYBALL_CATCH, glove}, {AT::eAT_NORMAL_CATCH, glove},
        {AT::eAT_GROUNDBALL_CATCH, glove}, {AT::eAT_NORMAL, glove}};
    for (const auto& [type, point] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // A new holder for each kind, so the list of calls starts empty and its size counts this
        // reception alone.
        Holder holder;
        manager.DestroyAndAttachBall(&holder, type);
        BBAttachBall* held = manager.ATTACH_BALL();
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(holder.attached);
        EXPECT_EQ(holder.lock, LOCK_SATTE::eLS_THROW_LOCK);
        ASSERT_EQ(holder.hung.size(), point ? 1u : 0u);
        if (point) {
            EXPECT_EQ(holder.hung[0].first, held->gameObject());
            EXPECT_EQ(holder.hung[0].second, *point);
        }
        ExpectNear(held->GetPosition(), Vector3(4.0f, 1.0f, 2.0f));  // a holder with a body: his position
        // Parks the ball while the holder still exists, because the held ball keeps a pointer to
        // him and he goes out of scope at the end of the round.
        manager.DestroyAllBall();
        EXPECT_FALSE(holder.attached);
    }
    Holder bodiless;
    bodiless.body = false;
    // The throw would hang the ball on the hand of a holder with a body, so the empty list comes
    // from the missing body. He still counts as having the ball.
    manager.DestroyAndAttachBall(&bodiless, AT::eAT_THROW);
    EXPECT_TRUE(bodiless.hung.empty());
    EXPECT_TRUE(bodiless.attached);
    manager.DestroyAllBall();
}

TEST_F(BallManagerTest, DestroyedHeldBallIsSkippedButThePlayerStillOwnsTheBall) {
    BBBallManager& manager = Pitch();
    // Destroys the parked object at once, so the manager's slot refers to something that is gone.
    // The reception must then skip the ball but still set the player's flag, which shows that
    // owning the ball does not depend on the object.
    DestroyImmediate(manager.m_C_ATBall->gameObject());
    TBAEPlayer fielder;
    manager.DestroyAndAttachBall(&fielder, E_ATTACH_TYPE::eAT_NORMAL_CATCH);
    EXPECT_EQ(manager.ATTACH_BALL(), nullptr);
    EXPECT_TRUE(fielder.IsBallAttached());
    EXPECT_EQ(manager.GetBallObject(), nullptr);
}

TEST_F(BallManagerTest, ReceptionSounds) {
    using AT = E_ATTACH_TYPE;
    // A clip of -1 stands for a silent reception. The catcher's catch has clip 39, while the
    // received throw, the fly ball catch and the normal catch share 40.
    const std::vector<std::pair<AT, int>> cases = {
        {AT::eAT_PTHROW_PITCHER_THROW, -1}, {AT::eAT_PTHROW_CATCHER_CATCH, 39}, {AT::eAT_THROW, -1},
        {AT::eAT_RECV, 40}, {AT::eAT_FLYBALL_CATCH, 40}, {AT::eAT_NORMAL_CATCH, 40},
        {AT::eAT_GROUNDBALL_CATCH, -1}, {AT::eAT_NORMAL, -1}};
    for (const auto& [type, clip] : cases) {
        AUDIO_CLIP got{};
        // The result tells whether there is a sound at all. The clip is checked just when it is
        // true.
        const bool plays = BBBallManager::AttachSound(type, got);
        EXPECT_EQ(plays, clip >= 0) << static_cast<int>(type);
        if (plays) {
            EXPECT_EQ(static_cast<int>(got), clip);
        }
    }

    // A reception plays its sound on the effects channel, once, at once and not looped.
    BBBallManager& manager = Pitch();
    RecordingSound sound;
    // The recorder is a local object and is registered by pointer, so it is taken out again below
    // before it goes out of scope.
    TINFO::SOUND(&sound);
    TBAEPlayer catcher;
    manager.DestroyAndAttachBall(&catcher, AT::eAT_PTHROW_CATCHER_CATCH);
    manager.DestroyAndAttachBall(&catcher, AT::eAT_THROW);
    manager.DestroyAndAttachBall(&catcher, AT::eAT_NORMAL);
    TINFO::SOUND(nullptr);
    // Three receptions were made and one request is expected, so the throw and the normal
    // reception must have stayed silent.
    const std::vector<RecordingSound::PlayRequest> played = {
        {SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_game_mitt1, 0.0f, false}};
    EXPECT_EQ(sound.played, played);
    manager.DestroyAllBall();
}

// ------------------------------------------------------------------------------------ pitched ball

TEST_F(BallManagerTest, PitchedBallReachesTheFinalPositionAtTheArrivalTime) {
    // The second rate has the pitch reach the end of its path early: at 1.2 that happens after 1 /
    // 1.2, about 0.83, of the flight time.
    for (float endRate : {1.0f, 1.2f}) {
        BBBallManager& mgr = Pitch(endRate, 0.9f);
        const TBParameter& p = Param();
        BBPithcerThrowBall* ball = mgr.CreatePitcherThrowBall();
        ball->Initialize(p, BUT::e_BUT_OUTSIDE);
        EXPECT_TRUE(ball->BACTIVE());
        EXPECT_FLOAT_EQ(ball->SecPerMeter(), p.SPEED());
        ExpectNear(ball->FINAL_POS(), p.FIN_POS());
        EXPECT_NEAR(ball->ZeroPosTIme(), p.ZTIME(), 1e-6f) << endRate;
        // ZeroPosTIme is the moment the ball passes the final position, which is not the end of
        // the path; the ball flies on to the last point.
        ExpectNear(ball->GetPosition(ball->ZeroPosTIme()), p.FIN_POS());
        // On the path start after Initialize; the path end for any time from flight time / end rate.
        ExpectNear(ball->transform()->position(), p.SPLINE()->FindPosition(0.0f));
        // Times outside the flight are held to its ends: -1 gives the start of the path, three
        // times the flight time gives its end.
        ExpectNear(ball->GetPosition(-1.0f), p.SPLINE()->FindPosition(0.0f));
        ExpectNear(ball->GetPosition(p.SPEED() / endRate), p.SPLINE()->FindPosition(1.0f));
        ExpectNear(ball->GetPosition(p.SPEED() * 3.0f), p.SPLINE()->FindPosition(1.0f));
        // The manager goes first because it was given the address of the play state inside the
        // fixture. TearDown is called by hand to clear up for the next rate and runs once more
        // after the test, so it has to bear being repeated.
        balls.reset();
        TearDown();
    }
}

TEST_F(BallManagerTest, SteppedBy40msTheBallStopsAtItsLastPoint) {
    BBBallManager& manager = Pitch();
    const TBParameter& p = Param();
    BBPithcerThrowBall* ball = manager.CreatePitcherThrowBall();
    ball->Initialize(p, BUT::e_BUT_OUTSIDE);
    float clock = 0.0f;
    Vector3 lastPlaced = ball->transform()->position();
    int steps = 0;
    // The step that ends the flight returns false and leaves the ball where the step before put
    // it, so lastPlaced is its resting place. The clock here adds up the same steps as the ball,
    // which lets each position be checked against the path at that time.
    while (ball->ForceUpdate(0.04f)) {
        clock += 0.04f;
        lastPlaced = ball->transform()->position();
        ExpectNear(lastPlaced, ball->GetPosition(clock));
        ASSERT_LT(++steps, 1000);
    }
    EXPECT_GT(steps, 3);
    EXPECT_FALSE(ball->BACTIVE());
    // Ending the flight also sets the ball's clock back to 0, so the position can't be worked out
    // from CUR_TIME afterwards.
    EXPECT_EQ(ball->CUR_TIME(), 0.0f);
    EXPECT_FALSE(ball->ForceUpdate(0.04f));
    ExpectNear(ball->transform()->position(), lastPlaced);
    // The pitch flies towards smaller z, so past the plane means a z at or below that of the final
    // position, and the path end is the lower bound.
    EXPECT_LE(lastPlaced.z, p.FIN_POS().z + 1e-4f);   // past the zone plane ...
    EXPECT_GT(lastPlaced.z, p.LAST_POS().z - 1e-4f);  // ... not beyond the path end
}

// The ball advances itself by the fixed step, so 25 and 50 steps a second fly the same path.
TEST_F(BallManagerTest, BallSpeedDoesNotDependOnTheFrameRate) {
    BBBallManager& manager = Pitch();
    const TBParameter& p = Param();
    // Flies one pitch at the given step and samples it at every stepsPerSample-th step. One step
    // of 0.04 s and two of 0.02 s both make 0.04 s, so the two lists hold positions of the same
    // moments.
    auto fly = [&](float step, int stepsPerSample) {
        Time::fixedDeltaTime(step);
        BBPithcerThrowBall* ball = manager.CreatePitcherThrowBall();
        ball->Initialize(p, BUT::e_BUT_NORMAL);
        Scene::RunStarts();
        std::vector<Vector3> samples;
        // The limit of 200 steps, 4 s of flight at the shorter step, keeps a ball that does not
        // stop from hanging the test.
        for (int i = 0; i < 200 && ball->BACTIVE(); ++i) {
            Scene::RunFixedUpdate();
            // The step that ends the flight is left out, since the ball is then no longer placed
            // by its clock.
            if ((i + 1) % stepsPerSample == 0 && ball->BACTIVE()) samples.push_back(ball->transform()->position());
        }
        EXPECT_FALSE(ball->BACTIVE());
        manager.DestroyAllBall();
        return samples;
    };
    const std::vector<Vector3> at25 = fly(0.04f, 1);
    const std::vector<Vector3> at50 = fly(0.02f, 2);
    ASSERT_GT(at25.size(), 3u);
    ASSERT_EQ(at25.size(), at50.size());
    // The tolerance is wider than the default 1e-5, as adding 0.02 twice as often rounds
    // differently from adding 0.04.
    for (std::size_t i = 0; i < at25.size(); ++i) ExpectNear(at25[i], at50[i], 1e-4f);
}

TEST_F(BallManagerTest, OutsideDrivenBallIgnoresTheFixedStep) {
    BBBallManager& manager = Pitch();
    Time::fixedDeltaTime(0.04f);
    BBPithcerThrowBall* ball = manager.CreatePitcherThrowBall();
    ball->Initialize(Param(), BUT::e_BUT_OUTSIDE);
    Scene::RunStarts();
    for (int i = 0; i < 5; ++i) Scene::RunFixedUpdate();
    // In this mode the ball waits for ForceUpdate: five fixed steps leave its clock at 0, and it
    // stays active, ready to be flown.
    EXPECT_EQ(ball->CUR_TIME(), 0.0f);
    EXPECT_TRUE(ball->BACTIVE());
}

TEST_F(BallManagerTest, StreakTrailsTheBallByATenthOfASecond) {
    BBBallManager& manager = Pitch();
    Time::fixedDeltaTime(0.04f);
    BBPithcerThrowBall* ball = manager.CreatePitcherThrowBall();
    BallMotionBlur* blur = ball->GetComponentInChildren<BallMotionBlur>();
    ASSERT_NE(blur, nullptr);
    // The streak sits on a child of the ball and already knows its ball after creation, before
    // Initialize is called.
    EXPECT_EQ(blur->ThrowBall.get(), ball);
    ball->Initialize(Param(), BUT::e_BUT_NORMAL);
    Scene::RunStarts();
    // Five steps of 0.04 s put the clock at about 0.2 s. It has to be past 0.1 s, or the delayed
    // position would be held at the start of the path and the test would not show the delay.
    for (int i = 0; i < 5; ++i) Scene::RunFixedUpdate();
    // The streak takes its two positions in the frame update, so one has to run after the fixed
    // steps.
    Scene::RunUpdate();
    const float t = ball->CUR_TIME();
    ASSERT_GT(t, 0.1f);
    const Vector3 a = ball->GetPosition(t), b = ball->GetPosition(t - 0.1f);
    ExpectNear(Vector3(blur->MY_POSITION().x, blur->MY_POSITION().y, blur->MY_POSITION().z), a);
    ExpectNear(Vector3(blur->DELAY_POSITION().x, blur->DELAY_POSITION().y, blur->DELAY_POSITION().z), b);
    EXPECT_EQ(blur->MY_POSITION().w, 1.0f);
}

}  // namespace
}  // namespace ballpark::test

namespace ballpark::test {
namespace {

// The player's ball check: a throwing motion takes the ball into the hand, the pitcher's entrance
// motion holds it, any other motion leaves it where it is.
TEST_F(BallManagerTest, PlayingAThrowingMotionTakesTheBall) {
    Pitch();
    // PlayAnimation gets no manager passed in, so the one built here is handed to the globals for
    // the player to find. The fixture's own pointer is empty from here on.
    R27_GLOBAL::PS_BALLMAMANAGER(std::move(balls));
    PLAYER_MOTION_TYPE throwing = PLAYER_MOTION_TYPE::ePMT_P_APPEARANCE_01;
    // Takes the first motion that counts as a throw, so the test is not tied to one motion's name.
    // The assertion after the loop stops the test if there is none.
    for (PLAYER_MOTION_TYPE m : Enum<PLAYER_MOTION_TYPE>::GetValues()) {
        if (TBAEPlayer::IsThrowMotion(m)) {
            throwing = m;
            break;
        }
    }
    ASSERT_TRUE(TBAEPlayer::IsThrowMotion(throwing));
    const struct {
        PLAYER_MOTION_TYPE motion;
        bool holds;
    } cases[] = {{throwing, true}, {PLAYER_MOTION_TYPE::ePMT_P_APPEARANCE_01, true}, {PLAYER_MOTION_TYPE::ePMT_DC_RUNSTOP, false}};
    // One player a case, all alive to the end: the manager remembers who holds the ball.
    TBAEPlayer players[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(Enum<PLAYER_MOTION_TYPE>::ToString(cases[i].motion));
        players[i].PlayAnimation(cases[i].motion, 0.0f);
        EXPECT_EQ(players[i].IsBallAttached(), cases[i].holds);
        // Parks the ball after each case, so the next player starts with no ball in another
        // player's hand.
        R27_GLOBAL::PS_BALLMAMANAGER()->DestroyAllBall();
    }
    // Destroys the manager while the players still exist, as it may still refer to them.
    R27_GLOBAL::PS_BALLMAMANAGER(nullptr);
}

}  // namespace
}  // namespace ballpark::test
