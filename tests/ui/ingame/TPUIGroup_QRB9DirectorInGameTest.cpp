// The director's screen over the director tool's match on the sample data, opened by the UI
// manager from the mode's prepare state: the scene row loading (a missing, zero or unreadable id
// shows the message popup), the strike and ball fields, the speed labels, the operation panel by
// state, the description and calculate button by play event, and the playback time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/PlayerLoop.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TimeScaleManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/DirectorToolMatch.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "support/ui/UIManagerScene.h"
#include "ui/ingame/TPUIGroup_QRB9DirectorInGame.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using S = TMATCHPLAYER_STATE;
using P = PLAY_EVENT;
using G = TPUIGroup_QRB9DirectorInGame;

// Runs the real UI manager and director match together, with a recording host between them. The
// raw pointers are borrowed and filled in by SetUp; the fixture itself holds only the services.
class TPUIGroup_QRB9DirectorInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each frame advances the clock by a fixed sixtieth of a second, so results do not depend
        // on the machine's speed. The clock is global, which is why TearDown resets it.
        engine::Time::UseVirtualClock(1.0 / 60.0);
        SetUpSampleDataMatchRegistry(services);
        // A fatal assertion inside the helper leaves only the helper, so SetUp has to stop here
        // itself before it uses data that did not load.
        if (HasFatalFailure()) return;
        ui = UIManagerCanvases::Start().ui;
        // The class must be registered before the match starts, because the manager creates the
        // screen when the prepare state reaches it.
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_DIRECTOR_INGAME, [] { return std::make_unique<G>(); });
        TINFO::UI_OUTLET(ui);
        TINFO::TIME_SCALE(std::make_unique<TimeScaleManager>());
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        // This link carries the match's states to the UI manager. It is set before the match
        // starts so that the prepare state is not missed; without it no screen would open.
        host->onEnterModule = [this](int32_t eState) { ui->OnEnterModule(eState); };
        mode = &StartDirectorTool(host, 9001, 9002, 2000001, 2000002);
        match = mode->MATCH();
        // The update lets the match enter its first state, and the frame then gives the engine and
        // the UI their turn before the screen is looked up.
        match->Update();
        Frame();
        // The cast gives null both when no screen was opened and when it is of another class, so
        // the assertion below covers both.
        screen = dynamic_cast<G*>(ui->FindUIGroup(TPUI_GROUP::eTG_QRB9_DIRECTOR_INGAME));
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // The outlet is a global pointer to this test's manager and must not stay set for the next
        // test.
        TINFO::UI_OUTLET(nullptr);
        TearDownSampleDataMatchRegistry();
        engine::Time::Reset();
    }
    // The engine's frame runs before the UI manager's update. The match is not updated here
    // directly, so a test that pushes a state calls match->Update() itself.
    void Frame() {
        engine::PlayerLoop::RunFrame();
        ui->OnUpdate();
    }
    // A hidden popup reads as ePC_NONE whatever case it last showed, so a closed message cannot
    // pass for a new one.
    POPUP_CASE Popup() const { return ui->POPUP()->IsShown() ? ui->POPUP()->PCASE() : POPUP_CASE::ePC_NONE; }
    void Press(B button) { screen->OnClick(static_cast<int32_t>(button)); }
    // Joins the three hit fields in the order LH, LR, force, so one comparison covers them all.
    std::string Hit() const {
        return screen->LH_VALUE()->text() + " " + screen->LR_VALUE()->text() + " " + screen->HIT_FORCE()->text();
    }
    bool PanelShown() const { return screen->OP_CONTROL()->gameObject()->activeSelf(); }
    bool CalcShown() const { return screen->CALC_BUTTON()->gameObject()->activeSelf(); }

    RecordingMatchServices services;
    TPUIManager* ui = nullptr;
    RecordingHost* host = nullptr;
    TMatchPlayQRB9DirectorPlay* mode = nullptr;
    TMatch* match = nullptr;
    G* screen = nullptr;
};

TEST_F(TPUIGroup_QRB9DirectorInGameTest, ThePrepareStateOpensTheScreenWithItsStartingFields) {
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_QRB9_DIRECTOR_INGAME);
    EXPECT_EQ(Hit(), "0 0 200");
    EXPECT_TRUE(PanelShown());
}

TEST_F(TPUIGroup_QRB9DirectorInGameTest, LoadingARowFillsTheHitFieldsAndNamesTheSceneToTheMatch) {
    screen->TBL_UID()->text("1");
    Press(B::eBTC_QRB9_DIRECTOR_LOADUID);
    EXPECT_EQ(Hit(), "12 -25 0.8");
    // The load goes two ways: the row's values into the fields, and its id to the match's
    // director.
    EXPECT_EQ(mode->DIRECTOR()->DIRECTOR_UID(), 1u);
    EXPECT_EQ(Popup(), POPUP_CASE::ePC_NONE);
}

TEST_F(TPUIGroup_QRB9DirectorInGameTest, AnIdThatNamesNoRowShowsTheMessageAndChangesNothing) {
    // The first two are numbers without a row; the rest are empty, not a number, negative or
    // fractional. All must end in the message, with the fields and the director's id still at
    // their starting values.
    for (const char* typed : {"99999", "0", "", "abc", "-3", "1.5"}) {
        screen->TBL_UID()->text(typed);
        Press(B::eBTC_QRB9_DIRECTOR_LOADUID);
        EXPECT_EQ(Popup(), POPUP_CASE::ePC_SHOW_MESSAGE) << typed;
        EXPECT_EQ(Hit(), "0 0 200") << typed;
        EXPECT_EQ(mode->DIRECTOR()->DIRECTOR_UID(), 0u) << typed;
        // Closed after each case, so that the next message can only come from the next press.
        ui->POPUP()->ClosePopupCase();
    }
}

TEST_F(TPUIGroup_QRB9DirectorInGameTest, TheCountFieldsBecomeThePlaysCountAndTextThatIsNoNumberCountsAsZero) {
    const struct {
        const char *strikes, *balls;
        int s, b;
    } rows[] = {{"2", "3", 2, 3}, {"x", "1", 0, 1}, {"1", "", 1, 0}};
    // The two fields are read separately: "x" gives 0 strikes while the 1 beside it still counts
    // as a ball. Each row's counts differ from the row before, so a value left over from the last
    // press would show.
    for (const auto& r : rows) {
        screen->STRIKE()->text(r.strikes);
        screen->BALL()->text(r.balls);
        Press(B::eBTC_QRB9_DIRECTOR_APPLY_BALLCOUNT);
        EXPECT_EQ(match->TPLAY_INFO()->STRIKE_COUNT(), r.s) << r.strikes;
        EXPECT_EQ(match->TPLAY_INFO()->BALL_COUNT(), r.b) << r.balls;
    }
}

TEST_F(TPUIGroup_QRB9DirectorInGameTest, TheSpeedLabelFollowsTheButtonsAndTheLastScaleOnContinue) {
    const std::pair<B, const char*> presses[] = {{B::eBTC_QRB9_DIRECTOR_SLOW_SPEED, "느린속도"},
                                                 {B::eBTC_QRB9_DIRECTOR_NORMAL_SPEED, "정상속도"},
                                                 {B::eBTC_QRB9_DIRECTOR_FAST_SPEED, "빠른속도"},
                                                 {B::eBTC_QRB9_DIRECTOR_SKIP, "일부스킵"},
                                                 {B::eBTC_QRB9_DIRECTOR_PAUSE, "PAUSE"}};
    // Kept to prove that the buttons, when pressed on the screen alone, leave the engine's time
    // scale as it was.
    const float before = engine::Time::timeScale();
    for (const auto& [button, label] : presses) {
        Press(button);
        EXPECT_EQ(screen->APPLY_STATE()->text(), label);
    }
    EXPECT_EQ(engine::Time::timeScale(), before) << "the screen changes only the label";
    const std::pair<E_TIME_SCALE, const char*> scales[] = {{E_TIME_SCALE::eTS_STOP, "멈춤"},
                                                           {E_TIME_SCALE::eTS_SLOW, "느린속도"},
                                                           {E_TIME_SCALE::eTS_FAST, "빠른속도"},
                                                           {E_TIME_SCALE::eTS_NORMAL, "정상속도"}};
    // Continue takes its label from the scale last applied to the time scale manager, not from the
    // last button pressed. A stopped scale has its own label, different from the one of the pause
    // button.
    for (const auto& [scale, label] : scales) {
        TINFO::TIME_SCALE()->ApplyTimeScale(scale);
        Press(B::eBTC_QRB9_DIRECTOR_CONTINUE);
        EXPECT_EQ(screen->APPLY_STATE()->text(), label);
    }
}

TEST_F(TPUIGroup_QRB9DirectorInGameTest, TheOperationPanelByStateAndTheCalculateButtonAndDescriptionByPlayEvent) {
    screen->OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_DIRECTOR_CALC));
    EXPECT_FALSE(PanelShown());
    // The panel is already hidden by the state before, so this checks that entering play does not
    // bring it back.
    screen->OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_DIRECTOR1_PLAY));
    EXPECT_FALSE(PanelShown());
    screen->OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_DIRECTOR_RESET));
    EXPECT_TRUE(PanelShown());

    // The button starts hidden by the file load so that the reset after it has something to bring
    // back.
    screen->OnPlayEvent(static_cast<int32_t>(P::ePE_DIRECTOR_LOAD_FROM_FILE), {});
    EXPECT_FALSE(CalcShown());
    screen->OnPlayEvent(static_cast<int32_t>(P::ePE_DIRECTOR_RESET), {});
    EXPECT_TRUE(CalcShown());
    // For this event the toggle decides: with automatic loading on the button is hidden, with it
    // off it is shown. Both settings are tried because the event is the same.
    screen->AUTO_LOAD_DATA()->isOn(true);
    screen->OnPlayEvent(static_cast<int32_t>(P::ePE_DIRECTOR_CHECK_DATA_LOADING), {});
    EXPECT_FALSE(CalcShown());
    screen->AUTO_LOAD_DATA()->isOn(false);
    screen->OnPlayEvent(static_cast<int32_t>(P::ePE_DIRECTOR_CHECK_DATA_LOADING), {});
    EXPECT_TRUE(CalcShown());

    const std::pair<P, const char*> calls[] = {
        {P::ePE_TBO_BASE_SAFE, "BASE SAFE"},       {P::ePE_TBO_BASE_OUT, "BASE OUT"}, {P::ePE_TBO_STRIKE, "STRIKE"},
        {P::ePE_TBO_BALL, "BALL"},                 {P::ePE_TBO_STRIKE_OUT, "STRIKE OUT"},
        {P::ePE_TBO_BASE_ON_BALLS, "4 BALLS"},     {P::ePE_TBO_HIT_BY_PITCH, "DEAD BALL"},
        {P::ePE_TBO_FOULBALL, "FOUL BALL"}};
    for (const auto& [event, text] : calls) {
        screen->OnPlayEvent(static_cast<int32_t>(event), {});
        EXPECT_EQ(screen->DESC()->text(), text);
    }
}

TEST_F(TPUIGroup_QRB9DirectorInGameTest, ThePlaybackTimeShowsOnlyInThePlayStateWhileTheRecorderIsNotPlayed) {
    // The dash is a marker: if it is still there after OnUpdate, the screen wrote no time.
    screen->CURRENT_TIME()->text("-");
    // The recorder's condition is met here, so only the wrong state can hold the time back.
    TINFO::TBE_RECORDER()->IS_PLAYED(false);
    screen->OnUpdate();
    EXPECT_EQ(screen->CURRENT_TIME()->text(), "-") << "not in the play state";
    // The state is pushed first and entered by the update that follows; the assertion makes sure
    // it was reached before the label is judged.
    match->PushState(S::eTPS_QRB9_DIRECTOR1_PLAY, true);
    match->Update();
    ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PLAY);
    // Set again so that the check does not depend on what entering the play state did to the flag.
    TINFO::TBE_RECORDER()->IS_PLAYED(false);
    screen->OnUpdate();
    // The time is shown with three decimals, so 1.5 would read 1.500.
    EXPECT_EQ(screen->CURRENT_TIME()->text(), engine::Format("{0:F3}", TINFO::TBE_RECORDER()->ActionTime()));
    screen->CURRENT_TIME()->text("-");
    // The state is still play, so this time the recorder's flag alone must stop the label from
    // being written.
    TINFO::TBE_RECORDER()->IS_PLAYED(true);
    screen->OnUpdate();
    EXPECT_EQ(screen->CURRENT_TIME()->text(), "-");
}

}  // namespace
}  // namespace ballpark::test
