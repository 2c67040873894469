/*
 * Sends a line to LogMessages first, then to one destination: the current context's sink if one is
 * set, otherwise stderr with a level prefix and without colour tags. The sink and the verbose flag
 * sit together in one ConsoleSink per engine context, so changing them in one context leaves the
 * others alone. ConsoleCapture is built on SetSink: it installs itself when constructed and puts
 * the earlier sink back when destroyed.
 */
#include "engine/log/Console.h"

#include <cstdio>
#include <cstdlib>

#include "engine/context/EngineContext.h"
#include "engine/log/LogMessages.h"
#include "engine/log/Verbose.h"

namespace engine {

namespace {

// One lock for the lines written to stderr, which every client shares. It is never destroyed, so a
// line written while the process exits still finds it.
std::mutex& ConsoleMutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

// Where the current client's lines go, and whether its debug lines are written.
struct ConsoleSink {
    Console::Sink sink;
    // Read once, when the context's ConsoleSink is created; after that only SetVerbose changes it.
    bool verbose = VerboseFromEnvironment();
};

ConsoleSink& CurrentConsole() { return EngineContext::Current().Get<ConsoleSink>(); }
Console::Sink& CurrentSink() { return CurrentConsole().sink; }

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Info";
}

void Console::Log(const std::string& text) { Write(LogLevel::Info, text); }
void Console::LogWarning(const std::string& text) { Write(LogLevel::Warning, text); }
void Console::LogError(const std::string& text) { Write(LogLevel::Error, text); }

void Console::Write(LogLevel level, const std::string& text) {
    // Comes before the sink is looked up, so a handler run here may still swap the sink for this
    // very line, and one that throws keeps the line from being written.
    LogMessages::Raise(text, "",
                       level == LogLevel::Error     ? LogType::Error
                       : level == LogLevel::Warning ? LogType::Warning
                                                    : LogType::Log);
    Sink& sink = CurrentSink();
    if (sink) {
        // The sink gets the text with its colour tags, and no lock is held during the call.
        sink(level, text);
        return;
    }
    const std::string plain = StripColorTags(text);
    std::lock_guard<std::mutex> lock(ConsoleMutex());
    const char* prefix = level == LogLevel::Error ? "[Error] " : level == LogLevel::Warning ? "[Warning] " : "";
    std::fprintf(stderr, "%s%s\n", prefix, plain.c_str());
    std::fflush(stderr);
}

void LogDebug(const std::string& text) {
    if (IsVerbose()) {
        Console::Write(LogLevel::Info, text);
        return;
    }
    LogMessages::Raise(text, "", LogType::Log);
}

bool IsVerbose() { return CurrentConsole().verbose; }
void SetVerbose(bool verbose) { CurrentConsole().verbose = verbose; }

bool VerboseFromEnvironment() {
    const char* value = std::getenv("BALLPARK_VERBOSE");
    // Only the exact text "0" counts as off: "false" and "00" both turn debug lines on.
    return value && *value && std::string(value) != "0";
}

std::string StripColorTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t end = std::string::npos;
            if (text.compare(i, 7, "<color=") == 0)
                end = text.find('>', i + 7);
            else if (text.compare(i, 8, "</color>") == 0)
                end = i + 7;
            // In "<color=red>Out</color>" the first tag ends at 10, so copying resumes at 11; the
            // second starts at 14 and ends at 21. A "<color=" with no '>' after it leaves end at
            // npos and is copied as ordinary text.
            if (end != std::string::npos) {
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

Console::Sink Console::SetSink(Sink sink) {
    // The moved-from function has an unspecified value, so it must be assigned before anything
    // tests or calls it.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

Console::Sink Console::GetSink() { return CurrentSink(); }

ConsoleCapture::ConsoleCapture() {
    // The sink holds this object's address, so the capture must not move while installed. The
    // mutex lets other threads read the lines as they are added.
    m_previous = Console::SetSink([this](LogLevel level, const std::string& text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(LogLine{level, text});
    });
}

// Restores the saved sink whatever is installed now, so nested captures must end innermost first.
ConsoleCapture::~ConsoleCapture() { Console::SetSink(std::move(m_previous)); }

std::vector<LogLine> ConsoleCapture::lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

std::size_t ConsoleCapture::Count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines.size();
}

std::size_t ConsoleCapture::Count(LogLevel level) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t n = 0;
    for (const LogLine& line : m_lines) n += line.level == level ? 1 : 0;
    return n;
}

// An empty fragment matches every line, so it asks only whether the level occurs.
bool ConsoleCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const LogLine& line : m_lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool ConsoleCapture::Contains(std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const LogLine& line : m_lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void ConsoleCapture::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

}  // namespace engine
