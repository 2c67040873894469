#include "engine/loop/PlayerLoop.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/loop/StopRequest.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

using Services = std::vector<std::pair<std::string, std::function<void()>>>;

// Named services of one step of the frame.
struct ServiceList {
    Services services;
    // The services a frame runs: a copy of the list, taken when it changes outside a frame and at
    // the end of a frame in which it changed, so that a service may add or remove services (from
    // the next frame on) without a copy each frame.
    Services running;
    bool changed = false;

    void Add(const std::string& name, std::function<void()> service) {
        auto found = std::find_if(services.begin(), services.end(), [&](const auto& entry) { return entry.first == name; });
        if (found != services.end())
            found->second = std::move(service);
        else
            services.emplace_back(name, std::move(service));
        changed = true;
    }
    void Remove(const std::string& name) {
        std::erase_if(services, [&](const auto& entry) { return entry.first == name; });
        changed = true;
    }
    void TakeChanges() {
        if (!changed) return;
        running = services;
        changed = false;
    }
    void Run() const {
        for (const auto& [name, service] : running) service();
    }
};

struct LoopState {
    bool inFrame = false;
    ServiceList first;  // before any behaviour
    ServiceList late;   // after LateUpdate, before the GUI pass

    void Changed() {
        if (!inFrame) TakeChanges();
    }
    void TakeChanges() {
        first.TakeChanges();
        late.TakeChanges();
    }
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

void PlayerLoop::AddFrameService(const std::string& name, std::function<void()> service) {
    LoopState& loop = Loop();
    loop.first.Add(name, std::move(service));
    loop.Changed();
}

void PlayerLoop::RemoveFrameService(const std::string& name) {
    LoopState& loop = Loop();
    loop.first.Remove(name);
    loop.Changed();
}

void PlayerLoop::AddLateFrameService(const std::string& name, std::function<void()> service) {
    LoopState& loop = Loop();
    loop.late.Add(name, std::move(service));
    loop.Changed();
}

void PlayerLoop::RemoveLateFrameService(const std::string& name) {
    LoopState& loop = Loop();
    loop.late.Remove(name);
    loop.Changed();
}

void PlayerLoop::RunFrame() {
    // A requested stop ends the run at its next frame, before anything of the frame runs.
    StopRequest::ThrowIfRequested();
    FrameScope frame;
    Time::BeginFrame();
    LoopState& loop = Loop();
    loop.TakeChanges();
    loop.first.Run();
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
    loop.late.Run();
    Scene::RunGUI();
    Scene::EndOfFrame();
    loop.TakeChanges();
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
