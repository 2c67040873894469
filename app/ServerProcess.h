#pragma once
// The local server program (ballpark-server) as a child process for one run. It is started without
// a shell (posix_spawn) with a pipe on its input and one on its output; its first line,
// "ballpark-server: listening on 127.0.0.1:PORT", gives its port. Closing its input stops it: Stop,
// and the destructor, close it and reap the child (a SIGTERM after five seconds, a SIGKILL after
// five more), also when the start failed after the spawn. A stop requested by a signal ends the
// wait for a line with engine::StopRequested; the destructor then stops and reaps the child.
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ballpark::app {

class ServerProcess {
public:
    // Bound on the wait for the program's first line.
    static constexpr auto kStartLimit = std::chrono::seconds(10);

    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts `program` with `args`. False with the reason when it cannot start, ends, or names no
    // port within kStartLimit; the child is then already stopped and reaped.
    bool Start(const std::string& program, const std::vector<std::string>& args, std::string& why);
    int port() const { return m_Port; }
    // The child's process id while it runs, else -1.
    pid_t pid() const { return m_Pid; }
    // The program's first line as it printed it (a program that serves more than one port names
    // the others there).
    const std::string& firstLine() const { return m_FirstLine; }
    // One line to the program's input and its one-line answer (a program that takes requests on
    // its input); false with the reason when it is not running or does not answer within
    // kStartLimit.
    bool Ask(const std::string& request, std::string& answer, std::string& why);
    // Closes the program's input and waits for it to end; nothing when it is not running.
    void Stop();

    // The program of that name in this executable's folder.
    static std::string NextToSelf(const std::string& name);

private:
    // The child's next line (bFirst: the one naming its port), read until its end, the child's
    // output end or the deadline; false with the reason otherwise.
    bool ReadLine(std::string& line, std::string& why, bool bFirst);

    pid_t m_Pid = -1;
    int m_Input = -1;
    int m_Output = -1;
    std::string m_Pending;  // output read past the last line
    int m_Port = 0;
    std::string m_FirstLine;
    std::string m_Program;
};

}  // namespace ballpark::app
