/*
 * Runs the scene's root component: it builds the game's managers, publishes them through TINFO and
 * R27_GLOBAL, and then passes frames, input, play events and packets on to the UI manager and the
 * current match. Set-up has two halves, Awake and Start for what the title screen needs, and an
 * after-patch half that Update advances one step at a time through m_eSetStep. m_eGameStatus ties
 * them together, since the match is stepped only once MatchStatus accepts it. Most entry points
 * run inside Guard, which hands an exception to the watcher and lets the loop go on. Long jobs
 * wait in a queue that one coroutine empties in order.
 */
#include "match/framework/QRB_9Zavedud.h"

#include <utility>

#include "engine/log/Console.h"
#include "engine/log/Verbose.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/OptionManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/ReStartManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TimeScaleManager.h"
#include "match/modes/TutorialManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TPM.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/QRB9_AI.h"
#include "match/realtime/RTPlayManager.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/SdkScreens.h"
#include "net/TAccountManager.h"
#include "presentation/AudioCache.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/EScoreBoard.h"
#include "presentation/GroundManager.h"
#include "presentation/stadium/StadiumTemplate.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/TPTimelineDirector.h"
#include "presentation/animation/UmpireManager.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/TPUIGroup_Customizing.h"
#include "ui/custom/TPUIGroup_CreateTeam.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/TPUIGroup_AdvenceSetting.h"
#include "ui/framework/TPUIGroup_Topbar.h"
#include "ui/framework/TPUDManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/friend/FriendWidgetMaker.h"
#include "data/FriendManager.h"
#include "ui/ingame/TPUIGroup_QRB9DirectorInGame.h"
#include "ui/ingame/TPUIGroup_QRB9AIInGame.h"
#include "ui/ingame/TPUIGroup_QRB9PracticeInGame.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"
#include "ui/ingame/TPUIGroup_QRB9ReplayInGame.h"
#include "ui/ingame/TPUIGroup_QRB9TUTInGame.h"
#include "ui/lobby/TPUIGroup_Main.h"
#include "ui/lobby/TPU_Tutorial.h"
#include "ui/lobby/TPUIGroup_ReviewPopup.h"
#include "ui/lobby/TPUIGroup_VsAI.h"
#include "ui/lobby/TPUIGroup_VsRTPlay.h"
#include "ui/option/TPUIGroup_Option.h"
#include "ui/profile/TPUIGroup_UserProfile.h"
#include "ui/team/TPUIGroup_ChangePositionPopup.h"
#include "ui/team/TPUIGroup_PlayerDetailPopup.h"
#include "ui/team/TPUIGroup_TeamInfo.h"
#include "ui/team/TPUIGroup_TeamInfoRecordPopup.h"
#include "ui/shop/TPUIGroup_AdsRewardPopup.h"
#include "ui/shop/TPUIGroup_OpenPack.h"
#include "ui/shop/TPUIGroup_Shop.h"
#include "ui/social/TPUIGroup_MailBox.h"
#include "ui/social/TPUIGroup_RankListPopup.h"
#include "ui/friend/TPUIGroup_Friend.h"
#include "ui/social/TPUIGroup_AchievementPopup.h"
#include "ui/social/TPUIGroup_EventRewardPopup.h"
#include "ui/social/TPUIGroup_EventStartPopup.h"
#include "ui/social/TPUIGroup_LeagueInfoPopup.h"
#include "ui/social/TPUIGroup_LeagueSystemOpenInfoPopup.h"
#include "ui/social/TPUIGroup_LeagueUpDownPopup.h"
#include "ui/title/TPUIGroup_Logo.h"

namespace ballpark {

QRB_9Zavedud::QRB_9Zavedud() = default;

// Copies the scene references, the version and the two set-up states only. The network client,
// watcher, TPM, worker queue and pause time are left out, so a copy starts those from their
// defaults and shares no running job.
QRB_9Zavedud::QRB_9Zavedud(const QRB_9Zavedud& other)
    : Cloneable<QRB_9Zavedud, BehaviourExt>(other),
      cameraManager(other.cameraManager),
      uiCanvas(other.uiCanvas),
      upperCanvas(other.upperCanvas),
      m_Version(other.m_Version),
      m_eGameStatus(other.m_eGameStatus),
      m_eSetStep(other.m_eSetStep) {}

// Defaulted here rather than inline so that the owned members are destroyed where the includes
// above make their types complete.
QRB_9Zavedud::~QRB_9Zavedud() = default;

// ---- guards ---------------------------------------------------------------------------------------

void QRB_9Zavedud::HandleException(std::exception_ptr ex) {
    // Callers are already inside a catch block or a coroutine, so nothing may escape from here: a
    // failure of the watcher itself ends in the console.
    try {
        // The watcher is made first of all in the creation stage; a failure before it still reaches
        // a watcher of the host's own.
        if (!m_ExceptionDetect) {
            m_ExceptionDetect = std::make_unique<WatchException>();
            m_ExceptionDetect->Initialize();
        }
        // The exception travels as an exception_ptr, so its type and message survive after the
        // catch block that caught it has ended.
        m_ExceptionDetect->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, ex);
    } catch (const std::exception& e) {
        Console::LogError(std::string("WatchException failed: ") + e.what());
    } catch (...) {
        Console::LogError("WatchException failed");
    }
}

// Runs one step and returns true when it came to its end; an early return inside the step counts
// as success too. A throw drops the rest of that step only, and the caller goes on with its next
// Guard. How work is split between Guards therefore decides what one failure takes down with it.
template <class Step>
bool QRB_9Zavedud::Guard(Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void QRB_9Zavedud::Trace(const std::string& text) { engine::LogDebug("QRB_9Zavedud: " + text); }

// True for check_ver and for every status numbered above load; load itself gives false. The test
// compares enumerator values, so a status added to enumGameStatus takes its meaning here from its
// place in the order.
bool QRB_9Zavedud::MatchStatus() const {
    return m_eGameStatus == enumGameStatus::check_ver ||
           static_cast<int32_t>(m_eGameStatus) > static_cast<int32_t>(enumGameStatus::load);
}

// Null until After_Patch_Awake has published the match manager, and whenever that manager has no
// match. Callers test the result each time and don't keep it, because a match can go away between
// two events.
TMatch* QRB_9Zavedud::CurrentMatch() const {
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

// Null until Start has found the component on its scene object, and for good when the object is
// missing.
NetworkClient* QRB_9Zavedud::NETWORK_CLIENT() const { return m_NetworkClient.get(); }

// Null when the scene assigned no canvas, so a caller has to test it before parenting anything
// under it.
Transform* QRB_9Zavedud::GetUICanvas() const { return uiCanvas ? uiCanvas->transform() : nullptr; }

Transform* QRB_9Zavedud::GetUpperUICanvas() const { return upperCanvas ? upperCanvas->transform() : nullptr; }

// ---- creation and scene start ---------------------------------------------------------------------

void QRB_9Zavedud::Awake() {
    Guard([&] {
        // The origin resolution is taken from the screen as it is at launch. The camera manager is
        // attached to this object further down, in the second Guard.
        auto resolution = std::make_unique<ResolutionManager>();
        resolution->SetOriginResolution(Screen::width(), Screen::height());
        TINFO::RES_MANAGER(std::move(resolution));
        Trace("ResolutionManager -> TINFO.RES_MANAGER");
        Screen::sleepTimeout(SleepTimeout::NeverSleep);
        Trace("screen never sleeps");
        // Made before R27_GLOBAL starts, so that a failure there finds a watcher that is already
        // initialised.
        m_ExceptionDetect = std::make_unique<WatchException>();
        m_ExceptionDetect->Initialize();
        Trace("WatchException");
        R27_GLOBAL::Initilaize();
        Trace("R27_GLOBAL.Initilaize");
    });
    // The rest does not need the local databases: after a failed first stage the options file is still
    // read (the language in force is the stored one) and the UI is still made to show the failure.
    Guard([&] {
        GAME_OPTION_MANAGER::Initialize();
        Trace("GAME_OPTION_MANAGER.Initialize");
        // The manager gets both canvases before any group is registered, and reaches TINFO only
        // when fully set up. A throw on the way destroys it, and the null checks on
        // TINFO::UI_MANAGER() elsewhere then apply.
        auto ui = std::make_unique<TPUIManager>();
        ui->Initialize(uiCanvas.get(), upperCanvas.get());
        // Keeps a raw pointer to the manager. It stays valid after the move into TINFO below,
        // because moving a unique_ptr hands over ownership and leaves the object at its address.
        SdkScreens::Set(ui.get());
        // Each registration hands over a factory and not a screen, so no group is constructed
        // here. A new screen needs its own line in this list, under its own TPUI_GROUP value,
        // before anything adds it by that value.
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_ADVENCE_SETTING,
                                 [] { return std::make_unique<TPUIGroup_AdvenceSetting>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_TOPBAR, [] { return std::make_unique<TPUIGroup_Topbar>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_LOGO, [] { return std::make_unique<TPUIGroup_Logo>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_MAIN, [] { return std::make_unique<TPUIGroup_Main>(); });
        // Unlike the groups around it, the tutorial guide is constructed at once and handed over
        // as an object.
        ui->TUTORIAL_GUIDE(std::make_unique<TPU_Tutorial>());
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_VS_AI, [] { return std::make_unique<TPUIGroup_VsAI>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_VS_RTPLAY, [] { return std::make_unique<TPUIGroup_VsRTPlay>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_OPTION, [] { return std::make_unique<TPUIGroup_Option>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_USER_PROFILE, [] { return std::make_unique<TPUIGroup_UserProfile>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_REVIEW_POPUP, [] { return std::make_unique<TPUIGroup_ReviewPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME,
                                 [] { return std::make_unique<TPUIGroup_QRB9RTPlayInGame>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_TUT_INGAME, [] { return std::make_unique<TPUIGroup_QRB9TUTInGame>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_DIRECTOR_INGAME,
                                 [] { return std::make_unique<TPUIGroup_QRB9DirectorInGame>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_REPLAY_INGAME,
                                 [] { return std::make_unique<TPUIGroup_QRB9ReplayInGame>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9AI_INGAME, [] { return std::make_unique<TPUIGroup_QRB9AIInGame>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_PRACTICE_INGAME,
                                 [] { return std::make_unique<TPUIGroup_QRB9PracticeInGame>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_TEAM_INFO, [] { return std::make_unique<TPUIGroup_TeamInfo>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_CREATE_TEAM, [] { return std::make_unique<TPUIGroup_CreateTeam>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_PLAYER_DETIAL,
                                 [] { return std::make_unique<TPUIGroup_PlayerDetailPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_CUSTOMIZING, [] { return std::make_unique<TPUIGroup_Customizing>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_CHANGE_POSITION,
                                 [] { return std::make_unique<TPUIGroup_ChangePositionPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_TEAMINFO_RECORD_POPUP,
                                 [] { return std::make_unique<TPUIGroup_TeamInfoRecordPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_OPEN_PACK, [] { return std::make_unique<TPUIGroup_OpenPack>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_SHOP, [] { return std::make_unique<TPUIGroup_Shop>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_MAILBOX, [] { return std::make_unique<TPUIGroup_MailBox>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_RANK_LIST, [] { return std::make_unique<TPUIGroup_RankListPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_ADS_REWARD_POPUP,
                                 [] { return std::make_unique<TPUIGroup_AdsRewardPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_FRIEND, [] { return std::make_unique<TPUIGroup_Friend>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_ACHIEVEMENT_POPUP,
                                 [] { return std::make_unique<TPUIGroup_AchievementPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_EVENT_START, [] { return std::make_unique<TPUIGroup_EventStartPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_EVENT_REWARD, [] { return std::make_unique<TPUIGroup_EventRewardPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_LEAGUE_INFO, [] { return std::make_unique<TPUIGroup_LeagueInfoPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_LEAGUE_SYSTEM_OPEN_INFO,
                                 [] { return std::make_unique<TPUIGroup_LeagueSystemOpenInfoPopup>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_LEGUE_UPDOWN_POPUP,
                                 [] { return std::make_unique<TPUIGroup_LeagueUpDownPopup>(); });
        // Passes the address of a member of this component, so the component has to outlive the UI
        // manager's use of it; the friend widgets below are lent in the same way.
        ui->FRIEND_BATTLE_HOP(&m_FriendBattleHop);
        // From here the local pointer is empty, and later steps ask TINFO for the manager instead.
        TINFO::UI_MANAGER(std::move(ui));
        Trace("TPUIManager -> TINFO.UI_MANAGER");
        auto ud = std::make_unique<TPUDManager>();
        ud->Initilaize();
        TINFO::UD_MANAGER(std::move(ud));
        if (FriendManager* friends = TINFO::friend_()) friends->SetPopupMaker(&m_FriendWidgets);
        Trace("TPUDManager -> TINFO.UD_MANAGER");
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        Trace("TAccountManager -> TINFO.ACCOUNT");
        // Both registries hold this component by plain pointer; the scene goes on owning it.
        R27_GLOBAL::TPLAY_MANAGER(this);
        TINFO::PMANAGER(this);
        Trace("QRB_9Zavedud -> R27_GLOBAL.TPLAY_MANAGER, TINFO.PMANAGER");
        // The camera manager belongs to the scene and not to TINFO, so only its pointer is
        // published. It comes after the UI and resolution managers because it is plugged into both
        // of them.
        if (CameraManager* cameras = cameraManager.get()) {
            cameras->Initialize();
            TINFO::CAMMANAGER(cameras);
            // Asked for again and tested, since the first Guard may have failed before it
            // published a resolution manager while this one still runs.
            if (ResolutionManager* resolution = TINFO::RES_MANAGER()) resolution->RENDER_OUTLET(cameras);
            if (TPUIManager* screens = TINFO::UI_MANAGER()) screens->UI_VIEW_CAMERA(cameras);
            // The game camera and the post-processing volume start switched off, so the title
            // screen shows without them.
            if (GameObject* camera = cameras->GAME_CAMERA()) camera->SetActive(false);
            cameras->DeActivePostProcessVolume();
            Trace("CameraManager -> TINFO.CAMMANAGER");
        }
        auto timeScale = std::make_unique<TimeScaleManager>();
        timeScale->Initialize();
        TINFO::TIME_SCALE(std::move(timeScale));
        Trace("TimeScaleManager -> TINFO.TIME_SCALE");
    });
}

// Each part has its own Guard, so a missing network client, for example, doesn't keep the account
// database from opening or the cut-scene director from being made.
void QRB_9Zavedud::Start() {
    Guard([&] {
        TPUIManager* ui = TINFO::UI_MANAGER();
        if (!ui) return;
        // The group has to be added before it can be made the current one. Its factory was
        // registered in Awake, so after a failed Awake there may be no UI manager and nothing to
        // add.
        ui->AddUIGroup(TPUI_GROUP::eTG_LOGO);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_LOGO);
        Trace("TPUIManager.AddUIGroup(eTG_LOGO)");
    });
    Guard([&] {
        // The lookup goes by scene path, so renaming or moving either object breaks it. The log
        // line is then the only sign, and m_NetworkClient stays empty, which the focus and quit
        // handlers test for.
        GameObject* found = GameObject::Find("GameManager/NetworkManager");
        NetworkClient* client = found ? found->GetComponent<NetworkClient>() : nullptr;
        if (!client) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "QRB_9Zavedud: no network client on \"GameManager/NetworkManager\"");
            return;
        }
        m_NetworkClient = client;
        // This component serves the client both as packet receiver and as host. Both links and the
        // UI are set before the client is published, so code that finds it through TINFO gets it
        // fully wired.
        client->SetPacketInterface(this);
        client->SetHost(this);
        client->SetUI(TINFO::UI_MANAGER());
        TINFO::NET_CLIENT(client);
        Trace("NetworkClient -> TINFO.NET_CLIENT, packet interface");
    });
    Guard([&] {
        if (TAccountManager* account = TINFO::ACCOUNT()) {
            account->OpenAccountDB();
            Trace("TAccountManager.OpenAccountDB");
        }
    });
    Guard([&] {
        auto director = std::make_unique<TPTimelineDirector>();
        // Gets the same camera manager and the same two canvases that Awake gave the UI, before it
        // is published.
        director->SetCameraManager(cameraManager.get());
        director->SetCanvas(uiCanvas.get(), upperCanvas.get());
        TINFO::TL_DIRECTOR(std::move(director));
        Trace("TPTimelineDirector -> TINFO.TL_DIRECTOR");
    });
    Guard([&] {
        if (TimeScaleManager* timeScale = TINFO::TIME_SCALE()) {
            timeScale->SetFixedFrame(E_FIXED_FRAME::eFF_FRAME_25);
            Trace("TimeScaleManager.SetFixedFrame(eFF_FRAME_25)");
        }
    });
}

// ---- after the patch --------------------------------------------------------------------------------

void QRB_9Zavedud::AfterPacthAwake() {
    // Takes at most one step per call. One Update runs After_Patch_Awake and moves to start; the
    // next runs Atfer_Patch_Start, moves to end and sets the status to play. Any other value does
    // nothing, so a finished set-up costs one comparison a frame.
    switch (m_eSetStep) {
        case enumAtferPathAwake::awake:
            // Guard's result picks the next step: only a run without an exception leads on to
            // start.
            if (Guard([&] { After_Patch_Awake(); })) {
                m_eSetStep = enumAtferPathAwake::start;
            } else {
                // The managers after the failed step are missing: the client must not go into play
                // without them. The watcher holds the failure and shows the quit popup.
                m_eSetStep = enumAtferPathAwake::end;
                Trace("the after-patch set-up failed; the game status stays " + Enum<enumGameStatus>::ToString(m_eGameStatus));
            }
            break;
        case enumAtferPathAwake::start:
            // Whatever the outcome the step ends: a failure leaves the status as it was and is not
            // tried again every frame.
            m_eSetStep = enumAtferPathAwake::end;
            Guard([&] {
                Atfer_Patch_Start();
                // The title's patch component enables the start button and shows its prompt.
                TPUIManager* ui = TINFO::UI_MANAGER();
                // The title group may be gone or never have been made, and the cast gives null for
                // a group of another class; the game then still goes on to play.
                if (auto* title = ui ? dynamic_cast<TPUIGroup_Logo*>(ui->FindUIGroup(TPUI_GROUP::eTG_LOGO)) : nullptr)
                    if (LoadAsset* patch = title->LOAD_ASSET()) patch->LoadComplete();
                // Set last, so that an exception in the start step or in the title's completion
                // leaves the status unchanged and the match loop closed.
                m_eGameStatus = enumGameStatus::play;
                Trace("game status play");
            });
            break;
        default:
            break;
    }
}

// The whole method runs under a single Guard, so a throw skips everything below it, while the
// managers published before it stay in TINFO. Keep a manager below the ones it reads.
void QRB_9Zavedud::After_Patch_Awake() {
    DataReadManager* data = TINFO::data();
    // A prefab that can't be loaded is passed over without an error, here and for the light group
    // below.
    if (GameObject* cache = data ? data->LoadObject("PreFabs/CacheSystemPrefab") : nullptr) cache->name("CacheSystem");
    if (GameObject* light = data ? data->LoadObject("Field/Field_B/Prefabs/Realtime_Light_Group") : nullptr) {
        light->name("Realtime Light Group");
        TINFO::INGAME_LIGHT(light);
        // Kept inactive after loading; whoever needs the light turns it on through
        // TINFO::INGAME_LIGHT().
        light->SetActive(false);
        Trace("Realtime Light Group -> TINFO.INGAME_LIGHT");
    }
    // Stays ahead of the table and option reads below, which all go through R27_GLOBAL.
    R27_GLOBAL::After_Patch_Initilaize();
    Trace("R27_GLOBAL.After_Patch_Initilaize");
    // Made, initialised, then published, as are the umpires and the recorder: if Initialize
    // throws, the unique_ptr destroys the half-built manager and TINFO never sees it. Once this
    // one is published, CurrentMatch can return a match.
    auto matches = std::make_unique<TMatchManager>();
    matches->Initialize();
    TINFO::TMATCH_MANAGER(std::move(matches));
    Trace("TMatchManager -> TINFO.TMATCH_MANAGER");
    auto umpires = std::make_unique<UmpireManager>();
    umpires->Initialize();
    TINFO::UP_MANAGER(std::move(umpires));
    Trace("UmpireManager -> TINFO.UP_MANAGER");
    auto recorder = std::make_unique<TBE_Recorder>();
    recorder->Initialize();
    TINFO::TBE_RECORDER(std::move(recorder));
    Trace("TBE_Recorder -> TINFO.TBE_RECORDER");
    // Owned by this component and not by TINFO, so it lives exactly as long as the component does.
    m_TPM = std::make_unique<TPM>();
    m_TPM->Initilaize();
    Trace("TPM.Initilaize");
    TINFO::GROUND_MANAGER(std::make_unique<GroundManager>());
    {
        // The stadium, dugout and item templates the bundles do not ship.
        const TBLManager* partsTables = R27_GLOBAL::TBL_MANAGER();
        // Called even when the tables are missing, with a null parts table in that case, so the
        // templates are requested either way.
        StadiumTemplate::AddBuiltIn(partsTables ? partsTables->GetTable<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM)
                                                : nullptr);
    }
    Trace("GroundManager -> TINFO.GROUND_MANAGER");
    if (OptionManager* options = R27_GLOBAL::OPTION_MANAGER()) options->SetOptionSetting();
    Trace("OptionManager.SetOptionSetting");
    auto customize = std::make_unique<CustomizeSystem>();
    // Only the prefab path is set here. CustomizeSystem::Initialize follows one step later, in
    // Atfer_Patch_Start, and by then the path has to be in place.
    customize->PREFAB_NAME("UIPrefabs/CustomizeSystem");
    TINFO::CUST_SYSTEM(std::move(customize));
    Trace("CustomizeSystem -> TINFO.CUST_SYSTEM");
    auto scoreBoard = std::make_unique<EScoreBoard>();
    scoreBoard->PREFAB_NAME("PreFabs/Canvas_Score");
    TINFO::ESCORE(std::move(scoreBoard));
    Trace("EScoreBoard -> TINFO.ESCORE");
    // Until this line the match queries the network client makes further down answer with their
    // fallback values.
    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    Trace("RTPlayManager -> TINFO.RTPLAY");
    if (CameraManager* cameras = cameraManager.get()) {
        // The second half of the camera set-up; Awake ran Initialize before the patch. It comes
        // before BuildCrowdManager, which takes the game camera from this manager.
        cameras->After_Patch_Initialize();
        Trace("CameraManager.After_Patch_Initialize");
    }
    if (TimeScaleManager* timeScale = TINFO::TIME_SCALE()) {
        timeScale->After_Patch_Initialize();
        Trace("TimeScaleManager.After_Patch_Initialize");
    }
    TINFO::TUT_MANAGER(std::make_unique<TutorialManager>());
    Trace("TutorialManager -> TINFO.TUT_MANAGER");
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PreLoad();
        Trace("SoundManager.PreLoad");
    }
    BuildCrowdManager();
    BuildPitchTrack();
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    // Without the rule table the step is skipped, and the physics keeps the parameters it already
    // has.
    if (const auto* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr) {
        // The trace names the step by the table whose values it applies.
        BBMath::ApplyPhysicParameter(*rules);
        Trace("SIRuleDefineTBL.ApplyPhysicParameter");
    }
    QRB9_AI::Initilaize(tables);
    Trace("QRB9_AI.Initilaize");
}

// Loads the 3D crowd when the option asks for it. With the option off nothing is loaded or
// published, so users of TINFO's crowd manager have to cope with there being none.
void QRB_9Zavedud::BuildCrowdManager() {
    if (!GAME_OPTION_MANAGER::USE_3D_CROWD()) return;
    DataReadManager* data = TINFO::data();
    GameObject* crowd = data ? data->LoadObject("PreFabs/CrowdManager_1") : nullptr;
    CrowdGroupManager* manager = crowd ? crowd->GetComponent<CrowdGroupManager>() : nullptr;
    // One test covers three cases: no data manager, no prefab, or a prefab without the component.
    // It logs and returns instead of throwing, so the rest of the after-patch step still runs
    // without a crowd.
    if (!manager) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "BuildCrowdManager LoadedObject == nul");
        return;
    }
    TINFO::CROWD_MANAGER(manager);
    CameraManager* cameras = cameraManager.get();
    // The culling camera is set before Initialize, so the crowd manager has it from its first
    // step; it is null when the scene has no camera manager.
    manager->CULL_CAMERA(cameras ? cameras->GAME_CAMERA() : nullptr);
    manager->Initialize();
    Trace("CrowdGroupManager -> TINFO.CROWD_MANAGER");
}

// Loads and publishes the pitch track in the same way as the crowd, but with no option to turn it
// off. A failed load is logged and set-up continues.
void QRB_9Zavedud::BuildPitchTrack() {
    DataReadManager* data = TINFO::data();
    GameObject* track = data ? data->LoadObject("PreFabs/PitchTrack") : nullptr;
    PitchTrack* pitchTrack = track ? track->GetComponent<PitchTrack>() : nullptr;
    if (!pitchTrack) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "BuildPitchTrack LoadedObject == nul");
        return;
    }
    // Needs no test of its own: a component was found, so the object it sits on exists.
    track->name("PitchTrack");
    TINFO::PITCH_TRACK(pitchTrack);
    pitchTrack->Initialize();
    Trace("PitchTrack -> TINFO.PITCH_TRACK");
}

// The second after-patch step, one Update after the managers were made. A missing sound manager,
// audio cache or customize system is skipped, and the game still reaches play.
void QRB_9Zavedud::Atfer_Patch_Start() {
    if (SoundManager* sound = SoundManager::Instance())
        if (AudioCache* cache = sound->AUDIO_CACHE()) {
            cache->LoadCommentaryAudio_EN();
            Trace("AudioCache.LoadCommentaryAudio_EN");
        }
    if (CustomizeSystem* customize = TINFO::CUST_SYSTEM()) {
        customize->Initialize();
        Trace("CustomizeSystem.Initialize");
    }
}

// ---- the loop ---------------------------------------------------------------------------------------

void QRB_9Zavedud::Update() {
    // Comes first, so in the frame that finishes set-up the code below already sees the status
    // play.
    AfterPacthAwake();
    // While the connection-wait window is up, the UI is updated here, once a rendered frame, even
    // when the rest of the game runs on the fixed step. MainUpdate handles the opposite case, with
    // the window down. During none and load this path stays closed.
    if (m_eGameStatus != enumGameStatus::none && m_eGameStatus != enumGameStatus::load) {
        Guard([] {
            TPUIManager* ui = TINFO::UI_MANAGER();
            if (ui && ui->WAIT_CONNECT()->GetActive()) ui->OnUpdate();
        });
    }
    // The option picks one caller for MainUpdate, either this method or FixedUpdate. The two tests
    // have to stay opposite, or the match would be stepped twice or not at all.
    if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) MainUpdate();
}

void QRB_9Zavedud::FixedUpdate() {
    if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) MainUpdate();
}

void QRB_9Zavedud::MainUpdate() {
    ++m_nMainUpdateCount;
    // Globals, UI and match each have their own Guard, so an error in one doesn't cost the others
    // their update in this tick.
    Guard([] { R27_GLOBAL::FixedUpdate(); });
    Guard([] {
        TPUIManager* ui = TINFO::UI_MANAGER();
        if (ui && !ui->WAIT_CONNECT()->GetActive()) ui->OnUpdate();
    });
    // The globals and the UI above run in every status; only the match and the cameras wait for
    // MatchStatus.
    if (!MatchStatus()) return;
    Guard([&] {
        // The match moves before the cameras, so they follow this tick's positions and not the
        // last one's. Both share a Guard: when the match throws, the cameras miss this tick as
        // well.
        if (TMatch* match = CurrentMatch()) match->Update();
        if (CameraManager* cameras = cameraManager.get()) cameras->ManagerUpdate();
    });
}

// ---- input ------------------------------------------------------------------------------------------

void QRB_9Zavedud::OnClick(int32_t iButton) {
    // The order is UI, cut-scene director, match. The match is looked up last, after the UI has
    // handled the click, so a match which that click made or destroyed is seen as it now stands.
    Guard([&] {
        TPUIManager* ui = TINFO::UI_MANAGER();
        if (ui) ui->OnClick(iButton);
        // The cut-scene buttons (make, complete) belong to the cut-scene director, which lives
        // above the UI manager's layer.
        if (TPTimelineDirector* director = TINFO::TL_DIRECTOR()) director->OnClick(iButton);
        if (!MatchStatus()) return;
        if (TMatch* match = CurrentMatch()) match->OnClick(iButton);
    });
}

// The value reaches the UI only; the match is told the button alone, through the same OnClick as a
// plain click.
void QRB_9Zavedud::OnClick(int32_t iButton, int32_t iValue) {
    Guard([&] {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnClick(iButton, iValue);
        if (TMatch* match = CurrentMatch()) match->OnClick(iButton);
    });
}

// This overload and the two number ones below offer the change to the UI first and then to the
// current match, if there is one.
void QRB_9Zavedud::OnValueChange(int32_t iControl, bool bOn) {
    Guard([&] {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnValueChange(iControl, bOn);
        if (TMatch* match = CurrentMatch()) match->OnValueChange(iControl, bOn);
    });
}

void QRB_9Zavedud::OnValueChange(int32_t iControl, int32_t iValue) {
    Guard([&] {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnValueChange(iControl, iValue);
        if (TMatch* match = CurrentMatch()) match->OnValueChange(iControl, iValue);
    });
}

void QRB_9Zavedud::OnValueChange(int32_t iControl, float fValue) {
    Guard([&] {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnValueChange(iControl, fValue);
        if (TMatch* match = CurrentMatch()) match->OnValueChange(iControl, fValue);
    });
}

// Text goes to the UI alone; the match has no part in it.
void QRB_9Zavedud::OnValueChange(int32_t iControl, const std::string& text) {
    Guard([&] {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnValueChange(iControl, text);
    });
}

void QRB_9Zavedud::OnEnterModule(int32_t eState) {
    Guard([&] {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnEnterModule(eState);
    });
}

// Turns a stick event into the parameter the match understands. The names differ between the two
// sides: BAT becomes HIT_STICK and THROW becomes PIT_STICK, so eZST_ACTION_THROW_UP gives
// eIPT_ACTION_PIT_STICK_UP. A stick without a case here gives eIPT_NONE, so a new stick type needs
// its own line.
IPARAM_TYPE QRB_9Zavedud::StickParameter(ZONESTICK_TYPE eStickType) {
    switch (eStickType) {
        case ZONESTICK_TYPE::eZST_ACTION_CONTACT_POS: return IPARAM_TYPE::eIPT_ACTION_CONTACT_POS;
        case ZONESTICK_TYPE::eZST_ACTION_CONTACT_UP: return IPARAM_TYPE::eIPT_ACTION_CONTACT_UP;
        case ZONESTICK_TYPE::eZST_ACTION_CONTACT_DOWN: return IPARAM_TYPE::eIPT_ACTION_CONTACT_DOWN;
        case ZONESTICK_TYPE::eZST_ACTION_BAT_POS: return IPARAM_TYPE::eIPT_ACTION_HIT_STICK;
        case ZONESTICK_TYPE::eZST_ACTION_BAT_UP: return IPARAM_TYPE::eIPT_ACTION_HIT_STICK_UP;
        case ZONESTICK_TYPE::eZST_ACTION_BAT_DOWN: return IPARAM_TYPE::eIPT_ACTION_HIT_STICK_DOWN;
        case ZONESTICK_TYPE::eZST_ACTION_PREDICT_BAT_POS: return IPARAM_TYPE::eIPT_ACTION_PREDICT_HIT_STICK;
        case ZONESTICK_TYPE::eZST_ACTION_PREDICT_BAT_UP: return IPARAM_TYPE::eIPT_ACTION_PREDICT_HIT_STICK_UP;
        case ZONESTICK_TYPE::eZST_ACTION_PREDICT_BAT_DOWN: return IPARAM_TYPE::eIPT_ACTION_PREDICT_HIT_STICK_DOWN;
        case ZONESTICK_TYPE::eZST_ACTION_THROW_POS: return IPARAM_TYPE::eIPT_ACTION_PIT_STICK;
        case ZONESTICK_TYPE::eZST_ACTION_THROW_UP: return IPARAM_TYPE::eIPT_ACTION_PIT_STICK_UP;
        case ZONESTICK_TYPE::eZST_ACTION_THROW_DOWN: return IPARAM_TYPE::eIPT_ACTION_PIT_STICK_DOWN;
        case ZONESTICK_TYPE::eZST_ACTION_BUNT_POS: return IPARAM_TYPE::eIPT_ACTION_BUNT_POS;
        case ZONESTICK_TYPE::eZST_ACTION_BUNT_UP: return IPARAM_TYPE::eIPT_ACTION_BUNT_UP;
        case ZONESTICK_TYPE::eZST_ACTION_BUNT_DOWN: return IPARAM_TYPE::eIPT_ACTION_BUNT_DOWN;
        case ZONESTICK_TYPE::eZST_ACTION_BAT_CONTACT_POS: return IPARAM_TYPE::eIPT_ACTION_HIT_CONTACT_POS;
        case ZONESTICK_TYPE::eZST_ACTION_BAT_CONTACT_UP: return IPARAM_TYPE::eIPT_ACTION_HIT_CONTACT_UP;
        case ZONESTICK_TYPE::eZST_ACTION_BAT_CONTACT_DOWN: return IPARAM_TYPE::eIPT_ACTION_HIT_CONTACT_DOWN;
        default: return IPARAM_TYPE::eIPT_NONE;
    }
}

// Only a release counts: a press gives eIPT_NONE whatever the stick. The bat, predicted-bat and
// throw position sticks turn a release into their _UP parameter, and the other sticks, bunt and
// contact among them, give eIPT_NONE.
IPARAM_TYPE QRB_9Zavedud::StickDownUpParameter(ZONESTICK_TYPE eStickType, bool bDown) {
    if (bDown) return IPARAM_TYPE::eIPT_NONE;
    switch (eStickType) {
        case ZONESTICK_TYPE::eZST_ACTION_BAT_POS: return IPARAM_TYPE::eIPT_ACTION_HIT_STICK_UP;
        case ZONESTICK_TYPE::eZST_ACTION_PREDICT_BAT_POS: return IPARAM_TYPE::eIPT_ACTION_PREDICT_HIT_STICK_UP;
        case ZONESTICK_TYPE::eZST_ACTION_THROW_POS: return IPARAM_TYPE::eIPT_ACTION_PIT_STICK_UP;
        default: return IPARAM_TYPE::eIPT_NONE;
    }
}

void QRB_9Zavedud::OnStickChange(ZONESTICK_TYPE eStickType, const Vector2& v2Pos) {
    Guard([&] {
        // The 2D stick position travels in x and y, with z fixed at 0. An unmapped stick is still
        // sent, as eIPT_NONE, so the match has to accept that value.
        if (TMatch* match = CurrentMatch()) match->SendParameter(StickParameter(eStickType), Vector3(v2Pos.x, v2Pos.y, 0.0f));
    });
}

void QRB_9Zavedud::OnStickDownUPChange(ZONESTICK_TYPE eStickType, bool bDown) {
    Guard([&] {
        // A release carries no position, so the vector is zero and the parameter type alone holds
        // the meaning.
        if (TMatch* match = CurrentMatch()) match->SendParameter(StickDownUpParameter(eStickType, bDown), Vector3::zero());
    });
}

// ---- play events and worker jobs --------------------------------------------------------------------

CORUTINE_WORKER QRB_9Zavedud::RequestWorker(int32_t ePlayEvent) {
    switch (static_cast<PLAY_EVENT>(ePlayEvent)) {
        case PLAY_EVENT::ePE_RQ_SEASON_INFO_LOAD: return CORUTINE_WORKER::eCW_SEASON_INFO_LOAD;
        case PLAY_EVENT::ePE_RQ_PLAYER_PHOTO_MAKE: return CORUTINE_WORKER::eCW_PLAYER_PHOTO_MAKE;
        case PLAY_EVENT::ePE_RQ_NEW_PLAYER_PHOTO_MAKE: return CORUTINE_WORKER::eCW_NEW_PLAYER_PHOTO_MAKE;
        case PLAY_EVENT::ePE_RQ_PLAYER_PHOTO_MAKE_ALL: return CORUTINE_WORKER::eCW_PLAYER_PHOTO_MAKE_ALL;
        case PLAY_EVENT::ePE_RQ_LOAD_STADIUM_10000: return CORUTINE_WORKER::eCW_LOADING_STADIUM;
        case PLAY_EVENT::ePE_RQ_PHOTO_MAKE_LOGO: return CORUTINE_WORKER::eCW_MAKE_PHOTO_LOGO;
        default: return CORUTINE_WORKER::eCW_NONE;
    }
}

void QRB_9Zavedud::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    Guard([&] {
        // Job requests are served here and go no further, so they work with no match running; the
        // match never sees them.
        const CORUTINE_WORKER worker = RequestWorker(ePlayEvent);
        if (worker != CORUTINE_WORKER::eCW_NONE) {
            const bool stadium = ePlayEvent == static_cast<int32_t>(PLAY_EVENT::ePE_RQ_LOAD_STADIUM_10000);
            // Only the stadium job carries a value. The others pass nullopt, and RunWorkerJobs
            // then leaves SetValue out.
            QueueWorker(worker, stadium ? std::optional<int32_t>(kStadiumWorkerValue) : std::nullopt);
            return;
        }
        if (TMatch* match = CurrentMatch()) match->OnPlayEvent(ePlayEvent, tbeObj);
    });
}

// Adds a job and makes sure one coroutine is emptying the queue. A request that arrives while it
// runs is only appended, and the running loop picks it up in its turn.
void QRB_9Zavedud::QueueWorker(CORUTINE_WORKER eWorker, std::optional<int32_t> value) {
    m_WorkerJobs.push_back({eWorker, value});
    if (m_bWorkerJobRunning) return;
    // Set before the coroutine starts. If the routine ran through at once and cleared the flag,
    // setting it afterwards would leave it true with nothing running, and no later job would
    // start.
    m_bWorkerJobRunning = true;
    try {
        StartCoroutine(RunWorkerJobs());
    } catch (...) {
        // Without this reset a failed start would block the queue for good. The job itself stays
        // queued, so the next request starts a coroutine that runs both.
        m_bWorkerJobRunning = false;
        throw;
    }
}

// Jobs run strictly one after another, because CoRutineManager's registered worker and its value
// are shared by all of them.
Routine QRB_9Zavedud::RunWorkerJobs() {
    while (!m_WorkerJobs.empty()) {
        // Copied before the pop, which would leave a reference to the front element dangling.
        const WorkerJob job = m_WorkerJobs.front();
        m_WorkerJobs.pop_front();
        CoRutineManager::RegistWorker(job.eWorker);
        if (job.value) CoRutineManager::SetValue(*job.value);
        bool failed = false;
        try {
            // Suspends until the job is done, which can take many frames; jobs queued meanwhile
            // are found by the loop's next test. An exception ends this job alone, and the loop
            // goes on with the next.
            co_await CorutineWorker();
        } catch (...) {
            failed = true;
            HandleException(std::current_exception());
        }
        // A failed job leaves its worker behind; the next job registers its own.
        if (failed) CoRutineManager::RemoveWorker();
    }
    // Reached once the queue is empty, with no suspension between that test and this line, so no
    // request can slip in between and be left waiting.
    m_bWorkerJobRunning = false;
}

// Drives the registered worker by calling it with a rising count until it reports completion,
// spreading the calls over frames.
Routine QRB_9Zavedud::CorutineWorker() {
    // Call 0 is always followed by call 1, since its result isn't tested, so a worker has to
    // expect at least these two calls.
    CORUTINE_RESULT result = CoRutineManager::WorkdProcess(0);
    int32_t count = 0;
    // Starts at 1 because call 0 has already used part of this frame. With a limit of 3, the first
    // frame makes calls 0, 1 and 2, and the next makes 3, 4 and 5.
    int callsThisFrame = 1;
    do {
        result = CoRutineManager::WorkdProcess(++count);
        ++callsThisFrame;
        // The frame ends when the worker asks for it or when the limit is reached, whichever comes
        // first, so a long job can't hold up the picture. The counter then restarts at 0, as the
        // new frame has made no call yet.
        if (result == CORUTINE_RESULT::eCR_CONTINUE_YIELD || callsThisFrame >= kWorkerCallsPerFrame) {
            co_await WaitForFrame();
            callsThisFrame = 0;
        }
    } while (result != CORUTINE_RESULT::eCR_COMPLETE);
    // Reached only by a job that ran to completion; after an exception RunWorkerJobs removes the
    // worker instead.
    CoRutineManager::WorkComplete();
}

// ---- packets ------------------------------------------------------------------------------------------

void QRB_9Zavedud::OnProcessPacket(PKI_TYPE iType, uint16_t usPacketType, const std::vector<uint8_t>& /*pPacket*/,
                                   uint8_t /*btSequence*/) {
    // A packet its reader finds malformed goes back to the connection layer, which drops and reports
    // it while later packets keep flowing; any other error is the handler's and goes to the watcher.
    try {
        // Packets of other kinds are dropped here without a word. The handlers get the packet type
        // only; neither the bytes nor the sequence number is passed on.
        if (iType != PKI_TYPE::ePKIT_TCP_NETWORK && iType != PKI_TYPE::ePKIT_BUFFER) return;
        const auto eType = static_cast<PACKET_TYPE>(usPacketType);
        TPUIManager* ui = TINFO::UI_MANAGER();
        // The UI comes first, and returning true uses the packet up, so the match sees only what
        // the UI left.
        if (ui && ui->OnProcessPacket(eType)) return;
        if (TMatch* match = CurrentMatch()) match->OnProcessPacket(eType);
    } catch (...) {
        // Guard isn't used in this method because it would swallow this case too. The bare throw
        // passes on the original exception, which the connection layer needs to recognise.
        if (PacketReader::IsMalformedPacket(std::current_exception())) throw;
        HandleException(std::current_exception());
    }
}

// ---- the network client's host -----------------------------------------------------------------------

std::string QRB_9Zavedud::ClientVersion() const {
    // Joins the three parts with dots: 1, 4 and 12 read "1.4.12".
    return Format("{0}.{1}.{2}", m_Version.x, m_Version.y, m_Version.z);
}

void QRB_9Zavedud::ReStartStart() { TINFO::restart_mgr()->Start(); }

// The host calls from here on do nothing when their manager doesn't exist yet. They have no Guard,
// so an exception from one goes back to the network client that called it.
void QRB_9Zavedud::MatchCheckClear() {
    if (MatchCheckManager* watchdog = TINFO::match_check()) watchdog->Clear();
}

void QRB_9Zavedud::MatchCheckWait(const std::string& text) {
    if (MatchCheckManager* watchdog = TINFO::match_check()) watchdog->Wait(text);
}

void QRB_9Zavedud::MatchCheckBattleState(bool value) {
    if (MatchCheckManager* watchdog = TINFO::match_check()) watchdog->BattleState(value);
}

// Ends the current match only; the match manager stays and can hold another one.
void QRB_9Zavedud::DestoryCurrMatch() {
    if (TMatchManager* matches = TINFO::TMATCH_MANAGER()) matches->DestoryCurrMatch();
}

void QRB_9Zavedud::ApplyNormalTimeScale() {
    if (TimeScaleManager* timeScale = TINFO::TIME_SCALE()) timeScale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
}

void QRB_9Zavedud::StopAllSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAll(0.0f);
}

// Gives 0 while there is no online match manager, that is, until After_Patch_Awake has made it.
uint32_t QRB_9Zavedud::GetMatchUID() const {
    const RTPlayManager* online = TINFO::RTPLAY();
    return online ? online->GetMatchUID() : 0;
}

// Without an online match manager the answer is eBS_NOT_EXIST, so the client can ask at any time,
// even on the title screen.
E_BATTLE_STATUS QRB_9Zavedud::BattleStatus() const {
    const RTPlayManager* online = TINFO::RTPLAY();
    return online ? online->BATTLE_STATUS() : E_BATTLE_STATUS::eBS_NOT_EXIST;
}

E_REQUEST_GAME_TYPE QRB_9Zavedud::RequestGameType() const {
    const RTPlayManager* online = TINFO::RTPLAY();
    return online ? online->REQUEST_GAME_TYPE() : E_REQUEST_GAME_TYPE::eRGT_NONE;
}

void QRB_9Zavedud::ClearRTPlay() {
    if (RTPlayManager* online = TINFO::RTPLAY()) online->Clear();
}

void QRB_9Zavedud::RestoreLeagueLevel() {
    if (RTPlayManager* online = TINFO::RTPLAY()) online->RestoreLeagueLevel();
}

// ---- focus and quit -----------------------------------------------------------------------------------

void QRB_9Zavedud::OnApplicationFocus(bool focus) {
    Guard([&] {
        m_bApplicationPause = !focus;
        const float now = Time::realtimeSinceStartup();
        // Losing focus only notes the time; the connection is left alone until focus returns.
        if (!focus) {
            m_PauseTime = now;
            return;
        }
        // How long the game was away, on the real-time clock, which a changed time scale doesn't
        // affect. Focus lost at 100 and back at 130 gives 30.
        const float span = now - m_PauseTime;
        NetworkClient* client = m_NetworkClient.get();
        // A connection that survived is left as it is. The client reconnects when the check finds
        // it gone, or when the span is negative and so can't be a real absence. In the example
        // above it would be handed 30.
        if (client && (!client->CheckConnectedFocus() || span < 0.0f)) client->OnApplicationFocus_ConnectServer(span);
    });
}

void QRB_9Zavedud::OnApplicationQuit() {
    Guard([&] {
        // The connection is closed before the databases, so no packet handler is left to reach for
        // a database that has already been destroyed.
        if (NetworkClient* client = m_NetworkClient.get()) client->ForceDisConnect();
        if (R27_GLOBAL::DB_MANAGER()) R27_GLOBAL::DB_MANAGER()->Destroy();
    });
}

}  // namespace ballpark
