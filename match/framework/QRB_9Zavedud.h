#pragma once
// The scene host: the behaviour the engine creates at start-up, which builds every manager and runs
// the per-frame loop. It is the play manager of the scene (R27_GLOBAL::TPLAY_MANAGER(), TINFO::PMANAGER()).
// It runs the creation stage, the after-patch set-up and the global per-frame step; it has no scene
// start, UI or match updates, nor packet and input routing.
//
// Headless start-up:
//     GameObject* root = GameObject::Create("QRB_9Zavedud");
//     root->AddComponent<QRB_9Zavedud>();      // Awake runs the creation stage
//     PlayerLoop::RunFrames(1);
#include <memory>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "foundation/WatchException.h"

namespace ballpark {

class CameraManager;

#define ENUM_TYPE enumGameStatus
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/enumGameStatus.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE enumAtferPathAwake
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/enumAtferPathAwake.def"
#include "engine/enum/EnumDefine.inc"

class QRB_9Zavedud : public Cloneable<QRB_9Zavedud, BehaviourExt> {
public:
    QRB_9Zavedud() = default;
    QRB_9Zavedud(const QRB_9Zavedud& other);

    // Creation stage: resolution manager, own exception watcher, R27_GLOBAL::Initilaize, the options
    // file, UI manager, UI data store, account, the play manager registration, camera manager and
    // time-scale manager. An exception stops the stage and goes to the own watcher.
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    // The per-frame update: the global step first (its exception goes to the own watcher).
    void UpdateProcess();

    // The after-patch construction, run at the start of every per-frame callback: `awake` runs
    // After_Patch_Awake and moves to `start`; `start` runs Atfer_Patch_Start, moves to `end` and sets
    // the game status to `play`. Each step is guarded.
    void AfterPacthAwake();
    // It makes the data managers and every table (R27_GLOBAL::After_Patch_Initilaize) and the match
    // manager; no presentation, match or UI managers.
    void After_Patch_Awake();
    void Atfer_Patch_Start();

    void OnClick(int32_t) override {}
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnEnterModule(int32_t) override {}
    void OnPlayEvent(int32_t, const std::any&) override {}
    void OnStickChange(ZONESTICK_TYPE, const Vector2&) override {}
    void OnStickDownUPChange(ZONESTICK_TYPE, bool) override {}

    // The scene host's own watcher (start-up steps, per-frame update, UI events, packet dispatch).
    WatchException* WATCH_EXCEPTION() const { return m_WatchException.get(); }
    // Hands an exception to the own watcher; a failure of the watcher itself is written to the
    // console, so a guard never lets an exception out of a frame.
    void HandleException(std::exception_ptr ex);

    // The game status; the patch flow writes it directly.
    enumGameStatus m_eGameStatus = enumGameStatus::none;
    enumGameStatus GameStatus() const { return m_eGameStatus; }
    void GameStatus(enumGameStatus value) { m_eGameStatus = value; }
    // The after-patch step; awake starts the after-patch set-up in the per-frame update.
    enumAtferPathAwake m_eSetStep = enumAtferPathAwake::none;

    // The camera manager of the scene, set with the scene.
    Ref<CameraManager> m_CameraManager;

private:
    std::unique_ptr<WatchException> m_WatchException;
};

}  // namespace ballpark
