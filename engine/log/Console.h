#pragma once
// The console: info, warning and error lines. Lines go to the current engine context's sink, stderr
// by default; colour tags such as "<color=red>...</color>" are kept as plain text. A context's sink
// is set and used by the thread that runs the context; lines to stderr are written whole under one
// lock for the process. Every line is also raised as a LogMessages notification (LogMessages.h). Tests redirect the lines with SetSink or, more simply, a ConsoleCapture:
//
//     engine::ConsoleCapture capture;          // collects every line while it lives
//     engine::Console::LogError("boom");
//     EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

class Console {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Replaces where the current context's lines go and returns the previous sink. An empty sink
    // means stderr. A sink must not log itself.
    static Sink SetSink(Sink sink);
    // The current sink (empty for stderr): a new client context may send its lines to the same place.
    static Sink GetSink();
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line written while it lives (instead of stderr) and restores the previous sink
// when destroyed. Captures nest; the innermost one receives the lines.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::size_t Count() const;
    std::size_t Count(LogLevel level) const;
    // True when a line of that level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;
    // True when any line contains the fragment.
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lines;
    Console::Sink m_previous;
};

}  // namespace engine
