// One match: its settings from a request or ready settings, the mode class and first state by
// match-player type, forwarding to the mode, the settings parameters, the rematch and destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/log/Console.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/WatchException.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatchPlayQRB9DirectorPlay.h"
#include "match/framework/TMatchPlayQRB9ReplayPlay.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/modes/TMatchPlayQRB9PracticePlay.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDGameInfo.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/PACKET_TYPE.h"
#include "net/TAccountManager.h"
#include "support/match/MatchFrameworkFixture.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using T = TPMATCHPLAYER_TYPE;
using P = IPARAM_TYPE;

class TMatchTest : public MatchFrameworkFixture {};

// The class of the mode the client's factory makes for a match type; void when it makes none.
const std::type_info& MadeModeType(T type) {
    const std::unique_ptr<TMatchPlayer> made = TINFO::MATCHPLAYER_FACTORY()->CreatePlayer(type);
    if (!made) return typeid(void);
    const TMatchPlayer& mode = *made;
    return typeid(mode);
}

TEST_F(TMatchTest, ARequestFillsTheSettingsAndBothTeamEntries) {
    MATCH_PARAM p;
    p.matchUID = 42;
    p.matchLv = 3;
    p.eGameMode = GAME_MODE::eGM_TUT_BATTER;
    p.eTBEType = TBE_TYPE::eTBET_ACTION;
    p.eMatchType = MATCH_TYPE::eMT_AIPLAY;
    p.eEventMatchType = EVENT_MATCH_TYPE::E_CHALLENGE;
    p.eMatchPlayerType = T::eTPMT_QRB9_TUTPLAY_BATTER;
    p.playInningCount = 3;
    p.aGameIndex = 1000;
    p.aTeamUID = 10000001;
    p.aTeamPUID = 5;
    p.aTeamLogoID = 128;
    p.aTeamName = "Sharks";
    p.aTeamControlType = 1;
    p.aCountryCode = 82;
    p.aLeagueLv = 2;
    p.aFacebookID = "fa";
    p.hGameIndex = 1001;
    p.hTeamUID = 10000002;
    p.hTeamName = "YourTeam";
    p.hTeamControlType = 3;
    p.hFacebookID = "fh";
    TMatch* match = Matches().AddMatch(p);
    const MATCH_INFO& info = *match->MINFO();
    EXPECT_EQ(info.m_MatchUID, 42u);
    EXPECT_EQ(info.m_ID, 42);
    EXPECT_EQ(info.m_MatchLv, 3);
    EXPECT_EQ(info.m_eGameMode, GAME_MODE::eGM_TUT_BATTER);
    EXPECT_EQ(info.m_MatchType, MATCH_TYPE::eMT_AIPLAY);
    EXPECT_EQ(info.m_EventMatchType, EVENT_MATCH_TYPE::E_CHALLENGE);
    EXPECT_EQ(info.m_eMatchPlayerType, T::eTPMT_QRB9_TUTPLAY_BATTER);
    EXPECT_EQ(info.m_PlayInningCount, 3);
    EXPECT_EQ(info.m_MatchCount, 0u);
    EXPECT_EQ(info.m_Stadium_No, 10000);
    const MATCH_TEAM_INFO& away = *info.AWAY_TEAM();
    EXPECT_EQ(away.m_GameIndex, 1000u);
    EXPECT_EQ(away.m_TeamUID, 10000001u);
    EXPECT_EQ(away.m_PartsGroupID, 5u);
    EXPECT_EQ(away.m_TeamLogoNo, 128);
    EXPECT_EQ(away.m_TeamName, "Sharks");
    EXPECT_EQ(away.m_CountryCode, 82);
    EXPECT_EQ(away.m_LeagueLv, 2);
    EXPECT_EQ(away.m_FacebookID, "fa");
    EXPECT_EQ(away.m_PitcherRot, 1);
    EXPECT_EQ(away.m_DefenseLevel, 0);
    EXPECT_EQ(away.CONTROL_TYPE(), 1);
    EXPECT_EQ(info.HOME_TEAM()->m_TeamName, "YourTeam");
    EXPECT_EQ(info.HOME_TEAM()->CONTROL_TYPE(), 3);
    EXPECT_EQ(info.HOME_TEAM()->m_FacebookID, "fh");
    EXPECT_EQ(match->MATCH_RESULT()->m_Winner, TEAM_TYPE::eTM_AWAY);
    EXPECT_EQ(match->MD_STATE(), S::eTPS_NONE);
    EXPECT_FALSE(match->TIMER_ACTIVE());
    match->PrepareModule(host);
    EXPECT_TRUE(match->TIMER_ACTIVE());
}

TEST_F(TMatchTest, ReadySettingsMakeTheAccountsSideUserControlled) {
    auto account = std::make_unique<TAccountManager>();
    account->ACCOUNT_INFO().m_TeamDBKey = 500;
    TINFO::ACCOUNT(std::move(account));
    auto info = std::make_unique<MATCH_INFO>();
    info->Initialize();
    info->AWAY_TEAM()->m_GameIndex = 501;
    info->HOME_TEAM()->m_GameIndex = 500;
    info->AWAY_TEAM()->CONTROL_TYPE(3);  // overwritten: only the key decides
    TMatch* match = Matches().AddMatch(std::move(info));
    EXPECT_EQ(match->MINFO()->HOME_TEAM()->CONTROL_TYPE(), static_cast<uint8_t>(CONTROL_TYPE::eCT_USER));
    EXPECT_EQ(match->MINFO()->AWAY_TEAM()->CONTROL_TYPE(), static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA));
    EXPECT_EQ(match->MINFO()->GetMyTeamType(), TEAM_TYPE::eTM_HOME);
}

TEST_F(TMatchTest, EachMatchPlayerTypeGetsItsModeClassAndFirstState) {
    TINFO::MATCHPLAYER_FACTORY(nullptr);  // the client's own factory
    struct Case {
        T type;
        const std::type_info& mode;
        S first;
    };
    const std::vector<Case> cases = {
        {T::eTPMT_QRB9_DIRECTOR_PLAY, typeid(TMatchPlayQRB9DirectorPlay), S::eTPS_QRB9_DIRECTOR1_PREPARE},
        {T::eTPMT_QRB9_REPLAY_PLAY, typeid(TMatchPlayQRB9ReplayPlay), S::eTPS_QRB9_REPLAYTOOL_PREPARE},
    };
    ASSERT_TRUE(R27_GLOBAL::Initilaize());  // the exception watcher
    for (const Case& c : cases) {
        SCOPED_TRACE(Enum<T>::ToString(c.type));
        EXPECT_EQ(TMatch::FirstState(c.type), c.first);
        EXPECT_EQ(MadeModeType(c.type), c.mode);
        console.Clear();
        TMatch& match = AddMatch(c.type);
        // The director tool and the replay tool start in their first state, with their play state
        // (without teams here: the match has no team data) and their status replay player.
        const bool tool = c.type == T::eTPMT_QRB9_DIRECTOR_PLAY || c.type == T::eTPMT_QRB9_REPLAY_PLAY;
        if (tool) {
            ASSERT_NE(match.MATCH_PLAYER(), nullptr);
            EXPECT_EQ(match.PUSHED_MD_STATE(), c.first);
            match.Update();
            EXPECT_EQ(match.MD_STATE(), c.first);
            EXPECT_EQ(match.MD_STATE_TIME(), 0.0f);  // entered with the timer restarted
            EXPECT_EQ(host->calls.back(), "OnEnterModule " + std::to_string(static_cast<int>(c.first)));
            EXPECT_NE(match.TPLAY_INFO(), nullptr);
            EXPECT_TRUE(match.IsPlayerVaild());
            EXPECT_FALSE(R27_GLOBAL::WATCH_EXCEPTION()->CheckHasException());
        } else {
            // A mode whose play is not built cannot set its match up: the match does not start. The
            // watcher reports it, nothing is queued, and the match has no mode, play state or result.
            EXPECT_EQ(match.MATCH_PLAYER(), nullptr);
            EXPECT_EQ(match.PendingStateCount(), 0u);
            match.Update();
            EXPECT_EQ(match.MD_STATE(), S::eTPS_NONE);
            EXPECT_EQ(match.TPLAY_INFO(), nullptr);
            EXPECT_EQ(match.BuildResult(), 0);
            EXPECT_FALSE(match.IsPlayerVaild());
            EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "could not set up its match"));
            ASSERT_TRUE(R27_GLOBAL::WATCH_EXCEPTION()->CheckHasException());
            EXPECT_NE(R27_GLOBAL::WATCH_EXCEPTION()->ExceptionString().find(Enum<T>::ToString(c.type)),
                      std::string::npos)
                << R27_GLOBAL::WATCH_EXCEPTION()->ExceptionString();
            ASSERT_TRUE(R27_GLOBAL::Initilaize());  // a fresh watcher for the next case
        }
        Matches().DestoryCurrMatch();
    }
    // The AI match, the simulated match and the real-time match and its twin against the substitute
    // build their play state with both teams at once: a match without its teams' data is refused with
    // the reason (they play in the main job's tests and the real-time modes' own).
    for (const T type : {T::eTPMT_QRB9_RTPLAY, T::eTPMT_QRB9_RTPLAY_EVENT}) {
        EXPECT_EQ(TMatch::FirstState(type), S::eTPS_QRB9_RTPLAY_PREPARE);
        EXPECT_EQ(MadeModeType(type), typeid(TMatchPlayQRB9RTPlay));
    }
    for (const T type : {T::eTPMT_QRB9_RTPLAY_AI, T::eTPMT_QRB9_RTPLAY_EVENT_AI}) {
        EXPECT_EQ(TMatch::FirstState(type), S::eTPS_QRB9_RTPLAY_PREPARE);
        EXPECT_EQ(MadeModeType(type), typeid(TMatchPlayQRB9RTPlayAI));
    }
    EXPECT_EQ(TMatch::FirstState(T::eTPMT_QRB9_AITEAM_PLAY), S::eTPS_QRB9_AIPLAY_PREPARE);
    EXPECT_EQ(MadeModeType(T::eTPMT_QRB9_AITEAM_PLAY), typeid(TMatchPlayQRB9AIPlay));
    EXPECT_EQ(TMatch::FirstState(T::eTPMT_QRB9_SIM_PLAY), S::eTPS_QRB9_SIMPLAY_PREPARE);
    // So do the two tutorials.
    for (const auto& [type, first] : {std::pair{T::eTPMT_QRB9_TUTPLAY_BATTER, S::eTPS_QRB9_TUT_BATTER_PREPARE},
                                      std::pair{T::eTPMT_QRB9_TUTPLAY_PITCHER, S::eTPS_QRB9_TUT_PITCHER_PREPARE}}) {
        EXPECT_EQ(TMatch::FirstState(type), first);
        EXPECT_EQ(MadeModeType(type), typeid(TMatchPlayQRB9TUTPlay));
    }
    // Batting practice too; pitching practice builds the same mode, which refuses it for its lack of
    // a flow.
    const struct {
        T type;
        S first;
        const char* refusal;
    } refused[] = {{T::eTPMT_QRB9_SIM_PLAY, S::eTPS_QRB9_SIMPLAY_PREPARE, "cannot be created"},
                   {T::eTPMT_QRB9_PRACTICE_BATTER, S::eTPS_QRB9_PRACTICE_BATTING_INITIALIZE, "cannot be created"},
                   {T::eTPMT_QRB9_PRACTICE_PITCHER, S::eTPS_QRB9_PRACTICE_PITCHING_INITIALIZE,
                    "pitching practice has no flow"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(Enum<T>::ToString(c.type));
        EXPECT_EQ(TMatch::FirstState(c.type), c.first);
        try {
            AddMatch(c.type);
            ADD_FAILURE() << "a match without team data was built";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
        Matches().DestoryCurrMatch();
    }
    EXPECT_EQ(MadeModeType(T::eTPMT_QRB9_PRACTICE_PITCHER),
              typeid(TMatchPlayQRB9PracticePlay));
}

TEST_F(TMatchTest, AnUnknownTypeMakesNoModeAndArmsTheWatchdogOnlyOnline) {
    MatchCheckManager* watchdog = Watchdog();
    ASSERT_NE(watchdog, nullptr);
    TINFO::MATCHPLAYER_FACTORY(nullptr);
    for (T type : {T::eTPMT_NONE, static_cast<T>(13)}) {
        SCOPED_TRACE(static_cast<int>(type));
        console.Clear();
        services.calls.clear();
        TMatch& local = AddMatch(type, GAME_MODE::eGM_QRB9_AIPLAY);
        EXPECT_EQ(local.MATCH_PLAYER(), nullptr);
        EXPECT_EQ(local.PendingStateCount(), 0u);
        EXPECT_TRUE(console.Contains(engine::LogLevel::Error, " 매치플레이어 빌드 오류 매치플레이어 타입 = " +
                                                                  Enum<T>::ToString(type)));
        EXPECT_FALSE(watchdog->IsArmed());  // a local match has no battle server to report to
        // The teams and the scene were set up before the type was looked at.
        ASSERT_NE(local.GINFO(), nullptr);
        EXPECT_NE(local.GINFO()->HOME_TEAM(), nullptr);
        EXPECT_EQ(services.calls, (std::vector<std::string>{"SetGameCameraActive 1"}));
        // The match answers everything with its empty value.
        local.Update();
        EXPECT_EQ(local.MD_STATE(), S::eTPS_NONE);
        EXPECT_EQ(local.RetriveParameter(P::eIPT_SIRESULT), 0);
        EXPECT_FALSE(local.OnProcessPacket(PACKET_TYPE::A_VERSION));

        TMatch& online = AddMatch(type, GAME_MODE::eGM_QRB9_RTPLAY);
        EXPECT_EQ(online.MATCH_PLAYER(), nullptr);
        EXPECT_TRUE(watchdog->IsArmed());
        watchdog->Clear();
        Matches().DestoryCurrMatch();
        Matches().DestoryCurrMatch();
    }
}

TEST_F(TMatchTest, EveryForwardingIsSafeBeforeTheModeExists) {
    TMatch* match = Matches().AddMatch(Request(T::eTPMT_QRB9_SIM_PLAY));
    match->PrepareModule(host);
    match->Update();
    match->OnClick(1);
    match->OnValueChange(1, true);
    match->OnValueChange(1, 2);
    match->OnValueChange(1, 0.5f);
    match->OnPlayEvent(11, {});
    match->SendParameter(P::eIPT_ACTION_HIT_STICK, Vector3(1, 2, 0));
    match->SendParameter(P::eIPT_TUT_PARAM, 3);
    EXPECT_FALSE(match->OnProcessPacket(PACKET_TYPE::A_VERSION));
    EXPECT_EQ(match->RetriveParameter(P::eIPT_TUT_PARAM), 0);
    EXPECT_EQ(match->RetriveParameterV3(P::eIPT_ACTION_HIT_STICK), Vector3::zero());
    EXPECT_EQ(match->RetriveParameterObject(P::eIPT_TBE_HITBALL), nullptr);
    EXPECT_EQ(match->RetriveParameterObject(P::eIPT_TBE_HITBALL, 1), nullptr);
    EXPECT_EQ(match->TPLAY_INFO(), nullptr);
    EXPECT_EQ(match->UP_MANAGER(), nullptr);
    EXPECT_EQ(match->BuildResult(), 0);
    EXPECT_EQ(match->RetriveParameter(P::eIPT_TPMATCHPLAYER_TYPE), static_cast<int>(T::eTPMT_QRB9_SIM_PLAY));
    EXPECT_TRUE(host->calls.empty());
    EXPECT_TRUE(factory.types.empty());
}

TEST_F(TMatchTest, TheSettingsIdsStayWithTheSettingsAndTheRestGoToTheMode) {
    TMatch* match = Matches().AddMatch(Request(T::eTPMT_NONE));
    // Before the mode: the lobby sets the type and the stadium this way.
    match->SendParameter(P::eIPT_TPMATCHPLAYER_TYPE, static_cast<int>(T::eTPMT_QRB9_SIM_PLAY));
    match->SendParameter(P::eIPT_LOAD_STADIUM_TYPE, 1);
    match->SendParameter(P::eIPT_LOAD_STADIUM_ID, 10003);
    match->SendParameter(P::eIPT_GAME_MODE, static_cast<int>(GAME_MODE::eGM_QRB9_AIPLAY));
    EXPECT_EQ(match->MINFO()->m_eLoadStadiumType, LOAD_STADIUM_TYPE::eLST_STADIUM_NO);
    EXPECT_EQ(match->MINFO()->m_Stadium_No, 10003);
    match->PrepareModule(host);
    match->BuildPlayer();
    ASSERT_NE(factory.made, nullptr);
    EXPECT_EQ(factory.types, (std::vector<T>{T::eTPMT_QRB9_SIM_PLAY}));
    // After the mode: still the settings, never the mode.
    match->SendParameter(P::eIPT_LOAD_STADIUM_ID, 10001);
    match->SendParameter(P::eIPT_GAME_MODE, static_cast<int>(GAME_MODE::eGM_TUT_BATTER));
    EXPECT_EQ(match->MINFO()->m_Stadium_No, 10001);
    EXPECT_EQ(match->RetriveParameter(P::eIPT_GAME_MODE), static_cast<int>(GAME_MODE::eGM_TUT_BATTER));
    EXPECT_EQ(match->RetriveParameter(P::eIPT_TPMATCHPLAYER_TYPE), static_cast<int>(T::eTPMT_QRB9_SIM_PLAY));
    Mode().parameter = 9;
    match->SendParameter(P::eIPT_TUT_PARAM, 4);
    match->SendParameter(P::eIPT_ACTION_HIT_STICK, Vector3(1, 2, 0));
    EXPECT_EQ(match->RetriveParameter(P::eIPT_TUT_PARAM), 9);
    EXPECT_EQ(match->RetriveParameterV3(P::eIPT_ACTION_HIT_STICK), Vector3(1, 2, 3));
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"Initialize", "SendParameter 33 = 4",
                                                      "SendParameter 10 = (1, 2, 0)", "RetriveParameter 33"}));
}

TEST_F(TMatchTest, InputEventsPacketsAndStepsReachTheMode) {
    TMatch& match = AddMatch();
    EXPECT_EQ(Mode().match, &match);
    EXPECT_EQ(Mode().matchInfo, match.MINFO());
    EXPECT_EQ(Mode().gameInfo, match.GINFO());
    match.Update();
    match.OnClick(7);
    match.OnValueChange(8, true);
    match.OnValueChange(8, 3);
    match.OnValueChange(8, 2.0f);
    match.OnPlayEvent(32, {});
    EXPECT_TRUE(match.OnProcessPacket(PACKET_TYPE::A_VERSION));
    EXPECT_EQ(match.BuildResult(), 77);
    EXPECT_EQ(Mode().calls,
              (std::vector<std::string>{"Initialize", "OnEnter 60", "OnUpdate 60", "OnClick 7", "OnValueChange bool 8 = 1",
                                        "OnValueChange int 8 = 3", "OnValueChange float 8 = 2", "OnPlayEvent 32",
                                        "OnProcessPacket 104"}));
}

TEST_F(TMatchTest, PostedPlayEventsWaitForAStepAndASentOneGoesAtOnceAfterThem) {
    TMatch& match = AddMatch();
    Mode().calls.clear();
    // Raised between steps: handled before the next step; raised in the step: after it.
    match.Post(1, {});
    match.Post(2, {});
    EXPECT_EQ(match.PendingPlayEventCount(), 2u);
    EXPECT_TRUE(Mode().calls.empty());
    Mode().onUpdate = [&](TMATCHPLAYER_STATE) { match.Post(3, {}); };
    match.Update();
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"OnPlayEvent 1", "OnPlayEvent 2", "OnEnter 60", "OnUpdate 60",
                                                      "OnPlayEvent 3"}));
    // A sent event is handled before Send returns, after the ones posted before it; an event a
    // handler posts meanwhile comes after it, in the same drain.
    Mode().onUpdate = nullptr;
    Mode().calls.clear();
    Mode().onPlayEvent = [&](int32_t e) {
        if (e == 4) match.Post(6, {});
    };
    match.Post(4, {});
    match.Send(5, {});
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"OnPlayEvent 4", "OnPlayEvent 6", "OnPlayEvent 5"}));
    EXPECT_EQ(match.PendingPlayEventCount(), 0u);
    // A match that goes drops what it has not handled.
    match.Post(7, {});
    Matches().DestoryCurrMatch();
    EXPECT_EQ(std::count(factory.log.begin(), factory.log.end(), "OnPlayEvent 7"), 0);
}

TEST_F(TMatchTest, AFailingPlayEventHandlerStopsNeitherTheStepNorTheOtherEvents) {
    TMatch& match = AddMatch();
    Mode().calls.clear();
    Mode().onPlayEvent = [](int32_t e) {
        if (e == 1) throw std::runtime_error("the handler of event 1 fails");
    };
    match.Post(1, {});
    match.Post(2, {});
    // The step runs, the other event is handled, and the failure is thrown at the end of the step for
    // the frame's guard to report.
    try {
        match.Update();
        ADD_FAILURE() << "the handler's failure was lost";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the handler of event 1 fails");
    }
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"OnPlayEvent 1", "OnPlayEvent 2", "OnEnter 60", "OnUpdate 60"}));
    match.Update();  // the failure is thrown once
}

TEST_F(TMatchTest, TheMatchAnswersItsPlayStatesObjectsThroughTheContext) {
    R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
    R27_GLOBAL::TB_PARAM(std::make_unique<TBParameter>());
    TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
    TMatch& match = AddMatch();
    TBAEPlayInfo play;
    play.CONTEXT(match.PLAY_CONTEXT());
    const MatchContext& context = play.CONTEXT();
    EXPECT_EQ(context.playInfo, &play);
    EXPECT_EQ(context.events, &match);
    match.Update();
    EXPECT_EQ(context.MatchState(), match.MD_STATE());
    EXPECT_EQ(context.MatchResult(), match.MATCH_RESULT());
    EXPECT_EQ(context.StatusRecorder(), nullptr);  // the recording mode keeps none
    Mode().parameter = static_cast<int32_t>(AIBATTER_RESULT::eABR_HUT_SWING);
    EXPECT_EQ(context.AIBatterResult(), AIBATTER_RESULT::eABR_HUT_SWING);
    // The match's objects are its client's, handed over with the context.
    EXPECT_NE(context.balls, nullptr);
    EXPECT_NE(context.params, nullptr);
    EXPECT_NE(context.recorder, nullptr);
    EXPECT_EQ(context.balls, R27_GLOBAL::PS_BALLMAMANAGER());
    EXPECT_EQ(context.params, R27_GLOBAL::TB_PARAM());
    EXPECT_EQ(context.recorder, TINFO::TBE_RECORDER());
    EXPECT_EQ(context.random, &engine::Random::Stream());
    R27_GLOBAL::SetFixedTime(3.5f);
    EXPECT_FLOAT_EQ(MatchContext::CLOCK(&context), 3.5f);
    R27_GLOBAL::SetFixedTime(0.0f);
    play.Destroy();
    TINFO::TBE_RECORDER(nullptr);
    R27_GLOBAL::TB_PARAM(nullptr);
    R27_GLOBAL::PS_BALLMAMANAGER(nullptr);
    // Without a match the answers are the neutral ones and events go nowhere.
    const MatchContext none;
    EXPECT_EQ(none.MatchState(), S::eTPS_NONE);
    EXPECT_EQ(none.MatchResult(), nullptr);
    EXPECT_EQ(none.TimeLine(), 0);
    none.Post(1);
    none.Send(2);
}

TEST_F(TMatchTest, ReMatchAdvancesTheRotationsAndRebuildsTheTeams) {
    TMatch& match = AddMatch();
    match.MINFO()->AWAY_TEAM()->m_PitcherRot = 2;
    const TBDTeam* home = match.GINFO()->HOME_TEAM();
    ASSERT_NE(home, nullptr);
    match.ReMatch();
    EXPECT_EQ(match.MINFO()->AWAY_TEAM()->m_PitcherRot, 0);
    EXPECT_EQ(match.MINFO()->HOME_TEAM()->m_PitcherRot, 2);
    ASSERT_NE(match.GINFO()->HOME_TEAM(), nullptr);
    ASSERT_NE(match.GINFO()->AWAY_TEAM(), nullptr);
}

TEST_F(TMatchTest, DestroyReleasesEverythingAndClearsTheSceneAroundTheMatch) {
    engine::GameObject* light = engine::GameObject::Create("Realtime Light Group");
    light->SetActive(false);
    TINFO::INGAME_LIGHT(light);
    TMatch& match = AddMatch();
    EXPECT_TRUE(light->activeSelf());
    services.calls.clear();
    match.Destroy();
    EXPECT_EQ(factory.log.back(), "Destroy");
    EXPECT_EQ(match.MINFO(), nullptr);
    EXPECT_EQ(match.GINFO(), nullptr);
    EXPECT_EQ(match.MATCH_RESULT(), nullptr);
    EXPECT_EQ(match.MATCH_PLAYER(), nullptr);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(services.calls, (std::vector<std::string>{"ClearVSTeamInfo", "DestroyGround", "DestroyDugout",
                                                        "ClearCrowd", "DestroyScoreBoard", "SetGameCameraActive 0",
                                                        "ApplyOriginalScale"}));
}

TEST_F(TMatchTest, BuildingWithoutSettingsIsAClearError) {
    TMatch match;
    EXPECT_THROW(match.BuildPlayer(), std::logic_error);
    EXPECT_THROW(match.Initialize(std::unique_ptr<MATCH_INFO>()), std::invalid_argument);
}

}  // namespace
}  // namespace ballpark::test
