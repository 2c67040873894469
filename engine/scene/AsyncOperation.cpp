/*
 * Queues scene loads by name; each RunSceneLoads call looks only at the front request, so one that
 * is held back blocks those behind it.
 */
#include "engine/scene/AsyncOperation.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

std::shared_ptr<AsyncOperation> Scene::LoadSceneAsync(const std::string& name) {
    auto& w = detail::World::Get();
    // An unknown name fails here, in the caller's own stack, instead of a frame later inside
    // Guard.
    if (w.builders.find(name) == w.builders.end())
        throw std::invalid_argument("Scene::LoadSceneAsync: no scene named \"" + name + "\"");
    auto op = std::make_shared<AsyncOperation>(name);
    op->m_requestFrame = Time::frameCount();
    w.sceneLoads.push_back(op);
    return op;
}

void Scene::RunSceneLoads() {
    auto& w = detail::World::Get();
    if (w.sceneLoads.empty()) return;
    std::shared_ptr<AsyncOperation> op = w.sceneLoads.front();
    // A request made during this frame's services waits for the next frame.
    if (op->m_requestFrame >= Time::frameCount()) return;
    if (!op->m_allowSceneActivation) {
        op->m_progress = 0.9f;
        return;
    }
    // Dequeued and marked done before the builder runs, so a builder that throws is not run again
    // next frame.
    w.sceneLoads.erase(w.sceneLoads.begin());
    op->m_progress = 1.0f;
    op->m_done = true;
    detail::World::Guard([&] { LoadScene(op->m_sceneName); });
}

}  // namespace engine
