#include "match/framework/QRB_9Zavedud.h"

#include "engine/log/Console.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TimeScaleManager.h"
#include "net/TAccountManager.h"
#include "presentation/CameraManager.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/TPUDManager.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

QRB_9Zavedud::QRB_9Zavedud(const QRB_9Zavedud& other)
    : Cloneable<QRB_9Zavedud, BehaviourExt>(other), m_CameraManager(other.m_CameraManager) {}

void QRB_9Zavedud::HandleException(std::exception_ptr ex) {
    try {
        if (!m_WatchException) {
            m_WatchException = std::make_unique<WatchException>();
            m_WatchException->Initialize();
        }
        m_WatchException->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, ex);
    } catch (const std::exception& e) {
        Console::LogError(std::string("WatchException failed: ") + e.what());
    } catch (...) {
        Console::LogError("WatchException failed");
    }
}

void QRB_9Zavedud::Awake() {
    try {
        TINFO::RES_MANAGER(std::make_unique<ResolutionManager>(0, 0));
        m_WatchException = std::make_unique<WatchException>();
        m_WatchException->Initialize();
        R27_GLOBAL::Initilaize();
        GAME_OPTION_MANAGER::Initialize();
        TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
        auto ud = std::make_unique<TPUDManager>();
        ud->Initialize();
        TINFO::UD_MANAGER(std::move(ud));
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        R27_GLOBAL::TPLAY_MANAGER(this);
        TINFO::PMANAGER(this);
        if (m_CameraManager) {
            m_CameraManager->Initialize();
            TINFO::CAMMANAGER(m_CameraManager.get());
        }
        auto timeScale = std::make_unique<TimeScaleManager>();
        timeScale->Initialize();
        TINFO::TIME_SCALE(std::move(timeScale));
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void QRB_9Zavedud::FixedUpdate() {
    AfterPacthAwake();
    if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) UpdateProcess();
}

void QRB_9Zavedud::Update() {
    AfterPacthAwake();
    if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) UpdateProcess();
}

void QRB_9Zavedud::AfterPacthAwake() {
    switch (m_eSetStep) {
        case enumAtferPathAwake::awake:
            try {
                After_Patch_Awake();
            } catch (...) {
                HandleException(std::current_exception());
            }
            m_eSetStep = enumAtferPathAwake::start;
            break;
        case enumAtferPathAwake::start:
            try {
                Atfer_Patch_Start();
                m_eSetStep = enumAtferPathAwake::end;
                m_eGameStatus = enumGameStatus::play;
            } catch (...) {
                HandleException(std::current_exception());
            }
            break;
        default:
            break;
    }
}

void QRB_9Zavedud::After_Patch_Awake() {
    R27_GLOBAL::After_Patch_Initilaize();
    auto matchManager = std::make_unique<TMatchManager>();
    matchManager->Initialize();
    TINFO::TMATCH_MANAGER(std::move(matchManager));
}

void QRB_9Zavedud::Atfer_Patch_Start() {}

void QRB_9Zavedud::UpdateProcess() {
    try {
        R27_GLOBAL::FixedUpdate();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

}  // namespace ballpark
