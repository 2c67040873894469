/*
 * Runs one child program over two pipes and talks to it in lines. Start spawns it, keeps the
 * parent's pipe ends and parses the port from the first line; Ask writes a request and takes the
 * next line as the answer. Both read through ReadLine, whose pending buffer carries bytes past a
 * line's end over to the next call. Failures after the spawn and the destructor lead to Stop,
 * which closes both pipes and reaps the child.
 */
#include "app/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/loop/StopRequest.h"

extern char** environ;

namespace ballpark::app {

namespace {

// How often the wait for the child's line looks for a requested stop.
constexpr long long kStopCheckMs = 50;

}  // namespace

std::string ServerProcess::NextToSelf(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without the link the bare name is returned, which Start resolves against the current
    // directory, as posix_spawn does not search PATH.
    return ec ? name : (self.parent_path() / name).string();
}

bool ServerProcess::Start(const std::string& program, const std::vector<std::string>& args, std::string& why) {
    // An earlier child is reaped before its pid and descriptors are overwritten.
    Stop();
    m_Program = program;
    m_Port = 0;
    // The spawn may report a program it cannot run only as a child that ends at once.
    if (::access(program.c_str(), X_OK) != 0) {
        why = "cannot start " + program + ": " + std::strerror(errno);
        return false;
    }
    // Close-on-exec leaves the child only the copies made by the dup2 actions. If it inherited
    // input[1], it would hold its own input open and never see the end that Stop signals.
    int input[2], output[2];
    if (::pipe2(input, O_CLOEXEC) != 0) {
        why = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        why = std::string("no pipe: ") + std::strerror(errno);
        ::close(input[0]);
        ::close(input[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> argvText = {program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    // The pointers go into argvText's strings, so that vector must be complete before they are
    // taken and outlive the spawn.
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = ::posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The child's ends are closed here too: with output[1] still open in the parent, ReadLine
    // would not see the end of output when the child ends.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    m_Input = input[1];
    if (rc != 0) {
        // A failed spawn leaves the pid unspecified; -1 makes the Stop below close the input and
        // wait for nobody.
        m_Pid = -1;
        why = "cannot start " + program + ": " + std::strerror(rc);
        ::close(output[0]);
        Stop();
        return false;
    }
    std::string line;
    // The output stays open for the answers to Ask.
    m_Output = output[0];
    const bool named = ReadLine(line, why, true);
    if (!named) {
        Stop();
        return false;
    }
    // "ballpark-server: listening on 127.0.0.1:PORT"
    const std::size_t colon = line.rfind(':');
    int port = 0;
    const char* last = line.data() + line.size();
    const auto parsed = colon == std::string::npos ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                                                   : std::from_chars(line.data() + colon + 1, last, port);
    if (parsed.ec != std::errc() || parsed.ptr != last || port <= 0 || port > 65535) {
        why = program + " named no port: " + line;
        Stop();
        return false;
    }
    m_Port = port;
    m_FirstLine = line;
    return true;
}

bool ServerProcess::Ask(const std::string& request, std::string& answer, std::string& why) {
    if (m_Input < 0 || m_Output < 0) {
        why = m_Program + " is not running";
        return false;
    }
    const std::string line = request + "\n";
    if (::write(m_Input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        why = m_Program + " took no request: " + std::strerror(errno);
        return false;
    }
    return ReadLine(answer, why, false);
}

bool ServerProcess::ReadLine(std::string& line, std::string& why, bool bFirst) {
    // One deadline covers the whole line, so output trickling in without a newline does not extend
    // it.
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    std::string& text = m_Pending;
    const int output = m_Output;
    // A full line left from an earlier read is returned without polling.
    while (text.find('\n') == std::string::npos) {
        // A requested stop ends the wait (the destructor then stops and reaps the child).
        engine::StopRequest::ThrowIfRequested();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            why = m_Program + (bFirst ? " named no port within " : " did not answer within ") + std::to_string(kStartLimit.count()) +
                  " seconds";
            return false;
        }
        pollfd p{output, POLLIN, 0};
        // In slices: the stop's signal may land on another thread and leave this poll asleep.
        const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), kStopCheckMs)));
        if (ready < 0 && errno == EINTR) continue;
        // A slice that ran out goes back to the stop and deadline checks.
        if (ready <= 0) continue;
        char c[256];
        const ssize_t n = ::read(output, c, sizeof(c));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = m_Program + (bFirst ? " ended or closed its output before naming its port" : " ended or closed its output before answering");
            return false;
        }
        text.append(c, static_cast<std::size_t>(n));
    }
    line = text.substr(0, text.find('\n'));
    // The newline goes too: from "a\nbc" the line is "a", two characters are erased and "bc" stays
    // for the next call.
    text.erase(0, line.size() + 1);
    return true;
}

void ServerProcess::Stop() {
    if (m_Input >= 0) ::close(m_Input);
    m_Input = -1;
    if (m_Output >= 0) ::close(m_Output);
    m_Output = -1;
    // This also keeps -1 from waitpid and kill, where it means any child and every process that
    // may be signalled.
    if (m_Pid <= 0) return;
    // The child's end is waited for on its process descriptor, which becomes readable as it ends
    // (where the system has none, in polls of 10 ms).
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, m_Pid, 0));
    const auto waitFor = [this, ended](std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const pid_t done = ::waitpid(m_Pid, nullptr, WNOHANG);
            // An error other than an interruption, such as no such child, counts as ended, or the
            // loop would run on to its limit for nothing.
            if (done == m_Pid || (done < 0 && errno != EINTR)) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            if (ended < 0) {
                std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(10)));
                continue;
            }
            // The descriptor only wakes the wait; the waitpid at the top of the loop does the
            // reaping.
            pollfd p{ended, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(left.count()));
        }
    };
    // The closed input comes first, then SIGTERM. SIGKILL cannot be caught, so the last wait needs
    // no limit.
    if (!waitFor(std::chrono::seconds(5))) {
        ::kill(m_Pid, SIGTERM);
        if (!waitFor(std::chrono::seconds(5))) {
            ::kill(m_Pid, SIGKILL);
            while (::waitpid(m_Pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    if (ended >= 0) ::close(ended);
    // The system may reuse a reaped pid, so it is forgotten, and a second Stop does nothing.
    m_Pid = -1;
}

ServerProcess::~ServerProcess() { Stop(); }

}  // namespace ballpark::app
