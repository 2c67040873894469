/*
 * Drives the launcher by tapping its buttons and running client frames until the game shows the
 * state wanted. Launch prepares the simulated match, picks an opposing team and starts a match
 * type; BackToLauncher leaves a finished match, and both the director and the replay tool start
 * from there. ExportReplay writes a stored plate appearance to the replay file, so it has to run
 * before PlayReplayTool loads that file. RunUntil does the waiting for these steps, and a step
 * that fails returns false with its reason in `why`. The current screen and the current match are
 * shared client state, so the steps must run one after another.
 */
#include "app/LauncherRun.h"

#include "app/ScreenTaps.h"
#include "app/SimulatedMatch.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/text/Format.h"
#include "engine/ui/InputField.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/REPLAY_FIND_DATA.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayQRB9DirectorPlay.h"
#include "match/framework/TMatchPlayQRB9ReplayPlay.h"
#include "match/framework/TMatchReplayer.h"
#include "match/timeline/TBAPlayer.h"
#include "match/timeline/TBARecoder.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/TAccountManager.h"
#include "tables/SIDirectorDefineTBL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/lobby/TPUIGroup_VsAI.h"

namespace ballpark::app {

namespace {

// Paths are looked up from the root of the screen they belong to. This one ends in a slash because
// StartButton's name is appended: "SimPlay" gives "ContentsGroup/VsAI/Image/Buttons/SimPlay".
constexpr const char* kStartButtons = "ContentsGroup/VsAI/Image/Buttons/";
constexpr const char* kGameEndConfirm = "TPU_GameEnd/GameResultGroup/ScoreBoard/BtnGroup/ConfirmButton";
constexpr const char* kDirectorSceneField = "TBL/Image/TBLUID";
constexpr const char* kDirectorLoad = "TBL/Image/LoadUID";
constexpr const char* kDirectorApply = "FlowControl/ApplyButton";
constexpr const char* kDirectorCalc = "FlowControl/CalcButton";
constexpr const char* kDirectorPlay = "FlowControl/PlayButton";
constexpr const char* kDirectorExit = "ExitBtn";
constexpr const char* kReplayLoad = "ReplayTool/Load";
constexpr const char* kReplayPlay = "ReplayTool/Play";
// Frames a replay may take to play: a plate appearance's play lasts well under a minute.
constexpr int kReplayFrames = 3000;

// The launcher's start button of a match type, by its name in the template.
const char* StartButton(TPMATCHPLAYER_TYPE eType) {
    // Launch turns the null of the default case into an error. PlayDirector and PlayReplayTool
    // append the name to a string unchecked, so their two types must keep a case here.
    switch (eType) {
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY: return "AIPlay";
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY: return "SimPlay";
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY: return "Director";
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_REPLAY_PLAY: return "Replay";
        default: return nullptr;
    }
}

// Null both without a UI manager and while another screen is current, so it doubles as the test
// for "the launcher is showing". Ask again after running frames instead of keeping the pointer,
// since the current screen may have changed.
TPUIGroup_VsAI* Launcher() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<TPUIGroup_VsAI*>(ui->CURR_UI()) : nullptr;
}

}  // namespace

// The condition is tested before the first frame, so one that already holds costs no frame and
// succeeds even in a failed session. With a limit of 3, three frames run and the condition is
// tested four times. False covers both a spent limit and a failed session; the caller words the
// reason.
bool LauncherRun::RunUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 0; !done(); ++frames) {
        if (frames >= limit || m_Session.failed()) return false;
        PlayerLoop::RunFrame();
        m_Session.afterFrame();
    }
    return true;
}

// `teamIndex` counts the chooser's cells from 0, not team UIDs. On success the match and its
// player exist; an AI or simulated match is also attached to `sim`.
bool LauncherRun::Launch(SimulatedMatch& sim, TPMATCHPLAYER_TYPE eType, int32_t teamIndex, std::string& why) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    const char* start = StartButton(eType);
    if (!ui || !start) {
        why = "the client has no UI manager or the launcher no start button for that match";
        return false;
    }
    if (!sim.Prepare(m_Session.host, why)) return false;
    // The launcher fields the account's team: the sample user's is the sample team, under its name.
    if (TAccountManager* account = TINFO::ACCOUNT()) {
        SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
        // `info` refers to the account's own record, so these writes last beyond this call. Only
        // gaps are filled: an account that already has a team index or a name keeps it.
        if (info.m_TeamIndex == 0) info.m_TeamIndex = SimulatedMatch::kUserTeamID;
        if (info.TEAM_NAME().empty()) info.TEAM_NAME(SimulatedMatch::TeamName(SimulatedMatch::kUserTeamID));
    }
    // A launcher that is already current is used as it stands; otherwise it is created and made
    // current first.
    if (!Launcher()) {
        ui->FindAndAddUIGroup(TPUI_GROUP::eTG_VS_AI, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_VS_AI);
        m_Session.afterFrame();
    }
    if (!RunUntil([] { return Launcher() && !Launcher()->IsLocked(); })) {
        why = "the launcher did not open for use";
        return false;
    }
    TPUIGroup_VsAI* launcher = Launcher();
    TeamScrollView* teams = launcher->VS_AI().TEAM_SCROLL_VIEW();
    // The negative test must come before the cast, which would turn -1 into a huge index. With 10
    // cells, 0 to 9 pass.
    if (!teams || teamIndex < 0 || static_cast<size_t>(teamIndex) >= teams->Cells().size()) {
        why = "the launcher's team chooser has no cell " + std::to_string(teamIndex);
        return false;
    }
    // Cells and UIDs run in step: cell 0 is kFirstTeamUID, cell 3 is kFirstTeamUID + 3.
    const uint32_t chosen = TPU_VsAI::kFirstTeamUID + static_cast<uint32_t>(teamIndex);
    Tap(teams->Cells()[static_cast<size_t>(teamIndex)]->transform());
    // The start button waits until the launcher itself reports the chosen team; tapped earlier, it
    // could start a match against the team chosen before.
    if (!RunUntil([&] { return Launcher() && Launcher()->VS_AI().VS_TEAM_UID() == chosen; })) {
        why = "the team chooser did not settle on team " + std::to_string(chosen);
        return false;
    }
    m_Session.out << "launcher: team " << chosen << " chosen in the team chooser; " << start << " tapped\n";
    // Launcher() needs no null test here: the wait above ended on it being present, and no frame
    // has run since.
    TapIn(Launcher()->ROOT(), std::string(kStartButtons) + start);
    // The launch fades the launcher out, then builds the match; the match's first state swaps the
    // launcher for the mode's screen.
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (!RunUntil([&] { return matches && matches->CURR_MATCH() && matches->CURR_MATCH()->MATCH_PLAYER(); })) {
        why = "the launcher built no match";
        return false;
    }
    // Only these two types are played through `sim`. For the director and the replay tool, a match
    // with a player is already success.
    return eType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY || eType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY
               ? sim.Attach(why)
               : true;
}

// Returns at once, without a tap or a frame, when the launcher is already current. Otherwise it
// expects the game-end screen, whose confirm button it taps.
bool LauncherRun::BackToLauncher(std::string& why) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (Launcher()) return true;
    TapIn(ui && ui->CURR_UI() ? ui->CURR_UI()->ROOT() : nullptr, kGameEndConfirm);
    if (!RunUntil([] { return Launcher() && !Launcher()->IsLocked(); })) {
        why = "the game-end confirm did not bring the launcher back";
        return false;
    }
    m_Session.out << "launcher: back after the game-end confirm\n";
    return true;
}

// Plays one director scene from start to exit, ending on an unlocked launcher again.
bool LauncherRun::PlayDirector(std::string& why) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    TBE_Recorder* recorder = TINFO::TBE_RECORDER();
    if (!ui || !recorder) {
        why = "the client has no UI manager or timeline recorder";
        return false;
    }
    if (!BackToLauncher(why)) return false;
    // 0 stands for "no scene found", which is why a row with id 0 is passed over: ids 0, 5, 8 in
    // table order choose 5.
    uint32_t scene = 0;
    for (const auto& [id, row] : SIDirectorDefineTBL::m_InfoList())
        if (row && id != 0) {
            scene = id;
            break;
        }
    if (scene == 0) {
        why = "the data set has no director scene rows";
        return false;
    }
    TapIn(Launcher()->ROOT(), std::string(kStartButtons) + StartButton(TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY));
    // Gives eTPS_NONE unless the current match is played by the director, so the state of another
    // kind of match cannot satisfy the waits below.
    const auto state = [] {
        TMatchManager* matches = TINFO::TMATCH_MANAGER();
        TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
        const bool director = match && dynamic_cast<TMatchPlayQRB9DirectorPlay*>(match->MATCH_PLAYER());
        return director ? match->MatchState() : TMATCHPLAYER_STATE::eTPS_NONE;
    };
    using S = TMATCHPLAYER_STATE;
    // Both are needed: the state shows the director is running, and the screen type makes sure the
    // root taken next is the director's.
    if (!RunUntil([&] { return state() == S::eTPS_QRB9_DIRECTOR1_PREPARE && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_QRB9_DIRECTOR_INGAME; })) {
        why = "the director did not open its screen";
        return false;
    }
    Transform* screen = ui->CURR_UI()->ROOT();
    // The scene's id typed into its field and loaded, then the flow buttons in their order.
    if (Transform* field = screen->Find(kDirectorSceneField))
        if (auto* input = field->gameObject()->GetComponent<engine::InputField>()) input->text(std::to_string(scene));
    TapIn(screen, kDirectorLoad);
    // Each button is tapped only after the state of the one before has been reached, so the order
    // of this list matters.
    for (const auto& step : {std::pair{kDirectorApply, S::eTPS_QRB9_DIRECTOR_APPLY},
                             std::pair{kDirectorCalc, S::eTPS_QRB9_DIRECTOR_CALC},
                             std::pair{kDirectorPlay, S::eTPS_QRB9_DIRECTOR1_PLAY}}) {
        const auto button = step.first;
        const S next = step.second;
        TapIn(screen, button);
        if (!RunUntil([&] { return state() == next; })) {
            why = std::string("the director's ") + button + " did not reach " + Enum<S>::ToString(next);
            return false;
        }
    }
    if (!RunUntil([&] { return recorder->IS_PLAYED(); }, kReplayFrames)) {
        why = "the director's scene did not play to its end";
        return false;
    }
    m_Session.out << "director: scene " << scene << " loaded, applied, calculated and played to its end on the director screen\n";
    TapIn(screen, kDirectorExit);
    // Waits for this very question, not just any popup, because the OK sent below would answer
    // whichever one is open.
    if (!RunUntil([ui] { return ui->POPUP() && ui->POPUP()->IsShown() && ui->POPUP()->IsPopupCase(POPUP_CASE::ePC_QRB9_DIRECTOR_FROCE_EXIT); })) {
        why = "the director's exit asked nothing";
        return false;
    }
    m_Session.afterFrame();  // the question shows (and a --ui-dump prints it)
    // The question's OK, as its button sends it to the UI manager.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_OK));
    if (!RunUntil([] { return Launcher() && !Launcher()->IsLocked(); })) {
        why = "the director's exit did not bring the launcher back";
        return false;
    }
    m_Session.out << "launcher: back after the director's exit\n";
    return true;
}

// Exports one stored plate appearance of the team. Exceptions from the queries or the file write
// end here as false with their text in `why`.
bool LauncherRun::ExportReplay(uint32_t teamKey, std::string& why) {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!db) {
        why = "there is no local database";
        return false;
    }
    std::array<REPLAY_FIND_DATA, TMatchReplayer::kFindCount> found{};
    // Gives each slot a known "nothing found" value before the query, as ChooseReplayID reads the
    // whole array afterwards.
    found.fill(REPLAY_FIND_DATA{-1, -1, 0});
    std::vector<uint8_t> playInfo, statuses;
    int32_t si = -1, turn = 0;
    try {
        db->QueryAllReplayData(teamKey, found);
        if (!db->QueryReplayData(TMatchReplayer::ChooseReplayID(found), si, turn, playInfo, statuses)) {
            why = "no plate appearance of team " + std::to_string(teamKey) + " is stored";
            return false;
        }
        // The path is joined without adding a separator, so one of the two parts has to bring it.
        File::WriteAllBytes(Application::persistentDataPath() + TMatchReplayer::kReplayFile,
                            TMatchReplayer::WriteReplayFile(playInfo, statuses));
    } catch (const std::exception& e) {
        why = std::string("the replay could not be exported: ") + e.what();
        return false;
    }
    return true;
}

bool LauncherRun::PlayReplayTool(std::string& why) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui || !BackToLauncher(why)) {
        // BackToLauncher has already set its own reason, so only the missing UI manager is worded
        // here.
        if (!ui) why = "the client has no UI manager";
        return false;
    }
    TapIn(Launcher()->ROOT(), std::string(kStartButtons) + StartButton(TPMATCHPLAYER_TYPE::eTPMT_QRB9_REPLAY_PLAY));
    const auto tool = [] {
        TMatchManager* matches = TINFO::TMATCH_MANAGER();
        TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
        return match ? dynamic_cast<TMatchPlayQRB9ReplayPlay*>(match->MATCH_PLAYER()) : nullptr;
    };
    if (!RunUntil([&] { return tool() && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_QRB9_REPLAY_INGAME; })) {
        why = "the replay tool did not open its screen";
        return false;
    }
    Transform* screen = ui->CURR_UI()->ROOT();
    TapIn(screen, kReplayLoad);
    TMatchReplayer* replayer = tool()->REPLAYER();
    const auto loaded = [&] { return replayer->PLAYER() && replayer->PLAYER()->IsActive(); };
    // The wait ends on a loaded replay or on an error, and the second loaded() tells them apart.
    // An error "x" gives "...did not load the replay: x"; a spent limit without an error gives the
    // sentence alone.
    if (!RunUntil([&] { return loaded() || !replayer->LOAD_ERROR().empty(); }) || !loaded()) {
        why = "the replay tool did not load the replay" +
              (replayer->LOAD_ERROR().empty() ? std::string() : ": " + replayer->LOAD_ERROR());
        return false;
    }
    // Must be read before Play is tapped, since the report prints the difference: 1.5 here and
    // 6.25 at the end print "4.75 s".
    const float start = replayer->PLAYER()->ActionTime();
    TapIn(screen, kReplayPlay);
    if (!RunUntil([&] { return replayer->RECORDER() && replayer->RECORDER()->PLAYED(); }, kReplayFrames)) {
        why = "the replay tool's replay did not play to its end";
        return false;
    }
    m_Session.out << "replay tool: the exported plate appearance loaded and played to its end on the replay screen, "
                  << Format("{0:0.00}", replayer->PLAYER()->ActionTime() - start) << " s\n";
    return true;
}

}  // namespace ballpark::app
