// The scene host: creation and scene start in order, the two after-patch steps, the frame loop gated
// by the game status and the wait overlay, every step guarded, and the routing of input, play
// events (with their worker jobs) and packets.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "engine/log/Verbose.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/CoRutineManager.h"
#include "foundation/DBManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/WatchException.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/ReStartManager.h"
#include "match/framework/TimeScaleManager.h"
#include "match/physics/GObjectManager.h"
#include "match/realtime/RTPlayManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/EScoreBoard.h"
#include "presentation/TPTimelineDirector.h"
#include "support/match/MatchFrameworkFixture.h"
#include "support/ui/RecordingUIManager.h"

namespace ballpark::test {
namespace {

using GS = enumGameStatus;
using ST = enumAtferPathAwake;
using P = IPARAM_TYPE;
using Z = ZONESTICK_TYPE;

// Replaces the camera's per-frame step with a counter and does not call the base step. Tests
// compare the count before and after a frame, which shows whether the host reached its camera step
// in that frame.
class RecordingCameraManager : public engine::Cloneable<RecordingCameraManager, CameraManager> {
public:
    void ManagerUpdate() override { ++updates; }
    int updates = 0;
};

// A background worker that answers a script of results, one per call, and logs the calls by frame.
class ScriptedWorker : public ICoWorker {
public:
    // The log is borrowed, not owned: every worker writes into the vector of the maker that built
    // it, so that maker has to outlive its workers.
    ScriptedWorker(std::string name, std::deque<CORUTINE_RESULT> script, std::vector<std::string>* log)
        : m_Name(std::move(name)), m_Script(std::move(script)), m_Log(log) {}
    // The call is logged before the script is read, so the finishing call shows up in the log too.
    // Once the script runs out the answer is eCR_COMPLETE, so a worker with no script completes on
    // every call and a scripted one completes on the call after its last entry.
    CORUTINE_RESULT WorkdProcess(int32_t count) override {
        m_Log->push_back(m_Name + " " + std::to_string(count) + " @" + std::to_string(engine::Time::frameCount()));
        if (m_Script.empty()) return CORUTINE_RESULT::eCR_COMPLETE;
        const CORUTINE_RESULT r = m_Script.front();
        m_Script.pop_front();
        return r;
    }
    // Writes the value at the moment of completion, so the expected logs also prove that any
    // SetValue call by the host came before this one.
    bool WorkCompleteProcess() override {
        m_Log->push_back(m_Name + " complete value " + std::to_string(m_nValue));
        return true;
    }
    int32_t GetValue() override { return m_nValue; }
    void SetValue(int32_t value) override { m_nValue = value; }

private:
    std::string m_Name;
    std::deque<CORUTINE_RESULT> m_Script;
    std::vector<std::string>* m_Log;
    int32_t m_nValue = 0;
};

class ScriptedWorkerMaker : public CoWorkerMaker {
public:
    // Each worker receives a copy of the script, so popping entries in one worker leaves the
    // maker's script whole for the next of the same kind. Looking up a kind with no script inserts
    // an empty one, which makes that worker complete at once.
    std::unique_ptr<ICoWorker> MakeWorker(CORUTINE_WORKER eWorker) override {
        const std::string name = Enum<CORUTINE_WORKER>::ToString(eWorker);
        log.push_back("make " + name);
        return std::make_unique<ScriptedWorker>(name, scripts[eWorker], &log);
    }
    std::map<CORUTINE_WORKER, std::deque<CORUTINE_RESULT>> scripts;
    std::vector<std::string> log;
};

class QRB_9ZavedudTest : public MatchFrameworkFixture {
protected:
    // The scene host's start-up trace is a debug line: it reaches the console under the verbose setting.
    void SetUp() override {
        MatchFrameworkFixture::SetUp();
        // The verbose flag belongs to the engine, not to the fixture, so the old value is kept
        // here and put back in TearDown. Without that, one test's setting would carry over into
        // whatever runs after it.
        wasVerbose = engine::IsVerbose();
        engine::SetVerbose(true);
    }
    void TearDown() override {
        engine::SetVerbose(wasVerbose);
        MatchFrameworkFixture::TearDown();
    }
    // The scene host with its camera manager and canvases, woken (its creation stage), and the
    // network client's object of the scene.
    QRB_9Zavedud& MakeHost(bool withNetwork = true) {
        // The client sits on a child of "GameManager", matching the path
        // "GameManager/NetworkManager" that the host names in its error when it finds none. With
        // withNetwork false, client stays null, which is why RecordUI checks it.
        if (withNetwork) {
            engine::GameObject* manager = engine::GameObject::Create("GameManager");
            client = engine::GameObject::Create("NetworkManager", manager->transform())->AddComponent<NetworkClient>();
        }
        engine::GameObject* root = engine::GameObject::Create("QRB_9Zavedud");
        // The object is held inactive while the component is added, so the creation stage does not
        // run yet. The camera manager has to be assigned first, because creation registers it as
        // TINFO.CAMMANAGER; SetActive(true) then runs creation before MakeHost returns.
        root->SetActive(false);
        sceneHost = root->AddComponent<QRB_9Zavedud>();
        cameras = engine::GameObject::Create("CameraManager")->AddComponent<RecordingCameraManager>();
        sceneHost->cameraManager = cameras;
        root->SetActive(true);
        return *sceneHost;
    }
    // The UI manager replaced by a recording one (also as the network client's UI).
    RecordingUIManager& RecordUI() {
        auto owned = std::make_unique<RecordingUIManager>();
        // The raw pointer is taken before the move, because owned can no longer be used
        // afterwards. The registry holds the object from then on, so the returned reference is
        // good only as long as this manager stays registered.
        RecordingUIManager* recording = owned.get();
        TINFO::UI_MANAGER(std::move(owned));
        if (client) client->SetUI(recording);
        return *recording;
    }
    std::vector<std::string> Trace() const {
        std::vector<std::string> lines;
        // Keeps Info lines that begin with the host's prefix; rfind with position 0 is a
        // starts-with test. The prefix is 14 characters long, so substr(14) leaves just the
        // message, for example "WatchException".
        for (const engine::LogLine& line : console.lines())
            if (line.level == engine::LogLevel::Info && line.text.rfind("QRB_9Zavedud: ", 0) == 0)
                lines.push_back(line.text.substr(14));
        return lines;
    }
    bool Failed() const { return sceneHost->WATCH_EXCEPTION()->CheckHasException(); }
    static int Count(const std::vector<std::string>& calls, const std::string& what) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
    // The match steps the mode saw (one OnUpdate each).
    int MatchSteps() {
        // Matches by prefix, so an entry counts whatever text follows "OnUpdate". The total grows
        // over the whole test unless the mode's log is cleared, so callers compare it with an
        // earlier reading or count from a fresh match.
        return static_cast<int>(std::count_if(Mode().calls.begin(), Mode().calls.end(),
                                              [](const std::string& c) { return c.rfind("OnUpdate", 0) == 0; }));
    }

    bool wasVerbose = false;
    QRB_9Zavedud* sceneHost = nullptr;
    NetworkClient* client = nullptr;
    RecordingCameraManager* cameras = nullptr;
};

TEST_F(QRB_9ZavedudTest, CreationAndSceneStartRegisterTheManagersInOrder) {
    QRB_9Zavedud& h = MakeHost();
    // The whole list is compared, so a missing, extra or reordered registration fails. No frame
    // has run yet: all of these lines come from the creation stage inside MakeHost.
    EXPECT_EQ(Trace(), (std::vector<std::string>{
                           "ResolutionManager -> TINFO.RES_MANAGER", "screen never sleeps", "WatchException",
                           "R27_GLOBAL.Initilaize", "GAME_OPTION_MANAGER.Initialize", "TPUIManager -> TINFO.UI_MANAGER",
                           "TPUDManager -> TINFO.UD_MANAGER", "TAccountManager -> TINFO.ACCOUNT",
                           "QRB_9Zavedud -> R27_GLOBAL.TPLAY_MANAGER, TINFO.PMANAGER",
                           "CameraManager -> TINFO.CAMMANAGER", "TimeScaleManager -> TINFO.TIME_SCALE"}));
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(TINFO::CAMMANAGER(), cameras);
    EXPECT_NE(R27_GLOBAL::PS_CAMERAMANAGER(), nullptr);
    EXPECT_EQ(h.GameStatus(), GS::none);
    EXPECT_EQ(h.m_Version, Vector3(1, 0, 11));
    EXPECT_EQ(h.ClientVersion(), "1.0.11");
    // Drops the creation lines, so the next Trace holds only what the scene start wrote.
    console.Clear();

    engine::PlayerLoop::RunFrame();  // the scene start
    EXPECT_EQ(Trace(), (std::vector<std::string>{
                           "TPUIManager.AddUIGroup(eTG_LOGO)", "NetworkClient -> TINFO.NET_CLIENT, packet interface",
                           "TAccountManager.OpenAccountDB", "TPTimelineDirector -> TINFO.TL_DIRECTOR",
                           "TimeScaleManager.SetFixedFrame(eFF_FRAME_25)"}));
    EXPECT_EQ(TINFO::NET_CLIENT(), client);
    EXPECT_EQ(client->DispachInterface(), &h);
    ASSERT_NE(TINFO::TL_DIRECTOR(), nullptr);
    EXPECT_EQ(TINFO::TL_DIRECTOR()->CAMERA_MANAGER(), cameras);
    // 25 frames a second gives a fixed step of 1 / 25 = 0.04 s.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.04f);
    EXPECT_FALSE(Failed());
}

TEST_F(QRB_9ZavedudTest, WithoutTheNetworkObjectTheRestOfTheSceneStartStillRuns) {
    MakeHost(false);
    engine::PlayerLoop::RunFrame();
    // The missing client is reported as an error and nothing is registered for it. The director
    // and the fixed step are set up later in the start order, so finding both shows that the
    // sequence went on past the gap.
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "no network client on \"GameManager/NetworkManager\""));
    EXPECT_EQ(TINFO::NET_CLIENT(), nullptr);
    EXPECT_NE(TINFO::TL_DIRECTOR(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.04f);
}

TEST_F(QRB_9ZavedudTest, TheAfterPatchStepsRunOnTwoFramesThenTheStatusIsPlay) {
    // The tables must be loadable before the first after-patch step; the test after this one shows
    // that step failing without them.
    LoadTables();
    QRB_9Zavedud& h = MakeHost();
    engine::PlayerLoop::RunFrame();
    // Both fields are written by hand in place of the loader. From here one frame takes the step
    // from awake to start with the status still at load, and the next takes it from start to end
    // and sets the status to play.
    h.m_eGameStatus = GS::load;  // the loader, at the end of the download
    h.m_eSetStep = ST::awake;
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(h.m_eSetStep, ST::start);
    EXPECT_EQ(h.GameStatus(), GS::load);
    EXPECT_NE(TINFO::TMATCH_MANAGER(), nullptr);
    EXPECT_NE(TINFO::UP_MANAGER(), nullptr);
    EXPECT_NE(TINFO::TBE_RECORDER(), nullptr);
    EXPECT_NE(h.PITCH_MANAGER(), nullptr);
    EXPECT_NE(R27_GLOBAL::PS_OBJMANAGER(), nullptr);
    EXPECT_NE(TINFO::GROUND_MANAGER(), nullptr);
    ASSERT_NE(TINFO::ESCORE(), nullptr);
    EXPECT_EQ(TINFO::ESCORE()->PREFAB_NAME(), "PreFabs/Canvas_Score");
    EXPECT_NE(TINFO::RTPLAY(), nullptr);
    EXPECT_NE(TINFO::TUT_MANAGER(), nullptr);
    EXPECT_NE(TINFO::CUST_SYSTEM(), nullptr);
    // No crowd or pitch-track template is shipped: both are logged and not built.
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "BuildPitchTrack LoadedObject == nul"));
    EXPECT_EQ(TINFO::PITCH_TRACK(), nullptr);
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(h.m_eSetStep, ST::end);
    EXPECT_EQ(h.GameStatus(), GS::play);
    // One more frame shows that play is a resting state: the finished steps do not run again or
    // change the status.
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(h.GameStatus(), GS::play);
    EXPECT_FALSE(Failed());
}

TEST_F(QRB_9ZavedudTest, AFailedFirstAfterPatchStepNeverReachesPlay) {
    QRB_9Zavedud& h = MakeHost();
    engine::PlayerLoop::RunFrame();
    h.m_eGameStatus = GS::load;
    h.m_eSetStep = ST::awake;  // no resource facade: the tables cannot load
    // Four frames are more than the two a good run needs, so a status still at load cannot be put
    // down to too few frames. The step does move on to end, so m_eSetStep alone does not tell
    // success from failure; the status does.
    for (int i = 0; i < 4; ++i) engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(Failed());
    EXPECT_EQ(h.m_eSetStep, ST::end);
    EXPECT_EQ(h.GameStatus(), GS::load);
    EXPECT_EQ(TINFO::UP_MANAGER(), nullptr);  // abandoned with the rest of the list
}

// Which of the UI, the match and the camera run in one frame, by game status and wait overlay, with
// the main loop once a frame.
TEST_F(QRB_9ZavedudTest, TheFrameStepsByStatusAndOverlay) {
    MakeHost();
    // Uses up the scene start before the table begins, so the first case measures an ordinary
    // frame.
    engine::PlayerLoop::RunFrame();
    // With the fixed update off the main loop runs once per rendered frame, which is what lets
    // each case expect the update count to rise by exactly one.
    GAME_OPTION_MANAGER::USE_FIXED_UPDATE(false);
    RecordingUIManager& ui = RecordUI();
    TMatch& match = AddMatch();
    struct Case {
        GS status;
        bool overlay;
        int uiSteps, matchSteps;
    };
    // The overlay stops the UI step only in none and load; in the other four states the UI runs
    // either way. The match runs in check_ver, play and end and ignores the overlay. The camera
    // follows the match, so matchSteps serves as the expected count for both.
    const std::vector<Case> cases = {
        {GS::none, false, 1, 0},  {GS::none, true, 0, 0},   {GS::check_ver, false, 1, 1},
        {GS::check_ver, true, 1, 1}, {GS::patch, false, 1, 0},  {GS::patch, true, 1, 0},
        {GS::load, false, 1, 0},  {GS::load, true, 0, 0},   {GS::play, false, 1, 1},
        {GS::play, true, 1, 1},   {GS::end, false, 1, 1},   {GS::end, true, 1, 1},
    };
    for (const Case& c : cases) {
        sceneHost->GameStatus(c.status);
        if (c.overlay)
            ui.ShowWaitConnect("waiting");
        else
            ui.HideWaitConnect();
        // Cleared after the overlay is switched, so the UI log covers just the coming frame. The
        // match and camera counts are never reset in this loop, hence the readings taken before
        // the frame and the differences checked after it.
        ui.calls.clear();
        const int before = MatchSteps();
        const int cameraBefore = cameras->updates;
        const uint64_t steps = sceneHost->MAIN_UPDATE_COUNT();
        engine::PlayerLoop::RunFrame();
        const std::string what = Enum<GS>::ToString(c.status) + (c.overlay ? " overlay" : "");
        EXPECT_EQ(sceneHost->MAIN_UPDATE_COUNT(), steps + 1) << what;
        EXPECT_EQ(Count(ui.calls, "OnUpdate"), c.uiSteps) << what;
        EXPECT_EQ(MatchSteps() - before, c.matchSteps) << what;
        EXPECT_EQ(cameras->updates - cameraBefore, c.matchSteps) << what;
    }
    EXPECT_NE(match.MD_STATE(), TMATCHPLAYER_STATE::eTPS_NONE);
}

TEST_F(QRB_9ZavedudTest, AtTheFixedStepTheMainLoopRunsPerFixedStep) {
    MakeHost();
    // Each frame now advances the clock by a fixed 0.01 s, so the number of fixed steps does not
    // depend on the speed of the machine. Twenty frames make 0.2 s, and 0.2 / 0.04 = 5 main loop
    // steps, fewer than the frames run.
    engine::Time::UseVirtualClock(0.01);
    engine::PlayerLoop::RunFrame();  // scene start: fixed step 0.04 s
    GAME_OPTION_MANAGER::USE_FIXED_UPDATE(true);
    const uint64_t before = sceneHost->MAIN_UPDATE_COUNT();
    for (int i = 0; i < 20; ++i) engine::PlayerLoop::RunFrame();  // 0.2 s
    EXPECT_EQ(sceneHost->MAIN_UPDATE_COUNT() - before, 5u);
    // The tolerance of 0.05 s is slightly more than one fixed step of 0.04 s, so a difference of
    // one step still passes.
    EXPECT_NEAR(R27_GLOBAL::FIXED_TIME(), 0.2f, 0.05f);
}

TEST_F(QRB_9ZavedudTest, AFailingStepIsReportedAndTheNextStepsRun) {
    MakeHost();
    engine::PlayerLoop::RunFrame();
    GAME_OPTION_MANAGER::USE_FIXED_UPDATE(false);
    RecordingUIManager& ui = RecordUI();
    AddMatch();
    sceneHost->GameStatus(GS::play);
    // The UI step and the match step are guarded separately, so an exception in the first is
    // recorded and the second still runs. The camera shares the fate of the match step, as the
    // following frame shows.
    ui.throwOnUpdate = true;  // the UI step fails: the match step and the camera still run
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(Failed());
    EXPECT_EQ(sceneHost->WATCH_EXCEPTION()->EXCEPTION_TYPE(), WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT);
    EXPECT_EQ(MatchSteps(), 1);
    EXPECT_EQ(cameras->updates, 1);
    ui.throwOnUpdate = false;
    Mode().onUpdate = [](TMATCHPLAYER_STATE) { throw std::runtime_error("the match step failed"); };
    engine::PlayerLoop::RunFrame();  // the match step fails: the camera is skipped for that step
    EXPECT_EQ(cameras->updates, 1);
    Mode().onUpdate = {};
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(cameras->updates, 2);
    // Three frames ran and all three UI calls were logged, including the one that threw, so the
    // recording manager logs a call before it throws.
    EXPECT_EQ(Count(ui.calls, "OnUpdate"), 3);
}

TEST_F(QRB_9ZavedudTest, TheCutSceneButtonsReachTheCutSceneDirector) {
    QRB_9Zavedud& h = MakeHost();
    engine::PlayerLoop::RunFrame();
    ASSERT_NE(TINFO::TL_DIRECTOR(), nullptr);
    // This capture hides the fixture's console for the rest of the test, so the checks see only
    // lines written after the scene start.
    engine::ConsoleCapture console;
    h.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_PLAY_TIMELINE_COMPLETE));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "타임라인 이벤트 종료!"));
    console.Clear();
    // An ordinary button number must not trigger the director; without this check a host that
    // forwarded every click would pass.
    h.OnClick(7);
    EXPECT_FALSE(console.Contains(engine::LogLevel::Error, "타임라인 이벤트 종료!"));
}

TEST_F(QRB_9ZavedudTest, ClicksAndValuesReachTheUIThenTheMatch) {
    QRB_9Zavedud& h = MakeHost();
    engine::PlayerLoop::RunFrame();
    RecordingUIManager& ui = RecordUI();
    AddMatch();
    struct Case {
        GS status;
        bool matchToo;
    };
    // The click follows the same split as the frame loop: the UI gets it in every status, the
    // match only in check_ver, play and end. The logs are compared whole, so a second delivery
    // would fail as well.
    for (const Case& c : {Case{GS::none, false}, Case{GS::patch, false}, Case{GS::load, false},
                          Case{GS::check_ver, true}, Case{GS::play, true}, Case{GS::end, true}}) {
        h.GameStatus(c.status);
        ui.calls.clear();
        Mode().calls.clear();
        h.OnClick(7);
        EXPECT_EQ(ui.calls, (std::vector<std::string>{"OnClick 7"})) << Enum<GS>::ToString(c.status);
        EXPECT_EQ(Mode().calls, c.matchToo ? std::vector<std::string>{"OnClick 7"} : std::vector<std::string>{})
            << Enum<GS>::ToString(c.status);
    }
    // The other handlers do not look at the status.
    h.GameStatus(GS::patch);
    // The status is now patch, where the plain click above was kept from the match. That the calls
    // below still arrive there proves these overloads do not check it.
    ui.calls.clear();
    Mode().calls.clear();
    h.OnClick(8, 3);  // the match gets the button only
    h.OnValueChange(9, true);
    h.OnValueChange(9, 4);
    h.OnValueChange(9, 2.0f);
    h.OnValueChange(9, std::string("name"));  // the UI only
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"OnClick 8 3", "OnValueChange bool 9 = 1", "OnValueChange int 9 = 4",
                                                  "OnValueChange float 9 = 2", "OnValueChange text 9 = name"}));
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"OnClick 8", "OnValueChange bool 9 = 1", "OnValueChange int 9 = 4",
                                                      "OnValueChange float 9 = 2"}));
    // A failing handler is reported, not thrown.
    ui.throwOnClick = true;
    // The exception stops inside the host and is kept by its WatchException, so a caller sees no
    // error from the call itself and has to ask Failed.
    EXPECT_NO_THROW(h.OnClick(7));
    EXPECT_TRUE(Failed());
}

TEST_F(QRB_9ZavedudTest, SticksSendTheirParameterToTheMatch) {
    QRB_9Zavedud& h = MakeHost();
    AddMatch();
    // Pairs each stick zone with the parameter the match should receive. Zones without a parameter
    // of their own, such as eZST_SCREEN_BAT_POS, are not dropped: they are still sent, under
    // eIPT_NONE and with the position.
    const std::vector<std::pair<Z, P>> moves = {
        {Z::eZST_NONE, P::eIPT_NONE},
        {Z::eZST_ACTION_CONTACT_POS, P::eIPT_ACTION_CONTACT_POS},
        {Z::eZST_ACTION_CONTACT_UP, P::eIPT_ACTION_CONTACT_UP},
        {Z::eZST_ACTION_CONTACT_DOWN, P::eIPT_ACTION_CONTACT_DOWN},
        {Z::eZST_ACTION_BAT_POS, P::eIPT_ACTION_HIT_STICK},
        {Z::eZST_ACTION_BAT_UP, P::eIPT_ACTION_HIT_STICK_UP},
        {Z::eZST_ACTION_BAT_DOWN, P::eIPT_ACTION_HIT_STICK_DOWN},
        {Z::eZST_ACTION_PREDICT_BAT_POS, P::eIPT_ACTION_PREDICT_HIT_STICK},
        {Z::eZST_ACTION_PREDICT_BAT_UP, P::eIPT_ACTION_PREDICT_HIT_STICK_UP},
        {Z::eZST_ACTION_PREDICT_BAT_DOWN, P::eIPT_ACTION_PREDICT_HIT_STICK_DOWN},
        {Z::eZST_ACTION_THROW_POS, P::eIPT_ACTION_PIT_STICK},
        {Z::eZST_ACTION_THROW_UP, P::eIPT_ACTION_PIT_STICK_UP},
        {Z::eZST_ACTION_THROW_DOWN, P::eIPT_ACTION_PIT_STICK_DOWN},
        {Z::eZST_ACTION_BUNT_POS, P::eIPT_ACTION_BUNT_POS},
        {Z::eZST_ACTION_BUNT_UP, P::eIPT_ACTION_BUNT_UP},
        {Z::eZST_ACTION_BUNT_DOWN, P::eIPT_ACTION_BUNT_DOWN},
        {Z::eZST_ACTION_BAT_CONTACT_POS, P::eIPT_ACTION_HIT_CONTACT_POS},
        {Z::eZST_ACTION_BAT_CONTACT_UP, P::eIPT_ACTION_HIT_CONTACT_UP},
        {Z::eZST_ACTION_BAT_CONTACT_DOWN, P::eIPT_ACTION_HIT_CONTACT_DOWN},
        {Z::eZST_HRBATTLE_BAT_POS, P::eIPT_NONE},
        {Z::eZST_SCREEN_BAT_POS, P::eIPT_NONE},
    };
    for (const auto& [stick, param] : moves) {
        Mode().calls.clear();
        // The 2D stick position reaches the match as a 3D vector with z at 0, so (3, 4) is
        // expected as (3, 4, 0).
        h.OnStickChange(stick, Vector2(3, 4));
        EXPECT_EQ(Mode().calls, (std::vector<std::string>{"SendParameter " + std::to_string(static_cast<int>(param)) +
                                                          " = (3, 4, 0)"}))
            << static_cast<int>(stick);
    }
    struct Release {
        Z stick;
        bool down;
        P param;
    };
    // Only letting go (down false) of the bat, predicted bat or throw stick sends that stick's UP
    // parameter. A press, or a release of the bunt stick, sends eIPT_NONE. The vector is zero in
    // each case, since this handler is given no position.
    for (const Release& r : {Release{Z::eZST_ACTION_BAT_POS, false, P::eIPT_ACTION_HIT_STICK_UP},
                             Release{Z::eZST_ACTION_PREDICT_BAT_POS, false, P::eIPT_ACTION_PREDICT_HIT_STICK_UP},
                             Release{Z::eZST_ACTION_THROW_POS, false, P::eIPT_ACTION_PIT_STICK_UP},
                             Release{Z::eZST_ACTION_BAT_POS, true, P::eIPT_NONE},
                             Release{Z::eZST_ACTION_THROW_POS, true, P::eIPT_NONE},
                             Release{Z::eZST_ACTION_BUNT_POS, false, P::eIPT_NONE}}) {
        Mode().calls.clear();
        h.OnStickDownUPChange(r.stick, r.down);
        EXPECT_EQ(Mode().calls, (std::vector<std::string>{"SendParameter " + std::to_string(static_cast<int>(r.param)) +
                                                          " = (0, 0, 0)"}))
            << static_cast<int>(r.stick) << " " << r.down;
    }
    Matches().DestoryCurrMatch();
    EXPECT_NO_THROW(h.OnStickChange(Z::eZST_ACTION_BAT_POS, Vector2(1, 1)));  // no match: dropped
    EXPECT_FALSE(Failed());
}

TEST_F(QRB_9ZavedudTest, RequestEventsStartWorkersAndTheOthersGoToTheMatch) {
    QRB_9Zavedud& h = MakeHost();
    ScriptedWorkerMaker maker;
    TINFO::COWORKER_MAKER(&maker);
    AddMatch();
    // Event 9 is left out of the list on purpose: it lies between two request events but starts no
    // worker, and is checked further down as one that goes to the match.
    const std::vector<std::pair<int, std::string>> requests = {
        {4, "eCW_SEASON_INFO_LOAD"},  {5, "eCW_PLAYER_PHOTO_MAKE"},      {6, "eCW_NEW_PLAYER_PHOTO_MAKE"},
        {7, "eCW_PLAYER_PHOTO_MAKE_ALL"}, {8, "eCW_LOADING_STADIUM"}, {10, "eCW_MAKE_PHOTO_LOGO"}};
    for (const auto& [event, worker] : requests) {
        maker.log.clear();
        h.OnPlayEvent(event, {});
        // The worker's first call with 0, then at once the call with 1 (whatever 0 answered).
        const std::string value = event == 8 ? "10000" : "0";
        // No frame has been run in this test, so every call carries "@0": a job that never yields
        // starts and finishes inside OnPlayEvent.
        EXPECT_EQ(maker.log, (std::vector<std::string>{"make " + worker, worker + " 0 @0", worker + " 1 @0",
                                                       worker + " complete value " + value}));
    }
    EXPECT_EQ(CoRutineManager::CURRENT_WORKER(), nullptr);
    Mode().calls.clear();
    h.OnPlayEvent(9, {});   // the other stadium event is the match's
    h.OnPlayEvent(31, {});
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"OnPlayEvent 9", "OnPlayEvent 31"}));
    Matches().DestoryCurrMatch();
    EXPECT_NO_THROW(h.OnPlayEvent(31, {}));  // no match: dropped
    EXPECT_FALSE(Failed());
}

TEST_F(QRB_9ZavedudTest, AWorkerYieldsAFrameAndASecondRequestWaitsForTheRunningJob) {
    QRB_9Zavedud& h = MakeHost();
    engine::PlayerLoop::RunFrame();
    ScriptedWorkerMaker maker;
    TINFO::COWORKER_MAKER(&maker);
    using R = CORUTINE_RESULT;
    // The script covers calls 0 to 3, and call 4 finds it empty and completes. A yield on call 0
    // is ignored, while the one on call 2 puts call 3 off to the next frame. eCR_NONE on call 3
    // does not end the job, so call 4 follows in the same frame.
    maker.scripts[CORUTINE_WORKER::eCW_PLAYER_PHOTO_MAKE] = {R::eCR_CONTINUE_YIELD, R::eCR_CONTINUE,
                                                              R::eCR_CONTINUE_YIELD, R::eCR_NONE};
    h.OnPlayEvent(5, {});  // 0 (yield: no wait), 1 (continue), 2 (yield: waits a frame)
    h.OnPlayEvent(8, {});  // the stadium job waits; the photo worker is not replaced
    EXPECT_TRUE(h.WorkerJobRunning());
    // The running photo job is not counted as pending; the 1 is the stadium job alone.
    EXPECT_EQ(h.PendingWorkerJobs(), 1u);
    // Read before any further frame runs, so f is the frame in which both requests were made and f
    // + 1 the first one after it.
    const int f = engine::Time::frameCount();
    for (int i = 0; i < 3; ++i) engine::PlayerLoop::RunFrame();
    const auto at = [&](const std::string& name, int count, int frame) {
        return name + " " + std::to_string(count) + " @" + std::to_string(frame);
    };
    // The stadium worker is not even made until the photo job has completed, and then it runs to
    // its end in that same frame f + 1. Making it earlier, or leaving it for another frame, would
    // break this list.
    EXPECT_EQ(maker.log, (std::vector<std::string>{
                             "make eCW_PLAYER_PHOTO_MAKE", at("eCW_PLAYER_PHOTO_MAKE", 0, f),
                             at("eCW_PLAYER_PHOTO_MAKE", 1, f), at("eCW_PLAYER_PHOTO_MAKE", 2, f),
                             at("eCW_PLAYER_PHOTO_MAKE", 3, f + 1), at("eCW_PLAYER_PHOTO_MAKE", 4, f + 1),
                             "eCW_PLAYER_PHOTO_MAKE complete value 0", "make eCW_LOADING_STADIUM",
                             at("eCW_LOADING_STADIUM", 0, f + 1), at("eCW_LOADING_STADIUM", 1, f + 1),
                             "eCW_LOADING_STADIUM complete value 10000"}));
    EXPECT_FALSE(h.WorkerJobRunning());
    EXPECT_EQ(h.PendingWorkerJobs(), 0u);
}

TEST_F(QRB_9ZavedudTest, PacketsAreOfferedToTheUIFirst) {
    QRB_9Zavedud& h = MakeHost();
    RecordingUIManager& ui = RecordUI();
    AddMatch();
    const auto packet = static_cast<uint16_t>(PACKET_TYPE::A_VERSION);
    // The recording UI now claims every packet offered to it, and a claimed packet must not reach
    // the match. With the flag off again below, the match receives it.
    ui.takePackets = true;
    h.OnProcessPacket(PKI_TYPE::ePKIT_TCP_NETWORK, packet, {}, 3);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"OnProcessPacket 104"}));
    EXPECT_EQ(Count(Mode().calls, "OnProcessPacket 104"), 0);
    ui.takePackets = false;
    h.OnProcessPacket(PKI_TYPE::ePKIT_BUFFER, packet, {}, 4);
    EXPECT_EQ(Count(Mode().calls, "OnProcessPacket 104"), 1);
    ui.calls.clear();
    h.OnProcessPacket(PKI_TYPE::ePKIT_BLUETOOTH, packet, {}, 5);  // another kind reaches nobody
    EXPECT_TRUE(ui.calls.empty());
    EXPECT_EQ(Count(Mode().calls, "OnProcessPacket 104"), 1);
    // The client's own UI manager takes the packet that is not the game server's (the re-login
    // popup); with no group current every other packet goes on to the match.
    TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
    // The client still points at the recording manager that RecordUI gave it, so it has to be
    // moved to the new one as well; registering a manager in TINFO does not do that here. The ui
    // reference should not be used from this point on.
    client->SetUI(TINFO::UI_MANAGER());
    h.OnProcessPacket(PKI_TYPE::ePKIT_TCP_NETWORK, static_cast<uint16_t>(PACKET_TYPE::N_NOT_GAMESERVER_PACKET), {}, 6);
    EXPECT_TRUE(TINFO::UI_MANAGER()->POPUP()->IsPopupCase(POPUP_CASE::ePC_RE_LOGIN));
    EXPECT_EQ(Count(Mode().calls, "OnProcessPacket 4302"), 0);
    h.OnProcessPacket(PKI_TYPE::ePKIT_TCP_NETWORK, packet, {}, 7);
    // The count goes from 1 to 2 because the mode's log is never cleared in this test; the earlier
    // delivery was the ePKIT_BUFFER packet.
    EXPECT_EQ(Count(Mode().calls, "OnProcessPacket 104"), 2);
}

TEST_F(QRB_9ZavedudTest, StateNoticesGoToTheUIWhichMovesAModeStartOn) {
    QRB_9Zavedud& h = MakeHost();
    RecordingUIManager& ui = RecordUI();
    TMatch* match = Matches().AddMatch(Request(TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY));  // a recording mode
    // The host is handed to the match here, and through it the state notices find their way to the
    // UI. This comes before the player is built and before the first Update, which raises the
    // first notice.
    match->PrepareModule(&h);
    match->BuildPlayer();
    match->Update();  // the preparation, then the UI's push to the start in the same step
    const auto prepare = static_cast<int>(TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_PREPARE);
    const auto start = static_cast<int>(TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_START);
    // Both notices come from a single Update, and their order matters: prepare is announced first,
    // and the UI's answer to it moves the mode on to start.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"OnEnterModule " + std::to_string(prepare),
                                                  "OnEnterModule " + std::to_string(start)}));
    EXPECT_EQ(match->MD_STATE(), TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_START);
}

TEST_F(QRB_9ZavedudTest, FocusAndQuit) {
    QRB_9Zavedud& h = MakeHost();
    engine::PlayerLoop::RunFrame();
    EXPECT_FALSE(h.Pause());
    h.OnApplicationFocus(false);
    EXPECT_TRUE(h.Pause());
    h.OnApplicationFocus(true);  // the client is not connected: its focus recovery runs, guarded
    EXPECT_FALSE(h.Pause());
    EXPECT_FALSE(Failed());
    // The manager is asserted first because the check after quitting reads it again: quitting
    // closes the database but leaves its manager registered.
    ASSERT_NE(R27_GLOBAL::DB_MANAGER(), nullptr);
    h.OnApplicationQuit();
    EXPECT_FALSE(R27_GLOBAL::DB_MANAGER()->IsOpen());
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(QRB_9ZavedudTest, TheNetworkClientsHostReachesTheRegistry) {
    QRB_9Zavedud& h = MakeHost();
    engine::PlayerLoop::RunFrame();
    // The after-patch steps have not run in this test, so no real-time match has been set up and
    // the UID reads 0. ClearRTPlay brings it back to the same 0 below.
    EXPECT_EQ(h.GetMatchUID(), 0u);
    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    TINFO::RTPLAY()->SetMatcUID(77);
    TINFO::RTPLAY()->BATTLE_STATUS(E_BATTLE_STATUS::eBS_PLAY);
    EXPECT_EQ(h.GetMatchUID(), 77u);
    EXPECT_EQ(h.BattleStatus(), E_BATTLE_STATUS::eBS_PLAY);
    h.ClearRTPlay();
    EXPECT_EQ(h.GetMatchUID(), 0u);
    AddMatch();
    h.DestoryCurrMatch();
    EXPECT_EQ(Matches().CURR_MATCH(), nullptr);
    // A fast scale is applied first so that the return to normal is a real change; otherwise the
    // check could pass without the host doing anything.
    TINFO::TIME_SCALE()->ApplyTimeScale(E_TIME_SCALE::eTS_FAST);
    h.ApplyNormalTimeScale();
    EXPECT_EQ(TINFO::TIME_SCALE()->LAST_TIME_SCALE(), E_TIME_SCALE::eTS_NORMAL);
    h.ReStartStart();
    EXPECT_FALSE(TINFO::restart_mgr()->FRIST_START());
}

}  // namespace
}  // namespace ballpark::test
