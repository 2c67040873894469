#include "app/ClientRun.h"
#include "app/WindowServerRoad.h"

#include "app/DataFolder.h"
#include "app/DeveloperConsole.h"
#include "app/FriendRun.h"
#include "app/LauncherRun.h"
#include "app/ExportImages.h"
#include "app/LostServer.h"
#include "app/PopupVerdict.h"
#include "app/PracticeMatch.h"
#include "app/RealtimeMatch.h"
#include "app/SubstituteMatch.h"
#include "app/ServerProcess.h"
#include "app/ServerRun.h"
#include "app/SimulatedMatch.h"
#include "app/TutorialMatch.h"
#include "app/WindowMatch.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <iomanip>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/enum/Enum.h"
#include "engine/io/Application.h"
#include "engine/log/Console.h"
#include "engine/loop/IoWait.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/StringUtil.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "data/FriendManager.h"
#include "foundation/ClientContext.h"
#include "foundation/ConnectInfoData.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/PatchLoader.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/REPLAY_FIND_DATA.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/physics/PitchTrack.h"
#include "match/players/MOTION_CONVERT.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "presentation/AudioCache.h"
#include "presentation/EScoreBoard.h"
#include "presentation/animation/PlayerTemplate.h"
#include "presentation/animation/UmpireTemplate.h"
#include "presentation/camera/CameraFov.h"
#include "presentation/camera/CameraClipSet.h"
#include "presentation/camera/CameraLookAt.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/GameCameraManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/stadium/CrowdTemplateTypes.h"
#include "presentation/stadium/EffectData.h"
#include "presentation/stadium/EffectManager.h"
#include "presentation/stadium/TPU_EScoreBoard.h"
#include "tables/SICameraDataTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/TPUIGroup_CreateTeam.h"
#include "ui/custom/TPUIGroup_Customizing.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/shop/TPUIGroup_OpenPack.h"
#include "ui/shop/TPUIGroup_Shop.h"
#include "ui/ingame/TPUIGroup_QRB9AIInGame.h"
#include "ui/ingame/TPUIGroup_QRB9PracticeInGame.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"
#include "ui/ingame/TPUIGroup_QRB9TUTInGame.h"
#include "ui/friend/TPUIGroup_Friend.h"
#include "ui/team/TPUIGroup_TeamInfo.h"
#include "ui/title/LoadAsset.h"
#include "ui/title/TPUIGroup_Logo.h"

namespace ballpark::app {

namespace {

// Bound on the real time each start-up step may take before the run gives up: downloads and text
// fetches finish on the HTTP worker thread, whatever the virtual clock says.
constexpr auto kStepTimeLimit = std::chrono::seconds(60);

// The client's version day number, which the title shows and compares with the published version.
constexpr int32_t kVersionDay = 20240101;

constexpr const char* kPitchTrackTemplate = "PreFabs/PitchTrack";

bool ShownObject(const GameObject* go) { return go && go->activeInHierarchy(); }
bool ShownObject(const Transform* t) { return t && t->gameObject()->activeInHierarchy(); }

// The number a side's digits show on the in-game score board, hundreds to units; "-" when none shows.
std::string ShownScore(const TPU_IGScore::STNUMBER_2& digits) {
    std::string shown;
    for (const engine::Image* digit : {digits.number100.get(), digits.number1.get(), digits.number0.get()}) {
        if (digit == nullptr || !digit->gameObject()->activeSelf()) continue;
        const auto sprite = digit->sprite();
        const std::string name = sprite ? sprite->name() : std::string();
        shown += name.rfind("num_", 0) == 0 ? name.substr(4) : std::string("?");
    }
    return shown.empty() ? "-" : shown;
}

// The pages of an in-game screen that the screen dump tells apart: the time menu and the game-end
// page (of the AI, simulated and real-time screens; the tutorial's lesson pages and game-end page),
// and practice's settings panel (once it has opened), practice-complete banner,
// result popup and select menu.
std::string InGamePages(const TPUIGroup* group) {
    std::string pages;
    auto page = [&pages](bool shown, const char* name) {
        if (shown) pages += std::string(", ") + name;
    };
    if (const auto* ai = dynamic_cast<const TPUIGroup_QRB9AIInGame*>(group)) {
        page(ShownObject(ai->TIME_MENU().ROOT()), "time menu");
        page(ShownObject(ai->GAME_END().ROOT()), "game-end page");
    } else if (const auto* tutorial = dynamic_cast<const TPUIGroup_QRB9TUTInGame*>(group)) {
        // The lesson panel shown, by its name in the template ("TBStep4", "TPStep2").
        auto lesson = [&page](const Transform* root) {
            if (ShownObject(root)) page(true, ("lesson page " + root->gameObject()->name()).c_str());
        };
        for (int32_t i = 0; i < TPU_IGTUTBatter::kSteps; ++i) lesson(tutorial->BATTER().STEP(i).root.get());
        for (int32_t i = 0; i < TPU_IGTUTPitcher::kSteps; ++i) lesson(tutorial->PITCHER().STEP(i).root.get());
        page(ShownObject(tutorial->GAME_END().ROOT()), "game-end page");
    } else if (const auto* online = dynamic_cast<const TPUIGroup_QRB9RTPlayInGame*>(group)) {
        page(ShownObject(online->TIME_MENU().ROOT()), "time menu");
        page(ShownObject(online->GAME_END().ROOT()), "game-end page");
    } else if (const auto* practice = dynamic_cast<const TPUIGroup_QRB9PracticeInGame*>(group)) {
        const TPUIGroup_QRB9PracticeInGame& screen = *practice;
        page(ShownObject(screen.TIME_MENU().ROOT()), "time menu");
        page(screen.PITCH_SETTING().IS_ACTIVE_POPUP(), "settings panel");
        page(ShownObject(screen.PITCH_SETTING().PRACTICE_COMPLATED()), "practice complete");
        page(ShownObject(screen.PRACTICE_RESULT().RESULT_POPUP()), "result popup");
        page(ShownObject(screen.PRACTICE_RESULT().SELECT_MENU()), "select menu");
    }
    return pages;
}

// The popups of the friend screen and the friend manager's banners and request popup, as they show:
// the add-friend popup, the friend menu, the message popups, the battle-ready popup, the request
// banner, the request popup and the notice banner.
std::string FriendPopups(const TPUIManager& ui) {
    std::string shown;
    auto popup = [&shown](bool bShown, const char* name) {
        if (bShown) shown += std::string(", ") + name;
    };
    if (const auto* screen = dynamic_cast<const TPUIGroup_Friend*>(ui.FindUIGroup(TPUI_GROUP::eTG_FRIEND))) {
        popup(screen->ADD_FRIEND_POPUP().IsShow(), "friend add popup");
        popup(screen->MENU_POPUP().IsShow(), "friend menu popup");
        popup(screen->MESSAGE_EDIT_POPUP().IsShow(), "message edit popup");
        popup(screen->MESSAGE_TAB().InvitePopup().IsShow(), "invitation message popup");
        popup(screen->MESSAGE_TAB().MailPopup().IsShow(), "mail message popup");
        popup(screen->BATTLE_READY_POPUP().IsShow(), "ready popup");
    }
    if (const FriendManager* friends = TINFO::friend_()) {
        popup(friends->IsShown_RequestNoticePopup(), "request banner");
        popup(friends->IsShown_BattleRequestPopup(), "request popup");
        popup(friends->IsShown_BattleNoticePopup(), "notice banner");
    }
    return shown;
}

// The game status and after-patch step of the scene host, written whenever a frame changes them:
// "frame 12: status load, after-patch step awake". Each screen prints its name as it opens
// ("screen: eTG_MAIN"). With the screen dump on, each change of the current screen, of the popup
// shown, of an overlay shown or of the groups the UI manager holds prints the frame, the game
// status, what shows and the screen's text dump instead:
//
//     ui: frame 1, status none, screen eTG_LOGO; groups eTG_LOGO
//       canvas Canvas order=0
//       ...
class StatusTrace {
public:
    StatusTrace(std::ostream& out, const QRB_9Zavedud& host, bool uiDump) : m_Out(&out), m_Host(host), m_bUiDump(uiDump) {
        Write();
    }

    // From now on the trace goes to `out`, its screen lines named by `label` ("ui: the home client:
    // frame 12, ..."), with the screen dump on or off.
    void Redirect(std::ostream& out, const std::string& label, bool uiDump) {
        m_Out = &out;
        m_Label = label.empty() ? std::string() : label + ": ";
        m_bUiDump = uiDump;
    }

    // After a frame, or a call between frames, that may have changed them.
    void AfterFrame() {
        if (m_Host.m_eGameStatus != m_Status || m_Host.m_eSetStep != m_Step) Write();
        if (!m_bUiDump) {
            const TPUIManager* ui = TINFO::UI_MANAGER();
            const TPUI_GROUP current = ui ? ui->CURR_UI_TYPE() : TPUI_GROUP::eTG_MAX;
            if (current != m_Screen && current != TPUI_GROUP::eTG_MAX)
                *m_Out << m_Label << "screen: " << Enum<TPUI_GROUP>::ToString(current) << "\n";
            m_Screen = current;
            return;
        }
        bool settled = true;
        const std::string shown = ShownScreens(settled);
        if (shown == m_Shown) return;
        m_Shown = shown;
        *m_Out << "ui: " << m_Label << "frame " << Time::frameCount() << ", status "
               << Enum<enumGameStatus>::ToString(m_Status) << ", " << shown << "\n";
        if (!settled) return;
        for (const std::string& line : SplitLines(DumpScreen())) *m_Out << "  " << line << "\n";
    }

private:
    void Write() {
        m_Status = m_Host.m_eGameStatus;
        m_Step = m_Host.m_eSetStep;
        *m_Out << m_Label << "frame " << Time::frameCount() << ": status " << Enum<enumGameStatus>::ToString(m_Status)
              << ", after-patch step " << Enum<enumAtferPathAwake>::ToString(m_Step) << "\n";
    }

    // "screen eTG_LOGO, popup ePC_NETWORK_ERROR, full loading window; groups eTG_LOGO eTG_TOPBAR":
    // the current group, the popup's case while it shows, the overlays shown, then the groups the
    // UI manager's registry holds. The title names its step: the patch while it runs, the start
    // button once it shows; until then (its opening fade, the patch, the loading) it is not
    // `settled` and only the heading prints, its dump waits for the start button.
    std::string ShownScreens(bool& settled) const {
        const TPUIManager* ui = TINFO::UI_MANAGER();
        if (!ui) return "no UI manager";
        const TPUI_GROUP current = ui->CURR_UI_TYPE();
        std::string shown = "screen " + (current == TPUI_GROUP::eTG_MAX ? std::string("none") : Enum<TPUI_GROUP>::ToString(current));
        if (const auto* logo = dynamic_cast<const TPUIGroup_Logo*>(ui->FindUIGroup(TPUI_GROUP::eTG_LOGO));
            logo && current == TPUI_GROUP::eTG_LOGO) {
            // The button is enabled from the title's creation until the patch step disables it; it
            // shows for use once the loading has enabled it again (status play).
            const bool startShows = m_Host.m_eGameStatus == enumGameStatus::play && logo->IsButtonEnable() &&
                                    logo->START_BUTTON()->gameObject()->activeInHierarchy();
            if (m_Host.m_eGameStatus == enumGameStatus::patch) shown += ", the patch";
            else if (startShows) shown += ", start button";
            settled = startShows;
        }
        // The team screen's pages share one screen: each page prints as a change of its own.
        if (const auto* team = dynamic_cast<const TPUIGroup_TeamInfo*>(ui->CURR_UI()))
            shown += ", page " + std::to_string(static_cast<int>(team->CUR_TEAMINFO_PAGE()));
        // The create-team screen's two pages print as changes of their own.
        if (const auto* create = dynamic_cast<const TPUIGroup_CreateTeam*>(ui->CURR_UI()))
            shown += create->PAGE() == TPUIGroup_CreateTeam::UI_PAGE::E_SELECT_LOOK ? ", look page" : ", name page";
        // The customizing screen's pages (its menu and panels) print as changes of their own.
        if (const auto* custom = dynamic_cast<const TPUIGroup_Customizing*>(ui->CURR_UI()))
            shown += ", page " + Enum<UI_CUSTOMIZING_PAGE>::ToString(custom->PAGE());
        // The shop's buy and package popups, and the pack screen's reveal, print as changes of their own.
        if (const auto* shop = dynamic_cast<const TPUIGroup_Shop*>(ui->FindUIGroup(TPUI_GROUP::eTG_SHOP))) {
            const auto open = [](const Transform* t) { return t && t->gameObject()->activeSelf(); };
            if (open(shop->BUY_POPUP_ROOT())) shown += ", buy popup";
            if (open(shop->PACKAGE_POPUP_ROOT())) shown += ", package popup";
        }
        if (const auto* pack = dynamic_cast<const TPUIGroup_OpenPack*>(ui->OPEN_PACK()))
            shown += pack->IS_INTRO() ? std::string(", pack intro")
                                      : ", pack entries left " + std::to_string(pack->REMAIN_ITEM_COUNT());
        shown += InGamePages(ui->CURR_UI());
        shown += FriendPopups(*ui);
        if (ui->POPUP() && ui->POPUP()->IsShown()) shown += ", popup " + Enum<POPUP_CASE>::ToString(ui->POPUP()->PCASE());
        if (ui->IsWaitConnectActive()) shown += ", wait-connection overlay";
        if (ui->LOADING_GROUP() && ui->LOADING_GROUP()->IsActive()) shown += ", loading overlay";
        if (ui->FULL_LOADING_WIN() && ui->FULL_LOADING_WIN()->activeInHierarchy()) shown += ", full loading window";
        shown += "; groups";
        bool any = false;
        for (int i = 0; i < TPUIManager::kGroupCount; ++i) {
            const auto eGroup = static_cast<TPUI_GROUP>(i);
            if (!ui->FindUIGroup(eGroup)) continue;
            shown += " " + Enum<TPUI_GROUP>::ToString(eGroup);
            any = true;
        }
        if (!any) shown += " none";
        return shown;
    }

    std::ostream* m_Out;
    std::string m_Label;
    const QRB_9Zavedud& m_Host;
    bool m_bUiDump;
    enumGameStatus m_Status = enumGameStatus::none;
    enumAtferPathAwake m_Step = enumAtferPathAwake::none;
    std::string m_Shown;
    TPUI_GROUP m_Screen = TPUI_GROUP::eTG_MAX;  // the current screen last named (without the dump)
};

// The local server program outlives any run's road and match.
constexpr auto kLocalServerLifetime = std::chrono::seconds(7200);

// Bound on the real time the main server may take to answer the connection and the version.
constexpr auto kServerAnswerLimit = std::chrono::seconds(15);

// Frames a step runs before its time can be up: what the step waits for is handled in frames, so
// a client whose frames are slow (a software renderer, the sanitizers, a loaded machine) is given
// them before the server is judged silent.
constexpr int kStepMinimumFrames = 100;

// Runs frames until the condition holds or the step's time is up; after a frame that leaves the
// condition open, a client that waits for its storage or server waits for the answer.
bool RunUntil(StatusTrace& trace, const std::function<bool()>& done,
              std::chrono::seconds limit = std::chrono::duration_cast<std::chrono::seconds>(kStepTimeLimit)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int frames = 0; !done(); ++frames) {
        if (std::chrono::steady_clock::now() > deadline && frames >= kStepMinimumFrames) return false;
        PlayerLoop::RunFrame();
        trace.AfterFrame();
        if (!done()) engine::IoWait::ForCurrent();
    }
    return true;
}

void ApplySettings(const CommandLine& cl) {
    if (!cl.dataDir.empty()) Application::persistentDataPath(cl.dataDir);
    Application::streamingAssetsPath(cl.assetsDir);
    if (!cl.language.empty()) Application::systemLanguageCode(cl.language);
    Random::InitState(cl.seed.value_or(1));
    GameUtil::SetRandomMakerSeed(static_cast<int32_t>(cl.seed.value_or(1)));
    Time::UseVirtualClock();
}

// The start-up scene: the resource facade, the scene host (its creation stage runs on Awake), the
// network client and the patch loader. The scene host opens the title screen at its start; its
// patch component (gauge, texts, start button) is `title`.
struct StartupScene {
    DataReadManager* data = nullptr;
    QRB_9Zavedud* host = nullptr;
    PatchLoader* loader = nullptr;
    TPUIGroup_Logo* logo = nullptr;
    LoadAsset* title = nullptr;

    // The title the scene host opened; false without one.
    bool BindTitle() {
        TPUIManager* ui = TINFO::UI_MANAGER();
        logo = ui ? dynamic_cast<TPUIGroup_Logo*>(ui->FindUIGroup(TPUI_GROUP::eTG_LOGO)) : nullptr;
        title = logo ? logo->LOAD_ASSET() : nullptr;
        return title != nullptr;
    }

    void Build() {
        data = GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        data->m_bFirstResouceFolder = false;
        data->m_PatchAddressType = enumPatchAddressType::service;
        data->m_nVersionDay = kVersionDay;
        // The scene host is set up with its scene references before it wakes (its creation stage).
        GameObject* root = GameObject::Create("QRB_9Zavedud");
        root->SetActive(false);
        host = root->AddComponent<QRB_9Zavedud>();
        GameObject* cameras = GameObject::Create("CameraManager");
        host->cameraManager = cameras->AddComponent<CameraManager>();
        GameObject* gameCamera = GameObject::Create("GameCamera", cameras->transform());
        gameCamera->AddComponent<Camera>();
        gameCamera->AddComponent<CameraLookAt>();
        gameCamera->AddComponent<CameraFov>();
        gameCamera->AddComponent<CameraShake>();
        gameCamera->AddComponent<Animator>()->enabled(false);
        // The camera's authored moves: the states of its animator and the poses they give.
        CameraClipSet::AddTo(gameCamera);
        host->cameraManager->GAME_CAMERA(gameCamera);
        host->uiCanvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        host->upperCanvas = GameObject::Create("UpperCanvas")->AddComponent<Canvas>();
        // The canvases' fixed children (black fade, backgrounds, popup, overlays, notice), which the
        // UI manager binds when the host wakes.
        TPUIManager::LoadCanvasChildren(host->uiCanvas.get(), host->upperCanvas.get());
        data->m_qrb9 = host;
        data->m_EffectManager = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
        // The friend manager, which the scene host hands its banner and popup maker as it sets up.
        data->m_friend = GameObject::Create("FriendManager")->AddComponent<FriendManager>();
        AddBuiltInTemplates();
        root->SetActive(true);
        GameObject* manager = GameObject::Create("GameManager");
        TINFO::NET_CLIENT(GameObject::Create("NetworkManager", manager->transform())->AddComponent<NetworkClient>());
        loader = GameObject::Create("PatchLoader")->AddComponent<PatchLoader>();
        data->m_PatchLoader = loader;
        BuildSoundManager();
    }

    // The sound manager's object: the audio cache and one audio source per channel, set before it
    // wakes.
    static void BuildSoundManager() {
        GameObject* object = GameObject::Create("SoundManager");
        object->SetActive(false);
        auto* sound = object->AddComponent<SoundManager>();
        sound->AUDIO_CACHE(object->AddComponent<AudioCache>());
        for (int i = 0; i < SoundManager::kChannelCount; ++i)
            sound->m_SoundSource[static_cast<size_t>(i)] =
                GameObject::Create(Enum<SOUND_TYPE>::ToString(static_cast<SOUND_TYPE>(i)), object->transform())
                    ->AddComponent<AudioSource>();
        object->SetActive(true);
    }

    // The client's own templates, which no bundle ships: the strike-zone overlay the scene host
    // instantiates after patching (where the play reads its pitch and contact markers).
    static void AddBuiltInTemplates() {
        GameObject* track = PitchTrack::CreateTemplate("PitchTrack");
        Resources::Remove(kPitchTrackTemplate);
        Resources::Add(kPitchTrackTemplate, std::make_shared<TemplateAsset>(kPitchTrackTemplate, track));
        // The crowd's manager, figure kinds and material lists are shipped templates; their component
        // types are known before the scene host loads them.
        CrowdTemplateTypes::Register();
        // The two bat-contact effects: a particle system that plays while the effect lives.
        for (const char* name : {EffectManager::kHitEffect, EffectManager::kMegaHitEffect}) {
            GameObject* effect = GameObject::CreateTemplate(name);
            effect->AddComponent<ParticleSystem>();
            effect->AddComponent<EffectData>();
            Resources::Remove(name);
            Resources::Add(name, std::make_shared<TemplateAsset>(name, effect));
        }
    }

    bool Failed() const {
        WatchException* watcher = host->WATCH_EXCEPTION();
        return (watcher && watcher->CheckHasException()) || ErrorPopupShown();
    }
    // A shown box of an error case ends the run (an informational one, a reward or a notice, does
    // not: the road closes it and goes on). A box that ends the connection while the client still
    // gets a lost connection back waits for the outcome: the connection comes back, or the client
    // gives it up.
    bool ErrorPopupShown() const {
        TPUIManager* ui = TINFO::UI_MANAGER();
        if (!ui || !ui->POPUP() || !ui->POPUP()->IsShown()) return false;
        const POPUP_CASE shown = ui->POPUP()->PCASE();
        if (VerdictOf(shown) == PopupVerdict::Informational) return false;
        return !(TPU_Popup::IsDisconnectCase(shown) && ServerReconnecting());
    }
    // What failed, never empty: the exception; for a box that ends the connection of a server the
    // client gave up, that server, what it did and the attempts and time spent; else the error box's
    // text (its case when it has none).
    std::string FailureText() const {
        WatchException* watcher = host->WATCH_EXCEPTION();
        if (watcher && watcher->CheckHasException()) return watcher->ExceptionString();
        TPUIManager* ui = TINFO::UI_MANAGER();
        if (ErrorPopupShown()) {
            if (std::string lost = LostServerText(); !lost.empty() && TPU_Popup::IsDisconnectCase(ui->POPUP()->PCASE()))
                return lost;
            const std::string& text = ui->POPUP()->NoticeText();
            return text.empty() ? "a popup of case " + Enum<POPUP_CASE>::ToString(ui->POPUP()->PCASE()) + " without text"
                                : text;
        }
        return "no exception, no server given up and no error popup";
    }
};

// One line for the tables (count, rows, load time); with `list`, a line for each table after it.
void ReportTables(std::ostream& out, const TBLManager& tables, bool list) {
    size_t rows = 0;
    double ms = 0.0;
    int loaded = 0;
    std::ostringstream lines;
    for (int i = 0; i < TBL_COUNT; ++i) {
        const TBL id = static_cast<TBL>(i);
        const TBLLoadStat& stat = tables.LoadStat(id);
        if (!stat.loaded) continue;
        ++loaded;
        rows += stat.rows;
        ms += stat.milliseconds;
        lines << "  " << std::setw(3) << i << "  " << std::left << std::setw(40)
              << (tables.LoadBin() ? TBLManager::GetBinName(id) : TBLManager::GetName(id)) << std::right
              << std::setw(7) << stat.rows << " rows\n";
    }
    out << "tables: " << loaded << " of " << TBL_COUNT << " loaded from the "
        << (tables.LoadBin() ? "binary" : "text") << " form, " << rows << " rows in " << std::fixed
        << std::setprecision(1) << ms << " ms\n";
    if (list) out << lines.str();
}

// Runs frames until the scene host has run `steps` more main-loop steps (at the fixed step when the
// option says so, else once a frame).
int RunMainLoop(ClientSession& ctx, uint64_t steps) {
    QRB_9Zavedud& host = ctx.host;
    const uint64_t first = host.MAIN_UPDATE_COUNT();
    const int firstFrame = Time::frameCount();
    const bool fixed = GAME_OPTION_MANAGER::USE_FIXED_UPDATE();
    while (host.MAIN_UPDATE_COUNT() - first < steps) {
        PlayerLoop::RunFrame();
        ctx.afterFrame();
        if (ctx.failed()) {
            ctx.out << "main loop failed: " << ctx.failure() << "\n";
            return 1;
        }
    }
    ctx.out << "main loop: " << (host.MAIN_UPDATE_COUNT() - first) << " steps in " << (Time::frameCount() - firstFrame)
            << " frames, "
            << (fixed ? Format("at the fixed step of {0:0.000} s", Time::fixedDeltaTime()) : std::string("once a frame"))
            << ", status " << Enum<enumGameStatus>::ToString(host.GameStatus()) << "\n";
    return 0;
}

}  // namespace

MatchJob::MatchJob(ClientSession& session, uint32_t seed, uint8_t innings, TPMATCHPLAYER_TYPE eType)
    : m_Session(session), m_Seed(seed), m_Innings(innings), m_eType(eType), m_Sim(std::make_unique<SimulatedMatch>()) {}

MatchJob::~MatchJob() {
    if (GameCameraManager* cameras = R27_GLOBAL::PS_CAMERAMANAGER()) cameras->SHOT_LISTENER(nullptr);
}

void MatchJob::TraceCameras() {
    GameCameraManager* cameras = R27_GLOBAL::PS_CAMERAMANAGER();
    if (!cameras) return;
    std::ostream& out = m_Session.out;
    cameras->SHOT_LISTENER([&out](E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, const SICameraData& shot) {
        out << "camera: " << Enum<E_CAMERA_TYPE>::ToString(eCType) << ", shot " << static_cast<int>(shot.m_CameraIndex)
            << " (" << Enum<CAMERA_ACTION>::ToString(eCAction) << ")\n";
    });
}

void MatchJob::KeepSignedInTeam() { m_Sim->KeepSignedInTeam(true); }

bool MatchJob::Start() {
    std::ostream& out = m_Session.out;
    SimulatedMatch& sim = *m_Sim;
    std::string why;
    if (m_bLauncher ? !LauncherRun(m_Session).Launch(sim, m_eType, LauncherRun::kAITeamIndex, why)
                    : !sim.Start(m_Session.host, m_Innings, why, m_eType)) {
        out << "match: not started: " << why << "\n";
        return false;
    }
    out << "match: " << sim.AWAY().name << " (the user's team) at " << sim.HOME().name << " (AI), "
        << static_cast<int>(m_Innings) << " innings, seed " << m_Seed << "\n";
    return true;
}

bool MatchJob::Step() {
    const bool more = m_Sim->Step();
    m_Session.afterFrame();
    PrintTurnLines();
    return more;
}

void MatchJob::PrintTurnLines() {
    SimulatedMatch& sim = *m_Sim;
    for (const SimulatedMatch::PlateAppearance& pa : sim.TakeTurnLines()) {
        const PLATE_APPEARANCE_LINE& line = pa.line;
        m_Session.out << SimulatedMatch::TurnLineText(pa.number, line, sim.AWAY().name, sim.HOME().name)
                      << "\n";
        if (pa.commentary != 0) m_Session.out << "  " << SimulatedMatch::CommentaryText(pa.commentary) << "\n";
    }
    for (const PITCHING_CHANGE& change : sim.TakePitchingChanges())
        m_Session.out << SimulatedMatch::PitchingChangeText(change, sim.AWAY().name, sim.HOME().name) << "\n";
}

int MatchJob::Finish() {
    std::ostream& out = m_Session.out;
    SimulatedMatch& sim = *m_Sim;
    const int innings = m_Innings;
    if (!SimulatedMatch::PrintBoardLineScore(out, sim.AWAY(), sim.HOME(), static_cast<std::size_t>(innings))) return 1;
    const std::vector<PITCHER_LINE> pitchers = sim.PitcherLines();
    out << SimulatedMatch::PitchersText(TEAM_TYPE::eTM_AWAY, pitchers, sim.AWAY().name) << "\n"
        << SimulatedMatch::PitchersText(TEAM_TYPE::eTM_HOME, pitchers, sim.HOME().name) << "\n";
    std::vector<std::string> disagree;
    // The in-game screen's score board, as its digits show the totals, against the same records.
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const auto* screen =
        dynamic_cast<const TPUIGroup_QRB9AIInGame*>(ui ? ui->FindUIGroup(TPUI_GROUP::eTG_QRB9AI_INGAME) : nullptr);
    if (screen) {
        out << "in-game score board:";
        for (const TEAM_TYPE team : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
            const SimulatedMatch::LineScore& side = team == TEAM_TYPE::eTM_AWAY ? sim.AWAY() : sim.HOME();
            const std::string shown = ShownScore(screen->SCORE().TEAM_SCORE(static_cast<int32_t>(team)));
            out << (team == TEAM_TYPE::eTM_AWAY ? " " : ", ") << side.name << " " << shown;
            if (shown != std::to_string(side.total))
                disagree.push_back(side.name + " on the in-game score board: " + shown + ", the records " +
                                   std::to_string(side.total));
        }
        out << "\n";
    } else {
        disagree.push_back("the in-game screen is not open");
    }
    for (const std::string& line : disagree) out << "line score disagrees: " << line << "\n";
    if (!disagree.empty()) return 1;
    if (!sim.STOPPED().empty()) {
        out << "match stopped: " << sim.STOPPED() << "\n";
        return 1;
    }
    const int away = sim.AWAY().total, home = sim.HOME().total;
    if (away == home)
        out << "result: a draw, " << away << "-" << home << "\n";
    else
        out << "result: " << (away > home ? sim.AWAY().name : sim.HOME().name) << " win " << std::max(away, home) << "-"
            << std::min(away, home) << "\n";

    out << "database: " << sim.STORED_TURNS() << " plate appearances, stored in the user's replay table\n";
    if (!sim.REPLAY_LOADED()) {
        out << "replay: none: " << sim.REPLAY_ERROR() << "\n";
        return 0;
    }
    const TMatchPlayQRB9AIPlay* mode = sim.MODE();
    out << "replay: a plate appearance of team " << (mode ? mode->REPLAY_TEAM_KEY() : 0) << ", "
        << sim.REPLAY_STATUSES() << " statuses over " << Format("{0:0.00}", sim.REPLAY_SECONDS()) << " s, "
        << (sim.REPLAY_PLAYED() ? "played to its end" : "not played to its end") << "\n";
    if (!sim.REPLAY_PLAYED()) return 1;
    if (m_bLauncher || m_bReplayScreen) {
        // Once the game-end confirm has brought the launcher back, its director plays a scene (for a
        // match started from it) and its replay tool the replayed plate appearance again (exported
        // before the match goes).
        std::string why;
        LauncherRun launcher(m_Session);
        if (!LauncherRun::ExportReplay(mode ? mode->REPLAY_TEAM_KEY() : 0, why) ||
            (m_bLauncher && !launcher.PlayDirector(why)) || !launcher.PlayReplayTool(why)) {
            out << "launcher: " << why << "\n";
            return 1;
        }
    }
    return 0;
}

struct Client::Impl {
    ClientContext context;
    StartupScene scene;
    std::unique_ptr<SignInScreens> screens;
    std::unique_ptr<StatusTrace> trace;
    std::unique_ptr<ClientSession> session;
};

Client::Client() : m(std::make_unique<Impl>()) {
    // The client's console lines go where its maker's go.
    Console::Sink lines = Console::GetSink();
    ClientContext::Scope scope(m->context);
    Console::SetSink(std::move(lines));
}

Client::~Client() {
    ClientContext::Scope scope(m->context);
    // The client ends as the application quits: the connection closed, the local databases closed.
    if (m->session) {
        m->scene.host->OnApplicationQuit();
        if (NetworkClient* client = TINFO::NET_CLIENT()) client->OnApplicationQuit();
    }
    m.reset();
}

ClientContext& Client::Context() { return m->context; }

ClientSession* Client::Session() { return m->session.get(); }

void Client::TraceTo(std::ostream& out, const std::string& label, bool uiDump) {
    if (m->trace) m->trace->Redirect(out, label, uiDump);
}

bool Client::Start(const CommandLine& cl, std::ostream& out) {
    ClientContext::Scope scope(m->context);
    // Everything the client reads comes from the assets folder: a wrong path stops it at once.
    std::error_code ec;
    if (!std::filesystem::is_directory(cl.assetsDir, ec)) {
        out << "start-up failed: the assets folder '" << cl.assetsDir << "' "
            << (std::filesystem::exists(cl.assetsDir, ec) ? "is not a folder" : "does not exist") << "\n";
        return false;
    }
    ApplySettings(cl);

    StartupScene& scene = m->scene;
    scene.Build();
    out << "start-up: data folder " << Application::persistentDataPath() << ", language "
        << Enum<SI_LANGUAGE_TYPE>::ToString(GAME_OPTION_MANAGER::LANGUAGE_TYPE()) << "\n";
    // The options file keeps the language the player chose; --language only seeds a first start.
    if (!cl.language.empty() && GAME_OPTION_MANAGER::LANGUAGE_TYPE() != GAME_OPTION_MANAGER::GetSystemLanguageType()) {
        out << "start-up: the options file's language "
            << Enum<SI_LANGUAGE_TYPE>::ToString(GAME_OPTION_MANAGER::LANGUAGE_TYPE()) << " is used, not --language "
            << cl.language << " (it sets the language of a first start only)\n";
    }

    // The title reads its connection settings as it opens (connect kind file): with a main server
    // they name it; an offline run names none.
    NetworkClient* client = TINFO::NET_CLIENT();
    client->m_eConnectServerType = enumConnectServerType::file;
    Resources::Remove(TPUIGroup_Logo::kConnectInfoFile);
    if (cl.server) {
        out << "server: main server " << cl.serverHost << ":" << cl.serverPort << "\n";
        const std::string address = NetworkClient::DomainToIP(cl.serverHost);
        if (address.empty()) {
            out << "server: the host name " << cl.serverHost << " could not be resolved\n";
            return false;
        }
        const std::string line = "0," + address + "," + std::to_string(cl.serverPort);
        Resources::Add(TPUIGroup_Logo::kConnectInfoFile,
                       std::make_shared<TextAsset>(TPUIGroup_Logo::kConnectInfoFile, line));
    }

    m->trace = std::make_unique<StatusTrace>(out, *scene.host, cl.dumpUi);
    StatusTrace& trace = *m->trace;
    PlayerLoop::RunFrame();  // Start: the scene start opens the title; the patch loader registers itself
    trace.AfterFrame();
    if (scene.Failed()) {
        out << "start-up failed: " << scene.FailureText() << "\n";
        return false;
    }
    if (!scene.BindTitle()) {
        out << "start-up failed: the scene host opened no title screen\n";
        return false;
    }
    if (cl.server) InstallSignInScreens();

    // The title's opening ends (its template raises the end after 1.2 s); the title fetches the
    // connection information from the storage server (the embedded copy unless configured) and
    // connects to the main server it names.
    out << "patch: storage " << LoadAsset::ServicePatchUrl() << "\n";
    RunUntil(trace, [&] { return scene.loader->m_ConnectInfo->bReadData || scene.Failed(); });
    if (!scene.loader->m_ConnectInfo->bReadData) {
        const std::string& why = scene.loader->CheckVersionError();
        out << "patch: the connection information could not be read"
            << (why.empty() ? std::string() : ": " + why) << "\n";
        return false;
    }
    const ConnectInfoData& info = *scene.loader->m_ConnectInfo;
    out << "patch: connection information: client versions " << info.m_Version_aos << "/" << info.m_Version_ios
        << ", service " << info.m_ServiceIP << ":" << info.m_ServicePort << ", branch " << info.m_BrancheIP << ":"
        << info.m_BranchePort << "\n";

    // The main server's version answer starts the patch download. Offline no main server is named,
    // so the title does not connect, and the run starts the patch itself.
    if (cl.server) {
        if (!AwaitVersion(cl, out)) return false;
    } else {
        out << "title: offline: no main server is named, so the title does not connect\n";
        if (scene.Failed()) {
            out << "start-up failed: " << scene.FailureText() << "\n";
            return false;
        }
        scene.title->OnStartPatch();
    }
    trace.AfterFrame();  // the status the call set, before the frames that run the download
    if (!RunUntil(trace, [&] { return scene.host->GameStatus() != enumGameStatus::patch || scene.Failed(); })) {
        out << "patch failed: the download did not end within " << kStepTimeLimit.count() << " s\n";
        return false;
    }
    if (scene.Failed()) {
        out << "patch failed: " << scene.FailureText() << "\n";
        return false;
    }
    out << "patch: " << scene.loader->m_InfoList.size() << " entries in the patch list, "
        << scene.loader->CompletedBundles() << " bundles downloaded\n";

    // The scene host's after-patch construction: the data managers and every table.
    const bool setUp =
        RunUntil(trace, [&] { return scene.host->GameStatus() == enumGameStatus::play || scene.Failed(); });
    if (!setUp || scene.Failed() || !R27_GLOBAL::TBL_MANAGER()) {
        out << "start-up failed: "
            << (scene.Failed() ? scene.FailureText()
                : !setUp ? "the after-patch set-up did not reach play within " + std::to_string(kStepTimeLimit.count()) + " s"
                         : std::string("the after-patch set-up made no table manager"))
            << "\n";
        return false;
    }
    ReportTables(out, *R27_GLOBAL::TBL_MANAGER(), cl.tables);
    // The umpires' bodies, which no bundle ships: their motions come from the animation table. On
    // the server road the players' too, before any screen shows a player model (the team screen's
    // equipment page on a stored account, which runs no photo job first); an offline match makes
    // them as it is set up.
    if (const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable()) {
        UmpireTemplate::AddBuiltIn(*animations);
        if (cl.server) PlayerTemplate::AddBuiltIn(*animations);
    }
    out << "start-up: ready after " << Time::frameCount() << " frames\n";
    // An offline job goes to its match from here: the title it leaves is closed.
    if (!cl.server) {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->DestroyUIGroup(TPUI_GROUP::eTG_LOGO);
        scene.logo = nullptr;
        scene.title = nullptr;
        trace.AfterFrame();
    }

    m->session = std::make_unique<ClientSession>(ClientSession{*scene.host, out, [this] { m->trace->AfterFrame(); },
                                                               [this] { return m->scene.Failed(); },
                                                               [this] { return m->scene.FailureText(); },
                                                               m->screens.get(), nullptr});
    return true;
}

// The road's screens become the network client's UI and the publisher adapter joins the scene, before
// the title connects.
void Client::InstallSignInScreens() {
    StartupScene& scene = m->scene;
    NetworkClient* client = TINFO::NET_CLIENT();
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!client || !ui) return;
    scene.data->m_GamePot = scene.data->gameObject()->AddComponent<GamePotManager>();
    m->screens = std::make_unique<SignInScreens>(*ui, client->DispachInterface());
    client->SetUI(m->screens.get());
    client->SetPacketInterface(m->screens.get());
}

// The title connects to the main server, whose version answer starts the title's patch step.
bool Client::AwaitVersion(const CommandLine& cl, std::ostream& out) {
    StartupScene& scene = m->scene;
    SignInScreens* screens = m->screens.get();
    if (!screens) {
        out << "server: the client has no network client or UI manager\n";
        return false;
    }
    if (!RunUntil(*m->trace, [&] { return screens->PatchStarted() || scene.Failed(); }, kServerAnswerLimit) ||
        scene.Failed()) {
        out << "server: no version answer from " << cl.serverHost << ":" << cl.serverPort
            << (scene.Failed() ? ": " + scene.FailureText() : " within " + std::to_string(kServerAnswerLimit.count()) + " s")
            << "\n";
        return false;
    }
    return true;
}

namespace {

int RunJobs(const CommandLine& cl, const std::string& dataDir, std::ostream& out, engine::AudioOutput* sound) {
    if (cl.server) {
        const uint32_t seed = cl.seed.value_or(1);
        const std::string screenshot = cl.screenshot;
        const ClientJob road = cl.window ? ClientJob([seed, screenshot](ClientSession& session) {
            return RunServerRoadInWindow(session, seed, screenshot);
        })
                                         : ClientJob([seed](ClientSession& session) { return RunServerJob(session, seed); });
        if (!cl.serverHost.empty()) return RunClient(cl, out, road, sound);
        // No address: the local server program for this run, on 127.0.0.1 at a free port, keeping its
        // accounts in the data folder beside the device's.
        ServerProcess local;
        std::string why;
        const std::string program = ServerProcess::NextToSelf("ballpark-server");
        if (!local.Start(program,
                         {"--port", "0", "--assets", cl.assetsDir, "--accounts", dataDir + "/server-accounts",
                          "--lifetime", std::to_string(kLocalServerLifetime.count())},
                         why)) {
            out << "server: the local server did not start: " << why << "\n";
            return 1;
        }
        CommandLine onLocal = cl;
        onLocal.serverHost = "127.0.0.1";
        onLocal.serverPort = local.port();
        out << "server: the local server " << program << " started for the run (process " << local.pid()
            << "), main server on " << onLocal.serverHost << ":" << onLocal.serverPort << "\n";
        return RunClient(onLocal, out, road, sound);
    }
    if (cl.window) {
        WindowMatch::Options options;
        options.speed = cl.speed;
        options.promptWait = static_cast<float>(cl.promptWait);
        options.screenshot = cl.screenshot;
        options.autoPlay = cl.autoPlay || !cl.screenshot.empty();
        options.steps = cl.frames.value_or(0);
        if (!cl.screenshotAt.empty()) options.moment = WindowMoment::Parse(cl.screenshotAt);
        options.view = cl.screenshotView == "wide"    ? WindowMatch::Options::View::eWide
                       : cl.screenshotView == "close" ? WindowMatch::Options::View::eClose
                                                      : WindowMatch::Options::View::eGame;
        const uint32_t seed = cl.seed.value_or(1);
        const TPMATCHPLAYER_TYPE type =
            cl.mode == "ai" ? TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY : TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY;
        return RunClient(cl, out, [seed, type, options](ClientSession& session) {
            return WindowMatch::Run(session, seed, type, options);
        }, sound);
    }
    if (!cl.exportImages.empty()) {
        const std::string folder = cl.exportImages;
        return RunClient(cl, out, [folder](ClientSession& session) { return RunExportImagesJob(session, folder); }, sound);
    }
    if (cl.frames) {
        const uint64_t steps = static_cast<uint64_t>(*cl.frames);
        return RunClient(cl, out, [steps](ClientSession& session) { return RunMainLoop(session, steps); }, sound);
    }
    if (cl.mode == "realtime") return RunRealtimeJob(cl, out);
    if (cl.mode == "friend") return RunFriendJob(cl, out);
    if (cl.mode == "substitute") return RunSubstituteJob(cl, out);
    if (cl.mode == "tutorial")
        return RunClient(cl, out, [](ClientSession& s) {
            TutorialMatch tutorial(s.host, s.out);
            tutorial.AfterFrame(s.afterFrame);
            return tutorial.Run();
        }, sound);
    const uint32_t seed = cl.seed.value_or(1);
    if (cl.mode == "practice") return RunClient(cl, out, [seed](ClientSession& session) { return RunPracticeJob(session, seed); }, sound);
    const bool cameraTrace = cl.cameraTrace;
    const TPMATCHPLAYER_TYPE type =
        cl.mode == "ai" ? TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY : TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY;
    return RunClient(cl, out, [seed, cameraTrace, type](ClientSession& session) {
        MatchJob match(session, seed, 9, type);
        if (cameraTrace) match.TraceCameras();
        // The AI match is started from the developer launcher, as its user starts it.
        if (type == TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY) match.ThroughLauncher();
        if (!match.Start()) return 1;
        while (match.Step()) {
        }
        return match.Finish();
    }, sound);
}

}  // namespace

int RunClient(const CommandLine& cl, std::ostream& out, const SoundOpener& openSound) {
    // The data folder is this run's alone, from before anything touches it (the local server's
    // accounts included) to its end; the friend run's two clients work in sub-folders of it.
    const std::string dataDir = cl.dataDir.empty() ? Application::persistentDataPath() : cl.dataDir;
    engine::FolderLock lock;
    if (!LockDataFolder(dataDir, lock, out)) return 1;
    // An error no step caught (a local database that cannot be opened or written, say) ends the
    // run with its line, never with an abort.
    try {
        return RunJobs(cl, dataDir, out, openSound ? openSound() : nullptr);
    } catch (const std::exception& e) {
        out << "run failed: " << e.what() << "\n";
        return 1;
    }
}

int RunClient(const CommandLine& cl, std::ostream& out, const ClientJob& job, engine::AudioOutput* sound) {
    Client client;
    std::optional<DeveloperConsole> console;
    if (cl.console) {
        ClientContext::Scope early(client.Context());
        console.emplace();
    }
    if (!client.Start(cl, out)) return 1;
    ClientContext::Scope scope(client.Context());
    // The client's sound goes to `sound` while its job runs, also when a stop unwinds the job.
    struct SoundScope {
        explicit SoundScope(engine::AudioOutput* output) { engine::AudioOutput::Current(output); }
        ~SoundScope() { engine::AudioOutput::Current(nullptr); }
        SoundScope(const SoundScope&) = delete;
        SoundScope& operator=(const SoundScope&) = delete;
    };
    int rc = 0;
    {
        SoundScope heard(sound);
        rc = job(*client.Session());
    }
    if (console && !console->Finish(out) && rc == 0) rc = 1;
    return rc;
}

}  // namespace ballpark::app
