/*
 * Passes raised lines through a queue to the current context's handlers, all on one thread. Raise
 * queues the line and calls Drain, which does nothing on another thread or while a delivery is
 * running; the running loop or the frame service's next Drain then takes the line. The mutex
 * guards only the queue, while the handler list and the delivering flag rely on staying on the
 * main thread.
 */
#include "engine/log/LogMessages.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {

namespace {

struct Pending {
    std::string condition;
    std::string stackTrace;
    LogType type = LogType::Log;
};

struct LogMessagesState {
    // Lets a raise from any thread skip the queue without reading the handler list, which has no
    // lock.
    std::atomic<bool> active{false};
    std::thread::id mainThread;
    // Handlers: main thread only.
    std::vector<std::pair<int, LogMessages::Handler>> handlers;
    int nextId = 1;
    bool delivering = false;
    // Lines waiting for the main thread.
    std::mutex queueMutex;
    std::deque<Pending> queue;
};

LogMessagesState& S() { return EngineContext::Current().Get<LogMessagesState>(); }

constexpr const char* kFrameService = "LogMessages";

void Deliver(LogMessagesState& s, const Pending& line) {
    // A handler may subscribe or unsubscribe: call a copy of the list.
    const auto handlers = s.handlers;
    for (const auto& [id, handler] : handlers) handler(line.condition, line.stackTrace, line.type);
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

int LogMessages::Subscribe(Handler handler) {
    LogMessagesState& s = S();
    // Also true after the last handler has gone, so the next subscriber chooses the main thread
    // anew.
    if (s.handlers.empty()) {
        s.mainThread = std::this_thread::get_id();
        PlayerLoop::AddFrameService(kFrameService, [] { Drain(); });
    }
    const int id = s.nextId++;
    s.handlers.emplace_back(id, std::move(handler));
    // Stored last: a raise that sees true also sees the mainThread set above.
    s.active.store(true, std::memory_order_release);
    return id;
}

void LogMessages::Unsubscribe(int id) {
    LogMessagesState& s = S();
    // From another thread the handler stays subscribed.
    if (std::this_thread::get_id() != s.mainThread) return;
    std::erase_if(s.handlers, [id](const auto& entry) { return entry.first == id; });
    if (s.handlers.empty()) {
        s.active.store(false, std::memory_order_release);
        PlayerLoop::RemoveFrameService(kFrameService);
        std::lock_guard<std::mutex> lock(s.queueMutex);
        s.queue.clear();
    }
}

void LogMessages::Raise(const std::string& condition, const std::string& stackTrace, LogType type) {
    LogMessagesState& s = S();
    if (!s.active.load(std::memory_order_acquire)) return;
    {
        // This scope must close before Drain, which locks the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(s.queueMutex);
        s.queue.push_back(Pending{condition, stackTrace, type});
    }
    Drain();
}

void LogMessages::Drain() {
    LogMessagesState& s = S();
    if (std::this_thread::get_id() != s.mainThread || s.delivering) return;
    s.delivering = true;
    try {
        for (;;) {
            // The lock is released before delivery, so a handler may raise a line itself. If one
            // raises "b" during "a", "b" is queued and goes out after every handler has had "a".
            Pending line;
            {
                std::lock_guard<std::mutex> lock(s.queueMutex);
                if (s.queue.empty()) break;
                line = std::move(s.queue.front());
                s.queue.pop_front();
            }
            Deliver(s, line);
        }
    } catch (...) {
        // Without this reset, every later Drain would return at once. The line that threw is
        // already off the queue; those behind it wait for the next Drain.
        s.delivering = false;
        throw;
    }
    s.delivering = false;
}

}  // namespace engine
