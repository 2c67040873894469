// The replay of recorded action statuses on the bodies of their players: registration by slot and
// key (saved keys included), the umpires' statuses, the leave step that runs when the next status
// arrives, the set position of a replay's start, motions of -1, the per-frame moves, and a status
// kind without a replay action.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Scene.h"
#include "match/physics/BBBallManager.h"
#include "match/players/TBAStatus.h"
#include "match/timeline/TBAPlayer.h"
#include "match/timeline/TBA_BOPlayer.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/RecordingBody.h"
#include "support/match/RecordingUmpires.h"

namespace ballpark::test {
namespace {

using S = TBA_STATUS;
using SR = SIPLAYER_ROLE;
using PMT = PLAYER_MOTION_TYPE;

// Hands single statuses to a replay and looks at what they do to the bodies of the players
// registered in it. ShowMessage finds the player by the status's key, ends the status he had and
// starts the new one, while moves over time happen only when the clock is set and UpdatePlayer
// runs. Registration therefore comes before the first status, and a status before the clock step
// that moves it. The ball manager and the object cache are reached through globals, so the tests
// compare against their state instead of assuming it is fresh.
template <class R>
TBAStatus Status(S kind, uint64_t key, const R& payload, float start = 0.0f, float target = 0.0f) {
    TBAStatus s;
    s.ResetFromCache();
    s.m_eStatus = kind;
    s.m_PlayerKey = key;
    s.m_fStartTime = start;
    s.m_fTargetTime = target;
    s.eDType = TBEDataTypeOf<R>::value;
    s.D.Set(payload);
    return s;
}
// For statuses without a payload; the target equals the start, so they have no span. A call with a
// bare float as third argument fits the template just as well, and the language then prefers this
// plain function, so 3.0f is a start time and not a payload.
TBAStatus Status(S kind, uint64_t key, float start = 0.0f) {
    TBAStatus s;
    s.ResetFromCache();
    s.m_eStatus = kind;
    s.m_PlayerKey = key;
    s.m_fStartTime = start;
    s.m_fTargetTime = start;
    s.eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
    return s;
}
// For positions and directions that are calculated. Positions a status sets directly are compared
// exactly.
bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-3f; }

class TBAPlayerTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
        R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
        batter = &Runner(RUNNER_TYPE::eRT_BATTER, RUNNER_STATE::eRRE_BATTER, Vector3(0.8f, 0, 0));
        second = &Runner(RUNNER_TYPE::eRT_2ST_BASE, RUNNER_STATE::eRRE_2B, BasePos(BASE_ROLE::eBR_2BASE));
        // Slot i gets the key 5000 + i, so the batter in slot 9 answers to 5009 and the runner on
        // second in slot 11 to 5011. The keys must be filled in before the attack team is
        // registered with them; the defence is registered without such a list and keeps its
        // players' own keys.
        for (size_t i = 0; i < keys.size(); ++i) keys[i] = 5000 + i;  // the keys a stored replay saved
        replay.RegistDefenceTeam(&Defense());
        replay.RegistAttackTeam(&Attack(), keys);
    }
    // The replay is reset while the fixture's players still exist, and the scene is cleared last.
    void TearDown() override {
        replay.Initialize();
        FieldPlayFixture::TearDown();
        engine::Scene::Reset();
    }
    uint64_t Key(SR role) { return F(role).PLAYER_KEY(); }
    // The clock is set first because UpdatePlayer takes no time of its own and moves the bodies to
    // the one stored.
    void At(float seconds) {
        replay.ActionTime(seconds);
        replay.UpdatePlayer();
    }

    TBAPlayer replay;
    RecordingUmpires umpires;
    std::array<uint64_t, TBAPlayer::kSlotCount> keys{};
    TBAEPlayer* batter = nullptr;
    TBAEPlayer* second = nullptr;
};

TEST_F(TBAPlayerTest, StatusesReachTheBodiesByTheirRecordedKeys) {
    for (int slot = 0; slot < 9; ++slot) {
        const SR role = static_cast<SR>(slot);
        ASSERT_NE(replay.GetPlayer(Key(role)), nullptr) << slot;
        EXPECT_EQ(replay.GetPlayer(Key(role)), replay.GetPlayer(slot));
        EXPECT_EQ(replay.GetPlayer(slot)->PLAYER(), &F(role));
    }
    // The batter and the runner on second answer to the keys the replay saved, not to their own.
    EXPECT_EQ(replay.GetPlayer(keys[9])->PLAYER(), batter);
    EXPECT_EQ(replay.GetPlayer(keys[11])->PLAYER(), second);
    EXPECT_EQ(replay.GetPlayer(keys[11])->START_ROLE(), SR::eSR_2ST_RUNNER);
    EXPECT_EQ(replay.GetPlayer(10), nullptr);  // no runner on first
    TBE_REPOSITION at(PMT::ePMT_R_WAIT, Vector3(1, 0, 40));
    // No clock step follows: this status puts the runner at its position as soon as it arrives.
    replay.ShowMessage(Status(S::eTBA_BASE_SLIDING, keys[11], at));
    EXPECT_EQ(second->GetPosition(), Vector3(1, 0, 40));

    // A second registration of a player is ignored; an unknown key is dropped.
    replay.RegistPlayer(&F(SR::eSR_PITCHER), 12);
    // The pitcher already holds slot 1, so slot 12 stays empty and he is not listed twice.
    EXPECT_EQ(replay.GetPlayer(12), nullptr);
    replay.ShowMessage(Status(S::eTBA_BASE_SLIDING, 999999, at));

    // The umpires' statuses go to the umpires and never to a body; without umpires they are dropped.
    replay.ShowMessage(Status(S::eTBA_UMPIRE_RUN, TBAStatus::kUmpireKey));
    replay.UP_MANAGER(&umpires);
    replay.ShowMessage(Status(S::eTBA_UMPIRE_RUN, TBAStatus::kUmpireKey));
    // Two run statuses were sent but only one is recorded: the one that came before the umpires
    // were set was dropped, not kept for later.
    EXPECT_EQ(umpires.statuses, std::vector<TBA_STATUS>{S::eTBA_UMPIRE_RUN});
    At(1.5f);
    EXPECT_EQ(umpires.clock, std::vector<float>{1.5f});

    TBAECache& pool = *R27_GLOBAL::TBAE_CACHE();
    const int before = pool.GetCacheSize(TBAE_CACHE_TYPE::eCT_TBA_BOPLAYER);
    replay.Destroy();
    EXPECT_EQ(replay.UP_MANAGER(), nullptr);
    EXPECT_EQ(replay.GetPlayer(keys[9]), nullptr);
    // Nine fielders, the batter and the runner on second make 11 wrappers going back to the pool.
    // The refused second registration of the pitcher must not add a twelfth.
    EXPECT_EQ(pool.GetCacheSize(TBAE_CACHE_TYPE::eCT_TBA_BOPLAYER), before + 11);
    EXPECT_FLOAT_EQ(replay.ActionTime(), 1.5f);  // the clock stays until Initialize
}

TEST_F(TBAPlayerTest, AReplayStartsFromTheSetPositionsAndEndActionsWaitForTheNextStatus) {
    RecordingBody& body = GiveRecordingBody(*batter);
    // Hidden by hand, so that the bat can only be showing afterwards if the set position brought
    // it out.
    body.batShown = false;
    replay.ShowMessage(Status(S::eTBA_SET_POSITION, keys[9], TBE_REPOSITION(PMT::ePMT_B_READY, Vector3(0.8f, 0, 0))));
    EXPECT_TRUE(body.batShown);
    EXPECT_TRUE(Near(batter->GetForward(), (TBA_BOPlayer::kPitcherPlate - Vector3(0.8f, 0, 0)).normalized()));
    EXPECT_EQ(batter->LAST_MOTION(), PMT::ePMT_B_READY);
    replay.ShowMessage(Status(S::eTBA_SET_POSITION, keys[11], TBE_REPOSITION(PMT::ePMT_R_WAIT, Vector3(2, 0, 37))));
    // The direction is taken from the point the status puts him at, (2, 0, 37), and not from
    // second base.
    EXPECT_TRUE(Near(second->GetForward(), (BasePos(BASE_ROLE::eBR_1BASE) - Vector3(2, 0, 37)).normalized()));

    // The swing hides the bat only once the batter's next status comes in.
    TBE_MOTION_MOVE swing;
    swing.ePMotion = PMT::ePMT_B_SWING_BLEND;
    replay.ShowMessage(Status(S::eTBA_HIT_SWING, keys[9], swing, 1.0f, 1.4f));
    EXPECT_EQ(batter->LAST_MOTION(), PMT::ePMT_B_SWING_BLEND);
    EXPECT_TRUE(body.batShown);
    replay.ShowMessage(Status(S::eTBA_BATTER_BASERUN, keys[9],
                              TBE_MOVE(Vector3(0.8f, 0, 0), BasePos(BASE_ROLE::eBR_1BASE), PROCESS_ROLE::ePR_NONE),
                              1.4f, 5.4f));
    // The run's arrival first ends the swing, which hides the bat, and then starts the run motion.
    EXPECT_FALSE(body.batShown);
    EXPECT_EQ(batter->LAST_MOTION(), PMT::ePMT_R_RUN);

    // The receiver takes the ball when his next status arrives.
    TBAEPlayer& fb = F(SR::eSR_FBMAN);
    replay.ShowMessage(Status(S::eTBA_DEF_RECV, Key(SR::eSR_FBMAN), TBE_MOTION_MOVE(), 2.0f, 2.3f));
    // There may be no attached ball at all at this point, so the pointer is tested before it is
    // followed. Either way the first baseman must not have the ball yet.
    EXPECT_NE(R27_GLOBAL::PS_BALLMAMANAGER()->ATTACH_BALL() ? R27_GLOBAL::PS_BALLMAMANAGER()->ATTACH_BALL()->AttachedPlayer()
                                                              : nullptr,
              &fb);
    replay.ShowMessage(Status(S::eTBA_DEF_RECV_END, Key(SR::eSR_FBMAN), TBE_REPOSITION(PMT::ePMT_DC_WAIT_00_C, {})));
    ASSERT_NE(R27_GLOBAL::PS_BALLMAMANAGER()->ATTACH_BALL(), nullptr);
    EXPECT_EQ(R27_GLOBAL::PS_BALLMAMANAGER()->ATTACH_BALL()->AttachedPlayer(), &fb);
}

TEST_F(TBAPlayerTest, AMotionOfMinusOneLeavesThePlayersMotion) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    RecordingBody& runnerBody = GiveRecordingBody(*second);
    // A known motion is played first, so that one wrongly set by the -1 status would show.
    ss.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
    replay.ShowMessage(Status(S::eTBA_DEF_RECV_FIN, Key(SR::eSR_SSMAN), TBE_REPOSITION(PMT::ePMT_NONE, {})));
    EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DC_WAIT_00_C);
    replay.ShowMessage(Status(S::eTBA_RUNNER_WAIT, keys[11], TBE_REPOSITION(PMT::ePMT_NONE, {})));
    EXPECT_EQ(runnerBody.crossFade, PMT::ePMT_NONE);
    // The same two status kinds with a real motion do change the player, which shows that the
    // checks above held because of the -1 and not because these kinds ignore motions.
    replay.ShowMessage(Status(S::eTBA_DEF_RECV_FIN, Key(SR::eSR_SSMAN), TBE_REPOSITION(PMT::ePMT_DC_RUNSTOP, {})));
    EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DC_RUNSTOP);
    replay.ShowMessage(Status(S::eTBA_RUNNER_WAIT, keys[11], TBE_REPOSITION(PMT::ePMT_R_LEAD_WAIT, {})));
    EXPECT_EQ(runnerBody.crossFade, PMT::ePMT_R_LEAD_WAIT);
    EXPECT_FLOAT_EQ(runnerBody.crossFadeTime, 0.2f);
}

TEST_F(TBAPlayerTest, BodiesMoveAlongTheirStatusToTheReplayClock) {
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    const Vector3 from(0, 0, 80), to(10, 0, 60);
    replay.ShowMessage(Status(S::eTBA_DEF_MOVE, Key(SR::eSR_CFMAN), TBE_MOVE(from, to, PROCESS_ROLE::ePR_NONE), 2.0f, 4.0f));
    EXPECT_EQ(cf.GetPosition(), from);
    EXPECT_EQ(cf.LAST_MOTION(), PMT::ePMT_DC_RUN);
    // The status runs from 2 s to 4 s, so 2.5 s is a quarter of the way: x = 10 / 4 = 2.5 and z =
    // 80 - 20 / 4 = 75. At 9 s, long past the target time, the fielder must stay at the end point
    // and not run on.
    At(2.5f);
    EXPECT_TRUE(Near(cf.GetPosition(), Vector3(2.5f, 0, 75)));
    At(9.0f);
    EXPECT_TRUE(Near(cf.GetPosition(), to));

    // A status of no span puts the player at its end.
    replay.ShowMessage(Status(S::eTBA_DEF_MOVE, Key(SR::eSR_CFMAN), TBE_MOVE(to, from, PROCESS_ROLE::ePR_NONE), 9.0f, 9.0f));
    At(9.0f);
    EXPECT_TRUE(Near(cf.GetPosition(), from));

    // A walk is not moved; a curve follows the player's curve.
    TBAEPlayer& lf = F(SR::eSR_LFMAN);
    const Vector3 lfAt = lf.GetPosition();
    replay.ShowMessage(Status(S::eTBA_DEF_WALK_MOVE, Key(SR::eSR_LFMAN), TBE_MOVE(lfAt, lfAt + Vector3(0, 0, -10), PROCESS_ROLE::ePR_NONE), 0.0f, 5.0f));
    // At 4 s of 5 s an ordinary move would have taken him 8 of the 10 units.
    At(4.0f);
    EXPECT_EQ(lf.GetPosition(), lfAt);
    TBE_MOTION_MOVE otf(Vector3(-30, 0, 70), Vector3(-20, 0, 50), Vector3(-20, 0, 50), PROCESS_ROLE::ePR_NONE,
                        PMT::ePMT_NONE, AI_COMMAND::eAC_NONE);
    replay.ShowMessage(Status(S::eTBA_DEF_OTF_CATCH_MOTION_MOVE, Key(SR::eSR_LFMAN), otf, 0.0f, 2.0f));
    At(1.0f);
    // One second of two gives the curve parameter 0.5. The expected point is read from the
    // fielder's own spline, so this pins the timing and not the shape of the curve.
    EXPECT_TRUE(Near(lf.GetPosition(), lf.B4SPLINE()->GetPoint(0.5f)));

    // A blend run sets the run speed along the way.
    TBAEPlayer& rf = F(SR::eSR_RFMAN);
    RecordingBody& body = GiveRecordingBody(rf);
    TBE_BLEND_MOVE blend;
    blend.BuildMinMaxData(Vector3(30, 0, 70), Vector3(30, 0, 30), PROCESS_ROLE::ePR_NONE);
    replay.ShowMessage(Status(S::eTBA_DEF_BLEND_RUN, Key(SR::eSR_RFMAN), blend, 0.0f, 4.0f));
    // 3.6 s of 4 s is 0.9 of the way, so z = 70 - 0.9 * 40 = 34. The speed must be the payload's
    // blend value for the same 0.9.
    At(3.6f);
    EXPECT_TRUE(Near(rf.GetPosition(), Vector3(30, 0, 34)));
    EXPECT_FLOAT_EQ(body.params.at("Speed"), blend.FindBlendMoveValue(0.9f));
}

TEST_F(TBAPlayerTest, AStatusWithoutAReplayActionStillBecomesTheCurrentOne) {
    TBAEPlayer& p = F(SR::eSR_PITCHER);
    p.PlayAnimation(PMT::ePMT_P_THROW_END, 0.0f);
    const Vector3 at = p.GetPosition();
    replay.ShowMessage(Status(S::eTBA_PIT_RETURN, Key(SR::eSR_PITCHER), 3.0f));
    // Slot 1 is the pitcher. The status is taken as his current one although his motion and
    // position stay, so whatever he was doing before still counts as ended.
    EXPECT_EQ(replay.GetPlayer(1)->NOW_STATUS().m_eStatus, S::eTBA_PIT_RETURN);
    EXPECT_EQ(p.LAST_MOTION(), PMT::ePMT_P_THROW_END);
    EXPECT_EQ(p.GetPosition(), at);
}

}  // namespace
}  // namespace ballpark::test
