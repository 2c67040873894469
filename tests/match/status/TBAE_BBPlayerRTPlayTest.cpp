// Two play states of one real-time match joined by the in-process relay: the batting client decides
// each runner decision and sends it; the fielding client waits for it under the synchronisation time
// scale and goes on with the sender's clock, or takes a record that arrived early without waiting;
// records that cannot be, or that are stamped far from its clock, are refused; a wait that lasts too
// long is given up and the turn-result agreement takes over the batting client's runners.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "match/realtime/RTPlayTurnResult.h"
#include "match/status/TBAE_BBPlayer.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/RTPlayRelay.h"

namespace ballpark::test {
namespace {

using A = E_RTPLAY_ACTION;
using R = E_RTPLAY_ACTION_RESULT;
using NC = NOTIFY_COMMAND;
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;
using TS = E_TIME_SCALE;

constexpr int kAway = RTPlayRelay::kAway;  // bats in the top of the first: the deciding client
constexpr int kHome = RTPlayRelay::kHome;  // fields: the client that waits

std::vector<uint8_t> Body(A action, SR role, R result, float time) {
    BinaryWriter bw;
    bw.WriteByte(static_cast<uint8_t>(action));
    bw.WriteByte(static_cast<uint8_t>(role));
    bw.WriteByte(static_cast<uint8_t>(result));
    bw.WriteSingle(time);
    return bw.ToArray();
}

class TBAE_BBPlayerRTPlayTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        ClearPlayers();
        // Each client's own team is the side whose key is its account's team key.
        TestMatchSides sides;
        sides.awayControl = CONTROL_TYPE::eCT_NONE;
        sides.homeControl = CONTROL_TYPE::eCT_NONE;
        SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
        account.m_TeamDBKey = kAwayGameIndex;
        mode = &StartTestMatch(GAME_MODE::eGM_QRB9_AIPLAY, 9, false, sides);
        TMatch* match = TINFO::TMATCH_MANAGER()->CURR_MATCH();
        match->MINFO()->m_eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY;
        account.m_TeamDBKey = kHomeGameIndex;
        second.Initialize(false);
        // Both clients' play states reach the one match here; their events are recorded on the way.
        second.CONTEXT(match->PLAY_CONTEXT());
        playManager->Watch(mode->play);
        playManager->Watch(second);
        second.SetMatchInfo(match->MINFO());
        second.CreateTeam(*match->GINFO());
        account.m_TeamDBKey = kMyTeam;
        relay = std::make_unique<RTPlayRelay>(*mode, second);
        for (int c : {kAway, kHome}) {
            relay->Activate(c);
            SetUpHalfInning(*relay->client[c].play, 0);
        }
        for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME})
            for (int i = 0; i < 9; ++i) {
                PlayerCard* card = second.GetTeam(side)->GetBatterLineup(i)->PLAYER_CARD();
                card->UNIQUE_ID(card->TBL_CARD_ID() + 1000 * static_cast<uint32_t>(side));
            }
    }
    void TearDown() override {
        relay.reset();
        second.Destroy();
        FieldPlayFixture::TearDown();
    }
    TBAEPlayInfo& PlayOf(int c) { return *relay->client[c].play; }
    TBAERunnerManager& RunnersOf(int c) { return *PlayOf(c).ATTACK_TEAM()->ATTACK_RUNNER(); }
    // The same batter of the batting order on the same base on both clients, in that run state.
    void RunnerOnBothSides(SR role, int place, RS state) {
        for (int c : {kAway, kHome}) {
            relay->Activate(c);
            TBAETeam& attack = *PlayOf(c).ATTACK_TEAM();
            attack.BATTING_ORDER(place + 1);
            attack.CreateAndAddRunner(role);
            Runner(c, role).RUN_STATE(state);
        }
    }
    TBAEPlayer& Runner(int c, SR role) { return *RunnersOf(c).GetRunner(role); }
    TBAE_BBPlayer& Brain(int c, SR role) { return *TBAE_BBPlayer::Of(&Runner(c, role)); }
    RTPlayClient& Client(int c) { return relay->client[c]; }

    TestMatchPlayer* mode = nullptr;
    TBAEPlayInfo second;
    std::unique_ptr<RTPlayRelay> relay;
};

TEST_F(TBAE_BBPlayerRTPlayTest, TheWaitingClientTakesTheDecisionWithTheSendersClock) {
    RunnerOnBothSides(SR::eSR_1ST_RUNNER, 0, RS::eRRE_TO_2B);
    ASSERT_TRUE(PlayOf(kAway).MustCalcRTPlay());
    ASSERT_FALSE(PlayOf(kHome).MustCalcRTPlay());

    relay->Activate(kAway);
    relay->Clock(12.5f);
    Runner(kAway, SR::eSR_1ST_RUNNER).SendRTPlayAction(A::eRA_RUNNER_ADVANCE_TO_2B, R::eRAR_RUNNER_STOP);
    ASSERT_EQ(relay->Sent(kAway).size(), 1u);
    EXPECT_EQ(relay->Sent(kAway)[0], Body(A::eRA_RUNNER_ADVANCE_TO_2B, SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_STOP, 12.5f));

    relay->Activate(kHome);
    relay->Clock(11.0f);
    Brain(kHome, SR::eSR_1ST_RUNNER).CalcRunnerAdvance();  // not there yet: he waits, the game slowed
    EXPECT_EQ(Brain(kHome, SR::eSR_1ST_RUNNER).GetRTPlayStatus(), RTPLAY_PLAYER_STATUS::eRPS_WATING);
    EXPECT_EQ(Client(kHome).timeScale.last, TS::eTS_SYNC);
    EXPECT_TRUE(Client(kHome).manager.CheckAddWaitAction(SR::eSR_1ST_RUNNER, A::eRA_RUNNER_ADVANCE_TO_2B));
    Brain(kHome, SR::eSR_1ST_RUNNER).CalcRunnerAdvance();  // checked again next step: one wait only
    EXPECT_EQ(Client(kHome).timeScale.applied.size(), 1u);

    relay->Deliver(kHome);
    EXPECT_EQ(Client(kHome).timeScale.last, TS::eTS_NORMAL);
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 12.5f);
    EXPECT_EQ(Runner(kHome, SR::eSR_1ST_RUNNER).NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP);
    EXPECT_EQ(Brain(kHome, SR::eSR_1ST_RUNNER).GetRTPlayStatus(), RTPLAY_PLAYER_STATUS::eRPS_CLEAR);
    EXPECT_FALSE(Client(kHome).manager.CheckAddWaitAction(SR::eSR_1ST_RUNNER, A::eRA_RUNNER_ADVANCE_TO_2B));
}

TEST_F(TBAE_BBPlayerRTPlayTest, BothClientsComeToTheDecidingClientsDecision) {
    RunnerOnBothSides(SR::eSR_2ST_RUNNER, 1, RS::eRRE_TO_3B);
    relay->Activate(kAway);
    relay->Clock(8.25f);
    Brain(kAway, SR::eSR_2ST_RUNNER).CalcRunnerAdvance();
    ASSERT_EQ(relay->Sent(kAway).size(), 1u);
    const NC decided = Runner(kAway, SR::eSR_2ST_RUNNER).NCommand();
    EXPECT_TRUE(decided == NC::eNC_ACTIVE_ADVANCE || decided == NC::eNC_ACTIVE_ADVANCE_STOP);

    // The record arrives before the fielding client reaches the decision: used without a wait.
    relay->Deliver(kHome);
    relay->Clock(7.0f);
    Brain(kHome, SR::eSR_2ST_RUNNER).CalcRunnerAdvance();
    EXPECT_EQ(Runner(kHome, SR::eSR_2ST_RUNNER).NCommand(), decided);
    EXPECT_EQ(Runner(kHome, SR::eSR_2ST_RUNNER).R_ADVANCE(), Runner(kAway, SR::eSR_2ST_RUNNER).R_ADVANCE());
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 8.25f);
    for (TS scale : Client(kHome).timeScale.applied) EXPECT_NE(scale, TS::eTS_SYNC);
    EXPECT_TRUE(relay->Sent(kHome).empty());
}

TEST_F(TBAE_BBPlayerRTPlayTest, ARunnerHeadingHomeIsStoppedOnBothClientsWithoutAnExchange) {
    RunnerOnBothSides(SR::eSR_3ST_RUNNER, 2, RS::eRRE_TO_HOME);
    for (int c : {kAway, kHome}) {
        relay->Activate(c);
        Brain(c, SR::eSR_3ST_RUNNER).CalcRunnerAdvance();
        EXPECT_EQ(Runner(c, SR::eSR_3ST_RUNNER).NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP) << c;
        EXPECT_EQ(Brain(c, SR::eSR_3ST_RUNNER).GetRTPlayStatus(), RTPLAY_PLAYER_STATUS::eRPS_CLEAR) << c;
    }
    EXPECT_TRUE(relay->Sent(kAway).empty());
    EXPECT_TRUE(Client(kHome).timeScale.applied.empty());
}

TEST_F(TBAE_BBPlayerRTPlayTest, AnEventAdvanceForARunnerStillRunningWaitsForHisBaseReach) {
    RunnerOnBothSides(SR::eSR_1ST_RUNNER, 0, RS::eRRE_TO_2B);
    relay->Inject(kHome, Body(A::eRA_RUNNER_EVENT_ADVANCE, SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_ADVANCE, 4.0f));
    relay->Deliver(kHome);
    TBAEPlayer& runner = Runner(kHome, SR::eSR_1ST_RUNNER);
    EXPECT_EQ(runner.RUN_STATE(), RS::eRRE_TO_2B);  // not applied while he runs
    EXPECT_FALSE(Client(kHome).manager.FindRecvRTPlayAction(SR::eSR_1ST_RUNNER, A::eRA_RUNNER_EVENT_ADVANCE).IsNone());

    Brain(kHome, SR::eSR_1ST_RUNNER).RTPlayerBaseReach(TBAEPlayer::GetBasePosition(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(runner.RUN_STATE(), RS::eRRE_TO_3B);  // he reached second and went on
    EXPECT_EQ(RunnersOf(kHome).GetBaseRunner(RT::eRT_2ST_BASE), nullptr);
    EXPECT_TRUE(Client(kHome).manager.FindRecvRTPlayAction(SR::eSR_1ST_RUNNER, A::eRA_RUNNER_EVENT_ADVANCE).IsNone());
}

TEST_F(TBAE_BBPlayerRTPlayTest, RecordsThatCannotBeOrLieFarFromTheClockAreRefused) {
    RunnerOnBothSides(SR::eSR_1ST_RUNNER, 0, RS::eRRE_TO_2B);
    relay->Activate(kHome);
    relay->Clock(20.0f);
    Brain(kHome, SR::eSR_1ST_RUNNER).CalcRunnerAdvance();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const std::vector<uint8_t>& body :
         {Body(A::eRA_RUNNER_ADVANCE_TO_2B, SR::eSR_SBMAN, R::eRAR_RUNNER_STOP, 20.0f),  // a fielder's role
          Body(static_cast<A>(12), SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_STOP, 20.0f),      // no action
          Body(A::eRA_RUNNER_ADVANCE_TO_2B, SR::eSR_1ST_RUNNER, R::eRAR_RECV_BASE_RESULT_OUT, 20.0f),
          Body(A::eRA_RUNNER_ADVANCE_TO_2B, SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_STOP, nan)})
        relay->Inject(kHome, body);
    relay->Deliver(kHome);
    EXPECT_TRUE(Client(kHome).manager.FindRecvRTPlayAction(SR::eSR_1ST_RUNNER, A::eRA_RUNNER_ADVANCE_TO_2B).IsNone());
    EXPECT_EQ(Brain(kHome, SR::eSR_1ST_RUNNER).GetRTPlayStatus(), RTPLAY_PLAYER_STATUS::eRPS_WATING);

    // A record stamped a minute ahead is not taken: the runner keeps waiting, the game slowed.
    relay->Inject(kHome, Body(A::eRA_RUNNER_ADVANCE_TO_2B, SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_STOP, 80.0f));
    relay->Deliver(kHome);
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 20.0f);
    EXPECT_EQ(Runner(kHome, SR::eSR_1ST_RUNNER).NCommand(), NC::eNC_NONE);
    EXPECT_EQ(Client(kHome).timeScale.last, TS::eTS_SYNC);

    relay->Inject(kHome, std::vector<uint8_t>{3, 10, 2});  // cut
    EXPECT_THROW(relay->Deliver(kHome), PacketReadError);
}

TEST_F(TBAE_BBPlayerRTPlayTest, AWaitThatLastsTooLongIsGivenUpAndTheTurnResultDecides) {
    RunnerOnBothSides(SR::eSR_2ST_RUNNER, 1, RS::eRRE_TO_3B);
    relay->Activate(kAway);
    relay->Clock(5.0f);
    Runner(kAway, SR::eSR_2ST_RUNNER).SendRTPlayAction(A::eRA_RUNNER_ADVANCE_TO_3B, R::eRAR_RUNNER_ADVANCE);
    Brain(kAway, SR::eSR_2ST_RUNNER).ActiveActionAdvance();

    relay->Activate(kHome);
    relay->Clock(5.0f);
    TBAE_BBPlayer& brain = Brain(kHome, SR::eSR_2ST_RUNNER);
    brain.CalcRunnerAdvance();
    ASSERT_EQ(brain.GetRTPlayStatus(), RTPLAY_PLAYER_STATUS::eRPS_WATING);
    // The record is held back; the fielding client steps on.
    float clock = 5.0f;
    for (int step = 0; step < 100 && brain.GetRTPlayStatus() == RTPLAY_PLAYER_STATUS::eRPS_WATING; ++step) {
        clock += 0.04f;
        relay->Clock(clock);
        brain.UpdateAction();
    }
    EXPECT_EQ(brain.GetRTPlayStatus(), RTPLAY_PLAYER_STATUS::eRPS_CLEAR);
    EXPECT_GE(clock - 5.0f, TBAE_BBPlayer::kRTPlayWaitTimeout);
    EXPECT_LT(clock - 5.0f, TBAE_BBPlayer::kRTPlayWaitTimeout + 0.1f);
    EXPECT_EQ(Client(kHome).timeScale.last, TS::eTS_NORMAL);
    EXPECT_EQ(Runner(kHome, SR::eSR_2ST_RUNNER).NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP);
    EXPECT_FALSE(Client(kHome).manager.CheckAddWaitAction(SR::eSR_2ST_RUNNER, A::eRA_RUNNER_ADVANCE_TO_3B));
    // The late record is only filed.
    relay->Deliver(kHome);
    EXPECT_EQ(Runner(kHome, SR::eSR_2ST_RUNNER).NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP);

    // The play ends with the runner on third for the batting client and on second here; the batting
    // client's turn result puts him on third on this client too.
    const uint32_t id = Runner(kAway, SR::eSR_2ST_RUNNER).PLAYER_CARD()->UNIQUE_ID();
    relay->Activate(kAway);
    Runner(kAway, SR::eSR_2ST_RUNNER).RUN_STATE(RS::eRRE_3B);
    int32_t runs = 0;
    RunnersOf(kAway).UpdateRunners(runs);
    Client(kAway).manager.MakeMyResult(PlayOf(kAway), TURN_RESULT::eTR_NEXT_BALL);
    BinaryWriter sent;
    Client(kAway).manager.RTPLAY_MY_TURN_RESULT().WriteResult(sent);

    relay->Activate(kHome);
    Runner(kHome, SR::eSR_2ST_RUNNER).RUN_STATE(RS::eRRE_2B);
    RunnersOf(kHome).UpdateRunners(runs);
    BinaryReader received(sent.ToArray());
    const RTPlayTurnResult result = RTPlayTurnResult::ReadResult(received);
    TURN_RESULT last = TURN_RESULT::eTR_NEXT_BALL;
    const RTPlayTurnAgreement agreed = result.ProcessRecvTurnResult(PlayOf(kHome), last);
    EXPECT_FALSE(agreed.m_bRunner);
    EXPECT_TRUE(agreed.m_bCount);
    EXPECT_TRUE(agreed.m_bTurnResult);
    TBAEPlayer* third = RunnersOf(kHome).GetRunner(RT::eRT_3ST_BASE);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->PLAYER_CARD()->UNIQUE_ID(), id);
    EXPECT_EQ(third->RUN_STATE(), RS::eRRE_3B);
    EXPECT_EQ(RunnersOf(kHome).GetRunner(RT::eRT_2ST_BASE), nullptr);
}

// The fielder at second waits for the batting client's call on the runner coming from first; the
// call puts the runner out or leaves him running, and either way the fielder goes on with the ball
// (his base catch played out).
TEST_F(TBAE_BBPlayerRTPlayTest, ABaseResultDecidesTheRunnerAndTheFielderGoesOn) {
    const struct {
        R result;
        bool out;
    } cases[] = {{R::eRAR_RECV_BASE_RESULT_OUT, true}, {R::eRAR_RECV_BASE_RESULT_SAFE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        RunnerOnBothSides(SR::eSR_1ST_RUNNER, 0, RS::eRRE_TO_2B);
        relay->Activate(kHome);
        TBAEPlayer& cover = *PlayOf(kHome).DEFENSE_TEAM()->GetDefenceLineup(SR::eSR_SBMAN);
        cover.BaseRole(BASE_ROLE::eBR_2BASE);
        if (!cover.POBJECT()) cover.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        cover.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DI_BASECATCH_READY_1, 0.0f);
        TBAE_BBPlayer::Of(&cover)->ClearAllStatus();
        Client(kHome).manager.AddRTPlayWaitAction(SR::eSR_SBMAN, A::eRA_RECV_BASE_RESULT);
        relay->Inject(kHome, Body(A::eRA_RECV_BASE_RESULT, SR::eSR_SBMAN, c.result, 0.5f));
        relay->Deliver(kHome);
        const TBAEPlayer& runner = Runner(kHome, SR::eSR_1ST_RUNNER);
        EXPECT_EQ(TBAERunnerManager::IsOutState(runner.RUN_STATE()), c.out);
        if (!c.out) { EXPECT_EQ(runner.RUN_STATE(), RS::eRRE_TO_2B); }
        EXPECT_FALSE(Client(kHome).manager.CheckAddWaitAction(SR::eSR_SBMAN, A::eRA_RECV_BASE_RESULT));
        EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 0.5f);
        EXPECT_EQ(cover.LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_DI_BASECATCH_1);
        ASSERT_FALSE(TBAE_BBPlayer::Of(&cover)->STATUS_LIST().empty());
        EXPECT_EQ(TBAE_BBPlayer::Of(&cover)->STATUS_LIST().back()->m_eStatus, TBA_STATUS::eTBA_DEF_RECV_END);
        for (int side : {kAway, kHome}) {
            relay->Activate(side);
            RunnersOf(side).ClearRunnerList();
        }
    }
}

// The runner from second, ordered on, reaches third on the batting client: he goes on home and says
// so, and the runner standing on first may be set off behind him. The other client, handed the
// records, sends the runner on first the same way at once and the runner from second on when he
// reaches third, with the sender's clock.
TEST_F(TBAE_BBPlayerRTPlayTest, ARunnerWhoReachesHisBaseWithAnOrderGoesOnAndTheOtherClientFollows) {
    RunnerOnBothSides(SR::eSR_1ST_RUNNER, 0, RS::eRRE_1B);
    RunnerOnBothSides(SR::eSR_2ST_RUNNER, 1, RS::eRRE_TO_3B);
    const Vector3 third = TBAEPlayer::GetBasePosition(BASE_ROLE::eBR_3BASE);

    relay->Activate(kAway);
    relay->Clock(7.0f);
    TBAEPlayer& lead = Runner(kAway, SR::eSR_2ST_RUNNER);
    lead.R_ADVANCE(RUNNER_ADVANCE_TYPE::eRAT_ADVANCE);
    playManager->events.clear();
    Brain(kAway, SR::eSR_2ST_RUNNER).RTPlayerCalcBaseReach(third);
    EXPECT_EQ(lead.RUN_STATE(), RS::eRRE_TO_HOME);
    EXPECT_EQ(lead.R_ADVANCE(), RUNNER_ADVANCE_TYPE::eRAT_NONE);
    ASSERT_FALSE(relay->Sent(kAway).empty());
    EXPECT_EQ(relay->Sent(kAway)[0], Body(A::eRA_RUNNER_REACH_ADVANCE, SR::eSR_2ST_RUNNER, R::eRAR_RUNNER_ADVANCE, 7.0f));
    ASSERT_FALSE(playManager->events.empty());
    EXPECT_EQ(playManager->events.back().ePlayEvent, static_cast<int32_t>(PLAY_EVENT::ePE_TBA_RUNNER_CLEAR_ADVANCE));
    const RS behind = Runner(kAway, SR::eSR_1ST_RUNNER).RUN_STATE();
    const std::size_t sent = relay->Sent(kAway).size();
    EXPECT_EQ(sent, behind == RS::eRRE_TO_2B ? 2u : 1u);
    if (sent == 2u) {
        EXPECT_EQ(relay->Sent(kAway)[1], Body(A::eRA_RUNNER_EVENT_ADVANCE, SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_ADVANCE, 7.0f));
    }

    relay->Deliver(kHome);
    EXPECT_EQ(Runner(kHome, SR::eSR_1ST_RUNNER).RUN_STATE(), behind);
    relay->Clock(6.8f);
    Brain(kHome, SR::eSR_2ST_RUNNER).RTPlayerBaseReach(third);
    EXPECT_EQ(Runner(kHome, SR::eSR_2ST_RUNNER).RUN_STATE(), RS::eRRE_TO_HOME);
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 7.0f);
    EXPECT_TRUE(relay->Sent(kHome).empty());
}

// The batter running to first on both clients, and on each client its first baseman on his base
// with his hands ready for the throw.
class TBAE_BBPlayerRTPlayBaseCallTest : public TBAE_BBPlayerRTPlayTest {
protected:
    TBAEPlayer& Cover(int c, SR role, BASE_ROLE base) {
        relay->Activate(c);
        TBAEPlayer& cover = *PlayOf(c).DEFENSE_TEAM()->GetDefenceLineup(role);
        cover.PLAYER_ROLE(role);
        cover.BaseRole(base);
        if (!cover.POBJECT()) cover.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        cover.SetPosition(TBAEPlayer::GetBasePosition(base));
        cover.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DI_BASECATCH_READY_1, 0.0f);
        cover.IsBallAttached(true);
        TBAE_BBPlayer::Of(&cover)->ClearAllStatus();
        return cover;
    }
    // The fielder's tag (eTBA_DEF_TAG_START) made current and run to its end.
    static void TagEnds(TBAEPlayer& fielder) {
        std::unique_ptr<TBAStatus> tag = PopStatusFromCache();
        tag->m_eStatus = TBA_STATUS::eTBA_DEF_TAG_START;
        tag->m_fStartTime = R27_GLOBAL::FIXED_TIME();
        tag->SetDuration(0.0f);
        tag->m_PlayerKey = fielder.PLAYER_KEY();
        tag->eDType = TBE_DATA_TYPE::eTDT_THROW;
        TBAE_BBPlayer::Of(&fielder)->SetTBAStatus(std::move(tag));
        fielder.TBA_PLAYER()->UpdateAction();
    }
    // The next batter up on both clients, running to first.
    void BatterRunningOnBothSides() {
        for (int c : {kAway, kHome}) {
            relay->Activate(c);
            PlayOf(c).ATTACK_TEAM()->CreateBatter(PlayOf(c).DEFENSE_TEAM());
            RunnersOf(c).GetRunner(RT::eRT_BATTER)->RUN_STATE(RS::eRRE_TO_1B);
        }
    }
    static bool Waits(TBAEPlayer& fielder) {
        return TBAE_BBPlayer::Of(&fielder)->GetRTPlayStatus() == RTPLAY_PLAYER_STATUS::eRPS_WATING;
    }
};

// A throw beats the batter to first: the batting client calls him out and sends the call; the other
// client waits for the call with the game slowed, then puts him out too, with the sender's clock,
// and its first baseman goes on with the ball as the sender's did.
TEST_F(TBAE_BBPlayerRTPlayBaseCallTest, TheDecidingClientCallsTheForceAtFirstAndTheOtherTakesTheCall) {
    BatterRunningOnBothSides();
    TBAEPlayer* batter[2] = {};
    for (int c : {kAway, kHome}) {
        TBAEPlayer& cover = Cover(c, SR::eSR_FBMAN, BASE_ROLE::eBR_1BASE);
        batter[c] = RunnersOf(c).GetRunner(RT::eRT_BATTER);
        relay->Clock(c == kAway ? 6.0f : 5.5f);
        TBAE_BBPlayer::Of(&cover)->CalcRecv();
    }
    EXPECT_EQ(relay->Sent(kAway), std::vector<std::vector<uint8_t>>{
                                      Body(A::eRA_RECV_BASE_RESULT, SR::eSR_FBMAN, R::eRAR_RECV_BASE_RESULT_OUT, 6.0f)});
    EXPECT_TRUE(TBAERunnerManager::IsOutState(batter[kAway]->RUN_STATE()));

    relay->Activate(kHome);
    TBAEPlayer& waiting = *PlayOf(kHome).DEFENSE_TEAM()->GetDefenceLineup(SR::eSR_FBMAN);
    EXPECT_TRUE(Waits(waiting));
    EXPECT_EQ(Client(kHome).timeScale.last, TS::eTS_SYNC);
    EXPECT_EQ(batter[kHome]->RUN_STATE(), RS::eRRE_TO_1B);
    EXPECT_TRUE(TBAE_BBPlayer::Of(&waiting)->STATUS_LIST().empty());

    relay->Deliver(kHome);
    EXPECT_FALSE(Waits(waiting));
    EXPECT_EQ(Client(kHome).timeScale.last, TS::eTS_NORMAL);
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 6.0f);
    EXPECT_TRUE(TBAERunnerManager::IsOutState(batter[kHome]->RUN_STATE()));
    for (int c : {kAway, kHome}) {
        relay->Activate(c);
        const TBAEPlayer& cover = *PlayOf(c).DEFENSE_TEAM()->GetDefenceLineup(SR::eSR_FBMAN);
        EXPECT_EQ(cover.LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_DI_BASECATCH_1) << c;
    }
    EXPECT_TRUE(relay->Sent(kHome).empty());
}

// A tag at third: only the batting client judges it and sends its call; the other client's fielder
// makes no call of his own and waits for it.
TEST_F(TBAE_BBPlayerRTPlayBaseCallTest, OnlyTheDecidingClientJudgesATag) {
    RunnerOnBothSides(SR::eSR_2ST_RUNNER, 1, RS::eRRE_TO_3B);
    TBAEPlayer* runner[2] = {};
    for (int c : {kAway, kHome}) {
        TBAEPlayer& cover = Cover(c, SR::eSR_TBMAN, BASE_ROLE::eBR_3BASE);
        runner[c] = &Runner(c, SR::eSR_2ST_RUNNER);
        relay->Clock(9.0f);
        TagEnds(cover);
    }
    EXPECT_EQ(relay->Sent(kAway), std::vector<std::vector<uint8_t>>{
                                      Body(A::eRA_RECV_BASE_RESULT, SR::eSR_TBMAN, R::eRAR_RECV_BASE_RESULT_OUT, 9.0f)});
    EXPECT_TRUE(TBAERunnerManager::IsOutState(runner[kAway]->RUN_STATE()));
    relay->Activate(kHome);
    TBAEPlayer& waiting = *PlayOf(kHome).DEFENSE_TEAM()->GetDefenceLineup(SR::eSR_TBMAN);
    ASSERT_TRUE(Waits(waiting));
    EXPECT_EQ(runner[kHome]->RUN_STATE(), RS::eRRE_TO_3B);
    EXPECT_NE(waiting.NCommand(), NC::eNC_TAG_COMPLETE);
    relay->Deliver(kHome);
    EXPECT_FALSE(Waits(waiting));
    EXPECT_TRUE(TBAERunnerManager::IsOutState(runner[kHome]->RUN_STATE()));
}

}  // namespace
}  // namespace ballpark::test
