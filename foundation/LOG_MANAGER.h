#pragma once
// The console logger: each line is the message wrapped in the colour tag of its colour type,
// "<color={0}>{1}</color>".
//
// LogError and LogWarning write every colour type; the coloured Log writes only yellow, cyan,
// orange, olive, magenta and friend, and drops the rest. The context (an engine object) is passed
// through to the console, which has no use for it headless.
#include <mutex>
#include <string>

#include "foundation/COLOR_TYPE.h"
#include "foundation/Engine.h"

namespace ballpark {

class LOG_MANAGER {
public:
    static void Log(COLOR_TYPE eType, const std::string& logString);
    static void Log(const std::string& logString);
    static void LogWarning(COLOR_TYPE eType, const std::string& logString);
    static void LogError(COLOR_TYPE eType, const std::string& logString);

    template <class Context>
    static void Log(COLOR_TYPE eType, const std::string& logString, const Context* /*context*/) {
        WriteInfo(eType, logString);
    }
    template <class Context>
    static void LogWarning(COLOR_TYPE eType, const std::string& logString, const Context* /*context*/) {
        LogWarning(eType, logString);
    }
    template <class Context>
    static void LogError(COLOR_TYPE eType, const std::string& logString, const Context* /*context*/) {
        LogError(eType, logString);
    }

    // Does nothing.
    static void LogText(COLOR_TYPE eType, const std::string& logString);

    // Log file "Log_Android.txt" in the persistent data folder, created empty (truncated when present).
    static void PrepareLog();
    // Appends "(M월:D일:H시:m분) text" to the log file and writes the same line as a console warning.
    // A failure to open or write the file is thrown to the caller, and then nothing reaches the console.
    static void FileLog(const std::string& logString);

    // True for the colour types the coloured Log writes.
    static bool IsLogColor(COLOR_TYPE eType);

    static const std::string& LogPath() { return S().m_LogPath; }

private:
    static void WriteInfo(COLOR_TYPE eType, const std::string& logString);
    static std::mutex& thisLock();

    // The state of the current client (a slot of its context).
    struct State {
        std::string m_LogPath;
    };
    static State& S();
};

}  // namespace ballpark
