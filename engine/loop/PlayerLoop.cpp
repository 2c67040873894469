#include "engine/loop/PlayerLoop.h"

#include <stdexcept>
#include <string>

#include "engine/time/Time.h"

namespace engine {

namespace {

bool& InFrame() {
    static bool inFrame = false;
    return inFrame;
}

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

void PlayerLoop::RunFrame() {
    FrameScope frame;
    Time::BeginFrame();
    Scene::RunStarts();
    while (Time::BeginFixedStep()) {
        Scene::RunFixedUpdate();
        Time::EndFixedStep();
        Scene::RunStarts();  // for behaviours created in that step
    }
    Scene::RunUpdate();
    Scene::RunRoutines();
    Scene::RunLateUpdate();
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
