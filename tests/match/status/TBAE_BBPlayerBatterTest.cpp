// The batter's actions in action mode on a headless body: the statuses of his stances, swings and
// bunts with their apply types, lengths and payloads, the swing blend from the contact point, the
// swings after contact, the practice swing and the swing-timing checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/team/TBAEPlayInfo.h"
#include "support/match/ActionPitchFixture.h"

namespace ballpark::test {
namespace {

using A = TBA_STATUS_APPLY_TYPE;
using PS = PLAYER_STATUS;

// A test puts the batter in a stance, calls a builder of his brain and reads the status it queued.
// No fixed step runs in these tests, so a status is checked as it was built: still in the queue,
// with its start, its target and its payload untouched by any update.
class BatterActionTest : public ActionPitchFixture {
protected:
    // The brain under test is always the batter's; the pitch fixture supplies the bodies, the
    // clock and the match around him.
    TBAE_BBPlayer& Brain() { return BrainOf(Batter()); }
    // The last status queued.
    const TBAStatus& Queued() {
        // The reference points at the brain's own entry, so read it before the next Stance call
        // clears the queue.
        EXPECT_FALSE(Brain().STATUS_LIST().empty());
        return *Brain().STATUS_LIST().back();
    }
    static float Duration(const TBAStatus& s) { return s.m_fTargetTime - s.m_fStartTime; }
    void Stance(PMT motion) {
        // Clearing comes first so that whatever is in the queue afterwards came from the builder
        // under test. The motion is then set because the builders choose by it: the same call can
        // queue a different status, or none, from another stance.
        Brain().ClearAllStatus();
        Batter().PlayAnimation(motion, 0.0f);
    }
};

TEST_F(BatterActionTest, EachBuilderQueuesItsStatusWithItsApplyTypeAndLength) {
    Pitch().LAST_POS(Vector3::zero());
    const struct {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so builders with different
        // arguments fit one table.
        void (*build)(TBAE_BBPlayer&);
        S status;
        A apply;
        // A negative length means the length is not checked, and ePMT_NONE below means the motion
        // is not checked; the foul swing needs both, since its motion is drawn at random. For the
        // ready wait, 0.71 comes off the time given: 1.0 leaves 0.29, while 0.5 would leave -0.21
        // and is held at 0.
        float length;
        PMT motion;  // the body's motion afterwards
    } cases[] = {
        {"BatterWait", [](TBAE_BBPlayer& b) { b.BatterWait(); }, S::eTBA_BATTER_WAIT, A::eTSAT_REPLACE, 0.0f, PMT::ePMT_B_WAIT},
        {"BatterReady", [](TBAE_BBPlayer& b) { b.BatterReady(1.0f); }, S::eTBA_BATTER_READY_WAIT, A::eTSAT_IGNORE_TIME,
         1.0f - 0.71f, PMT::ePMT_B_WAIT},
        {"BatterReady/short", [](TBAE_BBPlayer& b) { b.BatterReady(0.5f); }, S::eTBA_BATTER_READY_WAIT,
         A::eTSAT_IGNORE_TIME, 0.0f, PMT::ePMT_B_WAIT},
        {"Batter4BallThrowReady", [](TBAE_BBPlayer& b) { b.Batter4BallThrowReady(); }, S::eTBA_BATTER_4BTHROW_READY,
         A::eTSAT_IGNORE_TIME, 0.0f, PMT::ePMT_B_WAIT},  // the pitch's flight time: none built
        {"BatterSwingStart", [](TBAE_BBPlayer& b) { b.BatterSwingStart(Vector3(0.1f, 0.8f, 0.3f)); }, S::eTBA_HIT_START,
         A::eTSAT_IGNORE_TIME, 0.0f, PMT::ePMT_B_HIT_BLEND},
        {"BatterSlashHit", [](TBAE_BBPlayer& b) { b.BatterSlashHit(Vector3(0.1f, 0.8f, 0.3f)); }, S::eTBA_SLASH_HIT,
         A::eTSAT_IGNORE_TIME, 0.0f, PMT::ePMT_B_HIT_BLEND},
        {"BatterBuntStart", [](TBAE_BBPlayer& b) { b.BatterBuntStart(); }, S::eTBA_BUNT_START, A::eTSAT_IGNORE_TIME,
         2000000.0f, PMT::ePMT_B_BUNT_START},
        {"BatterBuntCancelWait", [](TBAE_BBPlayer& b) { b.BatterBuntCancelWait(0.25f); }, S::eTBA_BUNT_CANCEL_WAIT,
         A::eTSAT_IGNORE_TIME, 0.25f, PMT::ePMT_B_WAIT},
        {"BatterBuntCancel", [](TBAE_BBPlayer& b) { b.BatterBuntCancel(); }, S::eTBA_BUNT_CANCEL, A::eTSAT_IGNORE_TIME,
         0.0f, PMT::ePMT_B_BUNT_CANCEL},
        {"BatterBuntModeCancel", [](TBAE_BBPlayer& b) { b.BatterBuntModeCancel(); }, S::eTBA_BUNT_MODE_CANCEL,
         A::eTSAT_IGNORE_TIME, 0.0f, PMT::ePMT_B_BUNT_CANCEL},
        {"BatterBuntModeCancelWithTime", [](TBAE_BBPlayer& b) { b.BatterBuntModeCancelWithTime(); }, S::eTBA_BUNT_CANCEL,
         A::eTSAT_REPLACE, 0.31f, PMT::ePMT_B_BUNT_CANCEL},
        {"BatterBuntHit", [](TBAE_BBPlayer& b) { b.BatterBuntHit(); }, S::eTBA_BUNT_HIT_START, A::eTSAT_IGNORE_TIME,
         0.0f, PMT::ePMT_B_BUNT_HIT},
        {"ATKFoulHitWait", [](TBAE_BBPlayer& b) { b.ATKFoulHitWait(); }, S::eTBA_HIT_FOUL_SWING, A::eTSAT_NORMAL, -1.0f,
         PMT::ePMT_NONE},
        {"DBY_BatterHitWait", [](TBAE_BBPlayer& b) { b.DBY_BatterHitWait(false); }, S::eTBA_DBY_HIT_SWING,
         A::eTSAT_NORMAL, 1.31f, PMT::ePMT_B_PRACTICESWING_01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset for every row matters, because the swing and bunt builders change the motion
        // and would hand the next row another stance.
        Stance(PMT::ePMT_B_WAIT);
        c.build(Brain());
        // A fatal check, since the lines below read the queue's last entry; the exact size also
        // shows that a builder adds one status and not a chain.
        ASSERT_EQ(Brain().STATUS_LIST().size(), 1u);
        const TBAStatus& s = Queued();
        EXPECT_EQ(s.m_eStatus, c.status);
        EXPECT_EQ(s.m_ApplyType, c.apply);
        EXPECT_EQ(s.m_PlayerKey, Batter().PLAYER_KEY());
        EXPECT_EQ(s.m_fStartTime, Clock());
        if (c.length >= 0.0f) {
            EXPECT_NEAR(Duration(s), c.length, 1e-5f);
        }
        if (c.motion != PMT::ePMT_NONE) {
            EXPECT_EQ(Batter().LAST_MOTION(), c.motion);
        }
    }
}

TEST_F(BatterActionTest, TheSwingHoldsTheZoneRatesOfTheContactPointAndSetsTheBlend) {
    const struct {
        Vector3 contact;
        // The expected rates fit x / 0.26 and (y - 0.75) / 0.33, both held to -1..1, with 0.2 then
        // taken off the height. The contact (0.13, 0.75) gives 0.5 and 0 - 0.2 = -0.2; (-1, 0)
        // runs past both limits and gives -1 and -1 - 0.2 = -1.2.
        float rx, ry;
    } cases[] = {{{0.26f, 1.08f, 0.4f}, 1.0f, 0.8f}, {{-1.0f, 0.0f, 0.0f}, -1.0f, -1.2f}, {{0.13f, 0.75f, 0.2f}, 0.5f, -0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contact.x << " " << c.contact.y);
        // Both kinds of swing must give the same rates for the same contact point; just the status
        // differs.
        for (bool slash : {false, true}) {
            Stance(PMT::ePMT_B_WAIT);
            if (slash)
                Brain().BatterSlashSwingStart(c.contact);  // from a normal stance: the slash hit at once
            else
                Brain().BatterSwingStart(c.contact);
            const TBAStatus& s = Queued();
            EXPECT_EQ(s.m_eStatus, slash ? S::eTBA_SLASH_HIT : S::eTBA_HIT_START);
            EXPECT_EQ(s.eDType, TBE_DATA_TYPE::eTDT_TARGET);
            // The target field carries the two rates here, not a point in space, so its z stays 0
            // whatever the depth of the contact.
            const Vector3 rates = s.D.Get<TBE_TARGET>().v3Target;
            EXPECT_NEAR(rates.x, c.rx, 1e-5f);
            EXPECT_NEAR(rates.y, c.ry, 1e-5f);
            EXPECT_EQ(rates.z, 0.0f);
            // The body's blend parameters must agree with the payload: BLR takes the sideways rate
            // and BLH the height rate.
            EXPECT_NEAR(batterBody->params.at("BLR"), c.rx, 1e-5f);
            EXPECT_NEAR(batterBody->params.at("BLH"), c.ry, 1e-5f);
        }
    }
}

TEST_F(BatterActionTest, TheBuntStanceDecidesTheReadyTheSlashAndTheCancels) {
    // In the bunt start the ready is skipped; in the bunt wait it is queued.
    Stance(PMT::ePMT_B_BUNT_START);
    Brain().BatterReady(1.0f);
    EXPECT_TRUE(Brain().STATUS_LIST().empty());
    Stance(PMT::ePMT_B_BUNT_WAIT);
    Brain().BatterReady(1.0f);
    EXPECT_EQ(Queued().m_eStatus, S::eTBA_BATTER_READY_WAIT);

    // A bunt start in the stance keeps the stance's motion.
    Stance(PMT::ePMT_B_BUNT_WAIT);
    // From the normal wait this call plays ePMT_B_BUNT_START, as the table test shows; a batter
    // already in the bunt wait must not start that motion over.
    Brain().BatterBuntStart();
    EXPECT_EQ(Queued().m_eStatus, S::eTBA_BUNT_START);
    EXPECT_EQ(Batter().LAST_MOTION(), PMT::ePMT_B_BUNT_WAIT);

    // A slash from the stance pulls the bunt back first and keeps the contact point for the hit.
    for (PMT stance : {PMT::ePMT_B_BUNT_START, PMT::ePMT_B_BUNT_WAIT}) {
        Stance(stance);
        Brain().BatterSlashSwingStart(Vector3(0.2f, 0.9f, 0.5f));
        const TBAStatus& s = Queued();
        EXPECT_EQ(s.m_eStatus, S::eTBA_SLASH_HIT_START);
        EXPECT_EQ(s.m_ApplyType, A::eTSAT_IGNORE_TIME);
        // The status lasts as long as the pull-back motion, so the hit cannot come before the bat
        // is back.
        EXPECT_NEAR(Duration(s), Length(PMT::ePMT_B_BUNT_CANCEL), 1e-5f);
        // Unlike the slash hit, whose payload holds zone rates, this one keeps the raw contact
        // point, hence the exact comparison.
        EXPECT_EQ(s.D.Get<TBE_TARGET>().v3Target, Vector3(0.2f, 0.9f, 0.5f));
        EXPECT_EQ(Batter().LAST_MOTION(), PMT::ePMT_B_BUNT_CANCEL);
    }

    // The cancels act only in the stance.
    for (PMT stance : {PMT::ePMT_B_BUNT_START, PMT::ePMT_B_BUNT_WAIT, PMT::ePMT_B_HIT_BLEND, PMT::ePMT_B_WAIT}) {
        const bool inStance = stance != PMT::ePMT_B_HIT_BLEND && stance != PMT::ePMT_B_WAIT;
        for (bool mode : {false, true}) {
            Stance(stance);
            if (mode)
                Brain().BuntModeCancel();
            else
                Brain().BuntCancel();
            // Outside the bunt stance a cancel is a silent no-op, so callers may send it without
            // checking the motion first.
            EXPECT_EQ(Brain().STATUS_LIST().size(), inStance ? 1u : 0u);
            if (inStance) {
                // Both calls end in the same status, even BuntModeCancel; eTBA_BUNT_MODE_CANCEL
                // comes from BatterBuntModeCancel in the table test.
                EXPECT_EQ(Queued().m_eStatus, S::eTBA_BUNT_CANCEL);
            }
        }
    }
}

TEST_F(BatterActionTest, AfterContactTheSwingByPlayerStatusEndsWhereTheMotionCarriesHim) {
    const Vector3 plate(-0.8f, 0.0f, 0.0f);
    Pitch().LAST_POS(Vector3::zero());
    const struct {
        PS status;
        PMT motion;   // played and stored
        float length;
    } cases[] = {
        {PS::ePS_HIT_WAIT, PMT::ePMT_B_SWING_BLEND, 0.91f},
        {PS::ePS_HIT_POWER_WAIT, PMT::ePMT_B_POWERSWING, 1.11f},
        {PS::ePS_BUNT_WAIT, PMT::ePMT_B_BUNT_SWING, 0.61f},
        {PS::ePS_NONE, PMT::ePMT_NONE, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<PS>::ToString(c.status));
        Stance(PMT::ePMT_B_HIT_BLEND);
        Batter().SetPosition(plate);
        // The swing moves him on to eRRE_TO_1B, so the state is put back for each row; otherwise a
        // later row would pass on what the row before it left.
        Batter().RUN_STATE(RUNNER_STATE::eRRE_BATTER);
        Batter().PSTATUS(c.status);
        Brain().BuildAction();
        if (c.status == PS::ePS_NONE) {
            // Not a swing status: BuildAction queues nothing; the swing itself still goes out empty.
            EXPECT_TRUE(Brain().STATUS_LIST().empty());
            // Called directly with a status that has no swing, it still queues a hit swing of
            // length 0 with no motion.
            Brain().ATKHitWait(c.status);
        }
        const TBAStatus& s = Queued();
        EXPECT_EQ(s.m_eStatus, S::eTBA_HIT_SWING);
        EXPECT_EQ(s.m_ApplyType, A::eTSAT_NORMAL);
        EXPECT_EQ(s.eDType, TBE_DATA_TYPE::eTDT_MOTION_MOVE);
        EXPECT_NEAR(Duration(s), c.length, 1e-5f);
        const TBE_MOTION_MOVE move = s.D.Get<TBE_MOTION_MOVE>();
        EXPECT_EQ(move.v3Start, plate);
        EXPECT_EQ(move.v3End, Vector3::zero());  // the swings have no reposition row here
        EXPECT_EQ(move.ePMotion, c.motion);
        // With no motion to play, the hit blend set by Stance stays on the body, while the payload
        // stores ePMT_NONE.
        EXPECT_EQ(Batter().LAST_MOTION(), c.motion == PMT::ePMT_NONE ? PMT::ePMT_B_HIT_BLEND : c.motion);
        EXPECT_EQ(Batter().RUN_STATE(), RUNNER_STATE::eRRE_TO_1B);
    }
}

TEST_F(BatterActionTest, AFoulSwingIsEitherFoulSwingAboutHalfTheTime) {
    // The fixed seed makes the draws repeatable. For 2000 even draws the standard deviation of the
    // share is about 0.011, so the 0.04 allowed below is more than three of them.
    Random::InitState(77);
    std::map<PMT, int> counts;
    for (int i = 0; i < 2000; ++i) {
        Stance(PMT::ePMT_B_HIT_BLEND);
        Batter().PSTATUS(PS::ePS_FOUL_HIT_WAIT);
        Brain().BuildAction();
        const PMT motion = Batter().LAST_MOTION();
        ++counts[motion];
        // The length is taken from the motion that was drawn, not from a fixed one.
        EXPECT_NEAR(Duration(Queued()), Length(motion), 1e-5f);
        EXPECT_EQ(Batter().RUN_STATE(), RUNNER_STATE::eRRE_TO_1B);
    }
    // Checked before the lookups below, because indexing a map adds a missing key and would change
    // its size.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[PMT::ePMT_B_FOULSWING_2] / 2000.0, 0.5, 0.04);
    EXPECT_NEAR(counts[PMT::ePMT_B_FOULSWING_1] / 2000.0, 0.5, 0.04);
}

TEST_F(BatterActionTest, ThePracticeSwingLastsTheSwingWhicheverMotionPlays) {
    for (bool bunt : {false, true}) {
        Stance(PMT::ePMT_B_WAIT);
        Brain().DBY_BatterHitWait(bunt);
        const PMT motion = bunt ? PMT::ePMT_B_BUNT_CANCEL : PMT::ePMT_B_PRACTICESWING_01;
        EXPECT_EQ(Batter().LAST_MOTION(), motion);
        const TBAStatus& s = Queued();
        // The bunt variant plays the bunt cancel motion but keeps the practice swing's length,
        // 1.31 in the table test.
        EXPECT_NEAR(Duration(s), Length(PMT::ePMT_B_PRACTICESWING_01), 1e-5f);
        const TBE_MOTION_MOVE move = s.D.Get<TBE_MOTION_MOVE>();
        EXPECT_EQ(move.ePMotion, motion);
        // Start and end are both his own position, so the practice swing does not carry him
        // anywhere.
        EXPECT_EQ(move.v3Start, Batter().GetPosition());
        EXPECT_EQ(move.v3End, Batter().GetPosition());
    }
}

TEST_F(BatterActionTest, TheSwingTimingChecks) {
    BBPithcerThrowBall ball;  // its own clock at 0
    // The user's side is not batting (both sides are the computer's): no bunt by time.
    Stance(PMT::ePMT_B_BUNT_WAIT);
    Play().BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_SWING);
    // A time of -1 is already past on a ball clock of 0, so timing does not hold the bunt back
    // here. The same value stays set for the forced checks below, as Stance clears statuses and
    // not the timing.
    Brain().BATTER_HIT_TIMMING(-1.0f);
    Brain().UpdateBatterSwingTiming(&ball);
    EXPECT_TRUE(Brain().STATUS_LIST().empty());

    // The computer batter's swing by time: in the top half the away side bats and no decision is
    // asked; the swing starts once the ball is due.
    Stance(PMT::ePMT_B_WAIT);
    Brain().ForceUpdateBatterSwingTiming(&ball);
    EXPECT_EQ(Queued().m_eStatus, S::eTBA_HIT_START);
    // The play is still in bunt swing mode from above, yet the forced check starts a normal swing
    // and records that type.
    EXPECT_EQ(Play().BSWING_TYPE(), BATTER_SWING_TYPE::eBST_SWING);
    // Already swinging: nothing more.
    for (PMT swinging : {PMT::ePMT_B_HIT_BLEND, PMT::ePMT_B_SWING_BLEND, PMT::ePMT_B_SWING_MISS, PMT::ePMT_B_SWINGOUT}) {
        // The ball is still due, so it is the swinging motion alone that keeps the queue empty.
        Stance(swinging);
        Brain().ForceUpdateBatterSwingTiming(&ball);
        EXPECT_TRUE(Brain().STATUS_LIST().empty());
    }
    // The decision a match's mode gives for its computer batter reaches the brain through its play
    // state's context.
    Mode().aiBatterResult = static_cast<int32_t>(AIBATTER_RESULT::eABR_HUT_SWING);
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(Brain().PLAY_CONTEXT(), nullptr);
    EXPECT_EQ(Brain().PLAY_CONTEXT()->AIBatterResult(), AIBATTER_RESULT::eABR_HUT_SWING);
}

}  // namespace
}  // namespace ballpark::test
