/*
 * Drives coroutines from one suspension to the next. A co_await turns its operand into a Wait
 * stamped with the current frame, and the awaiter stores it in the promise when the routine
 * suspends. Begin makes the first run; each Step then follows the child links to the innermost
 * routine, asks its Wait whether it is over and resumes it. A child that ends hands control
 * straight back to its parent.
 */
#include "engine/scene/Routine.h"

#include <cmath>
#include <stdexcept>

#include "engine/time/Time.h"

namespace engine {

namespace detail {

bool Wait::Ready() const {
    if (kind == Kind::None) return true;
    if (Time::frameCount() <= frame) return false;  // never in the frame of the suspension
    switch (kind) {
        case Kind::None:
        case Kind::Frame:
            return true;
        case Kind::Seconds:
            return static_cast<double>(Time::time()) >= until;
        case Kind::Realtime:
            return static_cast<double>(Time::realtimeSinceStartup()) >= until;
        case Kind::Until:
            return predicate();
        case Kind::While:
            return !predicate();
    }
    return true;
}

Wait Wait::Make(Kind kind, double seconds, std::function<bool()> predicate) {
    Wait w;
    w.kind = kind;
    w.frame = Time::frameCount();
    // At time 2.0, waiting 0.5 gives the target 2.5. A zero or negative duration gives a target
    // that is reached already, so only the frame test in Ready holds the routine back.
    if (kind == Kind::Seconds) w.until = static_cast<double>(Time::time()) + seconds;
    if (kind == Kind::Realtime) w.until = static_cast<double>(Time::realtimeSinceStartup()) + seconds;
    if ((kind == Kind::Until || kind == Kind::While) && !predicate)
        throw std::invalid_argument("WaitUntil/WaitWhile: no condition given");
    w.predicate = std::move(predicate);
    return w;
}

RoutineState::~RoutineState() {
    // This also frees a child being awaited, because the RoutineAwaiter that owns it lives in the
    // root's frame.
    if (root) root.destroy();
}

bool RoutineState::Begin() {
    root.resume();
    if (root.promise().error) std::rethrow_exception(std::exchange(root.promise().error, nullptr));
    return root.done();
}

bool RoutineState::Step() {
    if (stopped || !root) return true;
    if (root.done()) return true;
    Routine::Handle leaf = root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (!leaf.promise().wait.Ready()) return false;
    // Cleared before resuming: the routine may store its next wait while it runs, and that one
    // must survive.
    leaf.promise().wait = Wait{};
    leaf.resume();
    // An uncaught error in a child climbs through each co_await up to the root, so only the root
    // needs a look.
    if (root.promise().error) std::rethrow_exception(std::exchange(root.promise().error, nullptr));
    return root.done();
}

}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type* parent = h.promise().parent;
    if (!parent) return std::noop_coroutine();
    // With the link gone, the next Step finds the parent as the innermost routine again.
    parent->child = {};
    return Handle::from_promise(*parent);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForFrame) {
    return {this, detail::Wait::Make(detail::Wait::Kind::Frame, 0.0, {})};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    if (!std::isfinite(w.seconds)) throw std::invalid_argument("WaitForSeconds: seconds must be finite");
    return {this, detail::Wait::Make(detail::Wait::Kind::Seconds, w.seconds, {})};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    if (!std::isfinite(w.seconds)) throw std::invalid_argument("WaitForSecondsRealtime: seconds must be finite");
    return {this, detail::Wait::Make(detail::Wait::Kind::Realtime, w.seconds, {})};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    return {this, detail::Wait::Make(detail::Wait::Kind::Until, 0.0, std::move(w.predicate))};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    return {this, detail::Wait::Make(detail::Wait::Kind::While, 0.0, std::move(w.predicate))};
}

std::coroutine_handle<> RoutineAwaiter::await_suspend(Routine::Handle parent) noexcept {
    Routine::Handle c = child.handle_;
    c.promise().parent = &parent.promise();
    parent.promise().child = c;
    return c;  // the child runs at once, up to its first wait
}

void RoutineAwaiter::await_resume() {
    // An empty Routine counts as done and skips the suspension, so the handle can be null here.
    if (child.handle_ && child.handle_.promise().error)
        std::rethrow_exception(std::exchange(child.handle_.promise().error, nullptr));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
