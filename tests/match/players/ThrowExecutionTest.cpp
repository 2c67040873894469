// Throw execution: which brain gets which throw request in each mode, the moving throw (its range,
// its run and its end point), the body turns around a throw, and the end motion of each throw.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/BrainRequestLog.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/OwnCard.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIDefenseRuleTBL.h"
#include "tables/SIOBJPositionTBL.h"

namespace ballpark {
namespace {

using PMT = PLAYER_MOTION_TYPE;
using SR = SIPLAYER_ROLE;
using Requests = std::vector<std::string>;

// A rendered body that stands where it is put and records how it is turned.
class RecordingBody : public TBAE3DObject {
public:
    // The position is kept exactly as given, with no smoothing or ground correction, so distances
    // worked out from GetPosition match the numbers the tests place the players at.
    void SetPosition(const Vector3& v3Pos) override { m_Pos = v3Pos; }
    Vector3 GetPosition() override { return m_Pos; }
    // Each turn is stored as one text line that names the overload, the target and the smoothing
    // flag. A test can then compare the kind, order and number of turns with a single vector
    // comparison.
    void LookAt(const Vector3& v3Pos, bool bSmooth) override { Turns.push_back(Text("LookAt", v3Pos) + Flag(bSmooth)); }
    void LookAtBack(const Vector3& v3Pos, bool bSmooth) override {
        Turns.push_back(Text("LookAtBack", v3Pos) + Flag(bSmooth));
    }
    // The timed turn gets its own label, LookAtTurn, so it can't be mistaken for the plain LookAt.
    // The duration is cut to four characters, not rounded: 0.4 becomes "0.400000" and then "0.40",
    // which means a duration of 10 or more would keep only one decimal.
    void LookAt(const Vector3& v3Pos, float fDur, bool bLeft) override {
        Turns.push_back(Text("LookAtTurn", v3Pos) + "," + std::to_string(fDur).substr(0, 4) + Flag(bLeft));
    }
    // Grows until a test clears it. Turns made while the player is being set up land here too, so
    // tests clear it just before the call they check.
    Requests Turns;

private:
    // Only x and z are written, each cut to a whole number, so a target of (20, 0, 0) reads
    // "(20,0)". Height is dropped, and targets less than a metre apart can give the same text.
    static std::string Text(const char* name, const Vector3& v) {
        return std::string(name) + "(" + std::to_string(static_cast<int>(v.x)) + "," +
               std::to_string(static_cast<int>(v.z)) + ")";
    }
    static std::string Flag(bool b) { return b ? ",true" : ",false"; }
    Vector3 m_Pos = Vector3::zero();
};

// Shared stage for the tests: a short-stop who throws and a second baseman who covers, both on one
// team, one data card and one play context. Arm rebuilds both players for a chosen mode, a test
// calls the thrower, and the request logs show which brain was asked for what. The tables live in
// the fixture and are installed globally, so SetUp and TearDown must stay paired.
class ThrowExecutionTest : public ::testing::Test {
protected:
    // This is a time, not a speed: 100 m in 20 s is 5 m/s. The expected messages carry that 5, and
    // every run time below follows from it, for example 5 m in 1 s.
    static constexpr float kPace = 20.0f;  // seconds per 100 m

    void SetUp() override {
        // The cache has to be in place before the first Make, which pushes a body into it in
        // action mode.
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
        positions.m_PositionList[0] = {19.4f, 0.0f, 19.4f};
        // Index 1 is second base, the entry that Base2 returns. Moving it shifts both players, and
        // with them the coordinates written out in the expected messages.
        positions.m_PositionList[1] = {0.0f, 0.0f, 40.0f};
        positions.m_PositionList[2] = {-19.4f, 0.0f, 19.4f};
        // These calls hand over addresses of fixture members, which is why TearDown replaces them
        // with null before the members are destroyed.
        DefenseMath::UseTables(&rules, &positions);
        MOTION_CONVERT::UseAnimationTable(&clips);
        // Both players are initialised with this one data object, so the pace applies to the
        // thrower and the cover man alike.
        data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME, kPace);
    }
    void TearDown() override {
        // The base manager was given the address of cover, and team is destroyed after cover, so
        // the entry is removed while the player still exists.
        team.BASE_MANAGER()->UnRegistBasePlayer(BASE_ROLE::eBR_2BASE);
        // The players are cleared while the tables, the recorder and the cache are still
        // installed. Those go last, so nothing the players do while clearing meets a global that
        // is already gone.
        thrower.ClearData();
        cover.ClearData();
        MOTION_CONVERT::UseAnimationTable(nullptr);
        DefenseMath::UseTables(nullptr, nullptr);
        TINFO::TBE_RECORDER(nullptr);
        R27_GLOBAL::TBAE_CACHE(nullptr);
    }
    // A fielder of the mode holding both kinds of brain, so that a call to the wrong one shows.
    // In action mode he gets a recording rendered body.
    void Make(TBAEPlayer& p, SR role, bool engine, const Vector3& pos) {
        // Arm runs several times within one test, so a player is emptied before it is built again.
        // ClearData must therefore also accept a player that was never initialised, as on the
        // first Arm of a test.
        p.ClearData();
        // The engine flag picks the mode: true sends requests to the timeline brain, false to the
        // action brain.
        p.Initialize(&team, &data, engine);
        p.PLAY_CONTEXT(team.PLAY_CONTEXT());
        p.PLAYER_ROLE(role);
        p.BuildMotionList(false);
        p.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
        p.TBE_PLAYER(std::make_unique<TBE_BBPlayer>());
        // Watching comes after both brains are set, since they are what is being logged. The loops
        // compare a whole log with a single request after each Arm, so nothing from an earlier
        // round may survive the rebuild.
        logs.Watch(p);
        p.UpdateRoleIndex();
        if (!engine) {
            // The body must be in the cache before CreateObject runs, because that is where the
            // player gets it from. Body relies on this when it casts the player's object to
            // RecordingBody.
            R27_GLOBAL::TBAE_CACHE()->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT,
                                                    std::make_unique<RecordingBody>());
        }
        p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        p.SetPosition(pos);
        // The target is 10 m ahead of the player's own position, so the facing is the same
        // wherever he stands.
        p.LookAt(pos + Vector3(0, 0, 10), false);  // facing +z
    }
    // The short-stop 10 m in front of second base, the second baseman covering it.
    void Arm(bool engine, float coverDist = 5.0f, float throwerDist = 10.0f) {
        // With the default distance the short-stop stands at (0,0,30), since second base is at
        // (0,0,40). He is on the line to the base, so a run toward it changes only z.
        Make(thrower, SR::eSR_SSMAN, engine, Base2() - Vector3(0, 0, throwerDist));
        // The cover man is moved sideways along x, so his distance to the base is exactly
        // coverDist and is independent of the thrower's. The default 5 m takes him 1 s.
        Make(cover, SR::eSR_SBMAN, engine, Base2() + Vector3(coverDist, 0, 0));
        // Only second base gets a cover man. The tests use first and third base as the cases where
        // nobody is there to throw to.
        team.BASE_MANAGER()->RegistBasePlayer(BASE_ROLE::eBR_2BASE, &cover);
    }
    // Gives a motion a length by adding a row under the animation ID it maps to, so motions that
    // map to the same ID share that length. A motion without a row counts as 0 seconds long, which
    // some cases below depend on.
    void Clip(PMT motion, float seconds) {
        auto row = std::make_shared<SIAnimationNameData>();
        row->AnimID = MOTION_CONVERT::DEFENDER_MOTION(motion);
        row->Length = seconds;
        clips.m_AnimID_TBL.Set(row->AnimID, row);
    }
    Vector3 Base2() const { return positions.m_PositionList[1]; }
    // Gives null when the object is not a RecordingBody. Make supplies one in action mode only, so
    // tests that read Turns must arm with engine false.
    RecordingBody* Body(TBAEPlayer& p) { return dynamic_cast<RecordingBody*>(p.POBJECT()); }
    const Requests& Action(TBAEPlayer& p) const { return logs.Action(p); }
    const Requests& Timeline(TBAEPlayer& p) const { return logs.Timeline(p); }

    SIDefenseRuleTBL rules;
    SIOBJPositionTBL positions;
    SIAnimationNameTBL clips;
    TBAETeam team;
    TBDPlayer data;
    TBAEPlayer thrower, cover;
    test::BrainRequestLogs logs;
};

// ---------------------------------------------------------------- forwards

TEST_F(ThrowExecutionTest, ForwardsReachTheBrainOfTheMode) {
    struct Case {
        const char* name;
        // The first argument is the thrower and the second the cover man, who is used only by the
        // calls that take another player.
        std::function<void(TBAEPlayer&, TBAEPlayer&)> call;
        const char* action;    // in action mode, to the action brain
        const char* timeline;  // in engine mode, to the timeline brain ("" for nothing)
    };
    // The two modes don't just differ in the receiver. DefWaitThrowCalc reaches the timeline as
    // DefNextThrowCalc, both stop calls end in the same request, and the slow throw reaches the
    // timeline as the same InitThrow2Player request as an ordinary one. The last four calls reach
    // no brain at all in engine mode.
    const Case cases[] = {
        {"InitThrow2Player/role", [](TBAEPlayer& p, TBAEPlayer&) { p.InitThrow2Player(SR::eSR_FBMAN); },
         "InitThrow2Infielder(eSR_FBMAN,ePMT_NONE,eTBS_NORMAL)", "InitThrow2Player(eSR_FBMAN)"},
        {"InitThrow2Player/defence", [](TBAEPlayer& p, TBAEPlayer&) { p.InitThrow2Player(DEFENSE_ROLE::eDR_CFMAN); },
         "InitThrow2Infielder(eDR_CFMAN,ePMT_NONE,eTBS_NORMAL)", "InitThrow2Player(eDR_CFMAN)"},
        {"InitSlowThrow2Player", [](TBAEPlayer& p, TBAEPlayer&) { p.InitSlowThrow2Player(SR::eSR_FBMAN); },
         "InitThrow2Infielder(eSR_FBMAN,ePMT_DC_THROW_SLOW,eTBS_NEAR_SPEED)", "InitThrow2Player(eSR_FBMAN)"},
        {"BaseTagStart", [](TBAEPlayer& p, TBAEPlayer& o) { p.BaseTagStart(&o); }, "BaseTagStart(eSR_SBMAN)",
         "BaseTagStart(eSR_SBMAN)"},
        {"RecvFinAction", [](TBAEPlayer& p, TBAEPlayer&) { p.RecvFinAction(); }, "RecvFinAction()", "RecvFinAction()"},
        {"RecvMovingThrow", [](TBAEPlayer& p, TBAEPlayer&) { p.RecvMovingThrow(); }, "RecvMovingThrow()",
         "RecvMovingThrow()"},
        {"DefWaitThrowCalc", [](TBAEPlayer& p, TBAEPlayer&) { p.DefWaitThrowCalc(0.75f); }, "DefWaitThrowCalc(0.75)",
         "DefNextThrowCalc(0.75)"},
        {"DEFInfielerStop", [](TBAEPlayer& p, TBAEPlayer&) { p.DEFInfielerStop(); }, "DEFMoveStop()",
         "DefInfielderStop()"},
        {"DEFOutFielderStop", [](TBAEPlayer& p, TBAEPlayer&) { p.DEFOutFielderStop(); }, "DEFMoveStop()",
         "DefInfielderStop()"},
        {"DefOutFielderThrowReady", [](TBAEPlayer& p, TBAEPlayer& o) { p.DefOutFielderThrowReady(&o); },
         "DefOutFielderThrowReady(eSR_SBMAN)", ""},
        {"DefenderTHrowBallEvent", [](TBAEPlayer& p, TBAEPlayer& o) { p.DefenderTHrowBallEvent(&p, &o); },
         "DefenderTHrowBallEvent(eSR_SSMAN,eSR_SBMAN)", ""},
        {"CatcherStealbaseThrow", [](TBAEPlayer& p, TBAEPlayer&) { p.CatcherStealbaseThrow(); },
         "CatcherStealbaseThrow()", ""},
        {"ExecuteFoulballAction", [](TBAEPlayer& p, TBAEPlayer&) { p.ExecuteFoulballAction(); },
         "ExecuteFoulballAction()", ""},
    };
    for (const Case& c : cases) {
        for (const bool engine : {false, true}) {
            // Rebuilding for each call and mode starts both logs empty, so the front entry really
            // belongs to the call under test.
            Arm(engine);
            c.call(thrower, cover);
            const std::string expected = engine ? c.timeline : c.action;
            const Requests& served = engine ? Timeline(thrower) : Action(thrower);
            const Requests& other = engine ? Action(thrower) : Timeline(thrower);
            // The request that reached the brain first: a builder may go on to others of its own.
            const Requests first = served.empty() ? Requests{} : Requests{served.front()};
            // An empty expected text requires an empty log, not just a different first request.
            EXPECT_EQ(first, expected.empty() ? Requests{} : Requests{expected}) << c.name << " engine " << engine;
            // Here the whole log is checked, not only its front: the brain of the other mode must
            // get nothing, even from follow-up requests.
            EXPECT_TRUE(other.empty()) << c.name << " engine " << engine;
        }
    }
}

TEST_F(ThrowExecutionTest, ForwardsWithoutABrainDoNothing) {
    // This player gets neither brain nor body, and Arm is not called, so second base has no cover
    // man either. Most of the test is simply that the calls return; the reach rate is the one
    // result it can compare, and it must be 0.
    TBAEPlayer bare;
    bare.Initialize(&team, &data, false);
    bare.PLAY_CONTEXT(team.PLAY_CONTEXT());
    bare.InitThrow2Player(SR::eSR_FBMAN);
    bare.RecvFinAction();
    bare.DefWaitThrowCalc(1.0f);
    bare.InitThrow(BASE_ROLE::eBR_2BASE, 0.0f, THROW_TYPE::eTT_BASE, PMT::ePMT_DC_THROW_NORMAL);
    EXPECT_EQ(bare.CalcRunnerReachRateByBallCatch(10.0f), 0.0f);
}

TEST_F(ThrowExecutionTest, InitThrowByTypeToTheCoverMan) {
    // The delay of 0.25 appears only in the wait message, and eTT_NONE is sent on as eTT_PLAYER.
    // The 10 matches the distance from the short-stop to the base, (0,0,30) to (0,0,40); the cover
    // man at (5,0,40) is about 11.2 m away.
    const struct {
        THROW_TYPE type;
        const char* expected;
    } cases[] = {
        {THROW_TYPE::eTT_WAIT, "ThrowWaitMessage(ePMT_DC_THROW_NORMAL,eSR_SBMAN,eTT_WAIT,10,0.25)"},
        {THROW_TYPE::eTT_BASE, "ThrowStartMessage(ePMT_DC_THROW_NORMAL,eSR_SBMAN,eTT_BASE,10)"},
        {THROW_TYPE::eTT_PLAYER, "ThrowStartMessage(ePMT_DC_THROW_NORMAL,eSR_SBMAN,eTT_PLAYER,10)"},
        {THROW_TYPE::eTT_NONE, "ThrowStartMessage(ePMT_DC_THROW_NORMAL,eSR_SBMAN,eTT_PLAYER,10)"},
    };
    for (const auto& c : cases) {
        for (const bool engine : {false, true}) {
            Arm(engine);
            thrower.InitThrow(BASE_ROLE::eBR_2BASE, 0.25f, c.type, PMT::ePMT_DC_THROW_NORMAL);
            EXPECT_EQ(engine ? Timeline(thrower) : Action(thrower), Requests{c.expected}) << engine;
            EXPECT_TRUE((engine ? Action(thrower) : Timeline(thrower)).empty());
            // Starting a throw is a matter for the thrower's brain alone, so the cover man must
            // not be sent anything at this point.
            EXPECT_TRUE(Action(cover).empty() && Timeline(cover).empty());
        }
    }
    // No cover man at first base: no throw in either mode.
    for (const bool engine : {false, true}) {
        Arm(engine);
        thrower.InitThrow(BASE_ROLE::eBR_1BASE, 0.0f, THROW_TYPE::eTT_BASE, PMT::ePMT_DC_THROW_NORMAL);
        EXPECT_TRUE(Action(thrower).empty() && Timeline(thrower).empty());
    }
}

// ---------------------------------------------------------------- moving throw

TEST_F(ThrowExecutionTest, MovingThrowRangeAndCoverTime) {
    Clip(PMT::ePMT_DC_THROW_NORMAL, 0.5f);  // the throw toward second base from 9 m to 38 m
    // The rule is that the cover man's run time less the throw's length must not be negative, with
    // the thrower at most 20 m from the base. At 5 m/s, 2.6 m gives 0.52 - 0.5 = 0.02 and passes,
    // while 2.4 m gives 0.48 - 0.5 = -0.02 and fails. In the last row 30 m takes 6 s, which leaves
    // plenty of time.
    const struct {
        float throwerDist;
        float coverDist;
        bool expected;
    } cases[] = {
        {20.0f, 5.0f, true},    // 1 s to cover, a 0.5 s throw
        {20.1f, 5.0f, false},   // out of range
        {20.0f, 2.6f, true},    // 0.52 s to cover
        {20.0f, 2.4f, false},   // the cover man would be there before the throw is out
        {10.0f, 0.0f, false},   // already on the base: nothing to run for
        {5.0f, 30.0f, true},
    };
    for (const auto& c : cases) {
        Arm(true, c.coverDist, c.throwerDist);
        EXPECT_EQ(thrower.CalcPossibleMovingThrow(BASE_ROLE::eBR_2BASE), c.expected)
            << c.throwerDist << " / " << c.coverDist;
    }
    // With no throw clip at all a cover man on his base still takes the moving throw (0 - 0 is not negative).
    clips.m_AnimID_TBL.Clear();
    Arm(true, 0.0f, 20.0f);
    // The thrower is exactly at the 20 m limit here, so the range check passes and only the time
    // comparison decides.
    EXPECT_TRUE(thrower.CalcPossibleMovingThrow(BASE_ROLE::eBR_2BASE));
    // No cover man at third base.
    EXPECT_FALSE(thrower.CalcPossibleMovingThrow(BASE_ROLE::eBR_3BASE));
}

TEST_F(ThrowExecutionTest, MovingThrowInEngineMode) {
    Clip(PMT::ePMT_DC_THROW_NORMAL, 0.5f);
    Arm(true);  // the cover man needs 1 s: the short-stop runs 0.5 s, 2.5 m at 20 s per 100 m
    ASSERT_TRUE(thrower.CalcMovingThrow(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(thrower.NCommand(), NOTIFY_COMMAND::eNC_DEF_MOVE_THROW_2B);
    EXPECT_EQ(thrower.LAST_MOTION(), PMT::ePMT_DC_RUN);
    // The numbers after the command are the speed of 5 m/s and the run of 1 - 0.5 = 0.5 s,
    // followed by the start and end points. The end is 30 + 5 * 0.5 = 32.5 on z.
    EXPECT_EQ(Timeline(thrower),
              Requests{"SendMoveMessage(eTMSG_DEF_MOVE,eNC_DEF_MOVE_THROW_2B,5,0.5,(0,0,30),(0,0,32.5),ePR_CATCH_PLAYER)"});
    EXPECT_TRUE(Action(thrower).empty());
    EXPECT_EQ(thrower.LOCKSTATE(), LOCK_SATTE::eLS_NONE);
    // The cover man is told through his own timeline brain, so one call on the thrower affects
    // both players.
    EXPECT_EQ(Timeline(cover), Requests{"RecvMovingThrow()"});
}

TEST_F(ThrowExecutionTest, MovingThrowInActionMode) {
    Clip(PMT::ePMT_DC_THROW_NORMAL, 0.5f);
    Arm(false);
    ASSERT_TRUE(thrower.CalcMovingThrow(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(thrower.NCommand(), NOTIFY_COMMAND::eNC_DEF_MOVE_THROW_2B);
    // In action mode the thrower is locked for the throw as well; in engine mode the lock state
    // stays at none.
    EXPECT_EQ(thrower.LOCKSTATE(), LOCK_SATTE::eLS_THROW_LOCK);
    EXPECT_EQ(thrower.LAST_MOTION(), PMT::ePMT_DC_RUN);
    // The run is the same as in engine mode, 0.5 s from z 30 to z 32.5, but this message names the
    // player's role and carries neither the speed nor the command.
    EXPECT_EQ(Action(thrower), Requests{"SendMoveMessage(eTBA_DEF_MOVE,eSR_SSMAN,0.5,(0,0,30),(0,0,32.5))"});
    EXPECT_TRUE(Timeline(thrower).empty());
    EXPECT_EQ(Action(cover), Requests{"RecvMovingThrow()"});
}

TEST_F(ThrowExecutionTest, MovingThrowRunLengthLimits) {
    Clip(PMT::ePMT_DC_THROW_NORMAL, 0.5f);
    // The cover man needs less than the throw motion: no run at all.
    Arm(true, 2.0f);
    // 2 m takes 0.4 s, less than the 0.5 s throw, so the run time is held at 0 instead of going to
    // -0.1 and the end point equals the start. CalcMovingThrow still returns true here, although
    // CalcPossibleMovingThrow refuses such a short cover run; callers that want that check must
    // make it themselves.
    ASSERT_TRUE(thrower.CalcMovingThrow(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(Timeline(thrower),
              Requests{"SendMoveMessage(eTMSG_DEF_MOVE,eNC_DEF_MOVE_THROW_2B,5,0,(0,0,30),(0,0,30),ePR_CATCH_PLAYER)"});
    // A far cover man gives time for more than the way to the base: the run ends on the base.
    Arm(true, 30.0f);
    // 30 m takes 6 s, which leaves 5.5 s or 27.5 m of running, but the base is only 10 m away. The
    // end point is held at (0,0,40) while the time in the message stays 5.5, so the two no longer
    // agree with the speed.
    ASSERT_TRUE(thrower.CalcMovingThrow(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(Timeline(thrower),
              Requests{"SendMoveMessage(eTMSG_DEF_MOVE,eNC_DEF_MOVE_THROW_2B,5,5.5,(0,0,30),(0,0,40),ePR_CATCH_PLAYER)"});
    // Nobody covering third base: nothing happens.
    Arm(true);
    EXPECT_FALSE(thrower.CalcMovingThrow(BASE_ROLE::eBR_3BASE));
    // Arm has cleared the command left by the calls above, so eNC_NONE shows that the refused
    // throw set nothing before it returned.
    EXPECT_EQ(thrower.NCommand(), NOTIFY_COMMAND::eNC_NONE);
    EXPECT_TRUE(Timeline(thrower).empty() && Timeline(cover).empty());
}

// ---------------------------------------------------------------- body turns

TEST_F(ThrowExecutionTest, BodyTurnsBeforeAndAfterAThrow) {
    // Only this motion has a length. The other timed case, ePMT_DI_RUNCATCH2L_TURNTHROW, has no
    // row, and half of 0 gives its "0.00".
    Clip(PMT::ePMT_DC_THROW_NORMAL, 0.8f);
    const Vector3 target(20, 0, 0);
    // An empty text means no turn at all. Throws made with the back to the target turn smoothly
    // before the throw, and where a turn follows, it is immediate (false).
    // ePMT_DI_RUNCATCH2R_TURNTHROW keeps the back to the target afterwards, while the two back
    // throws end up facing it.
    const struct {
        PMT motion;
        const char* before;
        const char* after;
    } cases[] = {
        {PMT::ePMT_P_PICKOFF1B, "", ""},
        {PMT::ePMT_DI_RUNCATCH2_THROW, "", ""},
        {PMT::ePMT_DC_GROUNDCATCH_BACKTHROW, "LookAtBack(20,0),true", "LookAt(20,0),false"},
        {PMT::ePMT_DC_RELAYCATCH_THROW, "LookAtBack(20,0),true", ""},
        {PMT::ePMT_DI_RUNCATCH1R_TURNTHROW, "LookAtBack(20,0),true", ""},
        {PMT::ePMT_DI_RUNCATCH2R_TURNTHROW, "LookAtBack(20,0),true", "LookAtBack(20,0),false"},
        {PMT::ePMT_DI_RUNCATCH3R_BACKTHROW, "LookAtBack(20,0),true", "LookAt(20,0),false"},
        {PMT::ePMT_DC_THROW_NORMAL, "LookAtTurn(20,0),0.40,false", ""},  // half the motion
        {PMT::ePMT_DI_RUNCATCH2L_TURNTHROW, "LookAtTurn(20,0),0.00,false", ""},
    };
    for (const auto& c : cases) {
        Arm(false);
        RecordingBody* body = Body(thrower);
        ASSERT_NE(body, nullptr);
        body->Turns.clear();
        thrower.ThrowMotionLookAt(target, c.motion);
        EXPECT_EQ(body->Turns, *c.before ? Requests{c.before} : Requests{}) << static_cast<int>(c.motion);
        // Cleared between the two calls so that the turn before the throw isn't counted as one
        // after it.
        body->Turns.clear();
        thrower.ThrowMotionLookAtEnd(target, c.motion);
        EXPECT_EQ(body->Turns, *c.after ? Requests{c.after} : Requests{}) << static_cast<int>(c.motion);
    }
    // A left-handed fielder turns the left-hand way.
    test::OwnCard(data).COSTUME_INFO()->m_HandType = PLAYER_HAND::ePH_LTLH;
    // The hand is set on the card before arming, so the player is built from a left-handed card.
    // The only change expected is the last flag of the timed turn.
    Arm(false);
    Body(thrower)->Turns.clear();
    thrower.ThrowMotionLookAt(target, PMT::ePMT_DC_THROW_NORMAL);
    EXPECT_EQ(Body(thrower)->Turns, Requests{"LookAtTurn(20,0),0.40,true"});
    // Both players were initialised with the address of data, so they let go of it before its
    // contents are destroyed. TearDown then clears them a second time, which ClearData has to
    // allow.
    thrower.ClearData();
    cover.ClearData();
    data.Destroy();
}

// ---------------------------------------------------------------- end motions

TEST_F(ThrowExecutionTest, EndMotionOfEachThrow) {
    // The prefix of a throw doesn't settle the prefix of its end. ePMT_DI_THROW_NORMAL has no
    // entry of its own and falls to ePMT_DC_THROW_NORMAL_END, while ePMT_DC_GROUNDCATCH_BACKTHROW
    // ends with the DO motion. A new throw motion gets the normal DC end unless it is given its
    // own case.
    const struct {
        PMT thrown;
        PMT end;
    } cases[] = {
        {PMT::ePMT_P_PICKOFF1B, PMT::ePMT_P_PICKOFF1B_THROW},
        {PMT::ePMT_P_PICKOFF2B, PMT::ePMT_P_PICKOFF2B_THROW},
        {PMT::ePMT_P_PICKOFF3B, PMT::ePMT_P_PICKOFF3B_THROW},
        {PMT::ePMT_DC_GROUNDCATCH_BACKTHROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DC_THROW_SLOW, PMT::ePMT_DC_THROW_SLOW_END},
        {PMT::ePMT_DC_RELAYCATCH_THROW, PMT::ePMT_DC_RELAYCATCH_THROW_END},
        {PMT::ePMT_DI_DOUBLEPLAY_THROW, PMT::ePMT_DI_DOUBLEPLAY_THROW_END},
        {PMT::ePMT_DI_THROW_TOSS, PMT::ePMT_DI_THROW_TOSS_END},
        {PMT::ePMT_DI_RUNCATCH1L_THROW, PMT::ePMT_DI_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH1R_THROW, PMT::ePMT_DI_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH2L_THROW, PMT::ePMT_DI_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH2R_THROW, PMT::ePMT_DI_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH3L_THROW, PMT::ePMT_DI_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH3R_THROW, PMT::ePMT_DI_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH1L_TURNTHROW, PMT::ePMT_DI_RUNCATCH1L_TURNTHROW_END},
        {PMT::ePMT_DI_RUNCATCH1R_TURNTHROW, PMT::ePMT_DI_RUNCATCH1R_TURNTHROW_END},
        {PMT::ePMT_DI_RUNCATCH1_THROW, PMT::ePMT_DI_RUNCATCH1_THROW_END},
        {PMT::ePMT_DI_RUNCATCH2L_TURNTHROW, PMT::ePMT_DI_RUNCATCH2L_TURNTHROW_END},
        {PMT::ePMT_DI_RUNCATCH2R_TURNTHROW, PMT::ePMT_DI_RUNCATCH2R_TURNTHROW_END},
        {PMT::ePMT_DI_RUNCATCH2_THROW, PMT::ePMT_DI_RUNCATCH2_THROW_END},
        {PMT::ePMT_DI_RUNCATCH3_THROW, PMT::ePMT_DI_RUNCATCH3_THROW_END},
        {PMT::ePMT_DO_THROW_NORMAL, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH1L_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH1R_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH1_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH2_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH3_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH4_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH2L_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH2R_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH3L_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        {PMT::ePMT_DO_RUNCATCH3R_THROW, PMT::ePMT_DO_THROW_NORMAL_END},
        // the rest: the normal end
        {PMT::ePMT_DC_THROW_NORMAL, PMT::ePMT_DC_THROW_NORMAL_END},
        {PMT::ePMT_DI_THROW_NORMAL, PMT::ePMT_DC_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH1L_BACKTHROW, PMT::ePMT_DC_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH1R_BACKTHROW, PMT::ePMT_DC_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH2L_BACKTHROW, PMT::ePMT_DC_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH2R_BACKTHROW, PMT::ePMT_DC_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH3L_BACKTHROW, PMT::ePMT_DC_THROW_NORMAL_END},
        {PMT::ePMT_DI_RUNCATCH3R_BACKTHROW, PMT::ePMT_DC_THROW_NORMAL_END},
        {PMT::ePMT_NONE, PMT::ePMT_DC_THROW_NORMAL_END},
    };
    Arm(true);
    for (const auto& c : cases) {
        // ThrowFinMotion takes no argument and works from the last motion stored on the object, so
        // setting that is enough and no throw has to be played. It also means the answer changes
        // as soon as another motion is recorded.
        thrower.POBJECT()->LAST_MOTION(c.thrown);
        EXPECT_EQ(thrower.ThrowFinMotion(), c.end) << static_cast<int>(c.thrown);
    }
}

TEST_F(ThrowExecutionTest, ThrowEndReducePlaysTheTurnAndStraightRunCatchEndsInFull) {
    // True means the end motion is played in full, false that it may be cut short.
    for (const PMT full : {PMT::ePMT_DI_RUNCATCH1L_TURNTHROW_END, PMT::ePMT_DI_RUNCATCH1R_TURNTHROW_END,
                           PMT::ePMT_DI_RUNCATCH1_THROW_END, PMT::ePMT_DI_RUNCATCH2L_TURNTHROW_END,
                           PMT::ePMT_DI_RUNCATCH2R_TURNTHROW_END, PMT::ePMT_DI_RUNCATCH2_THROW_END,
                           PMT::ePMT_DI_RUNCATCH3_THROW_END})
        EXPECT_TRUE(TBAEPlayer::ThrowEndReduce(full)) << static_cast<int>(full);
    // The check expects an end motion, not the throw itself: ePMT_DI_RUNCATCH2L_TURNTHROW gives
    // false although its _END counterpart gives true.
    for (const PMT shortened : {PMT::ePMT_DI_DOUBLEPLAY_THROW_END, PMT::ePMT_DI_THROW_NORMAL_END,
                                PMT::ePMT_DC_THROW_NORMAL_END, PMT::ePMT_DO_THROW_NORMAL_END,
                                PMT::ePMT_DI_RUNCATCH2L_TURNTHROW, PMT::ePMT_NONE})
        EXPECT_FALSE(TBAEPlayer::ThrowEndReduce(shortened)) << static_cast<int>(shortened);
    // After the second left-hand run-catch turn throw the end is 262, played in full.
    Arm(true);
    thrower.POBJECT()->LAST_MOTION(PMT::ePMT_DI_RUNCATCH2L_TURNTHROW);
    // Joins the two steps as a caller would: the last motion gives
    // ePMT_DI_RUNCATCH2L_TURNTHROW_END, and that value goes to ThrowEndReduce.
    EXPECT_TRUE(TBAEPlayer::ThrowEndReduce(thrower.ThrowFinMotion()));
}

}  // namespace
}  // namespace ballpark
