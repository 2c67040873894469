#pragma once
// EngineContext: the engine state of one client. Its clock and frame times, its random source, its
// scene (objects, behaviours, routines), its frame services, input, screen and quality settings,
// application paths, built-in resources and bundle cache, HTTP worker, GUI record, event systems and
// console sink all live in the context, not in the process. A process may hold several contexts
// (two real-time clients in one test, many matches on many threads in a benchmark); the engine's
// static API (Time, Random, Scene, Input, Console, ...) reads the context made current on the calling
// thread:
//
//     engine::EngineContext client;
//     engine::EngineContext::Scope scope(client);  // this thread now runs `client`
//     engine::PlayerLoop::RunFrame();              // its frame, on its clock and its scene
//
// A thread with no current context uses the process's default context (the one a plain
// single-client program runs on). A context is used by one thread at a time; it may move between
// threads, and two threads may run two contexts side by side. The only state the engine keeps for
// the whole process is what is the same for every client: the asset and component type registries,
// the libcurl start-up, the console's write lock and unique names of temporary files.
//
// A facility keeps its state as a slot of the context: a default-constructible type that the facility
// names in its own source, made on first use and freed with the context, latest first:
//
//     TimeState& S() { return EngineContext::Current().Get<TimeState>(); }
#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class EngineContext;

namespace detail {
// The context a Scope made current on this thread.
constinit inline thread_local EngineContext* t_currentContext = nullptr;
}  // namespace detail

class EngineContext {
public:
    EngineContext();
    // Frees the slots, the latest made first, with this context current on the calling thread.
    virtual ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The context current on the calling thread, else the process's default context.
    static EngineContext& Current() {
        EngineContext* bound = detail::t_currentContext;
        return bound ? *bound : Default();
    }
    // The context a Scope made current on the calling thread, or none.
    static EngineContext* Bound() { return detail::t_currentContext; }
    // The process's default context.
    static EngineContext& Default();

    // Makes a context current on the calling thread for the scope's life, then restores the one
    // that was current before. Scopes nest.
    class Scope {
    public:
        explicit Scope(EngineContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        EngineContext* m_Previous;
    };

    // The context's instance of T, made on first use. Lookups are safe from any thread; the instance
    // itself is as safe as T is.
    template <class T>
    T& Get() {
        const std::size_t index = IndexOf<T>();
        if (void* p = m_Slots[index].load(std::memory_order_acquire)) return *static_cast<T*>(p);
        return *static_cast<T*>(Make(index, [] { return static_cast<void*>(new T()); },
                                     [](void* p) { delete static_cast<T*>(p); }));
    }

    // The number of slot types the process can hold.
    static constexpr std::size_t kMaxSlots = 256;

protected:
    // Frees every slot, the latest made first, with this context current; a slot made while the
    // others are freed is freed after them. The context stays usable (slots are made again on use).
    void FreeSlots();

private:
    using MakeFn = void* (*)();
    using FreeFn = void (*)(void*);

    static std::size_t NextIndex();
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    void* Make(std::size_t index, MakeFn make, FreeFn free);

    struct Made {
        std::size_t index;
        FreeFn free;
    };
    std::array<std::atomic<void*>, kMaxSlots> m_Slots{};
    std::mutex m_MakeMutex;
    std::vector<Made> m_Order;  // in the order the slots were made
};

}  // namespace engine
