// The director tool's mode in a match of its own, driven headless by the buttons a developer
// presses: its start, the scene row applied, the situation changed by buttons, the simulation,
// playback with pause, continue and skip, the reset, the loads, and the parameters and play events
// it passes to its director.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardFixture.h"
#include "engine/io/Stream.h"
#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayQRB9DirectorPlay.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBThrowBall.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBEMessageSave.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/DirectorToolMatch.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/TestMatch.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using S = TMATCHPLAYER_STATE;
using M = TBE_MSG;
using P = IPARAM_TYPE;

// Runs the director tool without a screen: tests press buttons through OnClick, advance the match
// by hand with Update, and read the outcome from the play state, the attack and defence commands,
// the director, the recorder and the list of service calls. Some buttons act at once, others only
// queue a state that the next step enters, which is why Click and Press are separate.
class DirectorPlayTest : public CardFixture {
protected:
    // The order matters: sides, cache, match manager, recorder and services are in place before
    // StartDirectorTool builds the match on them. The closing Step brings the tool to
    // eTPS_QRB9_DIRECTOR1_PREPARE, the state each test begins in.
    void SetUp() override {
        CardFixture::SetUp();
        AddMatchSides();
        Start();
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
        services.Install();
        host = GameObject::Create("Host")->AddComponent<RecordingHost>();
        mode = &StartDirectorTool(host, kAwayGameIndex, kHomeGameIndex);
        match = mode->MATCH();
        // A fatal failure here leaves SetUp before Step, and GoogleTest then skips the test body
        // but still runs TearDown.
        ASSERT_NE(Play().ATTACK_TEAM(), nullptr);
        Step();
    }
    void TearDown() override {
        // The manager goes first, taking the match with it while the recording services are still
        // installed, so calls made during its destruction still have a receiver.
        TINFO::TMATCH_MANAGER(nullptr);
        services.Uninstall();
        CardFixture::TearDown();
    }

    void Step() { match->Update(); }
    // Does not step the match. Commands such as runners, swings and formations show their effect
    // right away; a state change stays queued until Step.
    void Click(B button) { match->OnClick(static_cast<int32_t>(button)); }
    // A button that moves the tool on, and the step that enters its state.
    void Press(B button) {
        Click(button);
        Step();
    }
    TBAEPlayInfo& Play() { return *mode->REAL_PLAY_INFO(); }
    TMatchDirector& Director() { return *mode->DIRECTOR(); }
    static TBE_Recorder& Recorder() { return *TINFO::TBE_RECORDER(); }
    static AttackCommandParam& Attack() { return R27_GLOBAL::TB_PARAM()->ATK_COMMAND_PARAM(); }
    static DefenceCommandParam& Defence() { return R27_GLOBAL::TB_PARAM()->DFS_COMMAND_PARAM(); }
    bool OnBase(RUNNER_TYPE t) { return Play().ATTACK_TEAM()->IsExistRunner(t); }

    // Registers an empty row and names it to the match before the caller fills it in. That works
    // because the row is only read when eBTC_QRB9_DIRECTOR_APPLY is pressed, so set the fields
    // before that press.
    SIDirectorInfo& Scene(uint32_t id) {
        auto row = std::make_unique<SIDirectorInfo>();
        row->m_UID = id;
        // Taken before the move: moving the unique_ptr hands over ownership but leaves the row at
        // its address, so the reference stays valid while the table holds it.
        SIDirectorInfo& scene = *row;
        SIDirectorDefineTBL::m_InfoList().Add(id, std::move(row));
        match->SendParameter(P::eIPT_DIRECTOR_LOADTBL_UID, static_cast<int32_t>(id));
        return scene;
    }
    // Loads a play list of (time line, kind) messages at slot -1 into the director.
    void LoadPlay(const std::vector<std::pair<int32_t, M>>& lines) {
        TBEMessageList list;
        for (const auto& [tLine, kind] : lines) {
            auto msg = std::make_unique<TBEMessage>();
            msg->tLine = tLine;
            msg->eTMsg = kind;
            msg->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
            list.push_back(std::move(msg));
        }
        // The list goes through the encoder and the director's own buffer loader instead of being
        // put into the recorder. A failed ASSERT only leaves this helper, and the calling test
        // carries on without a play.
        ASSERT_TRUE(Director().PreparePlayForLoadFromBuffer(TBEMessageSave::EncodeList(list)));
    }

    SIDirectorDefineTBL table;
    RecordingMatchServices services;
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
    TMatchPlayQRB9DirectorPlay* mode = nullptr;
};

TEST_F(DirectorPlayTest, TheToolStartsWithItsScreenCameraAndAPlayStateOfItsOwn) {
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PREPARE);
    // The whole list is compared, so the order of the calls and the absence of extra ones are
    // checked too.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"SetGameCameraActive 1", "InitializeStadium 10000", "CreateUmpireManager",
                                                       "PushUIEvent eUE_QRB9_DIRECTOR_MATCH_START 0",
                                                       "ActiveGameCamera eCT_DIRECTOR_CAM1 eCA_INSTANCE 0 -1"}));
    EXPECT_EQ(match->TPLAY_INFO(), mode->REAL_PLAY_INFO());
    EXPECT_FALSE(Play().USE_TBE());
    EXPECT_NE(Play().ATTACK_TEAM()->CURR_BATTER(), nullptr);
    EXPECT_NE(match->UP_MANAGER(), nullptr);
    EXPECT_NE(match->RECORDER(), nullptr);
    EXPECT_TRUE(match->IsPlayerVaild());  // a status replay player of its own
    EXPECT_EQ(match->BuildResult(), 0);
    // Nothing leaves a state by itself.
    for (int i = 0; i < 50; ++i) Step();
    // Fifty idle steps must not move the tool: only a button may.
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PREPARE);
}

TEST_F(DirectorPlayTest, ButtonsApplyASceneAndChangeTheSituationForTheNextCalculation) {
    SIDirectorInfo& row = Scene(1003);
    row.m_btS_Strike = 2;
    row.m_eSwingType = E_DSWING_TYPE::eDST_LOOKING;
    row.m_e2BRunnerType = E_DRUNNER_TYPE::eDST_EXIST;
    Press(B::eBTC_QRB9_DIRECTOR_APPLY);
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR_APPLY);
    EXPECT_EQ(Play().STRIKE_COUNT(), 2);
    EXPECT_TRUE(OnBase(RUNNER_TYPE::eRT_2ST_BASE));
    EXPECT_EQ(Attack().SWING_TYPE(), CP_SWING_TYPE::eCST_LOOKING);
    EXPECT_EQ(services.With("OnUIPlayEvent"), std::vector<std::string>{"OnUIPlayEvent 141"});

    // Runner buttons toggle.
    Click(B::eBTC_QRB9_DIRECTOR_ADD_1B_RUNNER);
    EXPECT_TRUE(OnBase(RUNNER_TYPE::eRT_1ST_BASE));
    Click(B::eBTC_QRB9_DIRECTOR_ADD_1B_RUNNER);
    EXPECT_FALSE(OnBase(RUNNER_TYPE::eRT_1ST_BASE));
    // This runner came from the scene row, not from a button, so the toggle must work on the play
    // state itself and not on a memory of earlier clicks.
    Click(B::eBTC_QRB9_DIRECTOR_ADD_2B_RUNNER);
    EXPECT_FALSE(OnBase(RUNNER_TYPE::eRT_2ST_BASE));

    // Swing kind first, its result second.
    struct Swing {
        B button;
        CP_SWING_TYPE type;
        CP_SWING_RESULT_TYPE result;
    };
    using ST = CP_SWING_TYPE;
    using SR = CP_SWING_RESULT_TYPE;
    // Failing and plain buttons are mixed so that a stale result shows: the second row leaves
    // eCSRT_FORCE_MISS behind, and the third must set eCSRT_AI again.
    const Swing swings[] = {
        {B::eBTC_QRB9_DIRECTOR_SWING, ST::eCST_NORMAL_SWING, SR::eCSRT_AI},
        {B::eBTC_QRB9_DIRECTOR_SWING_FAIL, ST::eCST_NORMAL_SWING, SR::eCSRT_FORCE_MISS},
        {B::eBTC_QRB9_DIRECTOR_1BBUNT, ST::eCST_BUNT_1B_SWING, SR::eCSRT_AI},
        {B::eBTC_QRB9_DIRECTOR_3BBUNT_FAIL, ST::eCST_BUNT_3B_SWING, SR::eCSRT_FORCE_MISS},
        {B::eBTC_QRB9_DIRECTOR_SUDDEN_BUNT, ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_AI},
        {B::eBTC_QRB9_DIRECTOR_FAKE_BUNT_FAIL, ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_FORCE_MISS},
    };
    for (const Swing& s : swings) {
        SCOPED_TRACE(Enum<B>::ToString(s.button));
        Click(s.button);
        EXPECT_EQ(Attack().SWING_TYPE(), s.type);
        EXPECT_EQ(Attack().SWING_RESULT(), s.result);
    }

    Click(B::eBTC_QRB9_DIRECTOR_3BSTEAL);
    // A steal is stored under the base the runner leaves: stealing third marks second base, and
    // the home steal in the reset test marks third.
    EXPECT_TRUE(Attack().GetStealStatus(BASE_ROLE::eBR_2BASE));
    EXPECT_FALSE(Attack().GetStealStatus(BASE_ROLE::eBR_1BASE));
    const std::pair<B, E_DCP_THROW_TYPE> throws[] = {
        {B::eBTC_QRB9_DIRECTOR_PICKOFF_2B, E_DCP_THROW_TYPE::eDTT_PICKOFF_2B},
        {B::eBTC_QRB9_DIRECTOR_POUT, E_DCP_THROW_TYPE::eDDT_PITCH_OUT},
        {B::eBTC_QRB9_DIRECTOR_DEADBALL, E_DCP_THROW_TYPE::eDDT_HIT_BY_PITCH},
        {B::eBTC_QRB9_DIRECTOR_ITN_4BALL, E_DCP_THROW_TYPE::eDDT_ITN_4BALL},
    };
    // No reset between the clicks: each throw type has to replace the one before.
    for (const auto& [button, type] : throws) {
        Click(button);
        EXPECT_EQ(Defence().GetDCPThrowType(), type);
    }
    Click(B::eBTC_QRB9_DIRECTOR_FORM3);
    EXPECT_EQ(Defence().FORMATION(), E_DFORMATION::eDF_BACKWARD);
    // The formation lives in two places, the defence command and the defending team's own number;
    // a button has to change both.
    EXPECT_EQ(Play().DEFENSE_TEAM()->FORMATION(), 100003u);
    // Buttons the mode leaves to its screen change nothing.
    Click(B::eBTC_QRB9_DIRECTOR_FAST_SPEED);
    Click(B::eBTC_QRB9_DIRECTOR_APPLY_BALLCOUNT);
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR_APPLY);
    EXPECT_EQ(Play().STRIKE_COUNT(), 2);
}

TEST_F(DirectorPlayTest, PlaybackPausesContinuesAndSkipsThreeSeconds) {
    // Times are in thousandths of a second. The gaps are chosen around the skip: 1000 and 3000
    // fall inside its three seconds, 3500 and 5000 beyond.
    LoadPlay({{0, M::eTMSG_NONE}, {1000, M::eTMSG_NONE}, {3000, M::eTMSG_NONE}, {3500, M::eTMSG_NONE},
              {5000, M::eTMSG_TURN_END}});
    Press(B::eBTC_QRB9_DIRECTOR_PLAY);
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PLAY);
    const float step = R27_GLOBAL::UPDATE_TIME();
    EXPECT_EQ(Recorder().ActionTime(), step);  // the step that entered the state played a frame
    // Five messages were loaded and the first frame has consumed the one at 0.
    EXPECT_EQ(Recorder().QUEUE().PLAY_LIST().size(), 4u);

    Click(B::eBTC_QRB9_DIRECTOR_PAUSE);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(Recorder().ActionTime(), step);
    Click(B::eBTC_QRB9_DIRECTOR_CONTINUE);
    Step();
    // Doubling a float is exact, so this comparison needs no tolerance. It also shows that the ten
    // paused steps were dropped and not made up for on continuing.
    EXPECT_EQ(Recorder().ActionTime(), 2 * step);

    // Everything due within the next three seconds at once.
    Click(B::eBTC_QRB9_DIRECTOR_SKIP);
    // The clock stood at two frames, so the skip reaches just past 3000: the messages at 1000 and
    // 3000 are taken, those at 3500 and 5000 remain.
    EXPECT_EQ(Recorder().QUEUE().PLAY_LIST().size(), 2u);
    EXPECT_FALSE(Recorder().IS_PLAYED());
    while (!Recorder().IS_PLAYED()) Step();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PLAY);  // the tool waits for a button
}

TEST_F(DirectorPlayTest, TheResetClearsTheCommandsAndMovesTheCameraOnlyWithTheHitCamera) {
    // Every value checked after the reset is first moved off its default; otherwise the checks
    // would pass even if the reset did nothing.
    Click(B::eBTC_QRB9_DIRECTOR_ADD_3B_RUNNER);
    Click(B::eBTC_QRB9_DIRECTOR_1BBUNT_FAIL);
    Click(B::eBTC_QRB9_DIRECTOR_HOMESTEAL);
    Click(B::eBTC_QRB9_DIRECTOR_PICKOFF_3B);
    Click(B::eBTC_QRB9_DIRECTOR_FORM5);
    services.calls.clear();
    Press(B::eBTC_QRB9_DIRECTOR_RESET);
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR_RESET);
    // The hit camera is still off here, so the screen's event is the only call.
    EXPECT_EQ(services.calls, std::vector<std::string>{"OnUIPlayEvent 140"});
    EXPECT_FALSE(OnBase(RUNNER_TYPE::eRT_3ST_BASE));
    EXPECT_EQ(Attack().SWING_TYPE(), CP_SWING_TYPE::eCST_NORMAL_SWING);
    EXPECT_EQ(Attack().SWING_RESULT(), CP_SWING_RESULT_TYPE::eCSRT_AI);
    EXPECT_FALSE(Attack().GetStealStatus(BASE_ROLE::eBR_3BASE));
    EXPECT_EQ(Defence().GetDCPThrowType(), E_DCP_THROW_TYPE::eDTT_NORMAL);
    EXPECT_EQ(Defence().FORMATION(), E_DFORMATION::eDF_NORMAL);
    EXPECT_EQ(Play().DEFENSE_TEAM()->FORMATION(), TBAETeam::kNormalFormation);

    match->OnValueChange(static_cast<int32_t>(B::eBTC_QRB9_DIRECTOR_HIT_CAMERA), true);
    services.calls.clear();
    Press(B::eBTC_QRB9_DIRECTOR_RESET);
    // With the hit camera on, the camera moves first and the screen is told afterwards.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"ActiveGameCamera eCT_DIRECTOR_CAM1 eCA_INSTANCE 0 -1",
                                                       "OnUIPlayEvent 140"}));
}

TEST_F(DirectorPlayTest, ThePlayStateAndTheDirectorAnswerTheMatchsParametersAndEvents) {
    match->SendParameter(P::eIPT_SIRESULT, static_cast<int32_t>(SI_RESULT::eSI_LOOKING));
    match->SendParameter(P::eIPT_TBE_THROWBALL_TIME, 820);
    EXPECT_EQ(match->RetriveParameter(P::eIPT_SIRESULT), static_cast<int32_t>(SI_RESULT::eSI_LOOKING));
    EXPECT_EQ(Director().THROW_BALL()->CREATE_TIME_4SIMUL(), 820);
    // Converts each expected pointer to TBEObject*, with any base-class offset applied, so that
    // both sides are compared as addresses of the same base.
    auto object = [](TBEObject* o) { return o; };
    EXPECT_EQ(match->RetriveParameterObject(P::eIPT_TBE_HITBALL), object(Director().HIT_BALL()));
    // The index picks the player across both teams: 1 answers with the defence's pitcher, 9 with
    // the attack's batter.
    EXPECT_EQ(match->RetriveParameterObject(P::eIPT_TBAEPLAYER, 1), object(Play().DEFENSE_TEAM()->CURR_PITCHER()));
    EXPECT_EQ(match->RetriveParameterObject(P::eIPT_TBAEPLAYER, 9),
              object(Play().ATTACK_TEAM()->GetRunner(RUNNER_TYPE::eRT_BATTER)));
    EXPECT_EQ(match->RetriveParameterObject(P::eIPT_LASTPLAYER), object(Play().GetLastPlayer()));
    EXPECT_EQ(match->RetriveParameterV3(P::eIPT_ACTION_HIT_STICK), Vector3::zero());

    match->OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBE_CREATE_THROW_BALL), std::any());
    EXPECT_EQ(match->RetriveParameter(P::eIPT_TBE_THROWBALL_EXIST), 1);
    // The events of the batted ball's creation and the calls reach the director; it acts on the creation.
    services.calls.clear();
    match->OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBO_HITBALL_CREATE), std::any());
    match->OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBO_STRIKE), std::any());
    // One call for two events: the strike event adds nothing to the list.
    EXPECT_EQ(services.calls, std::vector<std::string>{"ActiveUmpireRun"});

    match->OnValueChange(static_cast<int32_t>(B::eBTC_QRB9_DIRECTOR_HIT_CAMERA), true);
    EXPECT_TRUE(Director().APPLY_CAMERA());
}

TEST_F(DirectorPlayTest, TheLoadButtonsShowABadSceneWhereItWasLoaded) {
    // Only the id is handed over here; the load, and with it the failure, waits for the button.
    match->SendParameter(P::eIPT_DIRECTOR_LOADTBL_UID, 77);
    services.calls.clear();
    Click(B::eBTC_QRB9_DIRECTOR_LOADUID);
    Click(B::eBTC_QRB9_DIRECTOR_LOAD_FILE);
    const std::vector<std::string>& calls = services.calls;
    // Fatal, because the lines below index the list. The three calls are one popup from the first
    // button, then a popup and the screen's event from the second, which is sent although the load
    // failed.
    ASSERT_EQ(calls.size(), 3u);
    // Matched by substring, since the popup's text carries more than the part that matters here.
    EXPECT_NE(calls[0].find("ShowPopup ePC_SHOW_MESSAGE the director scene DirectorData/D77 cannot be played"),
              std::string::npos)
        << calls[0];
    EXPECT_NE(calls[1].find("/DirectorData.dat cannot be played"), std::string::npos) << calls[1];
    EXPECT_EQ(calls[2], "OnUIPlayEvent 142");
    // A failed load leaves the tool in the state it was in, ready for another button.
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PREPARE);
}

}  // namespace
}  // namespace ballpark::test
