/*
 * Two coroutines that hand the frame back between checks: one follows an asynchronous scene load
 * to its end, the other retries the stadium template until a copy is held.
 */
#include "foundation/PreLoad.h"

#include <stdexcept>

#include "engine/gui/GUI.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/Debug.h"
#include "foundation/TINFO.h"

namespace ballpark {

void PreLoad::OnGUI() {
    GUI::Box(m_DisplayRect, "Code Profiler");
    GUI::Label(m_DisplayRect, "Sample!!!! ");
}

Routine PreLoad::StartLoad(std::string strSceneName) {
    // Nothing here resets IsLoadGame, so one object loads one scene.
    if (IsLoadGame) co_return;
    IsLoadGame = true;
    m_AsyncLoad = Scene::LoadSceneAsync(strSceneName);
    // This local share keeps the operation alive across the waits, even if m_AsyncLoad is replaced
    // meanwhile.
    std::shared_ptr<AsyncOperation> load = m_AsyncLoad;
    while (!load->isDone()) {
        Debug::Log("loading ... ", load->progress());
        co_await WaitForFrame();
    }
}

void PreLoad::BuildUniformCache() { Debug::Log("BuildUniformCache!!"); }

void PreLoad2::Start() { StartCoroutine(StartRoutine()); }

Routine PreLoad2::StartRoutine() {
    co_await Init1();
    // This pass ends at once while m_Object still holds the first pass's copy.
    co_await Init1();
}

Routine PreLoad2::Init1() {
    while (!m_Object) {
        DataReadManager* facade = TINFO::data();
        if (!facade) throw std::logic_error("PreLoad2::Init1: no resource facade (the scene object \"DataReadManager\")");
        if (GameObject* stadium = facade->LoadObject(kStadiumTemplate)) m_Object = Instantiate(stadium);
        co_await WaitForFrame();
    }
}

}  // namespace ballpark
