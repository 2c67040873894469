// The real-time in-game screen with the real-time mode on the sample teams and a loopback battle
// server: the match start opens it in place of the lobby and it follows the match's states; the
// score board's scoring and home-run rows; the turn countdown; the exit button of an event game;
// give-up, rematch and the rematch start as the screen and the match share them; the lost
// connection's 15-second wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "net/PacketReader.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "net/PACKET_TYPE.h"
#include "net/TAccountManager.h"
#include "support/ui/RTPlayInGameScene.h"
#include "support/ui/UIManagerScene.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/framework/TPU_WaitConnection.h"

namespace ballpark {
namespace {

using S = TMATCHPLAYER_STATE;
using P = PACKET_TYPE;
using B = BTC_TYPE;
using G = TPUI_GROUP;
using PE = PLAY_EVENT;

// Runs the real-time match screen against a live match object and a battle server on loopback.
// Tests feed server packets through Dispatch, hand states and play events straight to the screen,
// or press buttons through OnClick, then check sprites, active flags, recorded service calls and
// the frames the server received. Match time and screen time are stepped separately, so a test
// must advance the one its check depends on. Client packets cross a connection, so checks on them
// have to allow time for arrival; the server's log is looked up by the numeric id made here.
uint16_t Id(P type) { return static_cast<uint16_t>(type); }

// A plain group on a shipped template (the matching lobby's own is built elsewhere), so that its
// hide runs the shared fade and ends in its destruction.
class LobbyStandIn : public test::TestGroup {
public:
    using TestGroup::TestGroup;
    // The path handed in is dropped in favour of that template, while the parent and the sibling
    // index pass through unchanged.
    void Initialize(Transform* canvasRoot, const std::string& /*path*/, int32_t siblingIndex) override {
        TestGroup::Initialize(canvasRoot, "UIPrefabs/UIGroupVsAI", siblingIndex);
    }
};

// The helpers are of two kinds: some advance time, while Enter and Event call the screen's
// handlers directly and leave the match in the state it was in.
class TPUIGroup_QRB9RTPlayInGameTest : public test::RTPlayInGameScene {
protected:
    // Steps the match, then the UI, and looks at the state after each pair, so at least one step
    // is made even if the state is already current. Returns the number of steps. On reaching the
    // limit it records a failure and returns -1, but the test goes on.
    int32_t StepUntil(S state, int limit = 3000) {
        for (int n = 1; n <= limit; ++n) {
            match->Update();
            ui->OnUpdate();
            if (match->MD_STATE() == state) return n;
        }
        ADD_FAILURE() << "never reached " << Enum<S>::ToString(state) << ", in " << Enum<S>::ToString(match->MD_STATE());
        return -1;
    }
    // Steps of the match of that many seconds, the UI manager's step after each.
    void MatchSeconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole step, so a quotient such as
        // 174.9999 gives 175 and not 174.
        const int steps = static_cast<int>(seconds / R27_GLOBAL::UPDATE_TIME() + 0.5f);
        // Just the match is stepped here; the screen hears of the elapsed time when a test raises
        // the next event.
        for (int n = 0; n < steps; ++n) match->Update();
    }
    void Enter(S state) { Group()->OnEnterModule(static_cast<int32_t>(state)); }
    // The payload travels in a std::any, which has to be read back as exactly the type put in: a
    // TBAEPlayer* for the base out, nothing for the timer events.
    void Event(PE event, const std::any& obj = {}) { Group()->OnPlayEvent(static_cast<int32_t>(event), obj); }
    // Waits until a frame of this type has reached the server and returns the newest one's body.
    // An empty result can mean an empty body or no frame at all; the EXPECT tells the two apart.
    // An earlier frame of the same type already ends the wait.
    std::vector<uint8_t> LastBody(P type) {
        EXPECT_TRUE(Arrives([&] { return server.Count(Id(type)) > 0; })) << Enum<P>::ToString(type);
        const auto frames = server.Received(Id(type));
        return frames.empty() ? std::vector<uint8_t>{} : frames.back().body;
    }
    // The short sleep gives a frame still under way time to land. That matters where a test proves
    // that nothing, or nothing more, was sent, since there is no arrival to wait for.
    size_t Sent(P type) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return server.Count(Id(type));
    }
    // Null counts as inactive, so an EXPECT_TRUE on this also proves that the object was found.
    static bool Active(const Transform* t) { return t && t->gameObject()->activeSelf(); }
    static bool Active(const GameObject* go) { return go && go->activeSelf(); }
    std::string Counter() {
        auto sprite = Group()->TIMER_MESSAGE().COUNTER()->sprite();
        // A counter without a sprite yields a readable text in the failure message instead of a
        // null access.
        return sprite ? sprite->name() : "<none>";
    }
};

// ---------------------------------------------------------------- opening and the states

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, TheMatchStartReplacesTheLobbyAndTheScreenFollowsTheStates) {
    // Both the top bar and the lobby are put up, so that their absence later shows they were
    // removed. The factory captures the group by value because it is kept beyond this turn of the
    // loop.
    for (G group : {G::eTG_TOPBAR, G::eTG_VS_RTPLAY}) {
        ui->RegisterUIGroupClass(group, [group] { return std::make_unique<LobbyStandIn>(group); });
        ui->AddUIGroup(group);
    }
    ui->SetCurrentUIGroup(G::eTG_VS_RTPLAY);
    ASSERT_TRUE(Dispatch(P::N_BSERVER_RTPLAY_DIRECTOR_UID1, test::PacketBody().U32(1).U8(0).bytes) == false);
    StepUntil(S::eTPS_QRB9_RTPLAY_START_PREPARE);
    UIFrames(30);  // the match start (239) the preparation pushed, and the lobby's fade-out
    EXPECT_EQ(ui->FindUIGroup(G::eTG_TOPBAR), nullptr);
    EXPECT_EQ(ui->FindUIGroup(G::eTG_VS_RTPLAY), nullptr);
    TPUIGroup_QRB9RTPlayInGame* screen = Group();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_QRB9_RTPLAY_INGAME);
    EXPECT_TRUE(screen->IsShow());
    // The creation fill: everything but the input switcher waits hidden.
    EXPECT_FALSE(Active(screen->SCORE().ROOT()));
    EXPECT_TRUE(Active(screen->INPUT().ROOT()));
    EXPECT_FALSE(Active(screen->TIMER_MESSAGE().ROOT()));
    EXPECT_FALSE(Active(screen->TIME_MENU().ROOT()));

    StepUntil(S::eTPS_QRB9_RTPLAY_START);
    EXPECT_FALSE(Active(screen->EXIT_BUTTON()));
    StepUntil(S::eTPS_QRB9_DIRECTOR1_PLAY);
    EXPECT_TRUE(Active(screen->SCORE().ROOT()));  // fading in over the first scene
    StepUntil(S::eTPS_QRB9_DIRECTOR1_PLAY_END_WAIT);
    // The packets are handed over in the order the match walks through its states: the in-game
    // start once the first scene has ended, the strategy turn once the turn is being prepared.
    ASSERT_FALSE(Dispatch(P::N_BSERVER_RTPLAY_INGAME_START1));
    StepUntil(S::eTPS_QRB9_RTPLAY_TURN_PREPARE);
    ASSERT_FALSE(Dispatch(P::N_BSERVER_RTPLAY_STRATEGY_TURN));
    StepUntil(S::eTPS_QRB9_RTPLAY_STRATEGY_TURN);
    // The same pointer as before: the screen lived through all these states and was not rebuilt on
    // the way.
    EXPECT_EQ(ui->FindUIGroup(G::eTG_QRB9_RTPLAY_INGAME), screen);
    EXPECT_TRUE(Active(screen->EXIT_BUTTON()));
    EXPECT_TRUE(Active(screen->TIMER_MESSAGE().ROOT()));
    EXPECT_EQ(screen->SCORE().INNINGS().currInning->text(), "9");
    EXPECT_EQ(TINFO::UI_MANAGER()->CURR_UI(), screen);
}

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, ScoringShowsTheAttackingTotalAndTheBannerAndAHomeRunPlaysItsAnimation) {
    TPUIGroup_QRB9RTPlayInGame& screen = Screen();
    // Half innings are counted from 0, so 16 and 17 are the two halves of the ninth, and the even
    // one is the top.
    Play().SetCurrInning(16);  // the top of the ninth
    TBAETeam& attack = *Play().ATTACK_TEAM();
    const int side = static_cast<int>(Play().CURR_ATTACK_TEAM_TYPE());
    // 3 points in slot 8, the ninth, and 102 in slot 0 make 105. A three-digit total with a zero
    // in the middle also checks that the tens show a 0.
    ASSERT_TRUE(attack.AddScore(8, 3));
    ASSERT_TRUE(attack.AddScore(0, 102));
    services.calls.clear();
    Enter(S::eTPS_QRB9_RTPLAY_GET_POINT);
    const auto& digits = screen.SCORE().TEAM_SCORE(side);
    EXPECT_EQ(digits.number0->sprite()->name(), "num_5");
    EXPECT_EQ(digits.number1->sprite()->name(), "num_0");
    EXPECT_EQ(digits.number100->sprite()->name(), "num_1");
    EXPECT_TRUE(Active(screen.SCORE().ROOT()));
    EXPECT_TRUE(Active(screen.ROOT()->Find("AddScoreGroup")));
    // The scoreboard call carries the half inning 16, the side, the total of 105 and the 3 of the
    // ninth, not the 102 booked in the first.
    EXPECT_EQ(services.With("UpdateScore"), (std::vector<std::string>{"UpdateScore 16 " + std::to_string(side) + " 105 3"}));
    ASSERT_FALSE(services.sound.played.empty());
    EXPECT_EQ(services.sound.played.back().eType, SOUND_TYPE::eST_EFX);
    EXPECT_EQ(services.sound.played.back().eClip, AUDIO_CLIP::eff_scoring);

    Enter(S::eTPS_QRB9_RTPLAY_HOMERUN_1);
    // A step of zero seconds lets the animator take up the requested state without moving the
    // animation on, so its name can be read at once.
    screen.SCORE().HOMERUN_ANI()->Update(0.0f);
    EXPECT_TRUE(screen.SCORE().HOMERUN_ANI()->GetCurrentAnimatorStateInfo(0).IsName(side == 1 ? "Homerun_Home" : "Homerun_Away"));
    EXPECT_EQ(services.With("PlayHRAni").size(), 1u);
    Enter(S::eTPS_QRB9_RTPLAY_HOMERUN_END);
    // From scoring to the end of the home run the display is switched on once and then off once,
    // in that order.
    EXPECT_EQ(services.With("ActionDisplay"), (std::vector<std::string>{"ActionDisplay 1", "ActionDisplay 0"}));
}

// The event is given the defending pitcher, who is no runner. The lamps must still follow the
// counts set before, and the out call must still appear.
TEST_F(TPUIGroup_QRB9RTPlayInGameTest, ABaseOutOfAPlayerWithoutARunnerSlotStillUpdatesTheCountsAndCallsOut) {
    TPUIGroup_QRB9RTPlayInGame& screen = Screen();
    Play().SetBallCount(2, 1);
    Play().SetOutCount(1);
    TBAEPlayer* fielder = Play().DEFENSE_TEAM()->CURR_PITCHER();
    ASSERT_NE(fielder, nullptr);
    Event(PE::ePE_TBA_BASE_OUT, fielder);
    UIFrames(40);
    int lit = 0;
    // A lamp counts as lit when its colour is not fully transparent. One lit lamp matches the out
    // count of 1 set above; the event itself adds none.
    for (const auto& lamp : screen.SCORE().BALL_COUNT().arrOut) lit += lamp->color().a > 0.0f ? 1 : 0;
    EXPECT_EQ(lit, 1);
    ASSERT_NE(screen.JUDGEMENT().JudgeCall()->sprite(), nullptr);
    EXPECT_EQ(screen.JUDGEMENT().JudgeCall()->sprite()->name(), TPU_IGJudgement::GetJudgeSpriteName(E_UI_JUDGE_CALL::eUJC_OUT));
}

// ---------------------------------------------------------------- the countdown

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, TheCountdownShowsTheTurnsRemainderAndIgnoresNegativeOnesAndOtherStates) {
    Screen();  // the match waits in its preparation, whose state time runs on
    Event(PE::ePE_MATCH_TIMER_CHANGE_SEC1);
    EXPECT_EQ(Counter(), "count_10");
    // Of the 10 first shown, 3.5 seconds are used up, about 6.5 remain, and the counter shows 7: a
    // second that has begun still counts in full.
    MatchSeconds(3.5f);
    Event(PE::ePE_MATCH_TIMER_CHANGE_SEC);  // the turn timer of a state that has no countdown
    EXPECT_EQ(Counter(), "count_10");
    Event(PE::ePE_MATCH_TIMER_CHANGE_SEC1);
    EXPECT_EQ(Counter(), "count_7");
    // 3.5 and 8 seconds make 11.5 against the 10 shown at first, so about -1.5 remain. The counter
    // must keep its last picture, since there is none for a negative number.
    MatchSeconds(8.0f);  // past the strategy time: the remainder is negative
    Event(PE::ePE_MATCH_TIMER_CHANGE_SEC1);
    EXPECT_EQ(Counter(), "count_7");
    Event(PE::ePE_MATCH_TIMER_CHANGE_SEC2);
    EXPECT_EQ(Counter(), "count_7");
}

// ---------------------------------------------------------------- the exit button and the menu

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, AnEventGameNeverMovesTheExitButtonAndOthersFollowTheTurn) {
    const std::vector<S> states = {S::eTPS_QRB9_RTPLAY_START, S::eTPS_QRB9_RTPLAY_STRATEGY_TURN,
                                   S::eTPS_QRB9_RTPLAY_GAME_END, S::eTPS_QRB9_RTPLAY_CHANGE_INNING};
    // Set before the screen is opened, so that the screen comes up as an event game.
    rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_EVENT);
    TPUIGroup_QRB9RTPlayInGame& event = Screen();
    ASSERT_TRUE(event.EVENT_GAME());
    for (S state : states) {
        Enter(state);
        EXPECT_TRUE(Active(event.EXIT_BUTTON())) << Enum<S>::ToString(state);
    }
    // The normal game gets a screen of its own, opened after the type has changed. The reference
    // named event is dead from here on.
    ui->DestroyUIGroup(G::eTG_QRB9_RTPLAY_INGAME);

    rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
    TPUIGroup_QRB9RTPlayInGame& normal = Screen();
    // Matched by index with the states above: in a normal game just the strategy turn, the second
    // entry, shows the button.
    const std::vector<bool> shown = {false, true, false, false};
    for (size_t i = 0; i < states.size(); ++i) {
        Enter(states[i]);
        EXPECT_EQ(Active(normal.EXIT_BUTTON()), shown[i]) << Enum<S>::ToString(states[i]);
    }
    normal.OnClick(static_cast<int32_t>(B::eBTC_ACTION_TIME_MENU));
    EXPECT_TRUE(Active(normal.TIME_MENU().ROOT()));
    normal.OnClick(static_cast<int32_t>(B::eBTC_ACTION_GAME_CONTINUE));
    EXPECT_FALSE(Active(normal.TIME_MENU().ROOT()));
}

// ---------------------------------------------------------------- give-up

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, QuitSendsTheGiveUpAndItsAnswerBooksThePointsOrStillLeavesForTheChannel) {
    TPUIGroup_QRB9RTPlayInGame& screen = Screen();
    screen.OnClick(static_cast<int32_t>(B::eBTC_ACTION_GAME_QUIT));
    // LastBody waits for the ordinary request first, so the zero checked next for the friend
    // request is not simply read too early.
    EXPECT_EQ(LastBody(P::R_BSERVER_RTPLAY_GAME_GIVEUP), std::vector<uint8_t>{});
    EXPECT_EQ(Sent(P::R_BSERVER_RTPLAY_FRIEND_GAME_GIVEUP), 0u);
    EXPECT_EQ(TINFO::TIME_SCALE()->LAST_TIME_SCALE(), E_TIME_SCALE::eTS_STOP);

    // A refusal keeps the account and still leaves the battle server for the game channel.
    EXPECT_FALSE(Dispatch(P::A_BSERVER_RTPLAY_GAME_GIVEUP, {3}));
    // Result 3 books nothing: the points stay at 0 and the match has no end type, yet one channel
    // request goes out.
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_Point, 0u);
    EXPECT_EQ(match->MINFO()->GAME_END_TYPE(), PLAY_END_TYPE::E_PET_NONE);
    EXPECT_EQ(Sent(P::R_GSERVER_CHANNEL_INFO), 1u);

    // A body cut before its balls is refused whole: nothing of it is booked and the client stays.
    EXPECT_THROW(Dispatch(P::A_BSERVER_RTPLAY_GAME_GIVEUP, test::PacketBody().U8(0).U32(kMatchUID).U8(1).U32(1500).bytes),
                 PacketReadError);
    // The request count stays at 1 from the refusal, which shows that the cut answer did not
    // trigger another leave.
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_Point, 0u);
    EXPECT_EQ(match->MINFO()->GAME_END_TYPE(), PLAY_END_TYPE::E_PET_NONE);
    EXPECT_EQ(Sent(P::R_GSERVER_CHANNEL_INFO), 1u);

    // The complete answer in order: result 0, the match's id, game result 1, 1500 points and 42
    // balls. The last three are what the checks below find in the account and the match.
    EXPECT_FALSE(Dispatch(P::A_BSERVER_RTPLAY_GAME_GIVEUP, test::PacketBody().U8(0).U32(kMatchUID).U8(1).U32(1500).U32(42).bytes));
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_Point, 1500u);
    EXPECT_EQ(TINFO::ACCOUNT_INFO()->m_Ball, 42u);
    EXPECT_EQ(match->MINFO()->GAME_END_TYPE(), PLAY_END_TYPE::E_PET_GIVE_UP);
    EXPECT_EQ(match->MINFO()->GAME_END_RESULT(), 1);
    EXPECT_EQ(Sent(P::R_GSERVER_CHANNEL_INFO), 2u);

    // In a friend battle the friend request goes instead.
    rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_FRIEND);
    // The screen is still the one opened for the earlier game type, so the choice between the two
    // requests is made when the button is pressed.
    screen.OnClick(static_cast<int32_t>(B::eBTC_ACTION_GAME_QUIT));
    EXPECT_EQ(LastBody(P::R_BSERVER_RTPLAY_FRIEND_GAME_GIVEUP), std::vector<uint8_t>{});
    // Still the one from the first quit: the friend request replaces the ordinary one and is not
    // sent beside it.
    EXPECT_EQ(Sent(P::R_BSERVER_RTPLAY_GAME_GIVEUP), 1u);
}

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, TheOpponentsGiveUpShowsTheNoticeWhoseConfirmSendsTheGameEnd) {
    TPUIGroup_QRB9RTPlayInGame& screen = Screen();
    EXPECT_FALSE(Dispatch(P::D_BSERVER_RTPLAY_GAME_GIVEUP));
    EXPECT_TRUE(Active(screen.GIVEUP_POPUP()));
    screen.OnClick(static_cast<int32_t>(B::eBTC_ACTION_GIVEUP_CONFIRM));
    EXPECT_FALSE(Active(screen.GIVEUP_POPUP()));
    const std::vector<uint8_t> body = LastBody(P::R_BSERVER_RTPLAY_GAME_END);
    // An ASSERT, because the fifth byte is read next.
    ASSERT_EQ(body.size(), 6u);
    EXPECT_EQ(body[4], 0);  // the given-up match is the user's win
}

// ---------------------------------------------------------------- rematch

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, RematchRequestAndItsAnswers) {
    TPUIGroup_QRB9RTPlayInGame& screen = Screen();
    Enter(S::eTPS_QRB9_RTPLAY_GAME_END);
    screen.OnClick(static_cast<int32_t>(B::eBTC_QRB9_RTPLAY_REMATCH_REQUEST));
    EXPECT_EQ(LastBody(P::R_BSERVER_RTPLAY_REMATCH_REQUEST), std::vector<uint8_t>{});

    // The page keeps its two teams by index, home at 1 and away at 0. The request mark has to
    // light on the user's own side.
    const int side = match->MINFO()->GetMyTeamType() == TEAM_TYPE::eTM_HOME ? 1 : 0;
    const auto& mine = screen.GAME_END().PAGE1().Team(side);
    EXPECT_FALSE(Dispatch(P::A_BSERVER_RTPLAY_REMATCH_REQUEST, {0}));
    EXPECT_TRUE(Active(mine.m_RMRequest.get()));
    EXPECT_FALSE(ui->POPUP()->IsShown());

    // An empty answer throws before anything is shown. Result 9 below is complete but refused, and
    // that is what brings up the error popup.
    EXPECT_THROW(Dispatch(P::A_BSERVER_RTPLAY_REMATCH_REQUEST, {}), PacketReadError);
    EXPECT_FALSE(ui->POPUP()->IsShown());
    EXPECT_FALSE(Dispatch(P::A_BSERVER_RTPLAY_REMATCH_REQUEST, {9}));
    ASSERT_TRUE(ui->POPUP()->IsShown());
    EXPECT_EQ(ui->POPUP()->PCASE(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
}

// The game-end page's fade over this screen ends in the emoticon panel's result animation: "Hi"
// after a win or a loss, "Center" after a draw.
TEST_F(TPUIGroup_QRB9RTPlayInGameTest, TheGameEndsFadeEndsInTheEmoticonPanelsResultAnimation) {
    TPUIGroup_QRB9RTPlayInGame& screen = Screen();
    engine::Animator* ani = screen.GetEmoticon().ROOT()->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(ani, nullptr) << "the shipped emoticon panel has its animator";
    // The result is set before the state is entered, so that the page and the animation after its
    // fade go by the draw.
    match->MINFO()->GAME_END_RESULT(static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_DRAW));
    Enter(S::eTPS_QRB9_RTPLAY_GAME_END);
    // Not yet: the animation waits for the end of the fade, so it must not have started on
    // entering the state.
    EXPECT_FALSE(ani->GetCurrentAnimatorStateInfo(0).IsName("Center"));
    UIFrames(60);  // the page's one-second fade
    EXPECT_TRUE(ani->GetCurrentAnimatorStateInfo(0).IsName("Center"));
    EXPECT_EQ(TPU_IGGameEnd::GetEmoticonAniName(static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_WIN)), "Hi");
    EXPECT_EQ(TPU_IGGameEnd::GetEmoticonAniName(static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_LOSE)), "Hi");
    EXPECT_EQ(TPU_IGGameEnd::GetEmoticonAniName(7), "");
}

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, TheRematchStartRestartsTheMatchOnTheSameScreen) {
    TPUIGroup_QRB9RTPlayInGame& screen = Screen();
    Enter(S::eTPS_QRB9_RTPLAY_GAME_END);
    // Opening the match may already have sent this packet, so the check below looks for exactly
    // one more than this count.
    const size_t loadReady = server.Count(Id(P::R_BSERVER_RTPLAY_LOAD_READY));
    services.calls.clear();
    services.sound.calls.clear();
    EXPECT_FALSE(Dispatch(P::N_BSERVER_RTPLAY_REMATCH_START));
    // The packet asks for the restart, and the match is back in its preparation after this step.
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_RTPLAY_START_PREPARE);
    EXPECT_TRUE(Arrives([&] { return server.Count(Id(P::R_BSERVER_RTPLAY_LOAD_READY)) == loadReady + 1; }));
    EXPECT_TRUE(watchdog->IsArmed());
    EXPECT_EQ(Play().CURR_INNING(), 0);
    EXPECT_EQ(services.With("DestroyScoreBoard").size(), 1u);
    EXPECT_FALSE(services.sound.calls.empty());  // every channel stopped
    EXPECT_NE(ui->TRANSITION(), nullptr);
    ui->OnUpdate();  // the match start again: the same screen stays
    // Comparing addresses proves that the rematch kept the screen and did not build another of the
    // same kind.
    EXPECT_EQ(Group(), &screen);
    EXPECT_EQ(ui->CURR_UI(), &screen);
}

// ---------------------------------------------------------------- the lost connection

TEST_F(TPUIGroup_QRB9RTPlayInGameTest, ALostConnectionEndsTheMatchAfter15SecondsUnlessSomethingComesMeanwhile) {
    TPUIGroup_QRB9RTPlayInGame& screen = Screen();
    screen.PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_LOST_CONNECT, 0);
    Frame();
    EXPECT_TRUE(ui->IsWaitConnectActive());
    // 600 frames are 10 seconds at 60 a second, still inside the 15-second wait.
    UIFrames(10 * 60);
    screen.PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_LOST_CONNECT, 0);  // a second loss restarts the wait
    // 20 seconds after the first loss but 10 after the second, so nothing may have been sent if
    // the wait was restarted.
    UIFrames(10 * 60);
    EXPECT_EQ(Sent(P::R_BSERVER_RTPLAY_LOST_GAMEEND), 0u);
    // Now 16 seconds have passed since the second loss, which is over 15, and the game end goes
    // out.
    UIFrames(6 * 60);
    EXPECT_EQ(LastBody(P::R_BSERVER_RTPLAY_LOST_GAMEEND).size(), 6u);

    screen.PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_LOST_CONNECT, 0);
    UIFrames(5 * 60);
    screen.PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_LOST_RECOVER, 0);
    // 5 seconds of waiting and 20 after the recovery would be well past the limit. The count
    // staying at 1 shows that the recovery cancelled the wait and did not just pause it.
    UIFrames(20 * 60);
    EXPECT_FALSE(ui->IsWaitConnectActive());
    EXPECT_EQ(Sent(P::R_BSERVER_RTPLAY_LOST_GAMEEND), 1u);
}

}  // namespace
}  // namespace ballpark
