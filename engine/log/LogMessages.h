#pragma once
// LogMessages: the engine's notification of every console line, with its text, a stack trace text and
// its kind. Console::Write raises it for each line (Info as Log, Warning as Warning, Error as Error;
// the stack text is empty headless). A handler is called on the context's main thread only: the
// thread that subscribed first. A line raised on another thread, or while handlers run, is queued
// and handed over at the start of the main thread's next frame (a frame service) or at Drain.
//
//     const int id = engine::LogMessages::Subscribe(
//         [](const std::string& text, const std::string& stack, engine::LogType type) { ... });
//     ...
//     engine::LogMessages::Unsubscribe(id);
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The platform's log severity; the values are fixed.
enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log" or "Exception"; "Log" for a value outside them.
const char* LogTypeName(LogType type);

class LogMessages {
public:
    using Handler = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

    // Adds a handler and returns its id. The first subscription makes the calling thread the
    // main thread of the notification for the current context.
    static int Subscribe(Handler handler);
    // Removes a handler; an unknown id does nothing. With no handler left, queued lines are dropped.
    static void Unsubscribe(int id);

    // Hands a line to the handlers: at once on the main thread, queued on any other.
    static void Raise(const std::string& condition, const std::string& stackTrace, LogType type);
    // On the main thread, hands the queued lines to the handlers in the order raised; elsewhere nothing.
    static void Drain();
};

}  // namespace engine
