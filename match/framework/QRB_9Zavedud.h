#pragma once
// QRB_9Zavedud: the scene host, the first object of the play scene. It builds every manager in a
// fixed order and registers it in TINFO or R27_GLOBAL, runs the client's one per-frame loop (the
// global clock, the UI manager, the current match's state machine and the camera manager) and is the
// single receiver of UI input, play events, state-entry notices and the packets the network client
// does not handle itself, which it routes to the UI manager and the current match.
//
//     creation (Awake)     resolution manager, screen never sleeps, own exception watcher,
//                          R27_GLOBAL::Initilaize, options, UI manager, UI data store, account,
//                          the host as play manager, camera manager, time-scale manager (a failed
//                          R27_GLOBAL::Initilaize stops only the steps before the options)
//     scene start (Start)  title group, network client (its packet receiver is the host), account
//                          database, cut-scene director, fixed step 0.04 s
//     after the patch      two steps on two consecutive frames once the loader sets the step to
//                          `awake`: After_Patch_Awake (tables and the managers that need them), then
//                          Atfer_Patch_Start, after which the game status becomes `play`; when the
//                          first step fails the second does not run and the status stays as it was
//     each frame           AfterPacthAwake; the UI while the wait-connection overlay is up (not in
//                          `none` or `load`); MainUpdate unless it runs at the fixed step
//     MainUpdate           the global clock; the UI (overlay down); in `check_ver` and from `play`
//                          on, the current match's step and then the camera manager
//
// The host is the network client's packet interface and host (NetworkHost): the client's pause,
// version, watchdog, match, time-scale, sound and online-match requests reach the registry through it.
//
// Every step the host runs for others is guarded: an exception goes to the host's own watcher (kind
// eWE_PLAY_SCENE_DETECT), which keeps the first one, shows the quit popup and reports it; the loop
// goes on. Each step of the start-up writes one console line ("QRB_9Zavedud: ..."), so a run shows
// the order in which the managers were made and registered.
//
// Request play events (4 to 8 and 10) start a background worker job. Jobs run one after another on
// the host: a request while a job runs waits for it, and its worker becomes the single current worker
// only when its own job starts, so a running worker is never replaced under its job.
//
// Headless start-up:
//     GameObject* root = GameObject::Create("QRB_9Zavedud");
//     root->AddComponent<QRB_9Zavedud>();      // Awake runs the creation stage
//     PlayerLoop::RunFrames(1);                // Start: the scene start
#include <any>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "foundation/BehaviourExt.h"
#include "foundation/CoRutineManager.h"
#include "foundation/Engine.h"
#include "foundation/WatchException.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/framework/ITBEEventHandler.h"
#include "net/NetworkHost.h"
#include "net/PacketInterface.h"
#include "ui/friend/FriendBattleHop.h"
#include "ui/friend/FriendWidgetMaker.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace ballpark {

class CameraManager;
class NetworkClient;
class TMatch;
class TPM;

#define ENUM_TYPE enumGameStatus
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/enumGameStatus.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE enumAtferPathAwake
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/enumAtferPathAwake.def"
#include "engine/enum/EnumDefine.inc"

class QRB_9Zavedud : public Cloneable<QRB_9Zavedud, BehaviourExt>,
                     public ITBEEventHandler,
                     public PacketInterface,
                     public NetworkHost {
public:
    // Worker calls in one frame without a wait before the job waits a frame anyway, so a worker that
    // never yields cannot hold the frame.
    static constexpr int kWorkerCallsPerFrame = 256;
    static constexpr int32_t kStadiumWorkerValue = 10000;

    QRB_9Zavedud();
    QRB_9Zavedud(const QRB_9Zavedud& other);
    ~QRB_9Zavedud() override;

    // Engine callbacks.
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // Focus and quit, told by the platform.
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit();

    // The after-patch construction (see above) and the main loop step.
    void AfterPacthAwake();
    void After_Patch_Awake();
    void Atfer_Patch_Start();
    void MainUpdate();

    // BehaviourExt: input, state notices and play events.
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t iButton, int32_t iValue) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnValueChange(int32_t iControl, float fValue) override;
    void OnValueChange(int32_t iControl, const std::string& text) override;
    void OnEnterModule(int32_t eState) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    void OnStickChange(ZONESTICK_TYPE eStickType, const Vector2& v2Pos) override;
    void OnStickDownUPChange(ZONESTICK_TYPE eStickType, bool bDown) override;
    // ITBEEventHandler and PacketInterface.
    void OnTEBEvent(int32_t /*eEvent*/, const std::any& /*tbeObj*/) override {}
    void OnConnectionEvent(ORTCPEventType /*eventType*/, ORTCPEventParams& /*eventParams*/) override {}
    // Kinds ePKIT_TCP_NETWORK and ePKIT_BUFFER: offered to the UI manager, and to the current match
    // when the UI does not take it; any other kind is ignored. Body and sequence are not passed on.
    // A packet whose reader finds it malformed goes back to the connection layer (dropped and
    // reported); any other error goes to the host's watcher.
    void OnProcessPacket(PKI_TYPE iType, uint16_t usPacketType, const std::vector<uint8_t>& pPacket,
                         uint8_t btSequence) override;

    // The parameter a stick movement sends; eIPT_NONE for a stick without one.
    static IPARAM_TYPE StickParameter(ZONESTICK_TYPE eStickType);
    // The parameter a stick press or release sends: the release of the bat, predict-bat and throw
    // sticks sends their "up" parameter, everything else eIPT_NONE.
    static IPARAM_TYPE StickDownUpParameter(ZONESTICK_TYPE eStickType, bool bDown);
    // The worker kind a request play event starts; eCW_NONE for every other event.
    static CORUTINE_WORKER RequestWorker(int32_t ePlayEvent);

    enumGameStatus GameStatus() const { return m_eGameStatus; }
    void GameStatus(enumGameStatus value) { m_eGameStatus = value; }
    bool Pause() const override { return m_bApplicationPause; }

    // NetworkHost: what the network client asks of the application root, through the registry.
    std::string ClientVersion() const override;
    void ReStartStart() override;
    void MatchCheckClear() override;
    void MatchCheckWait(const std::string& text) override;
    void MatchCheckBattleState(bool value) override;
    void DestoryCurrMatch() override;
    void ApplyNormalTimeScale() override;
    void StopAllSound() override;
    uint32_t GetMatchUID() const override;
    E_BATTLE_STATUS BattleStatus() const override;
    E_REQUEST_GAME_TYPE RequestGameType() const override;
    void ClearRTPlay() override;
    void RestoreLeagueLevel() override;
    // The transform of the main / upper UI canvas; none when it is missing.
    Transform* GetUICanvas() const;
    Transform* GetUpperUICanvas() const;
    // The host's own watcher (not R27_GLOBAL::WATCH_EXCEPTION()).
    WatchException* WATCH_EXCEPTION() const { return m_ExceptionDetect.get(); }
    NetworkClient* NETWORK_CLIENT() const;
    TPM* PITCH_MANAGER() const { return m_TPM.get(); }
    // Main-loop steps run since the host was made.
    uint64_t MAIN_UPDATE_COUNT() const { return m_nMainUpdateCount; }
    // Worker jobs waiting behind the running one, and whether one runs.
    size_t PendingWorkerJobs() const { return m_WorkerJobs.size(); }
    bool WorkerJobRunning() const { return m_bWorkerJobRunning; }

    // Set with the scene (any may be absent headless).
    Ref<CameraManager> cameraManager;
    Ref<Canvas> uiCanvas;
    Ref<Canvas> upperCanvas;
    // The client version, sent as "{0}.{1}.{2}".
    Vector3 m_Version{1.0f, 0.0f, 11.0f};

    // The game status; the title screen's loader writes it directly.
    enumGameStatus m_eGameStatus = enumGameStatus::none;
    // The after-patch step; the loader sets `awake` when the download ends.
    enumAtferPathAwake m_eSetStep = enumAtferPathAwake::none;

private:
    struct WorkerJob {
        CORUTINE_WORKER eWorker = CORUTINE_WORKER::eCW_NONE;
        std::optional<int32_t> value;
    };

    // Runs the step; an exception goes to the own watcher. True when the step ran through.
    template <class Step>
    bool Guard(Step&& step);
    void HandleException(std::exception_ptr ex);
    // One console line of the start-up order.
    static void Trace(const std::string& text);
    // check_ver, play, end and every value above load: the match runs and clicks reach it.
    bool MatchStatus() const;
    TMatch* CurrentMatch() const;

    void QueueWorker(CORUTINE_WORKER eWorker, std::optional<int32_t> value);
    Routine RunWorkerJobs();
    Routine CorutineWorker();
    void BuildCrowdManager();
    void BuildPitchTrack();

    std::unique_ptr<WatchException> m_ExceptionDetect;
    Ref<NetworkClient> m_NetworkClient;
    std::unique_ptr<TPM> m_TPM;
    // The friend manager's maker of its banners and request popup.
    FriendWidgetMaker m_FriendWidgets;
    // The friend battle's hop to the battle room, which outlives the friend screen.
    FriendBattleHop m_FriendBattleHop;
    bool m_bApplicationPause = false;
    float m_PauseTime = 0.0f;  // real-time seconds when focus was last lost
    uint64_t m_nMainUpdateCount = 0;
    std::deque<WorkerJob> m_WorkerJobs;
    bool m_bWorkerJobRunning = false;
};

}  // namespace ballpark
