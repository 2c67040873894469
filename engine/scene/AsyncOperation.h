#pragma once
// AsyncOperation: a scene load that runs over the coming frames, its progress polled once a frame.
//
//     std::shared_ptr<engine::AsyncOperation> op = engine::Scene::LoadSceneAsync("Main");
//     while (!op->isDone()) {
//         show(op->progress());
//         co_await engine::WaitForFrame();
//     }
//
// Scenes are built by code, so a load has nothing to stream: at the start of the first frame after
// the request (before any Start of that frame) the scene is loaded as Scene::LoadScene does, and the
// operation reads done with progress 1. Until then progress reads 0. With allowSceneActivation
// false the load stops short of activation (progress 0.9, not done) and later requests wait behind
// it; once activation is allowed again it activates at the start of the next frame. Requests are
// served one per frame, in the order they were made. An exception of the scene's builder goes to
// the scene's exception handler (out of the frame when none is set); the operation ends either way.
// Main thread only.

#include <string>

namespace engine {

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

    const std::string& sceneName() const { return m_sceneName; }
    // 0 while waiting, 0.9 when held before activation, 1 when done.
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation() const { return m_allowSceneActivation; }
    void allowSceneActivation(bool value) { m_allowSceneActivation = value; }

private:
    friend class Scene;
    std::string m_sceneName;
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_allowSceneActivation = true;
    int m_requestFrame = 0;
};

}  // namespace engine
