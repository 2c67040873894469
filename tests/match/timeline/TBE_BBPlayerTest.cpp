// The timeline brain's core: what becomes its current message, its status table, its notices with
// their play events, the position on a move before, during and after it, the reception of an
// announced throw, and repositions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "presentation/TestStadium.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/PlayEventRecorder.h"
#include "support/match/TimelineFixture.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using SR = SIPLAYER_ROLE;
using PS = PLAYER_STATUS;
using PMT = PLAYER_MOTION_TYPE;

// Checks one player's timeline brain by feeding it messages and reading back the player, the
// recorder's queue and the play events raised. A test builds a message with Msg or Move and either
// hands it straight to ProcessMessage or lets the recorder route it through the fake match to the
// handler set for its slot. PassAt runs a call inside a pass at a chosen time, for calls whose
// result is a notice on the queue. Link ties recorder, play and fake match together, and has to be
// repeated after NewPlay, as must fetching a player.
class TBE_BBPlayerTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        scene = playManager;
        Link();
    }
    // The recorder routes through the fake match; the play state's events are recorded, then reach
    // it too.
    void Link() {
        Recorder().MATCH_LINK(&match);
        // Takes the play that is current at this moment, so a later NewPlay leaves the recorder
        // scene watching the old one until Link runs again.
        scene->Watch(Play());
        scene->next = &match;
    }
    void TearDown() override {
        FieldPlayFixture::TearDown();
        engine::Scene::Reset();
    }

    // The recorder is reached through a static call and shared by whatever runs in a test, so
    // tests that loop over several cases clear it at the end of a case.
    static TBE_Recorder& Recorder() { return *TINFO::TBE_RECORDER(); }
    TBE_BBPlayer& Brain(SR role) { return *TBE_BBPlayer::Of(&F(role)); }
    // Times on the line are whole milliseconds while durations are seconds: a message at 1000 with
    // a duration of 2.0 ends at 3000. The caller owns the message until it is pushed.
    static std::unique_ptr<TBEMessage> Msg(int32_t tLine, M kind, int32_t slot, float fDur = 0.0f) {
        std::unique_ptr<TBEMessage> msg = Recorder().PopFromCache();
        msg->tLine = tLine;
        msg->fDur = fDur;
        msg->eTMsg = kind;
        msg->RoleIndex = slot;
        msg->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
        return msg;
    }
    static std::unique_ptr<TBEMessage> Move(int32_t tLine, float fDur, const Vector3& from, const Vector3& to,
                                            M kind = M::eTMSG_DEF_MOVE, int32_t slot = 5) {
        std::unique_ptr<TBEMessage> msg = Msg(tLine, kind, slot, fDur);
        // Msg has marked the message as having no body, so the type is changed together with the
        // data. The default slot, 5, is the shortstop's.
        msg->eDType = TBE_DATA_TYPE::eTDT_MOVE;
        msg->D.Set(TBE_MOVE(from, to, PROCESS_ROLE::ePR_NONE));
        return msg;
    }
    // Runs a pass at time line t in which `act` runs as the handling of a message there; the
    // brains of the slots given take the messages routed to them. Returns the processed list.
    const TBEMessageList& PassAt(int32_t t, const std::function<void()>& act, std::vector<SR> brains = {}) {
        // The role is captured by value because the handler runs after the loop is over. The brain
        // is looked up when a message arrives, so it is the one of the player then in that role.
        for (SR role : brains)
            match.brains[static_cast<size_t>(role)] = [this, role](TBEMessage& m) { Brain(role).ProcessMessage(&m); };
        return RunPassAt(match, t, act);
    }
    // Gives the first match in list order, or null when there is none. The list still owns the
    // message, so the pointer must not be used once the list has been cleared.
    static const TBEMessage* Find(const TBEMessageList& list, M kind) {
        for (const auto& m : list)
            if (m->eTMsg == kind) return m.get();
        return nullptr;
    }

    FakeTimelineMatch match;
    PlayEventRecorder* scene = nullptr;
};

TEST_F(TBE_BBPlayerTest, OnlyActionKindsBecomeTheCurrentMessage) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    TBE_BBPlayer& brain = Brain(SR::eSR_SSMAN);
    EXPECT_EQ(brain.ROLE_INDEX(), 5);
    // The message is a temporary and is destroyed at the end of this statement. The checks below
    // still read its kind and end point from the brain, so the brain has to keep its own copy.
    brain.ProcessMessage(Move(1000, 2.0f, Vector3(0, 0, 20), Vector3(10, 0, 20)).get());
    EXPECT_EQ(brain.NOW_MESSAGE().eTMsg, M::eTMSG_DEF_MOVE);
    EXPECT_TRUE(brain.NOW_MESSAGE().D.MoveEnd().Equals(Vector3(10, 0, 20)));

    // A role-change notice sets the process role and frees the base; the move stays current.
    ss.BaseRole(BASE_ROLE::eBR_2BASE);
    auto change = Msg(1200, M::eTMSG_NOTIFY_ROLE_CHANGE, 5);
    change->eDType = TBE_DATA_TYPE::eTDT_MOVE;
    // The two positions are left empty because the process role is what the notice is for. If it
    // were taken as a move, the shortstop would lose the one he is on.
    change->D.Set(TBE_MOVE({}, {}, PROCESS_ROLE::ePR_RELAY_2B));
    brain.ProcessMessage(change.get());
    brain.ProcessMessage(Msg(1300, M::eTMSG_NOTIFY_CALL_STRIKE, 5).get());  // ignored
    EXPECT_EQ(ss.PR_ROLE(), PROCESS_ROLE::ePR_RELAY_2B);
    EXPECT_EQ(ss.BaseRole(), BASE_ROLE::eBR_NONE);
    EXPECT_EQ(brain.NOW_MESSAGE().eTMsg, M::eTMSG_DEF_MOVE);
    // The move began at 1000 and lasts 2 s, so 2000 is its halfway point: x is 5 of 10. This shows
    // that the notices left the move's data alone as well as its kind.
    brain.UpdatePosition(2000);
    EXPECT_TRUE(ss.GetPosition().Equals(Vector3(5, 0, 20)));

    // Every kind up to 147 becomes current, the sequences not built yet included.
    for (M kind : {M::eTMSG_TURN_END, M::eTMSG_PIT_DODGE_FIN_END, M::eTMSG_HIT_SWING, M::eTMSG_DEF_THROW_START}) {
        brain.ProcessMessage(Msg(1400, kind, 5).get());
        EXPECT_EQ(brain.NOW_MESSAGE().eTMsg, kind);
    }
    brain.ClearPrevData();
    EXPECT_EQ(brain.NOW_MESSAGE().eTMsg, M::eTMSG_CLEAR);
}

TEST_F(TBE_BBPlayerTest, PositionOnAMoveBeforeDuringAndAfterIt) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    TBE_BBPlayer& brain = Brain(SR::eSR_SSMAN);
    const Vector3 from(0, 0, 20), to(10, 0, 30);
    // The time left is the end at 3000 minus the time asked for, in seconds: 500 gives 2.5 and
    // 2000 gives 1.0. It is not held at zero, so 4000 gives -1.0, while the position does stop at
    // the two end points.
    const struct {
        int32_t time;
        Vector3 at;
        float remain;
    } cases[] = {{500, from, 2.5f}, {1000, from, 2.0f}, {2000, Vector3(5, 0, 25), 1.0f}, {3000, to, 0.0f},
                 {4000, to, -1.0f}};
    // The three kinds share the same start, end and timing, so one table serves them, and a kind
    // placed differently would show up in the trace.
    for (M kind : {M::eTMSG_DEF_MOVE, M::eTMSG_BASE_RUN, M::eTMSG_DEF_BLEND_MOVE}) {
        brain.ProcessMessage(Move(1000, 2.0f, from, to, kind).get());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.time) + " " + Enum<M>::ToString(kind));
            brain.UpdatePosition(c.time);
            EXPECT_TRUE(ss.GetPosition().Equals(c.at)) << V(ss.GetPosition());
            EXPECT_NEAR(ss.MoveRemain(), c.remain, 1e-6f);
        }
    }
    // A move of no duration is at its end once started.
    brain.ProcessMessage(Move(1000, 0.0f, from, to).get());
    // One millisecond before the start he is still at the beginning. At 1000 itself he is at the
    // end, so a zero duration must not be used as a divisor.
    brain.UpdatePosition(999);
    EXPECT_TRUE(ss.GetPosition().Equals(from));
    brain.UpdatePosition(1000);
    EXPECT_TRUE(ss.GetPosition().Equals(to));

    // Any other current message: no time left, no move.
    brain.ProcessMessage(Move(1000, 2.0f, from, Vector3(50, 0, 50), M::eTMSG_DEF_CATCH_WAIT).get());
    // Were this kind treated as a move, he would be halfway at (25, 0, 35) with one second left.
    // Instead he stays where the previous move put him.
    brain.UpdatePosition(2000);
    EXPECT_EQ(ss.MoveRemain(), 0.0f);
    EXPECT_TRUE(ss.GetPosition().Equals(to));
}

TEST_F(TBE_BBPlayerTest, LookAtTurnsTowardTheEndPoint) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    ss.SetPosition(Vector3(0, 0, 20));
    // The start point is the origin, but he stands at (0, 0, 20). Facing exactly +x therefore
    // shows that the direction is taken from his own position to the end point; from the origin it
    // would lean toward +z.
    Brain(SR::eSR_SSMAN).ProcessMessage(Move(0, 0.0f, Vector3(), Vector3(10, 0, 20), M::eTMSG_LOOK_AT).get());
    EXPECT_TRUE(ss.GetForward() == Vector3(1, 0, 0)) << V(ss.GetForward());
}

TEST_F(TBE_BBPlayerTest, StatusTable) {
    TBAEPlayer& p = F(SR::eSR_SSMAN);
    // Built here: the batter's wait takes the batter's runner state and schedules nothing.
    p.PSTATUS(PS::ePS_BATTER_WAIT);
    Brain(SR::eSR_SSMAN).BuildMessage(0);
    EXPECT_EQ(p.RUN_STATE(), RUNNER_STATE::eRRE_BATTER);
    EXPECT_EQ(p.PSTATUS(), PS::ePS_BATTER_WAIT);
    // These build nothing and keep the status.
    for (PS s : {PS::ePS_NONE, PS::ePS_HIT_POWER_WAIT, PS::ePS_FOUL_HIT_WAIT, PS::ePS_RUNNER_BASE_RUN, PS::ePS_DEF_WAIT,
                 PS::ePS_DEF_FBMAN_POSITION}) {
        // The status is set again on each turn, so a status changed by one build can't hide in the
        // next check.
        p.PSTATUS(s);
        Brain(SR::eSR_SSMAN).BuildMessage(0);
        EXPECT_EQ(p.PSTATUS(), s);
    }
    // Nothing is cleared along the way, so this one count covers the batter's wait as well as the
    // statuses in the loop.
    EXPECT_EQ(Recorder().QUEUE().PENDING_COUNT(), 0);
}

TEST_F(TBE_BBPlayerTest, NoticesAndTheirPlayEvents) {
    // The runner state decides what ProcessOut reports: a batter who is out gives the batter
    // notice and the strike-out event, a runner out at second gives the runner notice and the
    // base-out event. Strike and ball notices fall at 2500, half a second after the pass at 2000;
    // the others fall at the pass's own time.
    const struct {
        const char* name;
        std::function<void(TBE_BBPlayer&)> call;
        RUNNER_STATE state;
        M kind;
        int32_t at;
        PLAY_EVENT event;
    } cases[] = {
        {"strike", [](TBE_BBPlayer& b) { b.CallStrike(); }, RUNNER_STATE::eRRE_NONE, M::eTMSG_NOTIFY_CALL_STRIKE,
         2500, PLAY_EVENT::ePE_TBE_STRIKE},
        {"ball", [](TBE_BBPlayer& b) { b.CallBall(); }, RUNNER_STATE::eRRE_NONE, M::eTMSG_NOTIFY_CALL_BALL, 2500,
         PLAY_EVENT::ePE_TBE_BALL},
        {"batter out", [](TBE_BBPlayer& b) { b.ProcessOut(); }, RUNNER_STATE::eRRE_OUT_BATTER,
         M::eTMSG_NOTIFY_BATTER_OUT, 2000, PLAY_EVENT::ePE_TBE_STRIKE_OUT},
        {"runner out", [](TBE_BBPlayer& b) { b.ProcessOut(); }, RUNNER_STATE::eRRE_OUT_T_2B,
         M::eTMSG_NOTIFY_RUNNER_OUT, 2000, PLAY_EVENT::ePE_TBE_BASE_OUT},
        {"safe", [](TBE_BBPlayer& b) { b.ProcessSafe(); }, RUNNER_STATE::eRRE_2B, M::eTMSG_NOTIFY_RUNNER_SAFE, 2000,
         PLAY_EVENT::ePE_TBE_BASE_SAFE},
        {"home in", [](TBE_BBPlayer& b) { b.NotifyHomeIn(); }, RUNNER_STATE::eRRE_HOME, M::eTMSG_NOTIFY_RUNNER_HOME_IN,
         2000, PLAY_EVENT::ePE_TBE_HOME_IN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlay(true);
        TBAEPlayer& ss = F(SR::eSR_SSMAN);  // the new match's shortstop
        Link();
        // Events left from an earlier case or from setting up the new play would otherwise be
        // compared with this case's single event.
        scene->events.clear();
        ss.RUN_STATE(c.state);
        // The same command is used in every case, even for a strike, to show that the notice
        // copies whatever command the player holds.
        ss.NCommand(NOTIFY_COMMAND::eNC_RUNNER_OUT);
        const TBEMessageList& done = PassAt(2000, [&] { c.call(Brain(SR::eSR_SSMAN)); });
        // The first entry is the message in whose handling the call ran; the second is the notice
        // the call scheduled. A third would mean that something extra was scheduled.
        ASSERT_EQ(done.size(), 2u);
        const TBEMessage& notice = *done[1];
        EXPECT_EQ(notice.eTMsg, c.kind);
        EXPECT_EQ(notice.tLine, c.at);
        EXPECT_EQ(notice.RoleIndex, 5);
        EXPECT_EQ(notice.eNotify, NOTIFY_COMMAND::eNC_RUNNER_OUT);
        EXPECT_EQ(notice.eDType, TBE_DATA_TYPE::eTDT_NO_BODY);
        const std::vector<PlayEventRecorder::Event> raised{{static_cast<int32_t>(c.event), &ss}};
        EXPECT_EQ(scene->events, raised);
        // The list and the notice are references into the recorder's data, so this must come after
        // the last check that reads them.
        Recorder().Clear();
    }
}

TEST_F(TBE_BBPlayerTest, AdvanceNoticeCarriesTheNewState) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    ss.RUN_STATE(RUNNER_STATE::eRRE_TO_3B);
    ss.NCommand(NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE);
    // He is on his way to third when the call is made, and the call passes home as the new state.
    // The notice has to carry the passed state, not the one he held, and the call also sets it on
    // him.
    const TBEMessageList& done = PassAt(
        700, [&] { Brain(SR::eSR_SSMAN).ProcessAdvance(M::eTMSG_NOTIFY_HOMERUN_ADVANCE, RUNNER_STATE::eRRE_HOME); });
    const TBEMessage* notice = Find(done, M::eTMSG_NOTIFY_HOMERUN_ADVANCE);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->tLine, 700);
    EXPECT_EQ(notice->eNotify, NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE);
    EXPECT_EQ(notice->eDType, TBE_DATA_TYPE::eTDT_TARGET);
    EXPECT_EQ(notice->D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(RUNNER_STATE::eRRE_HOME));
    EXPECT_EQ(ss.RUN_STATE(), RUNNER_STATE::eRRE_HOME);
    EXPECT_TRUE(scene->events.empty());
}

TEST_F(TBE_BBPlayerTest, StealStartNoticeGoesToTheMatch) {
    // Kept in a named variable because the event is expected to carry this very message: the
    // comparison below is by pointer, so the message must still be alive then.
    auto notice = Msg(300, M::eTMSG_NOTIFY_STEALBASE_START, 1);
    Brain(SR::eSR_PITCHER).ProcessMessage(notice.get());
    EXPECT_EQ(match.events, (std::vector<FakeTimelineMatch::Event>{
                                {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_STEALBASE_START), notice.get()}}));
}

// Adds a built ball flight to the fake match, because a fielder told of a throw works out from it
// when the ball will reach him. The notice supplies the distance along the flight; the ball
// supplies the time and height there.
class TBE_BBPlayerThrowTest : public TBE_BBPlayerTest {
protected:
    void SetUp() override {
        TBE_BBPlayerTest::SetUp();
        // The physics values belong to the class and not to a ball, so they are reset before the
        // stadium and the ball are built from them.
        BBMath::ResetClassValues();
        TestStadium::Build();
        // A throw from short toward second base.
        ball.Initialize();
        ball.BLHDegree(8.0f);
        ball.BLRDegree(-30.0f);
        ball.BHitPos(Vector3(-8, 1.5f, 25));
        ball.BForce(28.0f * BBMath::cfBallMass);
        ball.BuildBall(true, BBMath::BALL_RATE());
        // The match holds a plain pointer to the fixture's own ball, and a test can set it to null
        // to have no throw under way.
        match.throwBall = &ball;
    }
    std::unique_ptr<TBEMessage> Notice(int32_t tLine) const {
        auto notice = Msg(tLine, M::eTMSG_NOTIFY_DEF_RECV, 3);
        notice->eDType = TBE_DATA_TYPE::eTDT_RECV;
        // The body names the shortstop, slot 5, as thrower, while the message itself is addressed
        // to slot 3, the second baseman. No motion is given, so the brain has to choose one.
        notice->D.Set(TBE_RECV(5, kDistance, false, PMT::ePMT_NONE, 0.0f));
        return notice;
    }
    static constexpr float kDistance = 15.0f;
    BBThrowBall ball;
};

TEST_F(TBE_BBPlayerThrowTest, AStandingFielderTimesHisMotionToTheBall) {
    TBAEPlayer* sb = &F(SR::eSR_SBMAN);
    const float reach = ball.GetReachTime(kDistance);
    // Keeps the flight longer than the 0.25 s clip used below, so that the case of waiting before
    // the motion can occur.
    ASSERT_GT(reach, 0.3f);
    // The motion depends on the ball's height at the point of reception, so it is worked out from
    // the same distance the notice carries.
    const PMT m = sb->CalcRecvMotion(ball.GetPositionFromDistance(kDistance).y);
    // A motion shorter than the flight starts so that it ends as the ball arrives; a longer one
    // starts at once.
    for (float length : {0.25f, reach + 1.0f}) {
        SCOPED_TRACE(length);
        NewPlay(true);
        sb = &F(SR::eSR_SBMAN);  // the new match's second baseman
        Link();
        MotionLength(m, length);
        const PMT next = TBAEPlayer::NextMotionOf(m);  // the follow-up of the receive motion he plays
        match.brains[3] = [&](TBEMessage& msg) { Brain(SR::eSR_SBMAN).ProcessMessage(&msg); };
        Recorder().PushMessage(Notice(1500));
        Recorder().ProcessMessage();
        const TBEMessageList& done = Recorder().QUEUE().FINAL_LIST();
        const TBEMessage* start = Find(done, M::eTMSG_DEF_RECV_START);
        const TBEMessage* recv = Find(done, M::eTMSG_DEF_RECV);
        ASSERT_NE(start, nullptr);
        ASSERT_NE(recv, nullptr);
        const float motion = length * sb->CalcDEFMotionRatio();  // the clip at his defence motion speed
        // For example, a flight of 0.9 s and a motion of 0.25 s start 0.65 s after the notice, at
        // 2150. The sum is done in float and then cut to whole milliseconds, so a different order
        // of arithmetic here could miss by one.
        const int32_t expectedStart =
            motion < reach ? static_cast<int32_t>((reach - motion) * 1000.0f + 1500.0f) : 1500;
        EXPECT_EQ(start->tLine, expectedStart);
        // The ball's arrival does not depend on the motion: with a clip longer than the flight the
        // reception still falls at the same time.
        EXPECT_EQ(recv->tLine, static_cast<int32_t>(reach * 1000.0f + 1500.0f));
        const TBE_RECV s = start->D.Get<TBE_RECV>();
        EXPECT_EQ(s.RoleIndex, 5);
        EXPECT_EQ(s.ePMotion, m);
        EXPECT_EQ(s.bBasePlayer, sb->IsBasePlayer());
        // The start message carries the catching motion and the reception carries its follow-up,
        // so the second can be played when the ball is in hand.
        EXPECT_EQ(recv->D.Get<TBE_RECV>().ePMotion, next);
        Recorder().Clear();
    }
}

TEST_F(TBE_BBPlayerThrowTest, AMovingFielderStopsAndReceivesAtOnce) {
    TBAEPlayer& sb = F(SR::eSR_SBMAN);
    const Vector3 from(10, 0, 30), to(10, 0, 40);
    match.brains[3] = [&](TBEMessage& msg) { Brain(SR::eSR_SBMAN).ProcessMessage(&msg); };
    Recorder().PushMessage(Move(1000, 2.0f, from, to, M::eTMSG_DEF_MOVE, 3));
    Recorder().PushMessage(Msg(3000, M::eTMSG_DEF_MOVE_END, 3));  // his own: cancelled
    Recorder().PushMessage(Msg(3000, M::eTMSG_DEF_MOVE_END, 4));  // another's: kept
    // Pushed last but due first among the messages after the move, so the queue has to work by
    // time and not by order of pushing. Otherwise his move end at 3000 would be handled before it
    // could be cancelled.
    Recorder().PushMessage(Notice(1500));
    Recorder().ProcessMessage();
    // The notice comes 0.5 s into a 2 s move, a quarter of the way from z 30 to z 40, so he stops
    // at 32.5.
    EXPECT_TRUE(sb.GetPosition().Equals(Vector3(10, 0, 32.5f))) << V(sb.GetPosition());
    const TBEMessageList& done = Recorder().QUEUE().FINAL_LIST();
    EXPECT_EQ(Find(done, M::eTMSG_DEF_RECV_START)->tLine, 1500);
    std::vector<int32_t> moveEnds;
    for (const auto& m : done)
        if (m->eTMsg == M::eTMSG_DEF_MOVE_END) moveEnds.push_back(m->RoleIndex);
    EXPECT_EQ(moveEnds, std::vector<int32_t>{4});

    match.throwBall = nullptr;
    // Without a ball there is no flight to time the reception by, and the brain throws. The
    // message is handed over directly so that the exception comes straight from the brain.
    EXPECT_THROW(Brain(SR::eSR_SBMAN).ProcessMessage(Notice(5000).get()), std::logic_error);
}

TEST_F(TBE_BBPlayerTest, RepositionByTheMotionsRow) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    ss.SetPosition(Vector3(0, 0, 20));
    SIRepositionData row;
    // Rows are found by the animation the player uses for a motion, not by the motion itself, so
    // the key is taken from his own motion data.
    row.AnimID = ss.GetMotionData(PMT::ePMT_DI_FORCEOUT);
    row.v3EndPosition = Vector3(0, 0, 2);
    repositions.m_RepositionList[row.AnimID] = row;
    // Turned toward +x, the offset 2 m forward lands 2 m along x.
    Brain(SR::eSR_SSMAN).PlayerLookReposition(Vector3(10, 0, 20), PMT::ePMT_DI_FORCEOUT);
    EXPECT_TRUE(ss.GetPosition() == Vector3(2, 0, 20)) << V(ss.GetPosition());
    // A motion without a row changes nothing.
    const Vector3 before = ss.GetPosition();
    // The one row added above is for the force-out, so the running motion finds none and the
    // position must stay exactly as it was.
    Brain(SR::eSR_SSMAN).PlayerReposition(PMT::ePMT_DC_RUN);
    EXPECT_TRUE(ss.GetPosition().Equals(before));
}

}  // namespace
}  // namespace ballpark::test
