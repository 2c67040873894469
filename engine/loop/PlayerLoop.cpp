#include "engine/loop/PlayerLoop.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct LoopState {
    bool inFrame = false;
    std::vector<std::pair<std::string, std::function<void()>>> services;
};

LoopState& Loop() { return EngineContext::Current().Get<LoopState>(); }

bool& InFrame() { return Loop().inFrame; }

struct FrameScope {
    FrameScope() {
        if (InFrame()) throw std::logic_error("PlayerLoop::RunFrame: called from inside a frame");
        InFrame() = true;
    }
    ~FrameScope() {
        Time::EndFixedStep();
        InFrame() = false;
    }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

}  // namespace

namespace {

std::vector<std::pair<std::string, std::function<void()>>>& FrameServices() { return Loop().services; }

}  // namespace

void PlayerLoop::AddFrameService(const std::string& name, std::function<void()> service) {
    for (auto& entry : FrameServices()) {
        if (entry.first == name) {
            entry.second = std::move(service);
            return;
        }
    }
    FrameServices().emplace_back(name, std::move(service));
}

void PlayerLoop::RemoveFrameService(const std::string& name) {
    auto& services = FrameServices();
    std::erase_if(services, [&](const auto& entry) { return entry.first == name; });
}

void PlayerLoop::RunFrame() {
    FrameScope frame;
    Time::BeginFrame();
    // A copy: a service may add or remove services.
    const auto services = FrameServices();
    for (const auto& [name, service] : services) service();
    Scene::RunSceneLoads();
    Scene::RunStarts();
    while (Time::BeginFixedStep()) {
        Scene::RunFixedUpdate();
        Time::EndFixedStep();
        Scene::RunStarts();  // for behaviours created in that step
    }
    Scene::RunUpdate();
    Scene::RunRoutines();
    Scene::RunLateUpdate();
    Scene::RunGUI();
    Scene::EndOfFrame();
}

void PlayerLoop::RunFrames(int count) {
    if (count < 0) throw std::invalid_argument("PlayerLoop::RunFrames: negative count " + std::to_string(count));
    for (int i = 0; i < count; ++i) RunFrame();
}

bool PlayerLoop::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    if (!predicate) throw std::invalid_argument("PlayerLoop::RunUntil: no condition given");
    if (maxFrames < 0)
        throw std::invalid_argument("PlayerLoop::RunUntil: negative frame limit " + std::to_string(maxFrames));
    if (predicate()) return true;
    for (int i = 0; i < maxFrames; ++i) {
        RunFrame();
        if (predicate()) return true;
    }
    return false;
}

void PlayerLoop::SetExceptionHandler(ExceptionHandler handler) { Scene::SetExceptionHandler(std::move(handler)); }

bool PlayerLoop::inFrame() { return InFrame(); }

}  // namespace engine
