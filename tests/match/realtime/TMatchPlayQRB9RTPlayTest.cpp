// The real-time match mode on the sample teams, one client connected to a loopback battle server
// that records what the client sends: the pre-game road and its timers, the second scene and the
// tenth inning, one pitch's turn from both sides, the packet switch's bodies, the game end, and
// the watchdog's resend of a turn request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "engine/io/Binary.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/RTPlayManager.h"
#include "match/realtime/RTPlayTurnResult.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/PACKET_TYPE.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "support/match/RTPlayModeFixture.h"
#include "support/net/SampleTables.h"
#include "cards/PlayerCardManager.h"
#include "cards/RecordManager.h"
#include "net/TAccountManager.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using P = PACKET_TYPE;
using B = BTC_TYPE;

// The battle server double counts and lists packets by their raw 16-bit id, so the enum is turned
// into the number its Count and Received take.
uint16_t Id(P type) { return static_cast<uint16_t>(type); }

// Builds a body of one 32-bit value and nothing else. It is the whole body of the requests that
// carry just the match id, and of the formation message.
std::vector<uint8_t> U32(uint32_t v) { return PacketBody().U32(v).bytes; }

// Drives the mode by hand from both ends. Deliver plays the server's part, match->Update takes one
// step, and Bodies and Sent read what reached the server double over the connection. A state
// pushed by a packet or a click is only queued, so a test has to step once more before it can
// expect MD_STATE to change.
class RTPlayModeTest : public RTPlayModeFixture {
protected:
    // A packet of the server handed to the mode as the dispatch would; what the switch answers.
    bool Deliver(P type, const std::vector<uint8_t>& body = {}) {
        // The mode reads its fields from the client's shared reader, so the body has to be loaded
        // there before OnProcessPacket runs. The result tells whether the switch knows the packet
        // type, not whether it accepted the content: an ignored formation still gives true. A
        // PacketReadError passes through to the test.
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        const bool taken = mode->OnProcessPacket(type);
        r->DeSerializeEnd();
        return taken;
    }
    // Steps of the match until it is in that state (at most `limit` steps); the steps taken.
    int StepUntil(S state, int limit = 2000) {
        // The step comes before the check, so a match that already stands in the wanted state is
        // still stepped at least once, and 1 is the smallest result. Only the state at the end of
        // a step is seen; one entered and left within a single Update goes unnoticed and cannot be
        // waited for.
        for (int n = 1; n <= limit; ++n) {
            match->Update();
            if (match->MD_STATE() == state) return n;
        }
        // This failure does not stop the test: the caller goes on with -1 in hand, and the two
        // state names in the message tell where the road ended.
        ADD_FAILURE() << "never reached " << Enum<S>::ToString(state) << ", in " << Enum<S>::ToString(match->MD_STATE());
        return -1;
    }
    // The match in a state entered from outside its road.
    void Enter(S state) {
        // PushState only queues the state and the Update enters it, so the entry work of the state
        // has run when this returns. The fatal assertion leaves just this helper; the calling test
        // continues after it.
        match->PushState(state, true);
        match->Update();
        ASSERT_EQ(match->MD_STATE(), state);
    }
    // The bodies of one request type that the server received, in order.
    std::vector<std::vector<uint8_t>> Bodies(P type, size_t atLeast = 1) {
        // Requests travel over a real connection and may reach the server after the step that sent
        // them, so the wait is for a count and not for a fixed time. Pass the total expected so
        // far in atLeast when earlier requests of the same type have already arrived.
        EXPECT_TRUE(Arrives([&] { return server.Count(Id(type)) >= atLeast; })) << Enum<P>::ToString(type);
        std::vector<std::vector<uint8_t>> bodies;
        for (const auto& frame : server.Received(Id(type))) bodies.push_back(frame.body);
        return bodies;
    }
    // Counts where the point is that nothing more was sent. A missing packet gives no condition to
    // wait for, so a surplus one gets 30 ms to arrive before the count is read. Use Bodies when a
    // packet is expected and its content matters.
    size_t Sent(P type) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return server.Count(Id(type));
    }
    // The match at the first pitch of the top of the ninth, after the road's notices.
    void ToFirstTurn() {
        // The first body is the scene's uid, 1, and the batting order, 0. The start notice is
        // delivered only once the scene has reached its end wait, as in a real match. On return
        // one turn-ready request has been sent, and the tests that count those requests build on
        // that number.
        ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_DIRECTOR_UID1, PacketBody().U32(1).U8(0).bytes));
        StepUntil(S::eTPS_QRB9_DIRECTOR1_PLAY_END_WAIT);
        ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_INGAME_START1));
        StepUntil(S::eTPS_QRB9_RTPLAY_TURN_PREPARE);
    }
};

// The same match with the user's team at home. The away side bats in the top of the ninth, so
// after ToFirstTurn this client is the fielding one, while the plain fixture gives the batting
// one.
class RTPlayModeHomeTest : public RTPlayModeTest {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which brings up the match with the user's side
        // already decided.
        userHome = true;
        RTPlayModeTest::SetUp();
    }
};

// ---------------------------------------------------------------- the road

TEST_F(RTPlayModeTest, TheRoadRunsFromLoadReadyThroughTheFirstSceneToTheTopOfTheNinth) {
    // The test has done nothing yet: the load-ready request goes out while the fixture starts the
    // match, and its body is the match id alone.
    EXPECT_EQ(Bodies(P::R_BSERVER_RTPLAY_LOAD_READY).back(), U32(kMatchUID));
    // A request arms the watchdog and its answer disarms it. If the answer left it armed, the
    // client would later repeat a request the server has already served.
    EXPECT_TRUE(watchdog->IsArmed());
    EXPECT_TRUE(Deliver(P::A_BSERVER_RTPLAY_LOAD_READY));
    EXPECT_FALSE(watchdog->IsArmed());

    // The notice carries the scene's uid in four bytes and the batting order in one. The two
    // values differ, 1 and 3, so a mix-up of the fields would show.
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_DIRECTOR_UID1, PacketBody().U32(1).U8(3).bytes));
    EXPECT_EQ(rt()->DIRECTOR_UID(), 1);
    EXPECT_EQ(rt()->BAT_ORDER(), 3);
    EXPECT_EQ(rt()->BATTLE_STATUS(), E_BATTLE_STATUS::eBS_DIRECTING1);
    // From the notice to the scene's start: 0.2 + 5 + 1.5 + 0.5 + 1.5 s of state time.
    float stateTime = 0.0f;
    // Starting from a state the match is not in makes the first step count as a change. Steps that
    // change the state add no time, so the sum holds only what was spent waiting inside states.
    S last = S::eTPS_NONE;
    for (int n = 0; n < 2000 && match->MD_STATE() != S::eTPS_QRB9_DIRECTOR1_PLAY; ++n) {
        match->Update();
        if (match->MD_STATE() != last) last = match->MD_STATE();
        else stateTime += R27_GLOBAL::UPDATE_TIME();
    }
    ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PLAY);
    // The five waits add up to 8.7 s. Each can overrun its limit by at most about one step, which
    // gives the five steps of tolerance; the small extra covers the rounding of the float sum.
    EXPECT_NEAR(stateTime, 8.7f, 5 * R27_GLOBAL::UPDATE_TIME() + 1e-3f);
    EXPECT_EQ(Play().CURR_INNING(), TMatchPlayQRB9RTPlay::kFirstNinthInning);

    StepUntil(S::eTPS_QRB9_DIRECTOR1_PLAY_END_WAIT);
    EXPECT_EQ(Bodies(P::R_BSERVER_RTPLAY_DIRECTOR1_COMPLETE).back(), std::vector<uint8_t>{});
    // The watchdog names the request it is guarding. By now it is the scene's end, no longer the
    // load-ready request, which was answered above.
    EXPECT_EQ(watchdog->PACKET(), static_cast<int32_t>(P::R_BSERVER_RTPLAY_DIRECTOR1_COMPLETE));

    // The start notice drops what is queued and begins the top of the ninth.
    match->PushState(S::eTPS_QRB9_DIRECTOR1_PLAY, true);
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_INGAME_START1));
    EXPECT_FALSE(watchdog->IsArmed());
    EXPECT_EQ(rt()->BATTLE_STATUS(), E_BATTLE_STATUS::eBS_PLAY);
    // One pending state and not two: the scene pushed just before was removed from the queue.
    // Otherwise the next step would enter the scene again in place of the pitcher's entrance.
    EXPECT_EQ(match->PendingStateCount(), 1u);
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_PITCHER_APP);
    // Innings are counted in halves from 0: eight full innings are 0 to 15, so 16 is the top of
    // the ninth, 17 its bottom, and 18 and 19 are the tenth.
    EXPECT_EQ(Play().CURR_INNING(), 16);
    EXPECT_TRUE(Play().IsMyTeamAttack());

    StepUntil(S::eTPS_QRB9_RTPLAY_TURN_PREPARE);
    EXPECT_EQ(Bodies(P::R_BSERVER_RTPLAY_TURN_READY).back(), U32(kMatchUID));
}

TEST_F(RTPlayModeTest, AStepLongerThanEveryWaitSkipsNoState) {
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_DIRECTOR_UID1, PacketBody().U32(1).U8(0).bytes));
    // The normal step is 0.02 s, and 500 times that is twice the longest wait of the road, 5 s.
    // Each state is therefore due to end the first time its time is checked, which is when a state
    // could be jumped over.
    engine::Time::timeScale(500.0f);  // a 10 s step
    std::vector<S> entered;
    for (int n = 0; n < 12 && match->MD_STATE() != S::eTPS_QRB9_DIRECTOR1_PLAY; ++n) {
        match->Update();
        // A step that stays in its state adds nothing, so the list is the order of the states
        // entered, whatever number of steps each took.
        if (entered.empty() || entered.back() != match->MD_STATE()) entered.push_back(match->MD_STATE());
    }
    // The whole sequence is compared, so a skipped state, a repeated one or a changed order fails
    // alike.
    EXPECT_EQ(entered, (std::vector<S>{S::eTPS_QRB9_RTPLAY_START_PREPARE, S::eTPS_QRB9_RTPLAY_START,
                                       S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN, S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN_END,
                                       S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_OUT,
                                       // 95 prepares the scene and pushes its playback in the same step
                                       S::eTPS_QRB9_DIRECTOR1_PLAY}));
}

TEST_F(RTPlayModeTest, AfterTheTopComeTheSecondSceneAndTheBottomThenTheTenthFromOneOutAndTwoRunners) {
    ToFirstTurn();
    // Three outs are set by hand to close the half without playing it; the inning change then
    // moves the match from 16 to 17.
    Play().SetOutCount(3);
    Enter(S::eTPS_QRB9_RTPLAY_CHANGE_INNING);
    StepUntil(S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_IN_END);
    EXPECT_EQ(Play().CURR_INNING(), 17);
    // The new half begins with one out already on the board, not with none, so it lasts two more
    // outs.
    EXPECT_EQ(Play().OUT_COUNT(), 1);
    EXPECT_EQ(Bodies(P::R_BSERVER_RTPLAY_INGAME_START1_END).back(), U32(kMatchUID));

    // The away side's ready mark is set beforehand to prove that the scene notice clears it. Left
    // standing, a mark from the first scene would count as a vote to skip the second.
    rt()->SetReady(TEAM_TYPE::eTM_AWAY);
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_DIRECTOR_UID2, PacketBody().U32(2).U8(4).bytes));
    EXPECT_FALSE(rt()->GetReady(TEAM_TYPE::eTM_AWAY));
    EXPECT_EQ(rt()->BATTLE_STATUS(), E_BATTLE_STATUS::eBS_DIRECTING2);
    StepUntil(S::eTPS_QRB9_DIRECTOR2_PLAY_END_WAIT);
    EXPECT_EQ(Sent(P::R_BSERVER_RTPLAY_DIRECTOR2_COMPLETE), 1u);
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_INGAME_START2));
    StepUntil(S::eTPS_QRB9_RTPLAY_PITCHER_APP);
    EXPECT_EQ(Play().CURR_INNING(), 17);
    EXPECT_FALSE(Play().IsMyTeamAttack());

    // No notice is delivered in this loop: from the tenth on the client passes from one half to
    // the next by itself, without a scene. Starting from 17, the first pass gives 18 and the
    // second 19.
    for (int inning : {18, 19}) {
        SCOPED_TRACE(inning);
        Play().SetOutCount(3);
        Enter(S::eTPS_QRB9_RTPLAY_CHANGE_INNING);
        StepUntil(S::eTPS_QRB9_RTPLAY_BATTER_APP);  // through the set-up, which moves on in its step
        EXPECT_EQ(Play().CURR_INNING(), inning);
        EXPECT_EQ(Play().OUT_COUNT(), 1);
        // Read after the change of sides, so this is the team that bats in the new half; the
        // runners belong to it and not to the team that has just finished.
        const TBAERunnerManager* runners = Play().ATTACK_TEAM()->ATTACK_RUNNER();
        EXPECT_FALSE(runners->IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE));
        EXPECT_TRUE(runners->IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE));
        EXPECT_TRUE(runners->IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE));
    }
}

TEST_F(RTPlayModeTest, APitchToTheSameBatterPassesTheCheckWithTheCapturedScreenAndNoEntrance) {
    ToFirstTurn();
    // Precondition of the test: no pitch has been played yet, so the check starts without any
    // earlier turn result.
    ASSERT_EQ(mode->LAST_TURN_RESULT(), TURN_RESULT::eTR_NONE);
    const TBAEPlayer* batter = Play().ATTACK_TEAM()->CURR_BATTER();
    // Drops the calls recorded on the road to the first turn, so the count below belongs to the
    // check alone.
    services.calls.clear();
    Enter(S::eTPS_QRB9_RTPLAY_CHECK_TURN);
    EXPECT_EQ(services.With("ShowCapturedBackground").size(), 1u);
    EXPECT_EQ(StepUntil(S::eTPS_QRB9_RTPLAY_TURN_PREPARE, 400) > 0, true);
    EXPECT_EQ(Play().ATTACK_TEAM()->CURR_BATTER(), batter);
    // One request came from ToFirstTurn and one from this check: every pitch asks for its turn
    // anew, also when the batter stays.
    EXPECT_EQ(Sent(P::R_BSERVER_RTPLAY_TURN_READY), 2u);
}

TEST_F(RTPlayModeTest, AnErrorAnswerShowsItsPopupByErrorAndSuccessShowsNothing) {
    const struct {
        uint8_t error;
        std::string popup;  // empty: none
    } cases[] = {
        {0, ""},
        {1, "ShowPopup ePC_RTPLAY_USERDATA_NOT_FOUND 1101364 No.R_BSERVER_RTPLAY_LOAD_READY-eRE_USER_DATA_NOT_FOUND"},
        {3, "ShowPopup ePC_RTPLAY_MATCH_NOT_EXIST 1101366 No.R_BSERVER_RTPLAY_LOAD_READY-eRE_MATCH_NOT_EXIST"},
        {5, "ShowPopup ePC_RTPLAY_PACKET_BLOCKED 1101367 No.R_BSERVER_RTPLAY_LOAD_READY-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.error));
        services.calls.clear();
        // The answer names the request it refers to by its 16-bit id and then gives the error in
        // one byte. The popup text is built from both. Error 5 comes out as the bare number, where
        // 1 and 3 come out by name.
        ASSERT_TRUE(Deliver(P::A_BSERVER_RTPLAY_ERROR, PacketBody().U16(5051).U8(c.error).bytes));
        const auto popups = services.With("ShowPopup");
        EXPECT_EQ(popups, c.popup.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.popup});
        // The watchdog is still armed from the load-ready request when the first case runs, so an
        // answer with error 0 must disarm it too, though it shows no popup.
        EXPECT_FALSE(watchdog->IsArmed());
    }
}

// ---------------------------------------------------------------- one pitch

TEST_F(RTPlayModeTest, TheBatterSendsHisStrategyOnceAndWaitsForThePitch) {
    ToFirstTurn();
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_STRATEGY_TURN));
    match->Update();
    ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_STRATEGY_TURN);
    // A runner on first with a back lead of one step is sent as lead 1.
    Play().ATTACK_TEAM()->CreateAndAddRunner(SIPLAYER_ROLE::eSR_1ST_RUNNER);
    // The lead is set after the strategy turn was entered and before the click, since the request
    // has to carry the lead as it stands when the batter declares himself ready.
    Play().ATTACK_TEAM()->ATTACK_RUNNER()->SetRunnerLeadDist(RUNNER_TYPE::eRT_1ST_BASE, RUNNER_LEAD_DIST::eRLD_B_1ST);
    // Two clicks fall in the same step and a third comes after the state has moved on. Both are
    // ways to send the strategy twice, and the count below allows one request.
    mode->OnClick(static_cast<int32_t>(B::eBTC_ACTION_STB_READY));
    mode->OnClick(static_cast<int32_t>(B::eBTC_ACTION_STB_READY));
    match->Update();
    mode->OnClick(static_cast<int32_t>(B::eBTC_ACTION_STB_READY));
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE);
    const auto bodies = Bodies(P::R_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE);
    ASSERT_EQ(Sent(P::R_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE), 1u);
    // The match id is followed by seven strategy bytes, the lead first. The relayed message to the
    // fielder, as the next test delivers it, is these seven bytes without the match id.
    EXPECT_EQ(bodies[0], PacketBody().U32(kMatchUID).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).bytes);

    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_THROWPOS_TURN));
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_THROWPOS_WAIT);
}

TEST_F(RTPlayModeHomeTest, AnIdleFielderThrowsTheFastballAtTheUnadjustedPointWithABadRelease) {
    ToFirstTurn();
    ASSERT_FALSE(Play().IsMyTeamAttack());
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_STRATEGY_TURN));
    // Nothing is clicked, so the state ends when its time limit runs out. The order byte in the
    // request is then 0, which stands for no special order.
    StepUntil(S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE);
    EXPECT_EQ(Bodies(P::R_BSERVER_RTPLAY_DEFENCE_STURN_COMPLETE).back(), PacketBody().U32(kMatchUID).U8(0).bytes);
    const TBAEPlayer* pitcher = Play().DEFENSE_TEAM()->CURR_PITCHER();
    ASSERT_NE(pitcher, nullptr);
    const int32_t fastball = pitcher->PLAYER_CARD()->PITCHING_STYLE().GetFastballType();
    // The fielder has chosen no pitch either; the card's fastball is filled in by the time his
    // turn is complete, so the later aim request has a valid ball type.
    EXPECT_EQ(Param().BALL_TYPE(), fastball);

    // A's strategy arrives: lead 1 is a forward lead of one step here.
    Play().ATTACK_TEAM()->CreateAndAddRunner(SIPLAYER_ROLE::eSR_1ST_RUNNER);
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE, {1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Play().ATTACK_TEAM()->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_1ST_BASE)->GetRunnerLeadType(),
              RUNNER_LEAD_DIST::eRLD_F_1ST);

    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_THROWPOS_TURN));
    match->Update();
    ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_THROWPOS_TURN);
    // The ball marker is placed by hand once the aiming turn has begun. Both 0.125 and 0.5 are
    // exact in binary, so their bytes can be compared for equality. The depth of 3 is not part of
    // the request, which carries x and y only.
    TINFO::PITCH_TRACK()->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(0.125f, 0.5f, 3.0f));
    StepUntil(S::eTPS_QRB9_RTPLAY_THROWPOS_TURN_COMPLETE);
    const auto body = Bodies(P::R_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE).back();
    // The match id, the point, the ball type and its id, the formation and the release grade, 25
    // bytes in all. The release is 0 because the fielder never stopped the meter. The room's
    // notice repeats everything after the match id.
    EXPECT_EQ(body, PacketBody()
                        .U32(kMatchUID)
                        .F32(0.125f)
                        .F32(0.5f)
                        .U32(static_cast<uint32_t>(fastball))
                        .U32(static_cast<uint32_t>(Param().BALL_TYPE_ID()))
                        .U32(100001)
                        .U8(0)
                        .bytes);
    // Armed with a resend: if the room's pitch notice is lost, the same aim can be sent once more
    // instead of giving the match up.
    EXPECT_TRUE(watchdog->HAS_RESEND());

    // The server's pitch goes to both: the same point, pitch, release and a new formation.
    const std::vector<uint8_t> pitch =
        PacketBody().F32(0.25f).F32(0.75f).U32(static_cast<uint32_t>(fastball)).U32(static_cast<uint32_t>(Param().BALL_TYPE_ID())).U32(100003).U8(2).bytes;
    // The point, the formation and the release all differ from what this client sent. The checks
    // below can therefore pass only if the notice overwrites the client's own values, which is
    // what keeps both clients on one pitch.
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_THROWBALL_TURN_START, pitch));
    EXPECT_FALSE(watchdog->IsArmed());
    EXPECT_EQ(Param().PITCH_POS().x, 0.25f);
    EXPECT_EQ(Param().PITCH_POS().y, 0.75f);
    EXPECT_EQ(Param().PITCH_RELEASE(), PITCHER_RELEASE::ePR_GOOD);
    EXPECT_EQ(static_cast<uint32_t>(Param().DFS_COMMAND_PARAM().FORMATION()), 100003u);
    // Both clients start the same pitch; nothing of the batter's is known yet.
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_THROW_START);
    EXPECT_EQ(mode->NET_BATTER_RESULT(), NETWORK_BATTER_RESULT::eNBR_NONE);
}

TEST_F(RTPlayModeHomeTest, TheFieldersOrdersArePickOffsWhenPossiblePitchOutAndNoHitByPitch) {
    ToFirstTurn();
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_STRATEGY_TURN));
    match->Update();
    services.calls.clear();
    // A refused order shows its notice and queues no state, so the fielder's turn stays open and
    // the pitch-out that follows is still accepted.
    mode->OnClick(static_cast<int32_t>(B::eBTC_ACTION_AHIT_BY_PITCH));
    EXPECT_EQ(services.With("ShowNotice"), std::vector<std::string>{std::string("ShowNotice ") + TMatchPlayQRB9RTPlay::kHitByPitchRefused});
    EXPECT_EQ(match->PendingStateCount(), 0u);
    mode->OnClick(static_cast<int32_t>(B::eBTC_ACTION_APITCH_OUT));
    match->Update();
    ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE);
    // The first accepted order stands. Taking the pick-off here would leave this client with
    // another order than the one already sent, byte 4 for the pitch-out.
    mode->OnClick(static_cast<int32_t>(B::eBTC_ACTION_APICKOFF_1B));  // the order is given already
    EXPECT_EQ(mode->DEFENCE_ORDER(), B::eBTC_ACTION_APITCH_OUT);
    EXPECT_EQ(Bodies(P::R_BSERVER_RTPLAY_DEFENCE_STURN_COMPLETE).back(), PacketBody().U32(kMatchUID).U8(4).bytes);

    // A pick-off notice with base 0 is an error and changes nothing.
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_PICKOFF_TURN_START, {0}));
    EXPECT_EQ(match->PendingStateCount(), 0u);
}

TEST(RTPlayDecisions, TheOrderByteAndTheReleaseGradeFollowTheirTables) {
    // Pick-offs are numbered by their base and the pitch-out is 4. The hit by pitch, which the
    // fielder is refused, shares 0 with the plain pitch, so it can never reach the server as an
    // order of its own.
    const std::pair<B, uint8_t> orders[] = {{B::eBTC_ACTION_APICKOFF_1B, 1}, {B::eBTC_ACTION_APICKOFF_2B, 2},
                                            {B::eBTC_ACTION_APICKOFF_3B, 3}, {B::eBTC_ACTION_APITCH_OUT, 4},
                                            {B::eBTC_ACTION_AHIT_BY_PITCH, 0}, {B::eBTC_ACTION_PITCHING, 0}};
    for (const auto& [order, byte] : orders) EXPECT_EQ(TMatchPlayQRB9RTPlay::DefenceOrderByte(order), byte);
    // A smaller rate is a better release. The first two entries sit on either side of a limit:
    // 0.71 is bad and 0.70 is already nice, so the limit itself belongs to the better grade.
    const std::pair<float, PITCHER_RELEASE> grades[] = {{0.71f, PITCHER_RELEASE::ePR_BAD}, {0.70f, PITCHER_RELEASE::ePR_NICE},
                                                        {0.40f, PITCHER_RELEASE::ePR_GOOD}, {0.20f, PITCHER_RELEASE::ePR_PERFECT}};
    for (const auto& [rate, grade] : grades)
        EXPECT_EQ(TMatchPlayQRB9RTPlay::CalcReleaseGrade(rate), static_cast<int32_t>(grade)) << rate;
}

// ---------------------------------------------------------------- the switch

TEST_F(RTPlayModeTest, ATurnResultReadsBothSnapshotsAndItsLinesAndWaitsForItsState) {
    // Put in first so that the comparison of the record list proves that a received result
    // replaces the old lines and does not add to them.
    rt()->AddRecord(*Play().AWAY_TEAM()->CURR_PITCHER()->PLAYER_CARD(), 1, 1);  // an earlier turn's line
    const std::vector<uint8_t> body = PacketBody()
                                          .U8(1).U8(2).U8(3).U8(1).U8(2).U32(0x11).U32(0).U32(0x33).U32(0)
                                          .U8(1).U8(3).U8(0).U8(0).U8(2).U8(static_cast<uint8_t>(TURN_RESULT::eTR_NEXT_BATTER))
                                          .U32(0x44).U32(0).U32(0).U32(0).U32(0x11).U32(0).U32(0).U32(0)
                                          .U8(1).U32(7).U32(9).U8(2).U8(5).U8(1)
                                          .U8(0)
                                          .bytes;
    // The start takes 5 + 4 x 4 = 21 bytes and the result 6 + 8 x 4 = 38. The records take a count
    // byte and one line of 11, the achievements a count byte: 21 + 38 + 12 + 1 = 72.
    ASSERT_EQ(body.size(), 72u);
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT, body));
    const RTPlayTurnResult& start = rt()->RTPLAY_RECV_TURN_START();
    EXPECT_EQ(start.m_AwayPoint, 1);
    EXPECT_EQ(start.m_HomePoint, 2);
    EXPECT_EQ(start.m_BallCount, 3);
    EXPECT_EQ(start.m_StrikeCount, 1);
    EXPECT_EQ(start.m_OutCount, 2);
    // Elements 1 to 3 are the runners on first, second and third, so this turn began with a man on
    // second and nobody on first or third.
    EXPECT_EQ(start.m_RunnerUID, (std::array<uint32_t, 4>{0x11, 0, 0x33, 0}));
    const RTPlayTurnResult& result = rt()->RTPLAY_RECV_TURN_RESULT();
    // The mark that a result is there to be taken. The turn-result wait relies on it when the
    // packet came before the state; ClearResult takes it back.
    EXPECT_TRUE(result.m_bRecv);
    EXPECT_EQ(result.m_HomePoint, 3);
    EXPECT_EQ(result.m_OutCount, 2);
    EXPECT_EQ(result.m_eTurnResult, TURN_RESULT::eTR_NEXT_BATTER);
    EXPECT_EQ(result.m_RunnerUID, (std::array<uint32_t, 4>{0x44, 0, 0, 0}));
    EXPECT_EQ(result.m_DeadPlayerList, (std::array<uint32_t, 4>{0x11, 0, 0, 0}));
    // The fields of the line in wire order: team key 7, card uid 9, card type 2, kind 5, count 1.
    EXPECT_EQ(rt()->RECORD_LIST(), (std::vector<RTPlayTurnRecord>{{7, 9, 2, 5, 1}}));
    EXPECT_TRUE(rt()->ACHIEVEMENT_LIST().empty());
    EXPECT_EQ(match->PendingStateCount(), 0u);  // it waits for 149

    // A cut body is the reader's error: the dispatch drops it and the match goes on.
    std::vector<uint8_t> cut(body.begin(), body.begin() + 40);
    EXPECT_THROW(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT, cut), PacketReadError);
    // The lines of the first message are gone although the cut body never got as far as its own:
    // the list is emptied before the lines are read.
    EXPECT_TRUE(rt()->RECORD_LIST().empty());
}

TEST_F(RTPlayModeTest, TheMirrorsTakeWhatThePeerCanSendAndIgnoreTheRest) {
    ToFirstTurn();
    // Lead 7 keeps the distances and stores 7.
    Play().ATTACK_TEAM()->CreateAndAddRunner(SIPLAYER_ROLE::eSR_1ST_RUNNER);
    TBAEPlayer* runner = Play().ATTACK_TEAM()->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_1ST_BASE);
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_RUNNER_LEAD, {2}));
    EXPECT_EQ(runner->GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_F_2ST);
    // A value with no lead of its own leaves the runner where lead 2 put him. The raw value is
    // still stored in the manager, so what was received and what the runner does can differ.
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_RUNNER_LEAD, {7}));
    EXPECT_EQ(runner->GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_F_2ST);
    EXPECT_TRUE(rt()->RUNNER_LEAD());
    EXPECT_EQ(rt()->RUNNER_LEAD_VALUE(), 7);

    // Skip votes add up.
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_SKIP, {1, 0}));
    // Each message has one byte per side, away first. The 0 for the away side does not take back
    // its earlier vote; otherwise two votes sent one after the other could never both stand.
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_SKIP, {0, 1}));
    EXPECT_TRUE(rt()->GetReady(TEAM_TYPE::eTM_AWAY));
    EXPECT_TRUE(rt()->GetReady(TEAM_TYPE::eTM_HOME));

    // Formations outside 100001 to 100005 are ignored.
    for (uint32_t formation : {100000u, 100006u, 0u}) {
        ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_CHANGE_FORMATION, U32(formation)));
        EXPECT_EQ(static_cast<uint32_t>(Param().DFS_COMMAND_PARAM().FORMATION()), 100001u) << formation;
    }
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_CHANGE_FORMATION, U32(100005)));
    EXPECT_EQ(static_cast<uint32_t>(Param().DFS_COMMAND_PARAM().FORMATION()), 100005u);

    // Emoticons: off, the byte is consumed and nothing changes; on, 1 to 8 only.
    GAME_OPTION_MANAGER::USE_EMOTICON(false);
    PacketReader* r = NetworkClient::READER();
    // Loaded by hand and not through Deliver, because the bytes left over must be counted before
    // the reader is closed. The 3 is a valid emoticon, so only the switched-off option can be what
    // stops it. Exactly one byte may be consumed, or the next field would be read from the wrong
    // place.
    r->DeSerializeStart({3, 9});
    EXPECT_TRUE(mode->OnProcessPacket(P::D_BSERVER_RTPLAY_MY_EMOTICON));
    EXPECT_EQ(r->Remaining(), 1u);
    r->DeSerializeEnd();
    EXPECT_EQ(rt()->GetEmoticonType(TEAM_TYPE::eTM_HOME), E_EMOTICON_TYPE::eET_NONE);
    GAME_OPTION_MANAGER::USE_EMOTICON(true);
    // Just past the upper end of the range; 8, the last valid one, follows. The user is the away
    // side here, so what the peer sends is stored under home.
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_MY_EMOTICON, {9}));
    EXPECT_EQ(rt()->GetEmoticonType(TEAM_TYPE::eTM_HOME), E_EMOTICON_TYPE::eET_NONE);
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_MY_EMOTICON, {8}));
    EXPECT_EQ(rt()->GetEmoticonType(TEAM_TYPE::eTM_HOME), E_EMOTICON_TYPE::eET_8);

    // False tells the dispatch that this packet is not one of the mode's own.
    EXPECT_FALSE(Deliver(P::A_VERSION));
}

TEST_F(RTPlayModeTest, TheCCPingIsEchoedWithTheMatchIdAndTheSameFourBytes) {
    // The four bytes are 1.0 as a float, low byte first. The answer puts the match id before them,
    // 0x59 0x1B being 0x1B59 or 7001, and returns the rest unchanged, so the sender gets back
    // exactly the value it sent.
    ASSERT_TRUE(Deliver(P::Q_BSERVER_RTPLAY_CCPING_REP, {0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(Bodies(P::A_BSERVER_RTPLAY_CCPING_REP).back(),
              (std::vector<uint8_t>{0x59, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F}));
}

// ---------------------------------------------------------------- game end

TEST_F(RTPlayModeTest, TheGameEndReportsTheResultAndKeepsTheOfficialOne) {
    ToFirstTurn();
    Play().AddScore(TEAM_TYPE::eTM_AWAY, 2);
    Enter(S::eTPS_QRB9_RTPLAY_GAME_END_READY);
    const auto report = Bodies(P::R_BSERVER_RTPLAY_GAME_END).back();
    EXPECT_EQ(report, PacketBody().U32(kMatchUID).U8(0).U8(2).bytes);

    // An old balance that differs from the new one shows that the points in the packet replace it:
    // 100 is expected, not 105.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point = 5;
    // Byte 5 is the result, 0 for a win. The points follow as 0x64 = 100, the balls as 0x0A = 10,
    // and the last four bytes are the item, 0x3039 = 12345. Between them, 2 is the slot and 1 the
    // item's level.
    ASSERT_TRUE(Deliver(P::A_BSERVER_RTPLAY_LOST_GAMEEND,
                        {0x00, 0, 0, 0, 0, 0x00, 0x64, 0, 0, 0, 0x0A, 0, 0, 0, 0x03, 0x02, 0x01, 0x39, 0x30, 0, 0}));
    const MATCH_INFO& info = *match->MINFO();
    EXPECT_EQ(info.GAME_END_TYPE(), PLAY_END_TYPE::E_PET_LOST_WIN);
    EXPECT_EQ(info.GAME_END_RESULT(), 0);
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_Point, 100u);
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_Ball, 10u);
    const PACKAGE_SLOT_ITEM* slot = R27_GLOBAL::ITEM_MANAGER()->GetPackgeSlotInfo(2);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_State, PACKAGE_SLOT_STATE::E_UNLOCK_START);
    EXPECT_EQ(slot->m_ItemLv, 1);
    EXPECT_EQ(slot->m_ItemID, 12345u);

    // This body stops after the result byte. The 7 is neither a win nor a loss nor a draw and is
    // kept as a draw, 2. With no rewards in the body, the points of the earlier answer stay as
    // they are.
    ASSERT_TRUE(Deliver(P::N_BSERVER_RTPLAY_GAME_END, {0x01, 0, 0, 0, 0, 0x07}));
    EXPECT_EQ(info.GAME_END_TYPE(), PLAY_END_TYPE::E_PET_LOST_DRAW);
    EXPECT_EQ(info.GAME_END_RESULT(), 2);
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_Point, 100u);

    // 152, then the replay and its end alternate every 2 s.
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_REPLAY_PLAY);
    StepUntil(S::eTPS_QRB9_REPLAY_PLAY_END);
    // Counted from the end state, so this is the length of one wait. Two steps of tolerance cover
    // the step that changes the state and the rounding to whole steps.
    const int steps = StepUntil(S::eTPS_QRB9_REPLAY_PLAY);
    EXPECT_NEAR(steps * R27_GLOBAL::UPDATE_TIME(), 2.0f, 2 * R27_GLOBAL::UPDATE_TIME());
}

TEST_F(RTPlayModeTest, AReportTheConnectionCouldNotTakeGoesOutOnceItIsBack) {
    ToFirstTurn();
    server.CloseConnection();
    // The client has to notice the loss before the game end is entered. Until then it would still
    // hand the report to the dead connection instead of keeping it.
    ASSERT_TRUE(Step([&] { return !client->IsConnected(); }));
    Enter(S::eTPS_QRB9_RTPLAY_GAME_END_READY);
    EXPECT_TRUE(mode->GAME_END_PENDING());
    EXPECT_EQ(server.Count(Id(P::R_BSERVER_RTPLAY_GAME_END)), 0u);
    // The answer to the new connection is prepared before the client connects, since the handshake
    // waits for it.
    server.AnswerConnect(71);
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    // One ordinary step is enough: the mode keeps the report as pending and sends it as soon as a
    // step finds the connection back, without entering the state again.
    match->Update();
    EXPECT_EQ(Bodies(P::R_BSERVER_RTPLAY_GAME_END).size(), 1u);
    EXPECT_FALSE(mode->GAME_END_PENDING());
}

// ---------------------------------------------------------------- the watchdog

TEST_F(RTPlayModeTest, ALateTurnNoticeGetsTheSameRequestOnceThenMatchError13AndThePopup) {
    // Each frame moves both clocks by half a second, so 36 s pass in about 72 frames and the test
    // does not depend on the machine's speed.
    engine::Time::UseVirtualClock(0.5);
    engine::Time::UseVirtualWallClock(0.5);  // the watchdog counts the wall clock
    ToFirstTurn();
    ASSERT_EQ(Sent(P::R_BSERVER_RTPLAY_TURN_READY), 1u);
    services.calls.clear();
    // Taken after the request has gone out, so the spans below cover the watchdog's whole wait.
    // The first 36 s hold one run-out, which repeats the request, and the 72 s hold the second,
    // which ends the match.
    const double start = engine::Time::wallTime();
    while (engine::Time::wallTime() < start + 36.0) engine::PlayerLoop::RunFrame();
    const auto bodies = Bodies(P::R_BSERVER_RTPLAY_TURN_READY, 2);
    ASSERT_EQ(bodies.size(), 2u);
    // The repeat has to be the same request byte for byte, so that the server can treat it as the
    // one it may already have seen.
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_TRUE(services.With("REQ_BSERVER_MATCH_ERROR").empty());
    while (engine::Time::wallTime() < start + 72.0) engine::PlayerLoop::RunFrame();
    EXPECT_EQ(services.With("REQ_BSERVER_MATCH_ERROR"), std::vector<std::string>{"REQ_BSERVER_MATCH_ERROR 13"});
    EXPECT_EQ(services.With("ShowPopup").size(), 1u);
    // Still two: the second run-out reports the error and does not ask a third time.
    EXPECT_EQ(Sent(P::R_BSERVER_RTPLAY_TURN_READY), 2u);
}


// ---------------------------------------------------------------- the pitch exchange (the fielding side)

TEST_F(RTPlayModeHomeTest, TheBattingClientsThrowEndAloneEndsThePitchAtItsClock) {
    ToFirstTurn();
    // Enters the pitch directly. Nothing has come from the batting client yet, so whatever ends
    // this state must come from the packet below.
    Enter(S::eTPS_QRB9_RTPLAY_THROW);
    // The fielding client's ball arriving does not end the pitch.
    for (int i = 0; i < 200; ++i) match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_THROW);
    // The body is the batting client's clock at the end of the throw: 0x41200000, low byte first,
    // is 10.0. This client sets its own fixed time to it, so both sides resolve the play from the
    // same instant.
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_ATHROW_END, {0x00, 0x00, 0x20, 0x41}));
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 10.0f);
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_THROW_END);
}

TEST_F(RTPlayModeHomeTest, AHitMessageThatCannotBeReadEndsThePlayByTheAgreement) {
    // The nine values both hit messages begin with, all of them valid. Each case spoils one thing
    // only, so a refusal can have no other cause.
    PacketBody hit;
    for (float v : {0.1f, 0.8f, 0.0f, 25.0f, -10.0f, 320.0f, 0.0f, 0.0f, 0.0f}) hit.F32(v);
    // Takes the place of the first value alone in its case: the body keeps its full length and
    // every read succeeds, so the value itself has to be checked.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An action hit adds a float and a swing mode, 0 to 4, to the nine values; a simulated hit
    // adds a byte, a 16-bit length and the timeline. The 8193 bytes are really present, so the
    // length itself is refused. The cut timeline announces 40 bytes and brings 4, and the last
    // case leaves a byte unread.
    const struct {
        const char* what;
        P type;
        std::vector<uint8_t> body;
    } cases[] = {
        {"a cut action hit", P::D_BSERVER_RTPLAY_AHIT, PacketBody().F32(0.1f).F32(0.8f).bytes},
        {"a hit value not a number", P::D_BSERVER_RTPLAY_AHIT, PacketBody().F32(nan).Raw(std::vector<uint8_t>(hit.bytes.begin() + 4, hit.bytes.end())).F32(1.0f).U8(0).bytes},
        {"a swing mode of none of the five", P::D_BSERVER_RTPLAY_AHIT, PacketBody(hit).F32(1.0f).U8(5).bytes},
        {"a timeline longer than the buffer", P::D_BSERVER_RTPLAY_SIM_HIT, PacketBody(hit).U8(0).U16(8193).Raw(std::vector<uint8_t>(8193, 0)).bytes},
        {"a cut timeline", P::D_BSERVER_RTPLAY_SIM_HIT, PacketBody(hit).U8(0).U16(40).U32(0).bytes},
        {"bytes after the timeline", P::D_BSERVER_RTPLAY_SIM_HIT, PacketBody(hit).U8(0).U16(0).U8(7).bytes},
    };
    ToFirstTurn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(S::eTPS_QRB9_RTPLAY_THROW);
        // No exception and a true result: unlike a cut turn result, a bad hit message is dealt
        // with inside the mode, because the fielder must not be left waiting for a hit that will
        // not come again.
        EXPECT_TRUE(Deliver(c.type, c.body));
        EXPECT_EQ(mode->NET_BATTER_RESULT(), NETWORK_BATTER_RESULT::eNBR_NONE);
        match->Update();
        // The play is given up here and the fielder waits for the batting side's result, which
        // settles the turn without the hit ever being known.
        EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT);
        // States still queued from this case would otherwise be entered at the start of the next
        // one.
        match->ForceClearPushedState();
    }
}

// ---------------------------------------------------------------- the turn-result agreement

class RTPlayAgreementTest : public RTPlayModeHomeTest {
protected:
    // The fielding client in its turn-result wait, its own result made; the batting client's
    // result as this client's own with a change.
    std::vector<uint8_t> ReceivedResult(const std::function<void(RTPlayTurnResult&)>& change) {
        // Both snapshots are copies, so the change touches only the message and not this client's
        // own result. Left unchanged, the message agrees in every field. The client's own result
        // has to exist before the call. The two closing zeros are the counts of empty record and
        // achievement lists.
        RTPlayTurnResult start = rt()->RTPLAY_MY_TURN_START();
        RTPlayTurnResult result = rt()->RTPLAY_MY_TURN_RESULT();
        change(result);
        engine::BinaryWriter body;
        start.WriteStart(body);
        result.WriteResult(body);
        body.WriteByte(0);
        body.WriteByte(0);
        return body.ToArray();
    }
    void SetUp() override {
        RTPlayModeHomeTest::SetUp();
        // A fatal failure in the base SetUp does not stop this one, so it is checked before the
        // match is used. The ids have to be distinct because the agreement compares runners by
        // them.
        if (!HasFatalFailure()) GiveBattersUniqueIds();
    }
    // Entering the wait makes this client's own result and, with nothing received yet, arms the
    // watchdog. A test may call ReceivedResult only after this.
    void ToTurnResultWait() {
        ToFirstTurn();
        Enter(S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT);
        EXPECT_TRUE(watchdog->IsArmed());
    }
};

TEST_F(RTPlayAgreementTest, AnOutsDifferenceIsTakenOverAndReportedInOneHundredAndThirtyNineBytes) {
    ToTurnResultWait();
    const int outs = Play().OUT_COUNT();
    // One out more than this client counted. The batting side's result wins: it is written into
    // the match as well as reported.
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT, ReceivedResult([](RTPlayTurnResult& r) { ++r.m_OutCount; })));
    EXPECT_EQ(Play().OUT_COUNT(), outs + 1);
    EXPECT_FALSE(watchdog->IsArmed());
    const auto report = Bodies(P::R_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH);
    ASSERT_EQ(report.size(), 1u);
    ASSERT_EQ(report[0].size(), 139u);
    // Four single bytes lead the report. They are all 0 when the result was refused, as the test
    // of another team's player shows.
    EXPECT_EQ(std::vector<uint8_t>(report[0].begin(), report[0].begin() + 4), (std::vector<uint8_t>{1, 0, 1, 1}));
    EXPECT_EQ(mode->TURN_RESULTS_DIFFERED(), 1);
}

TEST_F(RTPlayAgreementTest, APointsDifferenceIsTakenOverSilently) {
    ToTurnResultWait();
    const int away = Play().AWAY_TEAM()->TOTAL_SCORE();
    // A difference in the score alone is corrected without a report and is counted as agreed, so
    // the agreed counter does not prove that both sides had the same score.
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT, ReceivedResult([](RTPlayTurnResult& r) { ++r.m_AwayPoint; })));
    EXPECT_EQ(Play().AWAY_TEAM()->TOTAL_SCORE(), away + 1);
    EXPECT_EQ(Sent(P::R_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH), 0u);
    EXPECT_EQ(mode->TURN_RESULTS_AGREED(), 1);
}

TEST_F(RTPlayAgreementTest, AResultThatArrivesFirstIsTakenOnceOnEntering) {
    ToFirstTurn();
    // Before the wait this client's own result is not made yet: the received one is its start's.
    rt()->MakeMyResult(Play(), TURN_RESULT::eTR_NEXT_BALL);
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT, ReceivedResult([](RTPlayTurnResult&) {})));
    // The packet is stored but not judged: neither counter moves until the wait is entered,
    // because only there is the client's own result final.
    EXPECT_EQ(mode->TURN_RESULTS_AGREED() + mode->TURN_RESULTS_DIFFERED(), 0);
    // Entering the wait takes it and goes on at once.
    match->PushState(S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT, true);
    match->Update();
    EXPECT_EQ(mode->TURN_RESULTS_AGREED() + mode->TURN_RESULTS_DIFFERED(), 1);
    // Nothing is left to wait for, so the watchdog must not stay armed; it would run out in a
    // later state.
    EXPECT_FALSE(watchdog->IsArmed());
    // The same result again in the wait is not taken twice.
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT, ReceivedResult([](RTPlayTurnResult&) {})));
    // A repeated packet in the same wait has no effect. Judging it again would apply the turn
    // twice.
    EXPECT_EQ(mode->TURN_RESULTS_AGREED() + mode->TURN_RESULTS_DIFFERED(), 1);
}

TEST_F(RTPlayAgreementTest, AResultWithAPlayerOfAnotherTeamOrAScoreBelowTheStartIsNotTaken) {
    // Both changes give a message that reads without error, so it is the content that has to be
    // refused.
    const struct {
        const char* what;
        std::function<void(RTPlayTurnResult&)> change;
    } cases[] = {
        {"a runner of no batting line-up", [](RTPlayTurnResult& r) { r.m_RunnerUID[1] = 424242; }},
        {"a score below the start", [](RTPlayTurnResult& r) { r.m_HomePoint = 0; r.m_AwayPoint = 0; }},
    };
    ToFirstTurn();
    // The score is raised before the turn start is made, so the snapshot holds 2 for the away
    // side. A result of 0 then lies below its own start, which no play can bring about.
    Play().AWAY_TEAM()->TOTAL_SCORE(2);
    rt()->MakeTurnStart(Play());
    // Reports add up over the cases in the server's list, so the first case waits for one and the
    // second for two.
    int reports = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, entering the wait would find the result of the previous case and take it
        // at once, before this case has delivered its own.
        rt()->RTPLAY_RECV_TURN_RESULT().ClearResult();
        Enter(S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT);
        const TURN_RESULT own = mode->LAST_TURN_RESULT();
        ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT, ReceivedResult(c.change)));
        // A refused result leaves the score and the turn result as this client made them; the
        // server is told in two packets, the mismatch report and the match error.
        EXPECT_EQ(Play().AWAY_TEAM()->TOTAL_SCORE(), 2);
        EXPECT_EQ(mode->LAST_TURN_RESULT(), own);
        const auto report = Bodies(P::R_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH, ++reports);
        EXPECT_EQ(std::vector<uint8_t>(report.back().begin(), report.back().begin() + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
        EXPECT_EQ(Bodies(P::R_BSERVER_MATCH_ERROR, reports).back(), std::vector<uint8_t>{TMatchPlayQRB9RTPlay::kTurnResultMatchError});
        match->ForceClearPushedState();
    }
}

// The kind of turn comes from the received message and not from this client's own result, so both
// clients leave the turn by the same road.
TEST_F(RTPlayAgreementTest, TheTakenTurnResultChoosesTheNextState) {
    const struct {
        TURN_RESULT result;
        S next;
    } cases[] = {
        {TURN_RESULT::eTR_NEXT_BALL, S::eTPS_QRB9_RTPLAY_CHECK_TURN},
        {TURN_RESULT::eTR_NEXT_BATTER, S::eTPS_QRB9_RTPLAY_BATTER_APP},
        {TURN_RESULT::eTR_GET_POINT, S::eTPS_QRB9_RTPLAY_GET_POINT},
        {TURN_RESULT::eTR_CHANGE_INNING, S::eTPS_QRB9_RTPLAY_CHANGE_INNING},
    };
    ToFirstTurn();
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<TURN_RESULT>::ToString(c.result));
        rt()->RTPLAY_RECV_TURN_RESULT().ClearResult();
        Enter(S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT);
        // The packet only queues the next state, which is why a step follows before the state is
        // checked.
        ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT,
                            ReceivedResult([&](RTPlayTurnResult& r) { r.m_eTurnResult = c.result; })));
        EXPECT_EQ(mode->LAST_TURN_RESULT(), c.result);
        match->Update();
        EXPECT_EQ(match->MD_STATE(), c.next);
        match->ForceClearPushedState();
    }
}

TEST_F(RTPlayAgreementTest, ReceivedRecordsCountForTheUsersPitcherAndTheOpponentsBatterInTheirOwnSets) {
    ToTurnResultWait();
    // The user's pitcher in his collection, the opponent's batter among the opponent's cards.
    const uint32_t pitcherTbl = Play().DEFENSE_TEAM()->CURR_PITCHER()->PLAYER_CARD()->TBL_CARD_ID();
    const uint32_t batterTbl = Play().ATTACK_TEAM()->CURR_BATTER()->PLAYER_CARD()->TBL_CARD_ID();
    // The two keys must differ: the team key in a record line decides whether it counts in the
    // user's sets or in the opponent's.
    const uint32_t myKey = TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamDBKey, theirKey = myKey + 1;
    constexpr uint32_t kPitcherUID = 5001, kBatterUID = 6001;
    MAKE_PLAYERCARD_INFO mine;
    mine.m_CardUID = kPitcherUID;
    mine.m_TblCardID = pitcherTbl;
    mine.m_TeamDBKey = myKey;
    mine.m_CardType = static_cast<uint8_t>(static_cast<int>(PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER));
    mine.m_DefPosition = static_cast<uint8_t>(static_cast<int>(DEF_POSITION::ePDP_PITCHER));
    mine.m_Level = 1;
    ASSERT_NE(R27_GLOBAL::PLAYERCARD_MANAGER()->AddPlayerCard(mine), nullptr);
    SD_USER_TEAM_BASE_INFO team;
    team.m_TeamDBKey = theirKey;
    // The team comes first, then its batter, then the build, which makes the card from the stored
    // information. Before the build the opponent has no card to look up.
    rt()->VsTeamSetTeamBaseInfo(team);
    auto batter = std::make_shared<SD_USER_PLAYER_BASE_INFO>();
    batter->m_CardUID = kBatterUID;
    batter->m_CardType = 2;
    batter->m_TblCardID = batterTbl;
    batter->m_Level = 1;
    rt()->VsTeamAddBatterBaseInfo(kBatterUID, batter);
    rt()->VsTeamBuildPlayerCard();
    ASSERT_NE(rt()->GetVsTeamPlayerCard(kBatterUID), nullptr);

    // The batting client's result with one record line for each, and one for a card no one holds.
    constexpr uint8_t kKind = 3;
    std::vector<uint8_t> body = ReceivedResult([](RTPlayTurnResult&) {});
    // Cuts off the two zero counts that ReceivedResult ends with, so that the lists below take
    // their place.
    body.resize(body.size() - 2);
    PacketBody lines;
    // Three lines of 11 bytes. Card type 1 goes to the pitcher's records and 2 to the batter's.
    // The last line names card 777, which neither side holds: it is passed over and does not spoil
    // the two before it.
    lines.U8(3);
    lines.U32(myKey).U32(kPitcherUID).U8(1).U8(kKind).U8(1);
    lines.U32(theirKey).U32(kBatterUID).U8(2).U8(kKind).U8(2);
    lines.U32(theirKey).U32(777).U8(2).U8(kKind).U8(5);
    lines.U8(0);
    body.insert(body.end(), lines.bytes.begin(), lines.bytes.end());
    ASSERT_TRUE(Deliver(P::D_BSERVER_RTPLAY_TURN_RESULT, body));

    const RecordManager& records = *R27_GLOBAL::RECORD_MANAGER();
    EXPECT_EQ(records.GetRecordCount(RECORD_DATA_TYPE::E_TODAY_PITCHER, kPitcherUID, kKind), 1);
    // The same card and kind are looked up in the wrong set as well, since a line counted in both
    // would pass the check before this one.
    EXPECT_EQ(records.GetRecordCount(RECORD_DATA_TYPE::E_TODAY_BATTER, kPitcherUID, kKind), 0);
    EXPECT_EQ(records.GetRecordCount(RECORD_DATA_TYPE::E_VSTEAM_TODAY_BATTER, kBatterUID, kKind), 2);
    EXPECT_EQ(records.GetRecordCount(RECORD_DATA_TYPE::E_VSTEAM_TODAY_PITCHER, kBatterUID, kKind), 0);
    EXPECT_EQ(records.GetRecordCount(RECORD_DATA_TYPE::E_VSTEAM_TODAY_BATTER, 777, kKind), 0);
}

TEST_F(RTPlayModeTest, AStrikeOutSendsOneTurnResultWithItsRecordsAndTheNextBatter) {
    // The play's records go to the real-time manager's lists, as in a client, and name the cards
    // by their unique ids.
    TINFO::ONLINE_MATCH_OUTLET(rt());
    // Has to come before the first turn, since the turn's snapshots and the record lines name the
    // batters by these ids.
    GiveBattersUniqueIds();
    ToFirstTurn();
    TBAEPlayer* pitcher = Play().DEFENSE_TEAM()->CURR_PITCHER();
    pitcher->PLAYER_CARD()->UNIQUE_ID(9100);
    const uint32_t batter = Play().ATTACK_TEAM()->CURR_BATTER()->PLAYER_CARD()->UNIQUE_ID();
    const int outs = Play().OUT_COUNT();
    // Strikes come first, then balls: with two strikes, a swing that meets no ball is the third
    // and puts the batter out.
    Play().SetBallCount(2, 0);
    Play().BSWING_TYPE(BATTER_SWING_TYPE::eBST_SWING);
    match->PushState(S::eTPS_QRB9_RTPLAY_THROW_END_RESULT, true);
    StepUntil(S::eTPS_QRB9_RTPLAY_BATTER_APP);
    const auto sent = Bodies(P::R_BSERVER_RTPLAY_TURN_RESULT);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<uint8_t>& body = sent[0];
    // Start (21 bytes) and result (38), then the record lines (61 bytes in all with none).
    EXPECT_EQ(body[21 + 4], outs + 1);
    EXPECT_EQ(body[21 + 5], static_cast<uint8_t>(TURN_RESULT::eTR_NEXT_BATTER));
    // The smallest possible message: 21 bytes of start, 38 of result and the two count bytes.
    ASSERT_GE(body.size(), 61u);
    // The record count stands right after both snapshots, at 21 + 38 = 59. With four lines of 11
    // bytes the achievement count is at 60 + 44 = 104, and with one achievement of 6 bytes the
    // body is 61 + 44 + 6 = 111 long.
    const std::size_t records = body[59];
    // A record line is 11 bytes (team key, card uid, card type, kind, count), an achievement's 6.
    ASSERT_GE(body.size(), 61u + 11 * records);
    const std::size_t achievements = body[60 + 11 * records];
    EXPECT_EQ(body.size(), 61u + 11 * records + 6 * achievements);
    // (card uid, kind, count) of each line: the pitcher's out and strike-out, the batter's
    // plate appearance and strike-out.
    std::vector<std::tuple<uint32_t, uint8_t, uint8_t>> lines;
    for (std::size_t i = 0; i < records; ++i) {
        const uint8_t* line = body.data() + 60 + 11 * i;
        uint32_t uid = 0;
        // Copied and not read through a cast pointer, because a line may start at any byte and the
        // id need not be aligned. The kind at 9 and the count at 10 are single bytes.
        std::memcpy(&uid, line + 4, 4);
        lines.emplace_back(uid, line[9], line[10]);
    }
    using T = std::tuple<uint32_t, uint8_t, uint8_t>;
    const std::vector<T> expected = {T{9100, static_cast<uint8_t>(PITCHER_RECORD_TYPE::E_OUTS), 1},
                                     T{batter, static_cast<uint8_t>(BATTER_RECORD_TYPE::E_BATS), 1},
                                     T{batter, static_cast<uint8_t>(BATTER_RECORD_TYPE::E_STRIKEOUTS), 1},
                                     T{9100, static_cast<uint8_t>(PITCHER_RECORD_TYPE::E_STRIKEOUTS), 1}};
    // The order of the lines is left open. The expected lines are all different, so finding each
    // of them and having the same number of lines rules out any extra one.
    for (const T& line : expected) EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
    EXPECT_EQ(records, expected.size());
    EXPECT_EQ(achievements, 1u);
    EXPECT_EQ(Play().OUT_COUNT(), outs + 1);
}

TEST_F(RTPlayModeTest, AFoulWithTwoStrikesIsAnOutOnABuntAndLeavesTheCountOnASwing) {
    const struct {
        const char* what;
        BATTER_SWING_MODE swing;
        int strikes;
        bool out;
    } cases[] = {
        // A bunt foul counts as a strike whatever the count: the third.
        {"a bunt", BATTER_SWING_MODE::eBST_BUNT_SWING, 3, true},
        {"a sudden bunt", BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING, 3, true},
        {"a swing", BATTER_SWING_MODE::eBST_NORMAL_SWING, 2, false},
    };
    ToFirstTurn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, since the case before it has changed the count: two strikes and
        // one ball.
        Play().SetBallCount(2, 1);
        Play().BSWING_MODE(c.swing);
        TBAEPlayer* batter = Play().ATTACK_TEAM()->CURR_BATTER();
        ASSERT_NE(batter, nullptr);
        // The foul's entry ends the play at once (the hit end follows).
        match->PushState(S::eTPS_QRB9_RTPLAY_FOULBALL, true);
        match->Update();
        EXPECT_EQ(Play().STRIKE_COUNT(), c.strikes);
        // The runner states from eRRE_OUT_BATTER upwards are taken as out, so the comparison
        // depends on the order of that enum.
        EXPECT_EQ(batter->RUN_STATE() >= RUNNER_STATE::eRRE_OUT_BATTER, c.out) << Enum<RUNNER_STATE>::ToString(batter->RUN_STATE());
        match->ForceClearPushedState();
    }
}

}  // namespace
}  // namespace ballpark::test
