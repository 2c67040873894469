#include "engine/loop/StopRequest.h"

#include <signal.h>

#include <atomic>
#include <exception>

namespace engine {

namespace {

// The signal that asked for the stop, 0 while none did. A signal is delivered to the process, on
// whichever thread, so the request is the process's; a lock-free atomic may be used in a handler.
std::atomic<int> g_stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnStopSignal(int signal) {
    int none = 0;
    if (g_stopSignal.compare_exchange_strong(none, signal)) return;
    // A second signal: its default action, once the handler returns (the signal is blocked while
    // its handler runs), ends the process at once.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

std::string StopRequested::SignalName() const {
    switch (m_Signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "signal " + std::to_string(m_Signal);
    }
}

void StopRequest::InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    // The two signals wait for each other's handler; a system call they interrupt on another thread
    // (a socket read, a sleep) goes on where it can.
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

int StopRequest::Signal() { return g_stopSignal.load(); }

void StopRequest::ThrowIfRequested() {
    const int signal = g_stopSignal.load();
    if (signal != 0 && std::uncaught_exceptions() == 0) throw StopRequested(signal);
}

}  // namespace engine
