/*
 * Turns a caught exception into three stored texts, then logs and sends them. m_eException acts as
 * a latch: Record sets it once, and both SetException overloads stop when it refuses. The debug
 * methods bypass the latch but overwrite the same three texts.
 */
#include "foundation/WatchException.h"

#include "engine/log/Console.h"
#include "engine/text/Utf.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"

namespace ballpark {

bool WatchException::Record(WATCH_EXCEPTION eWEType) {
    if (m_eException != WATCH_EXCEPTION::eWE_NONE) return false;
    // Set before the popup is shown, so an exception thrown by the popup still leaves the watcher
    // latched.
    m_eException = eWEType;
    if (eWEType == WATCH_EXCEPTION::eWE_NONE) return false;
    if (WatchExceptionOutlet* outlet = TINFO::EXCEPTION_OUTLET()) outlet->ShowQuitPopup(kQuitMessageID);
    return true;
}

void WatchException::Report() {
    // The stack and source lines appear only when they are known: an empty line tells nothing.
    Console::LogError("Exception = " + m_strException_254);
    if (!m_strCallStack_1022.empty()) Console::LogWarning("CallStack = " + m_strCallStack_1022);
    if (!m_strSource_126.empty()) Console::LogWarning("Source = " + m_strSource_126);
    SendPacket();
}

void WatchException::SetException(WATCH_EXCEPTION eWEType, const std::exception& ex) {
    if (!Record(eWEType)) return;
    const auto* origin = dynamic_cast<const ExceptionOrigin*>(&ex);
    m_strCallStack_1022 = origin ? origin->StackTrace() : std::string();
    m_strException_254 = ex.what();
    if (origin && !origin->Source().empty()) m_strSource_126 = origin->Source();
    Report();
}

void WatchException::SetException(WATCH_EXCEPTION eWEType, std::exception_ptr ex) {
    // Rethrowing is the way to get at the object behind the pointer. A null pointer or a type not
    // derived from std::exception falls through to the "unknown exception" text below.
    try {
        if (ex) std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        SetException(eWEType, e);
        return;
    } catch (...) {
    }
    if (!Record(eWEType)) return;
    m_strCallStack_1022.clear();
    m_strException_254 = "unknown exception";
    Report();
}

std::string WatchException::AccountSource() {
    uint32_t userIndex = 0;
    uint32_t teamKey = 0;
    if (const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO()) {
        userIndex = account->m_UserIndex;
        teamKey = account->m_TeamDBKey;
    }
    // User 12 with team 34 gives "12 ( 34 ) ", and no account gives "0 ( 0 ) ".
    return std::to_string(userIndex) + " ( " + std::to_string(teamKey) + " ) ";
}

void WatchException::SetClientLogError_For_Debug(const std::string& StackTrace_1022, const std::string& Message_254) {
    m_strException_254 = Message_254;
    m_strCallStack_1022 = StackTrace_1022;
    m_strSource_126 = AccountSource();
    Console::LogWarning("CallStack = " + m_strCallStack_1022);
    Console::LogError("Exception = " + m_strException_254);
    SendPacket();
}

void WatchException::SetClientLogError_For_Debug(const std::string& StackTrace_1022) {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // The account type stands in for the message as a decimal number, 0 without an account.
    m_strException_254 = std::to_string(account ? account->m_AccountType : 0);
    m_strCallStack_1022 = StackTrace_1022;
    m_strSource_126 = AccountSource();
    Console::LogWarning("CallStack = " + m_strCallStack_1022);
    SendPacket();
}

void WatchException::SendPacket() {
    if (WatchExceptionOutlet* outlet = TINFO::EXCEPTION_OUTLET()) {
        // Only the sent copies are cut; the stored texts keep their full length. The outlet's
        // result is dropped, so a report that was not sent is not tried again.
        outlet->SendReport(Utf16Truncate(m_strException_254, kMessageUnits),
                           Utf16Truncate(m_strCallStack_1022, kCallStackUnits),
                           Utf16Truncate(m_strSource_126, kSourceUnits));
    }
}

}  // namespace ballpark
