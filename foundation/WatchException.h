#pragma once
// The exception watcher. The per-frame steps, start-up steps, packet dispatch and the database's
// friend and profile operations hand every exception they catch to a watcher, which keeps the first
// one of its life: it shows the quit popup, writes the exception to the console and reports it to the
// game server in a client exception report (N_CLIENT_EXCEPTION_LOG, not encrypted):
//   int32 units, string message   (cut to 254 UTF-16 units)
//   int32 units, string stack     (cut to 1022)
//   int32 units, string source    (cut to 126)
// each string a uint16 byte count and UTF-16LE text. The report is lost when the connection is down.
// The popup and the report go through the outlet the registry hands out (TINFO::EXCEPTION_OUTLET):
// the UI and the network client are layers above the watcher.
//
// The watcher catches nothing itself: a failure while it shows the popup or sends goes to its caller.
#include <exception>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE WATCH_EXCEPTION
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/WATCH_EXCEPTION.def"
#include "engine/enum/EnumDefine.inc"

// Implemented by exceptions that know where they were raised: the watcher takes the source and the
// stack text from them (a plain exception gives no stack text and leaves the source as it was).
class ExceptionOrigin {
public:
    virtual ~ExceptionOrigin() = default;
    // The name of the method that raised it; empty when unknown.
    virtual std::string Source() const = 0;
    virtual std::string StackTrace() const = 0;
};

// What the watcher asks of the layers above it: the quit popup on screen and the report to the game
// server.
class WatchExceptionOutlet {
public:
    virtual ~WatchExceptionOutlet() = default;
    // Shows the common popup, case ePC_APPLICATION_QUIT, with the string-table text of that id; nothing
    // when there is no UI.
    virtual void ShowQuitPopup(unsigned stringID) = 0;
    // Sends a client exception report of the three texts, already cut to their limits, when the
    // network client is connected; false when nothing was sent.
    virtual bool SendReport(const std::string& message, const std::string& callStack, const std::string& source) = 0;
};

class WatchException {
public:
    static constexpr size_t kMessageUnits = 254;
    static constexpr size_t kCallStackUnits = 1022;
    static constexpr size_t kSourceUnits = 126;
    static constexpr unsigned kQuitMessageID = 1101379;

    WatchException() = default;
    virtual ~WatchException() = default;

    void Initialize() {}
    void Destroy() {}

    // True once an exception is recorded.
    bool CheckHasException() const { return m_eException != WATCH_EXCEPTION::eWE_NONE; }

    // Records and reports the first exception of the watcher's life; later ones are ignored. The kind
    // eWE_NONE records nothing, so a later exception is still taken.
    void SetException(WATCH_EXCEPTION eWEType, const std::exception& ex);
    // The same for whatever was thrown (the current exception of a catch (...) block).
    void SetException(WATCH_EXCEPTION eWEType, std::exception_ptr ex);

    // Sends a client error report with the given texts; the source is the signed-in account's
    // "user ( team ) ". Records nothing and shows nothing.
    void SetClientLogError_For_Debug(const std::string& StackTrace_1022, const std::string& Message_254);
    // The same with the account type as the message.
    void SetClientLogError_For_Debug(const std::string& StackTrace_1022);

    void SetExceptionString(const std::string& text) { m_strException_254 = text; }
    void SetCallStatckString(const std::string& text) { m_strCallStack_1022 = text; }
    void SetSourceString(const std::string& text) { m_strSource_126 = text; }

    // Sends the three texts in a client exception report, when the network client is connected.
    void SendPacket();

    WATCH_EXCEPTION EXCEPTION_TYPE() const { return m_eException; }
    const std::string& ExceptionString() const { return m_strException_254; }
    const std::string& CallStackString() const { return m_strCallStack_1022; }
    const std::string& SourceString() const { return m_strSource_126; }

private:
    // Records the kind and shows the quit popup; false when nothing is to be recorded.
    bool Record(WATCH_EXCEPTION eWEType);
    void Report();
    static std::string AccountSource();

    WATCH_EXCEPTION m_eException = WATCH_EXCEPTION::eWE_NONE;
    std::string m_strException_254;
    std::string m_strCallStack_1022;
    std::string m_strSource_126;
};

}  // namespace ballpark
