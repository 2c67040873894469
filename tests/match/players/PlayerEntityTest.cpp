/*
 * Checks the life of a pooled player: it takes its body and brains from typed queues, holds state
 * for a play, and gives everything back or is copied. The fixture installs one cache in
 * R27_GLOBAL, so the queue sizes show where objects went. Initialize has to come before
 * CreateObject, because its mode flag picks the headless or the rendered body. The remaining tests
 * check the role, action, motion and speed rules on players that need no body.
 */
#include <gtest/gtest.h>

#include "cards/PlayerCard.h"
#include "foundation/NotBuilt.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAEAIObject.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBAStatus.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "support/match/MatchObjectCache.h"

namespace ballpark {
namespace {

using CT = TBAE_CACHE_TYPE;

// Installs a new cache for each test and removes it afterwards, so no queued object reaches the
// next test. The counts in the tests rely on its queues starting empty.
class PoolFixture : public ::testing::Test {
protected:
    void SetUp() override { R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache()); }
    void TearDown() override { R27_GLOBAL::TBAE_CACHE(nullptr); }
    TBAECache& pool() { return *R27_GLOBAL::TBAE_CACHE(); }
};

TEST(TBAECacheTest, StartupCountsByType) {
    TBAECache cache;
    // Registration has to come before Initialize, which fills queues only for types the cache can
    // create; an unregistered type would stay at 0.
    R27_GLOBAL::RegisterPoolTypes(cache);
    cache.Initialize();
    // The index is the numeric cache type: type 1 starts with 200 objects, type 14 with 15000, and
    // type 0 with none.
    const int expected[15] = {0, 200, 30, 30, 300, 30, 30, 60, 100, 100, 30, 200, 30, 30, 15000};
    for (int t = 0; t < 15; ++t) EXPECT_EQ(cache.GetCacheSize(static_cast<CT>(t)), expected[t]) << t;
}

TEST_F(PoolFixture, EmptyQueueMakesNewObjectAndAllGoBack) {
    for (int i = 0; i < 3; ++i) pool().PushTBAECache(CT::eCT_TBAE_3DOBJECT, pool().CreateTBAEObject(CT::eCT_TBAE_3DOBJECT));
    std::vector<std::unique_ptr<TBAECacheObject>> taken;
    // Three objects are waiting, so the fourth pop finds the queue empty and has to create one.
    // All four are then pushed back, which leaves the queue one larger than it began.
    for (int i = 0; i < 4; ++i) taken.push_back(pool().PopTBAECache(CT::eCT_TBAE_3DOBJECT));
    for (auto& o : taken) ASSERT_NE(dynamic_cast<TBAE3DObject*>(o.get()), nullptr);
    EXPECT_EQ(pool().GetCacheSize(CT::eCT_TBAE_3DOBJECT), 0);
    for (auto& o : taken) EXPECT_TRUE(pool().PushTBAECache(CT::eCT_TBAE_3DOBJECT, std::move(o)));
    EXPECT_EQ(pool().GetCacheSize(CT::eCT_TBAE_3DOBJECT), 4);
}

TEST_F(PoolFixture, SecondPushOfSameObjectIsRefused) {
    auto object = pool().CreateTBAEObject(CT::eCT_TBAE_AIOBJECT);
    TBAECacheObject* raw = object.get();
    ASSERT_TRUE(pool().PushTBAECache(CT::eCT_TBAE_AIOBJECT, std::move(object)));
    // This second unique_ptr wraps an object the queue already owns. The refused push must let go
    // of it without deleting it, or the queue would be left with a dangling pointer and the pop
    // below would return it.
    EXPECT_FALSE(pool().PushTBAECache(CT::eCT_TBAE_AIOBJECT, std::unique_ptr<TBAECacheObject>(raw)));
    EXPECT_EQ(pool().GetCacheSize(CT::eCT_TBAE_AIOBJECT), 1);
    auto back = pool().PopTBAECache(CT::eCT_TBAE_AIOBJECT);
    EXPECT_EQ(back.get(), raw);
    EXPECT_TRUE(pool().PushTBAECache(CT::eCT_TBAE_AIOBJECT, std::move(back)));  // taken, so welcome again
}

TEST_F(PoolFixture, TypeWithoutClassMakesNothing) {
    EXPECT_EQ(pool().CreateTBAEObject(CT::eCT_NONE), nullptr);
    // Popping an empty queue normally creates an object, so null here means that the type has no
    // class to create.
    EXPECT_EQ(pool().PopTBAECache(CT::eCT_NONE), nullptr);
    EXPECT_FALSE(pool().PushTBAECache(CT::eCT_NONE, std::make_unique<TBAEAIObject>()));
    // A cache alone knows only the players' own classes: a type no layer registered makes nothing
    // and fills nothing.
    TBAECache bare;
    // The player class is built into the cache, while the types below depend on registration by
    // other layers.
    EXPECT_NE(dynamic_cast<TBAEPlayer*>(bare.CreateTBAEObject(CT::eCT_TBAEPLAYER).get()), nullptr);
    EXPECT_EQ(bare.CreateTBAEObject(CT::eCT_TBAE_BBPLAYER), nullptr);
    EXPECT_EQ(bare.PopTBAECache(CT::eCT_TBA_STATUS), nullptr);
    EXPECT_EQ(bare.StartupCount(CT::eCT_CROWDDATA), 0);
    bare.Initialize();
    EXPECT_EQ(bare.GetCacheSize(CT::eCT_TBAEPLAYER), 200);
    // Initialize skips an unregistered type without failing, and its queue stays empty.
    EXPECT_EQ(bare.GetCacheSize(CT::eCT_TBE_BBPLAYER), 0);
}

TEST_F(PoolFixture, ActionStatusIsResetOnTake) {
    auto status = std::make_unique<TBAStatus>();
    // Each field gets a value other than its default, so a reset is visible when the object comes
    // back out.
    status->m_PlayerKey = 99;
    status->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE;
    status->m_eStatus = TBA_STATUS::eTBA_PLAYER_MOTION;
    status->m_fTargetTime = 3.0f;
    pool().PushTBAECache(CT::eCT_TBA_STATUS, std::move(status));
    auto taken = pool().PopTBAECache(CT::eCT_TBA_STATUS);
    auto* s = static_cast<TBAStatus*>(taken.get());
    EXPECT_EQ(s->m_PlayerKey, 0u);
    EXPECT_EQ(s->m_ApplyType, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL);
    EXPECT_EQ(s->m_eStatus, TBA_STATUS::eTBA_NONE);
    EXPECT_EQ(s->m_fTargetTime, 3.0f);  // only those three are reset
}

TEST(TBAEPlayerTest, PlayerKeyAndRoles) {
    PlayerCard card;
    card.TEAM_DBKEY(7);
    // Only the low 32 bits are compared: they hold the team key, 7 here, and the upper half is
    // left open.
    EXPECT_EQ(TBAEPlayer::CalcPlayerKey(&card) & 0xFFFFFFFFu, 7u);
    TBAEPlayer player;
    EXPECT_EQ(player.LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_NONE);
    EXPECT_EQ(player.GetForward(), Vector3(0, 0, 1));
    // The roles sit on the edges of the infielder range: 0 and 5 are inside, while -1 and 6 are
    // just outside.
    const struct { int role; bool infielder; } cases[] = {{-1, false}, {0, true}, {1, true}, {5, true}, {6, false},
                                                        {8, false}, {9, false}, {12, false}, {14, false}};
    for (auto c : cases) {
        player.PLAYER_ROLE(static_cast<SIPLAYER_ROLE>(c.role));
        EXPECT_EQ(player.IS_INFIELDER(), c.infielder) << c.role;
    }
}

TEST(TBAEPlayerTest, SetActionTwoArgumentsClearsCommand) {
    TBAEPlayer player;
    player.SetAction(PROCESS_ROLE::ePR_BASE1, PLAYER_STATUS::ePS_DEF_WAIT, NOTIFY_COMMAND::eNC_DEF_REACHED);
    EXPECT_EQ(player.NCommand(), NOTIFY_COMMAND::eNC_DEF_REACHED);
    // Reaching the base is reported after the notify command alone; the player was never moved.
    EXPECT_TRUE(player.BASE_REACH());
    // The short form has no command argument and resets the command to none, so an earlier
    // notification does not survive a new action.
    player.SetAction(PROCESS_ROLE::ePR_RELAY, PLAYER_STATUS::ePS_NONE);
    EXPECT_EQ(player.NCommand(), NOTIFY_COMMAND::eNC_NONE);
    EXPECT_EQ(player.PR_ROLE(), PROCESS_ROLE::ePR_RELAY);
    player.PR_NEXT_ROLE(PROCESS_ROLE::ePR_BACKUP);
    // The queued role moves into the current one and its slot is emptied, so a second call would
    // not repeat it.
    player.SetNextProcessRole();
    EXPECT_EQ(player.PR_ROLE(), PROCESS_ROLE::ePR_BACKUP);
    EXPECT_EQ(player.PR_NEXT_ROLE(), PROCESS_ROLE::ePR_NONE);
}

TEST(TBAEPlayerTest, MotionListByRoleAndSide) {
    TBAEPlayer player;  // no card: a right-handed batter
    // The flag decides which half of the list is filled. Batting gives batter and runner clips,
    // fielding gives defence clips, and motions of the other half read 0. The swing is 200002, the
    // right-handed family 200000 plus motion 2.
    player.BuildMotionList(true);
    EXPECT_EQ(player.GetMotionData(PLAYER_MOTION_TYPE::ePMT_B_SWING), 200002);
    EXPECT_EQ(player.GetMotionData(PLAYER_MOTION_TYPE::ePMT_R_HOMEIN_1), 800026);
    EXPECT_EQ(player.GetMotionData(PLAYER_MOTION_TYPE::ePMT_C_WAIT), 0);
    // Rebuilding replaces the whole list: the swing that had a clip a moment ago now reads 0.
    player.BuildMotionList(false);
    EXPECT_EQ(player.GetMotionData(PLAYER_MOTION_TYPE::ePMT_B_SWING), 0);
    EXPECT_EQ(player.GetMotionData(PLAYER_MOTION_TYPE::ePMT_DC_RUN), 500008);
    EXPECT_EQ(player.GetMotionData(PLAYER_MOTION_TYPE::ePMT_DI_FORCEOUT), 600019);
    EXPECT_EQ(player.GetMotionData(PLAYER_MOTION_TYPE::ePMT_DO_RUNCATCH3R_THROW), 700041);
    EXPECT_EQ(player.GetMotionData(PLAYER_MOTION_TYPE::ePMT_R_RUN), 0);
}

// Every per-play field set away from its reset value, with a body and both brains.
void Dirty(TBAEPlayer& p, TBAECache& pool) {
    p.PLAYER_ROLE(SIPLAYER_ROLE::eSR_SSMAN);
    p.SetThrowPos(Vector3(1, 2, 3));
    p.RUN_STATE(RUNNER_STATE::eRRE_2B);
    p.IsBallAttached(true);
    p.PR_ROLE(PROCESS_ROLE::ePR_RELAY);
    p.PR_NEXT_ROLE(PROCESS_ROLE::ePR_BACKUP);
    p.PSTATUS(PLAYER_STATUS::ePS_DEF_WAIT);
    p.BaseRole(BASE_ROLE::eBR_2BASE);
    p.RRCASE(RUNNER_RETURN_CASE::eRRC_FLYBALL);
    p.LOCKSTATE(LOCK_SATTE::eLS_THROW_LOCK);
    p.NCommand(NOTIFY_COMMAND::eNC_TAG_WAIT);
    p.R_ADVANCE(RUNNER_ADVANCE_TYPE::eRAT_ADVANCE);
    p.MoveRemain(1.5f);
    p.IS_RETURNED_PLAYER(true);
    const Vector3 pts[4] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0}};
    p.B4SPLINE()->Initialize(pts);
    p.BuildMotionList(false);
    // The pool returns an owner of the base type, so release() passes the raw pointer to an owner
    // of the derived type. The static_cast checks nothing at run time; the requested cache type
    // has to match the class.
    p.TBE_PLAYER(std::unique_ptr<TBE_BBPlayer>(static_cast<TBE_BBPlayer*>(pool.CreateTBAEObject(CT::eCT_TBE_BBPLAYER).release())));
    p.TBA_PLAYER(std::unique_ptr<TBAE_BBPlayer>(static_cast<TBAE_BBPlayer*>(pool.CreateTBAEObject(CT::eCT_TBAE_BBPLAYER).release())));
}

// One row per reset method. In the cleared columns true means the field is back at its reset
// value, while in the two kept columns true means the object is still attached. Fields that all
// three methods reset have no column and are checked directly.
struct ResetExpect {
    const char* name;
    bool roleCleared, computedCleared, runnerCleared, processCleared, lockCleared, curveCleared, clipsCleared;
    bool bodyKept, brainsKept;
};

TEST_F(PoolFixture, ResetTablesFieldByField) {
    // ClearData drops the body, the brains and the clips but leaves the process roles, lock and
    // curve. The other two do the opposite, and differ from each other only in the player role and
    // the throw positions.
    const ResetExpect cases[] = {
        {"ClearData", true, true, true, false, false, false, true, false, false},
        {"ClearPrevData", true, true, false, true, true, true, false, true, true},
        {"ClearPrevActionData", false, false, false, true, true, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each row, since the methods leave different fields behind.
        TBAEPlayer p;
        p.Initialize(nullptr, nullptr, true);  // engine mode: ClearPrevData keeps the body
        p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        ASSERT_NE(p.POBJECT(), nullptr);
        Dirty(p, pool());
        const std::string n = c.name;
        if (n == "ClearData") p.ClearData();
        else if (n == "ClearPrevData") p.ClearPrevData();
        else p.ClearPrevActionData();

        EXPECT_EQ(p.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_NONE, c.roleCleared);
        // SetThrowPos in Dirty raises this flag, so a lowered flag shows that the computed
        // positions were dropped.
        EXPECT_EQ(!p.UPDATE_THROW_POS(), c.computedCleared);
        EXPECT_EQ(p.RUN_STATE() == RUNNER_STATE::eRRE_NONE, c.runnerCleared);
        EXPECT_FALSE(p.IsBallAttached());
        EXPECT_EQ(p.PR_ROLE() == PROCESS_ROLE::ePR_NONE && p.PR_NEXT_ROLE() == PROCESS_ROLE::ePR_NONE, c.processCleared);
        EXPECT_EQ(p.PSTATUS(), PLAYER_STATUS::ePS_NONE);
        EXPECT_EQ(p.BaseRole(), BASE_ROLE::eBR_NONE);
        EXPECT_EQ(p.RRCASE(), RUNNER_RETURN_CASE::eRRC_NORMAL);
        EXPECT_EQ(p.LOCKSTATE() == LOCK_SATTE::eLS_NONE, c.lockCleared);
        EXPECT_EQ(p.NCommand(), NOTIFY_COMMAND::eNC_NONE);
        EXPECT_EQ(p.R_ADVANCE(), RUNNER_ADVANCE_TYPE::eRAT_NONE);
        EXPECT_EQ(p.MoveRemain(), 0.0f);
        EXPECT_FALSE(p.IS_RETURNED_PLAYER());
        EXPECT_EQ(!p.B4SPLINE()->Initialized(), c.curveCleared);
        EXPECT_EQ(p.GetMotionData(PLAYER_MOTION_TYPE::ePMT_DC_RUN) == 0, c.clipsCleared);
        EXPECT_EQ(p.POBJECT() != nullptr, c.bodyKept);
        EXPECT_EQ(p.TBE_PLAYER() != nullptr && p.TBA_PLAYER() != nullptr, c.brainsKept);
        EXPECT_TRUE(p.USE_TBE());  // mode kept by all three
        // Two of the three methods keep the body and brains, so this returns them to the pool
        // before the player goes out of scope.
        p.ClearData();
    }
}

TEST_F(PoolFixture, ClearDataReturnsBodyAndBrainsToTheirQueues) {
    TBAEPlayer p;
    p.Initialize(nullptr, nullptr, true);
    p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    Dirty(p, pool());
    p.ClearData();
    // The queues were empty, so these objects were newly made; a count of 1 shows that each went
    // back to the queue of its own type.
    EXPECT_EQ(pool().GetCacheSize(CT::eCT_TBAE_AIOBJECT), 1);
    EXPECT_EQ(pool().GetCacheSize(CT::eCT_TBE_BBPLAYER), 1);
    EXPECT_EQ(pool().GetCacheSize(CT::eCT_TBAE_BBPLAYER), 1);
}

TEST_F(PoolFixture, AnObjectOfAnotherClassInTheBodyQueueGoesBackToThePool) {
    // A headless body waiting among the rendered ones: back to the headless queue.
    auto stray = std::make_unique<TBAEAIObject>();
    // The address is kept because ownership moves into the pool; it later proves that the same
    // object changed queues.
    const TBAECacheObject* strayBody = stray.get();
    ASSERT_TRUE(pool().PushTBAECache(CT::eCT_TBAE_3DOBJECT, std::move(stray)));
    TBAEPlayer p;
    // With the flag false, CreateObject asks the rendered queue, where the headless stray is the
    // only object.
    p.Initialize(nullptr, nullptr, false);
    p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    // The wrong object is not replaced by another one: the player stays without a body.
    EXPECT_EQ(p.POBJECT(), nullptr);
    EXPECT_EQ(pool().GetCacheSize(CT::eCT_TBAE_3DOBJECT), 0);
    ASSERT_EQ(pool().GetCacheSize(CT::eCT_TBAE_AIOBJECT), 1);
    EXPECT_EQ(pool().PopTBAECache(CT::eCT_TBAE_AIOBJECT).get(), strayBody);

    // No body at all: back to the end of the queue it came from.
    ASSERT_TRUE(pool().PushTBAECache(CT::eCT_TBAE_AIOBJECT, std::make_unique<TBAStatus>()));
    // The same player changes to engine mode, so the next CreateObject reads the headless queue.
    p.Initialize(nullptr, nullptr, true);
    p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    EXPECT_EQ(p.POBJECT(), nullptr);
    ASSERT_EQ(pool().GetCacheSize(CT::eCT_TBAE_AIOBJECT), 1);
    EXPECT_NE(dynamic_cast<TBAStatus*>(pool().PopTBAECache(CT::eCT_TBAE_AIOBJECT).get()), nullptr);
}

// In engine mode ClearPrevData keeps the body; in this mode it removes it.
TEST_F(PoolFixture, ActionModeClearPrevDataDropsTheRenderedBody) {
    TBAEPlayer p;
    p.Initialize(nullptr, nullptr, false);
    p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    ASSERT_NE(dynamic_cast<TBAE3DObject*>(p.POBJECT()), nullptr);
    p.ClearPrevData();
    EXPECT_EQ(p.POBJECT(), nullptr);
    // The count stays at 0, so the body was not put back in the queue, unlike after ClearData.
    EXPECT_EQ(pool().GetCacheSize(CT::eCT_TBAE_3DOBJECT), 0);
}

TEST_F(PoolFixture, CopyInBothModes) {
    TBAEPlayer source;
    source.Initialize(nullptr, nullptr, true);
    source.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    source.SetPosition(Vector3(5, 0, 30));
    source.PLAYER_ROLE(SIPLAYER_ROLE::eSR_CFMAN);
    source.SetThrowPos(Vector3(1, 1.5f, 2));
    source.RUN_STATE(RUNNER_STATE::eRRE_1B);
    source.PR_ROLE(PROCESS_ROLE::ePR_RELAY);
    source.BuildMotionList(false);

    // The source is in engine mode in both passes, so the flag given to Copy alone decides whether
    // the copy gets a body.
    for (bool engine : {false, true}) {
        SCOPED_TRACE(engine);
        TBAEPlayer copy;
        copy.Copy(nullptr, &source, engine);
        EXPECT_EQ(copy.PLAYER_ROLE(), SIPLAYER_ROLE::eSR_CFMAN);
        EXPECT_EQ(copy.THROW_POS1(), Vector3(1, 1.5f, 2));
        // A single SetThrowPos call on the source filled both positions, and both are carried
        // over.
        EXPECT_EQ(copy.THROW_POS2(), Vector3(1, 1.5f, 2));
        EXPECT_EQ(copy.RUN_STATE(), RUNNER_STATE::eRRE_1B);
        EXPECT_EQ(copy.PR_ROLE(), PROCESS_ROLE::ePR_NONE);  // not copied
        EXPECT_EQ(copy.MOTION_LIST(), source.MOTION_LIST());
        EXPECT_EQ(copy.USE_TBE(), engine);
        if (engine) {
            auto* body = dynamic_cast<TBAEAIObject*>(copy.POBJECT());
            ASSERT_NE(body, nullptr);
            // The copy owns a body of its own, placed where the source's body stands. Sharing one
            // would make the two players move together and return it twice.
            EXPECT_NE(copy.POBJECT(), source.POBJECT());
            EXPECT_EQ(copy.GetPosition(), Vector3(5, 0, 30));
            EXPECT_EQ(copy.GetForward(), Vector3(0, 0, 1));
            EXPECT_EQ(copy.LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_NONE);
        } else {
            EXPECT_EQ(copy.POBJECT(), nullptr);
        }
        copy.ClearData();
    }
    // The source is cleared last because both passes read from it.
    source.ClearData();
}

}  // namespace
}  // namespace ballpark

namespace ballpark {
namespace {

TEST(TBAEPlayerTest, SuccessorMotions) {
    using M = PLAYER_MOTION_TYPE;
    // Each pair is one link, and links can chain: RUNCATCH2_READY leads to RUNCATCH2_END, that to
    // RUNSTOP, and RUNSTOP to NONE, which ends the chain.
    const struct { M last, next; } cases[] = {
        {M::ePMT_DO_RUNCATCH2_READY, M::ePMT_DO_RUNCATCH2_END}, {M::ePMT_DO_RUNCATCH2_END, M::ePMT_DC_RUNSTOP},
        {M::ePMT_DI_RUNCATCH3_READY, M::ePMT_DI_RUNCATCH3_END}, {M::ePMT_DC_RUNSTOP, M::ePMT_NONE},
        {M::ePMT_C_TAG, M::ePMT_C_TAG_END},                     {M::ePMT_R_SLIDING_2, M::ePMT_R_SLIDING_2_END},
        {M::ePMT_DC_RELAYCATCH, M::ePMT_DI_BASECATCH_OUT},      {M::ePMT_NONE, M::ePMT_NONE},
    };
    for (auto c : cases) EXPECT_EQ(TBAEPlayer::NextMotionOf(c.last), c.next) << static_cast<int>(c.last);
    TBAEPlayer bodiless;
    // A player without a body has no last motion, so no successor follows and the call must cope
    // with the missing body.
    EXPECT_EQ(bodiless.CalcNextMotion(), M::ePMT_NONE);
}

TEST(TBAEPlayerTest, DefenceSpeedWithoutCardIsOne) {
    TBAEPlayer p;
    // Without a card there are no stats to scale by, so the neutral value 1 leaves the motion
    // speed unchanged.
    EXPECT_FLOAT_EQ(p.CalcDEFMotionRatio(), 1.0f);
    EXPECT_FLOAT_EQ(p.CalcDEFMotionSpeed(), 1.0f);
    EXPECT_TRUE(TBAEPlayer::IsThrowMotion(PLAYER_MOTION_TYPE::ePMT_DI_THROW_NORMAL));
    EXPECT_FALSE(TBAEPlayer::IsThrowMotion(PLAYER_MOTION_TYPE::ePMT_P_APPEARANCE_01));
}

}  // namespace
}  // namespace ballpark
