#pragma once
// StopRequest: SIGINT and SIGTERM taken as a request to stop the process.
//
// The signal handler only notes the signal (a lock-free atomic, safe in a handler). The frame loop
// checks it at the start of every frame (PlayerLoop::RunFrame) and throws StopRequested, which
// unwinds the running job through its destructors: the databases close on the client's quit path,
// child processes are stopped and reaped, the window closes. The program's main catches it and
// ends with StopRequested::ExitCode(). A second signal, while the first one's stop is under way,
// ends the process at once with that signal's default action.
//
//     int main() {
//         engine::StopRequest::InstallSignalHandlers();
//         try {
//             return Run();
//         } catch (const engine::StopRequested& stop) {
//             std::cerr << "program: stopped by " << stop.SignalName() << "\n";
//             return stop.ExitCode();
//         }
//     }
//
// A wait outside the frame loop (a child's first line, a socket) polls in short slices and calls
// ThrowIfRequested between them: the signal may land on any thread, so a blocking call on the main
// thread is not always interrupted by it.
#include <string>

namespace engine {

// Thrown once a stop was requested. It is no std::exception, so the handlers of errors on the way
// (which catch std::exception and its kinds) let it through to the one that ends the run.
class StopRequested {
public:
    explicit StopRequested(int signal) : m_Signal(signal) {}
    // The signal that asked for the stop.
    int signal() const { return m_Signal; }
    // "SIGINT", "SIGTERM", else "signal N".
    std::string SignalName() const;
    // 128 plus the signal's number: what a shell reports for a program that a signal ended.
    int ExitCode() const { return 128 + m_Signal; }

private:
    int m_Signal;
};

class StopRequest {
public:
    // Takes SIGINT and SIGTERM for the whole process (handlers are process-wide). Call it once, early
    // in main, before any library installs handlers of its own.
    static void InstallSignalHandlers();
    // The signal that asked for the stop, 0 while none did.
    static int Signal();
    // Throws StopRequested once a stop was requested, except while an exception unwinds the stack
    // (a destructor that runs a frame then runs it as usual).
    static void ThrowIfRequested();
};

}  // namespace engine
