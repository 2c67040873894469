/*
 * Tints messages by colour type for the console, and separately appends time-stamped lines to a
 * log file. The console methods differ in their colour filter and in the severity they write with.
 * The file path lives in the per-client state, so PrepareLog has to run for a client before its
 * first FileLog. One process-wide mutex keeps concurrent FileLog calls from mixing their lines.
 */
#include "foundation/LOG_MANAGER.h"

#include <ctime>
#include <fstream>
#include <stdexcept>

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/log/Console.h"
#include "foundation/GameUtil.h"

namespace ballpark {

LOG_MANAGER::State& LOG_MANAGER::S() { return EngineContext::Current().Get<State>(); }

std::mutex& LOG_MANAGER::thisLock() {
    static std::mutex lock;
    return lock;
}

bool LOG_MANAGER::IsLogColor(COLOR_TYPE eType) {
    switch (eType) {
        case COLOR_TYPE::eCT_YELLOW:
        case COLOR_TYPE::eCT_CYAN:
        case COLOR_TYPE::eCT_ORANGE:
        case COLOR_TYPE::eCT_OLIVE:
        case COLOR_TYPE::eCT_MAGENTA:
        case COLOR_TYPE::eCT_FRIEND:
            return true;
        default:
            return false;
    }
}

void LOG_MANAGER::Log(COLOR_TYPE eType, const std::string& logString) {
    if (!IsLogColor(eType)) return;
    Console::Log(GameUtil::ColorString(eType, logString));
}

void LOG_MANAGER::Log(const std::string& logString) {
    Console::Log(GameUtil::ColorString(COLOR_TYPE::eCT_WHITE, logString));
}

// Applies no colour filter; the Log overload with a context comes through here, so it also prints
// colours that the plain coloured Log drops.
void LOG_MANAGER::WriteInfo(COLOR_TYPE eType, const std::string& logString) {
    Console::Log(GameUtil::ColorString(eType, logString));
}

void LOG_MANAGER::LogWarning(COLOR_TYPE eType, const std::string& logString) {
    Console::LogWarning(GameUtil::ColorString(eType, logString));
}

void LOG_MANAGER::LogError(COLOR_TYPE eType, const std::string& logString) {
    Console::LogError(GameUtil::ColorString(eType, logString));
}

void LOG_MANAGER::LogText(COLOR_TYPE, const std::string&) {}

void LOG_MANAGER::PrepareLog() {
    S().m_LogPath = Application::persistentDataPath() + "/Log_Android.txt";
    std::ofstream file(S().m_LogPath, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot create the log file " + S().m_LogPath);
}

void LOG_MANAGER::FileLog(const std::string& logString) {
    std::string line;
    {
        // The lock ends with this block, so the console call below runs without it.
        std::lock_guard<std::mutex> lock(thisLock());
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_mon counts from 0, hence the + 1: March is stored as 2 and printed as 3.
        line = "(" + std::to_string(local.tm_mon + 1) + "월:" + std::to_string(local.tm_mday) + "일:" +
               std::to_string(local.tm_hour) + "시:" + std::to_string(local.tm_min) + "분) " + logString;
        if (S().m_LogPath.empty()) throw std::runtime_error("the log file is not prepared");
        std::ofstream file(S().m_LogPath, std::ios::binary | std::ios::app);
        if (!file) throw std::runtime_error("cannot open the log file " + S().m_LogPath);
        file << line << '\n';
        // Flushing pushes the buffered line out now, so that a write error shows in the check
        // below.
        file.flush();
        if (!file) throw std::runtime_error("cannot write the log file " + S().m_LogPath);
    }
    Console::LogWarning(line);
}

}  // namespace ballpark
