// The timeline brain's pitch, catcher and batter sequences: the notice times of a pitch in float32,
// the throw's hand-over to the catcher, the batter's answer by the swing command, the bunt cancel's,
// the sudden bunt's and the bunt's contact times, the catcher's end of the pitch, the intentional
// walk's stance and the pick-off start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/R27_GLOBAL.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/PitchFixture.h"
#include "match/physics/TBParameter.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/timeline/TimelineTime.h"
#include "support/match/TimelineBrainFixture.h"
#include "tables/TBLManager.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using SR = SIPLAYER_ROLE;
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using BR = BASE_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using PS = PLAYER_STATUS;
using SI = SI_RESULT;
using CST = CP_SWING_TYPE;
using CSRT = CP_SWING_RESULT_TYPE;

// Role indices in these tests: 0 is the catcher, 1 the pitcher and 9 the batter, so an expected
// RoleIndex tells who receives a message.
class TBE_BBPlayerPitchTest : public TimelineBrainFixture {
protected:
    // The pitch's flight lasts 0.5 s and reaches the zone after 0.45 s.
    static constexpr float kFlight = 0.5f;
    // This equals 0.9 x kFlight, and 0.9 is the first ratio in the ball row that SetUp writes.
    // Pitch() asserts both times, so changing one of these numbers alone fails there first.
    static constexpr float kZone = 0.45f;

    void SetUp() override {
        TimelineBrainFixture::SetUp();
        // Both table images must be in place before ReloadTBL reads them. A failed ASSERT in SetUp
        // keeps the test body from running, so no case works on half-loaded tables.
        files.Put("TBL/SISplineDataTBL", SplineWeights::Image());
        files.Text("TBL/SIBallDataTBL", {PitchFixture::BallRow(PitchFixture::kFastball, 0.9f, 1.0f)});
        TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        ASSERT_TRUE(tables->ReloadTBL(TBL::eTBL_SPLINE_DATA));
        ASSERT_TRUE(tables->ReloadTBL(TBL::eTBL_BALLDTA_TBL));
        // The commands are reached through the global TB_PARAM, which outlives a single test. They
        // are initialized here so that a throw or swing type set by one test does not decide the
        // next one.
        Param().ATK_COMMAND_PARAM().Initialize();
        Param().DFS_COMMAND_PARAM().Initialize();
    }
    static TBParameter& Param() { return *R27_GLOBAL::TB_PARAM(); }
    // The pitch of a record, as its message rebuilds it.
    void Pitch() {
        // Speed and zone time are not written directly: the record goes through the pitcher's
        // brain, which derives them. An ASSERT that fails in this helper leaves only the helper,
        // so the calling test still runs on.
        TBE_TBPARAM record;
        record.BallTypeID = PitchFixture::kFastball;
        record.ePitcherRelease = PITCHER_RELEASE::ePR_GOOD;
        record.fSPMeter = kFlight;
        Enter(Brain(SR::eSR_PITCHER), Msg(0, M::eTMSG_PIT_TBPARAM, 1, 0.0f, record));
        ASSERT_FLOAT_EQ(Param().SPEED(), kFlight);
        ASSERT_NEAR(Param().ZTIME(), kZone, 1e-6f);
    }
    TBAEPlayer& Batter() { return Runner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3(0.8f, 0, 0)); }
    static TBE_THROW Throw(PMT motion) {
        return TBE_THROW(1, THROW_TYPE::eTT_NONE, motion, 0.0f, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    }
};

// The throw falls at the end of the motion, the batter's notice 0.2 s before it and the steal
// notice after 0.1666 of it. For 1.5 s from 0 that gives 1500, 1300 and 249, since 249.9 is cut
// and not rounded.
TEST_F(TBE_BBPlayerPitchTest, TheNoticeTimesOfAPitchInFloat32) {
    const struct {
        float length;
        int32_t start;
        bool runner;  // on first: the stretch, else the windup
        int32_t thrown, ready, steal;
    } cases[] = {
        {1.5f, 0, false, 1500, 1300, 249},
        {1.8f, 1000, true, 2800, 2599, 1299},  // (1.8 - 0.2) x 1000 is 1599.99988 in float32
        {1.6f, 2500, false, 4100, 3900, 2766},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Fresh();
        // The runner must be there before the motion is chosen, because the stretch belongs to a
        // pitcher with a man on first. The state and the motion below have to agree for a
        // realistic case.
        if (c.runner) Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE));
        const PMT motion = c.runner ? PMT::ePMT_P_THROW_1 : PMT::ePMT_P_THROW_2;
        MotionLength(motion, c.length);
        // The comparison is exact on purpose: the expected milliseconds depend on the last float32
        // bit, so a length that came back slightly changed would shift them by one.
        ASSERT_EQ(MOTION_CONVERT::GetMotionTime(&F(SR::eSR_PITCHER), motion), c.length);
        Enter(Brain(SR::eSR_PITCHER), Msg(c.start, M::eTMSG_PIT_THROW_START, 1, 0.0f, Throw(motion)));
        const std::vector<TBEMessage> next = TakePending();
        // The three messages stand in order of time, for example 2766, 3900 and 4100 in the last
        // case, so the indices below depend on the steal notice being the earliest.
        ASSERT_EQ(Kinds(next), (std::vector<M>{M::eTMSG_NOTIFY_STEALBASE_START, M::eTMSG_NOTIFY_BATTER_READY,
                                               M::eTMSG_PIT_THROW}));
        EXPECT_EQ(next[0].tLine, c.steal);
        EXPECT_EQ(next[0].RoleIndex, 1);
        EXPECT_EQ(next[1].tLine, c.ready);
        EXPECT_EQ(next[1].RoleIndex, 9);
        EXPECT_EQ(next[2].tLine, c.thrown);
        EXPECT_EQ(next[2].D.Get<TBE_THROW>().ePMotion, motion);
    }
}

// The throw message moves the ball out of the pitcher's hand, makes the catcher both the catch
// player and the cover of home, and records the time of the throw. A pitch-out adds one notice to
// the catcher.
TEST_F(TBE_BBPlayerPitchTest, TheThrowHandsTheBallToTheCatcher) {
    MotionLength(PMT::ePMT_P_THROW_END, 0.7f);
    for (const bool pitchOut : {false, true}) {
        SCOPED_TRACE(pitchOut);
        Fresh();
        Param().DFS_COMMAND_PARAM().THROW_TYPE(pitchOut ? E_DCP_THROW_TYPE::eDDT_PITCH_OUT : E_DCP_THROW_TYPE::eDTT_NORMAL);
        TBAEPlayer& pitcher = F(SR::eSR_PITCHER);
        // He has to hold the ball first, otherwise the later check that he no longer holds it
        // would prove nothing.
        pitcher.IsBallAttached(true);
        Enter(Brain(pitcher), Msg(1600, M::eTMSG_PIT_THROW, 1, 0.0f, Throw(PMT::ePMT_P_THROW_2)));
        EXPECT_EQ(Defense().CatchPlayer(), &F(SR::eSR_CATCHER));
        EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_HOME_BASE), &F(SR::eSR_CATCHER));
        EXPECT_FALSE(pitcher.IsBallAttached());
        // The stored time is the message's own time line. The batter tests below enter after this
        // step and therefore set THROW_TIME by hand.
        EXPECT_EQ(Param().THROW_TIME(), 1600);
        const std::vector<TBEMessage> next = TakePending();
        std::vector<M> expected{M::eTMSG_NOTIFY_PITCHER_THROW};
        // The pitch-out notice sits between the batter's notice and the end of the throw. That is
        // why the last message is read with back() and not with a fixed index.
        if (pitchOut) expected.push_back(M::eTMSG_NOTIFY_PITCH_OUT_THROW);
        expected.push_back(M::eTMSG_NOTIFY_PITCHER_THROW_END);
        ASSERT_EQ(Kinds(next), expected);
        EXPECT_EQ(next[0].RoleIndex, 9);
        if (pitchOut) { EXPECT_EQ(next[1].RoleIndex, 0); }
        // The motion time is read back instead of writing 0.7, so the expectation follows the
        // length that the motion lookup really yields; with exactly 0.7 s it is 2300.
        EXPECT_EQ(next.back().tLine, 1600 + SecondsToTimeLine(MOTION_CONVERT::GetMotionTime(&pitcher, PMT::ePMT_P_THROW_END)));
    }
}

TEST_F(TBE_BBPlayerPitchTest, TheBatterAnswersThePitchByHisCommand) {
    HitterMotionLength(PMT::ePMT_B_HIT, 0.3f);
    HitterMotionLength(PMT::ePMT_B_BUNT_HIT, 0.25f);
    HitterMotionLength(PMT::ePMT_B_BUNT_CANCEL, 0.4f);
    HitterMotionLength(PMT::ePMT_B_BUNT_START, 0.35f);
    // A swing result of NONE or a looking command lets the pitch through. A forced miss still
    // starts the swing and stores the same result as a hit, and FORCE_HIT_TBL is left unanswered,
    // with neither a result nor a message.
    const struct {
        CSRT result;
        CST swing;
        SI stored;
        M kind;
    } cases[] = {
        {CSRT::eCSRT_NONE, CST::eCST_NORMAL_SWING, SI::eSI_LOOKING, M::eTMSG_PIT_THROW_END},
        {CSRT::eCSRT_FORCE_HIT, CST::eCST_LOOKING, SI::eSI_LOOKING, M::eTMSG_PIT_THROW_END},
        {CSRT::eCSRT_FORCE_HIT, CST::eCST_NORMAL_SWING, SI::eSI_HIT, M::eTMSG_BAT_HIT_START},
        {CSRT::eCSRT_FORCE_MISS, CST::eCST_PULL_SWING, SI::eSI_HIT, M::eTMSG_BAT_HIT_START},
        {CSRT::eCSRT_FORCE_HIT, CST::eCST_BUNT_1B_SWING, SI::eSI_BUNT_1B_HIT, M::eTMSG_BAT_BUNT_HIT_START},
        {CSRT::eCSRT_FORCE_HIT, CST::eCST_FAKE_BUNT_SWING, SI::eSI_BUNT_SLASH_HIT, M::eTMSG_BUNT_CANCEL_START},
        {CSRT::eCSRT_FORCE_HIT, CST::eCST_SUDDEN_BUNT_SWING, SI::eSI_SUDDEN_BUNT_HIT, M::eTMSG_SUDDEN_BUNT_START},
        {CSRT::eCSRT_FORCE_HIT_TBL, CST::eCST_NORMAL_SWING, SI::eSI_NONE, M::eTMSG_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<CSRT>::ToString(c.result) + " " + Enum<CST>::ToString(c.swing));
        Fresh();
        Pitch();
        // The pitcher's throw message is not run here, so its time is supplied by hand. It has to
        // match the time of the notice, as it would in a full pitch.
        Param().THROW_TIME(1600);
        Param().ATK_COMMAND_PARAM().SWING_RESULT(c.result);
        Param().ATK_COMMAND_PARAM().SWING_TYPE(c.swing);
        TBAEPlayer& b = Batter();
        const int32_t T = 1600;
        Enter(Brain(b), Msg(T, M::eTMSG_NOTIFY_PITCHER_THROW, 9));
        EXPECT_EQ(match.siResult, c.stored);
        const std::vector<TBEMessage> next = TakePending();
        if (c.kind == M::eTMSG_NONE) {
            EXPECT_TRUE(next.empty());  // no handling: nothing follows the notice
            continue;
        }
        // Exactly one follow-up is allowed; a swing that also scheduled the catcher's end of the
        // pitch would fail here.
        ASSERT_EQ(Kinds(next), std::vector<M>{c.kind});
        const TBEMessage& m = next[0];
        const float hit = MOTION_CONVERT::GetMotionTime(&b, PMT::ePMT_B_HIT);
        const float buntHit = MOTION_CONVERT::GetMotionTime(&b, PMT::ePMT_B_BUNT_HIT);
        switch (c.kind) {
            case M::eTMSG_PIT_THROW_END:
                EXPECT_EQ(m.RoleIndex, 0);
                // Without a swing the catcher's end comes after the whole flight, 1600 + 500 =
                // 2100, and not at the zone time of 2050.
                EXPECT_EQ(m.tLine, T + SecondsToTimeLine(kFlight));
                EXPECT_EQ(m.D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(SI::eSI_LOOKING));
                break;
            case M::eTMSG_BAT_HIT_START:
                // The swing starts early enough for its 0.3 s to end when the ball is in the zone:
                // (0.45 - 0.3) x 1000 + 1600, about 1750. The sum is done in float and cut once at
                // the end; adding T as an integer could differ by one.
                EXPECT_EQ(m.tLine, static_cast<int32_t>((Param().ZTIME() - hit) * 1000.0f + static_cast<float>(T)));
                break;
            case M::eTMSG_BAT_BUNT_HIT_START:
                // The same rule with the shorter bunt motion: (0.45 - 0.25) x 1000 + 1600, about
                // 1800.
                EXPECT_EQ(m.tLine, static_cast<int32_t>((Param().ZTIME() - buntHit) * 1000.0f + static_cast<float>(T)));
                EXPECT_EQ(m.D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(SI::eSI_BUNT_1B_HIT));
                break;
            default:
                // The bunt cancel and the sudden bunt begin with the throw itself. They carry the
                // throw time in iTarget, from which the later steps can still count once their own
                // start motion is over.
                EXPECT_EQ(m.tLine, T);
                EXPECT_EQ(m.D.Get<TBE_TARGET>().iTarget, T);
                break;
        }
    }
}

TEST_F(TBE_BBPlayerPitchTest, TheContactTimesOfTheBuntsAndTheBuntCancel) {
    HitterMotionLength(PMT::ePMT_B_HIT, 0.3f);
    HitterMotionLength(PMT::ePMT_B_BUNT_HIT, 0.25f);
    // These lengths are short enough to fit before the zone time: cancel and swing take 0.1 + 0.3
    // = 0.4 s of the 0.45 s, and the sudden bunt's 0.12 s ends before its contact at 0.2 s.
    HitterMotionLength(PMT::ePMT_B_BUNT_CANCEL, 0.1f);
    HitterMotionLength(PMT::ePMT_B_BUNT_START, 0.12f);
    const struct {
        CST swing;
        M contact;      // the message of the contact
        float before;   // the contact falls this much before the ball reaches the zone
    } cases[] = {
        {CST::eCST_FAKE_BUNT_SWING, M::eTMSG_BAT_HIT, 0.0f},
        {CST::eCST_BUNT_1B_SWING, M::eTMSG_BAT_BUNT_HIT, 0.0f},
        {CST::eCST_SUDDEN_BUNT_SWING, M::eTMSG_BAT_BUNT_HIT, 0.25f},  // no bunt-hit start on this road
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<CST>::ToString(c.swing));
        Fresh();
        Pitch();
        Param().THROW_TIME(1600);
        Param().ATK_COMMAND_PARAM().SWING_RESULT(CSRT::eCSRT_FORCE_HIT);
        Param().ATK_COMMAND_PARAM().SWING_TYPE(c.swing);
        Batter();
        // Here the notice is put into the recorder and the whole chain is run, instead of entering
        // one message, because the contact is several messages later.
        Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(1600, M::eTMSG_NOTIFY_PITCHER_THROW, 9)));
        const TBEMessageList& done = Run();
        const TBEMessage* contact = Find(done, c.contact);
        ASSERT_NE(contact, nullptr);
        // The zone is at 1600 + 450 = 2050. For the sudden bunt it is 1600 + 200 = 1800, the bunt
        // motion's 0.25 s earlier.
        const int32_t zone = 1600 + SecondsToTimeLine(kZone - c.before);
        // One millisecond of slack is left because the times of the chain are cut to whole
        // milliseconds along the way.
        EXPECT_NEAR(contact->tLine, zone, 1);
        EXPECT_EQ(match.events.back().ePlayEvent,
                  static_cast<int32_t>(c.contact == M::eTMSG_BAT_HIT ? PLAY_EVENT::ePE_TBE_HIT : PLAY_EVENT::ePE_TBE_BUNT_HIT));
        // The event must point at the very message in the finished list, not at an equal copy, so
        // done has to stay alive and unchanged while this is compared.
        EXPECT_EQ(match.events.back().object, contact);
        if (c.swing == CST::eCST_SUDDEN_BUNT_SWING) {
            EXPECT_EQ(Find(done, M::eTMSG_BAT_BUNT_HIT_START), nullptr);
            EXPECT_EQ(contact->D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(SI::eSI_SUDDEN_BUNT_HIT));
        }
    }
}

TEST_F(TBE_BBPlayerPitchTest, TheCatchersEndOfThePitch) {
    for (const SI result : {SI::eSI_LOOKING, SI::eSI_BASE_ON_BALLS}) {
        SCOPED_TRACE(Enum<SI>::ToString(result));
        Fresh();
        // The list is emptied after Fresh(), so the exact comparison below sees only what the
        // catcher's message raises.
        scene->events.clear();
        match.siResult = result;
        TBAEPlayer& c = F(SR::eSR_CATCHER);
        Enter(Brain(c), Msg(2100, M::eTMSG_PIT_THROW_END, 0, 0.0f, TBE_TARGET(static_cast<int32_t>(result), false,
                                                                                PMT::ePMT_NONE, Vector3::zero())));
        ASSERT_FALSE(match.events.empty());
        EXPECT_EQ(match.events[0].ePlayEvent, static_cast<int32_t>(PLAY_EVENT::ePE_TBE_JUDGE_THROWBALL));
        EXPECT_EQ(match.events[0].object, &Brain(c));
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_NOTIFY_THROW_FIN});
        EXPECT_EQ(next[0].D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(result));
        // The judgement first, then what it leads to, all raised on the play state's match.
        std::vector<PlayEventRecorder::Event> raised{
            {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_JUDGE_THROWBALL), &Brain(c)}};
        // The walk is raised between the judgement and the turn end. Its object is the catcher
        // himself, while the judgement carries his brain, so the two pointers are not
        // interchangeable.
        if (result == SI::eSI_BASE_ON_BALLS) raised.push_back({static_cast<int32_t>(PLAY_EVENT::ePE_TBE_BASE_ON_BALLS), &c});
        raised.push_back({static_cast<int32_t>(PLAY_EVENT::ePE_TBE_CALC_TURNEND), &c});
        EXPECT_EQ(scene->events, raised);
    }
    // With a runner stealing, the catcher throws instead: his end of the pitch raises no turn end of
    // its own (the turn end is his throw decision's).
    Fresh();
    scene->events.clear();
    Runners().IS_ACTIVE_STEALBASE(true);
    TBAEPlayer& c = F(SR::eSR_CATCHER);
    Enter(Brain(c), Msg(2100, M::eTMSG_PIT_THROW_END, 0));
    EXPECT_TRUE(c.IsBallAttached());
    EXPECT_NE(Find(TakePending(), M::eTMSG_NOTIFY_ACTIVE_STEALBASE), nullptr);
    // Comparing the whole list also proves that the turn end is raised once; a second one from the
    // end of the pitch would make it longer.
    EXPECT_EQ(scene->events, (std::vector<PlayEventRecorder::Event>{
                                 {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_JUDGE_THROWBALL), &Brain(c)},
                                 {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_CALC_TURNEND), &c}}));
}

TEST_F(TBE_BBPlayerPitchTest, TheIntentionalWalkStanceAndThePickOffStart) {
    MotionLength(PMT::ePMT_C_BASEONBALL_R_STAND, 1.2f);
    MotionLength(PMT::ePMT_P_PICKOFF1B, 1.0f);
    Batter();
    TBAEPlayer& c = F(SR::eSR_CATCHER);
    c.PSTATUS(PS::ePS_CATCHER_ITN_4BALL);
    // BuildMessage turns a waiting status into messages and clears it, so a second call would not
    // start the same stance again.
    Brain(c).BuildMessage(0);
    EXPECT_EQ(c.PSTATUS(), PS::ePS_NONE);
    std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_CAT_ITN_4BALL_STAND});
    const PMT stand = next[0].D.Get<TBE_TARGET>().ePMotion;
    // Either side is accepted, as the test does not fix the batter's stance; the rest works with
    // the motion actually chosen.
    EXPECT_TRUE(stand == PMT::ePMT_C_BASEONBALL_R_STAND || stand == PMT::ePMT_C_BASEONBALL_L_STAND);
    Enter(Brain(c), next[0]);
    EXPECT_EQ(c.LAST_MOTION(), stand);
    next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_CAT_ITN_4BALL_STAND_END});
    EXPECT_EQ(next[0].tLine, SecondsToTimeLine(MOTION_CONVERT::GetMotionTime(&c, stand)));

    TBAEPlayer& p = F(SR::eSR_PITCHER);
    p.PSTATUS(PS::ePS_PITCHER_PICK_OFF_1B);
    Brain(p).BuildMessage(500);
    EXPECT_EQ(p.PSTATUS(), PS::ePS_NONE);
    next = TakePending();
    ASSERT_EQ(Kinds(next), (std::vector<M>{M::eTMSG_PIT_PICKOFF_START, M::eTMSG_NOTIFY_STEALBASE_START}));
    const float m = MOTION_CONVERT::GetMotionTime(&p, PMT::ePMT_P_PICKOFF1B);
    EXPECT_FLOAT_EQ(next[0].fDur, m);
    // The status goes along in iTarget, which tells the later steps the base of the pick-off after
    // PSTATUS has been cleared.
    EXPECT_EQ(next[0].D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(PS::ePS_PITCHER_PICK_OFF_1B));
    // The steal notice uses the same 0.1666 share as a pitch: with a motion of 1.0 s it falls
    // about 166 ms after the start at 500.
    EXPECT_EQ(next[1].tLine, 500 + SecondsToTimeLine(m * 0.1666f));
    // A pick-off throw type is thrown by the pick-off status: the throw start builds no pitch.
    Param().DFS_COMMAND_PARAM().THROW_TYPE(E_DCP_THROW_TYPE::eDTT_PICKOFF_2B);
    // The status is used up even though no message results, so the pitcher does not try the same
    // start again at the next build.
    p.PSTATUS(PS::ePS_PITCHER_THOW_START);
    Brain(p).BuildMessage(0);
    EXPECT_EQ(p.PSTATUS(), PS::ePS_NONE);
    EXPECT_TRUE(TakePending().empty());
}

}  // namespace
}  // namespace ballpark::test
