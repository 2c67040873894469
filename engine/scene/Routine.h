#pragma once
// Routines: steps that the frame loop resumes, written as C++20 coroutines.
//
//     engine::Routine Fader::FadeOut() {           // a member function of a Behaviour
//         while (m_fAlpha > 0.0f) {
//             m_fAlpha -= engine::Time::deltaTime();
//             co_await engine::WaitForFrame();      // resume next frame
//         }
//         co_await engine::WaitForSeconds(0.5f);    // scaled time
//         co_await engine::WaitForSecondsRealtime(1.0f);
//         co_await engine::WaitUntil([this] { return m_bReady; });
//         co_await Other();                         // run another Routine to its end, then go on
//     }
//     ...
//     engine::Coroutine c = StartCoroutine(FadeOut());
//     StopCoroutine(c);  /  StopAllCoroutines();
//
// Rules:
// - StartCoroutine runs the routine at once, up to its first co_await; the loop resumes it after
//   the frame's Update (see engine/loop), one step per frame at most.
// - A routine never resumes in the frame in which it suspended: every wait lasts at least until
//   the next frame. WaitForSeconds(s) resumes in the first frame whose Time::time() is at least
//   the suspension time plus s; WaitForSecondsRealtime uses Time::realtimeSinceStartup();
//   WaitUntil / WaitWhile test their condition once per frame.
// - `co_await` of another Routine starts it at once and resumes the caller as soon as it ends
//   (in the same frame); an exception in it comes out of the co_await.
// - Routines stop when their behaviour is destroyed or its object is deactivated, and on
//   StopCoroutine / StopAllCoroutines; disabling the behaviour (enabled(false)) does not stop them.
//   A routine that stops itself stops at its next co_await.
// - An exception that leaves a routine ends it and goes to the scene's exception handler (or out of
//   the loop when none is installed).
// - A routine captures `this` of its behaviour; lambdas used as routines must not capture locals
//   by reference.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

// What a suspended routine waits for.
struct WaitForFrame {};
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

namespace detail {

struct Wait {
    enum class Kind { None, Frame, Seconds, Realtime, Until, While };
    Kind kind = Kind::None;
    int frame = 0;        // frame in which the routine suspended
    double until = 0.0;   // Seconds / Realtime target
    std::function<bool()> predicate;

    bool Ready() const;
    static Wait Make(Kind kind, double seconds, std::function<bool()> predicate);
};

}  // namespace detail

struct RoutineAwaiter;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::Wait wait;
        Handle child;                  // the routine this one is waiting on, if any
        promise_type* parent = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* self;
            detail::Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) { self->wait = std::move(wait); }
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForFrame);
        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);

        RoutineAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    Handle release() { return std::exchange(handle_, {}); }

private:
    friend struct RoutineAwaiter;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// `co_await otherRoutine` inside a Routine.
struct RoutineAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume();
};

inline RoutineAwaiter Routine::promise_type::await_transform(Routine&& child) { return RoutineAwaiter{std::move(child)}; }

// The handle StartCoroutine returns, for StopCoroutine. An empty one (id 0) stands for a routine
// that ended before its first wait.
class Coroutine {
public:
    Coroutine() = default;
    int id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    friend class Behaviour;
    explicit Coroutine(int id) : id_(id) {}
    int id_ = 0;
};

namespace detail {

// One running routine of a behaviour.
struct RoutineState {
    Routine::Handle root;
    int id = 0;
    bool stopped = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();

    // Resumes the innermost waiting routine when its wait is over. Returns true when the whole
    // routine has ended; rethrows an exception that left it.
    bool Step();
    // First run from StartCoroutine, up to the first wait.
    bool Begin();
};

}  // namespace detail

}  // namespace engine
