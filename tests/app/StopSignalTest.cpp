// The program stopped by a signal: SIGINT or SIGTERM, sent once a run has reached its match or its
// road, ends it within two seconds with exit code 130 or 143 and one line naming the signal; it leaves
// no child process, and every database in the data folder opens with its pass phrase, passes its
// integrity check and holds the rows stored before the signal. A second signal during the stop ends
// the program at once by that signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/db/Database.h"
#include "support/SanitizerSlowdown.h"
#include "support/TestTempDir.h"

extern char** environ;

namespace ballpark::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPassPhrase = "stop-signal-test-pass-phrase";
// Bound on the real time a run may take to reach the point where the signal is sent: the window's
// first plate appearance, drawn by the software renderer, takes the longest (half a minute on a
// loaded machine, more under the sanitizers).
constexpr auto kReachLimit = std::chrono::seconds(240);
// How long a stopped run may take to end (longer under the sanitizers, which slow the unwinding and
// check the heap at exit).
constexpr auto kStopLimit = std::chrono::seconds(2) * kSanitizerSlowdown;
// Past this the test ends the run itself, so that it stays bounded when the stop fails.
constexpr auto kKillLimit = std::chrono::seconds(15) * kSanitizerSlowdown;

// The program running with its report on a pipe and its console lines in a file.
class ProgramRun {
public:
    ProgramRun(const std::vector<std::string>& args, const std::string& errFile) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> text = {BALLPARK_PROGRAM};
        text.insert(text.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : text) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {std::string("BALLPARK_DB_PASSPHRASE=") + kPassPhrase,
                                        "BALLPARK_DEVICE_ID=stop-signal-device"};
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "BALLPARK_DB_PASSPHRASE=", 23) != 0 && std::strncmp(*e, "BALLPARK_DEVICE_ID=", 19) != 0)
                env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (::posix_spawn(&m_Pid, BALLPARK_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) m_Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_Out = out[0];
    }
    ~ProgramRun() {
        if (m_Pid > 0 && !m_Status) {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, nullptr, 0);
        }
        if (m_Out >= 0) ::close(m_Out);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    pid_t pid() const { return m_Pid; }
    const std::string& report() const { return m_Report; }

    // Reads the report until `reached` holds of it, the report ends or the deadline passes.
    bool ReadUntil(const std::function<bool(const std::string&)>& reached, Clock::time_point deadline) {
        while (!reached(m_Report)) {
            if (Clock::now() > deadline || !ReadSome(100)) return false;
        }
        return true;
    }

    // Reads the rest of the report while waiting for the program's end, at most until the deadline
    // (then it is killed and none is returned).
    std::optional<int> Wait(Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            int status = 0;
            const pid_t done = ::waitpid(m_Pid, &status, WNOHANG);
            if (done == m_Pid) {
                while (ReadSome(0)) {
                }
                m_Status = status;
                return status;
            }
            if (!ReadSome(5)) ::poll(nullptr, 0, 5);
        }
        return std::nullopt;
    }

private:
    // False at the report's end.
    bool ReadSome(int waitMs) {
        if (m_Out < 0) return false;
        pollfd p{m_Out, POLLIN, 0};
        const int ready = ::poll(&p, 1, waitMs);
        if (ready < 0 && errno == EINTR) return true;
        if (ready <= 0) return ready == 0 && waitMs > 0;
        char chunk[4096];
        const ssize_t n = ::read(m_Out, chunk, sizeof chunk);
        if (n <= 0) {
            ::close(m_Out);
            m_Out = -1;
            return false;
        }
        m_Report.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    pid_t m_Pid = -1;
    int m_Out = -1;
    std::string m_Report;
    std::optional<int> m_Status;
};

// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process may end between the listing and the read, whose read then fails (ESRCH): it
        // is no child any more, and std::ifstream would throw on that failure.
        const int fd = ::open((entry.path() / "stat").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char buffer[1024];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        if (n <= 0) continue;
        const std::string text(buffer, static_cast<std::size_t>(n));
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 1));
        std::string state;
        pid_t ppid = 0;
        if (rest >> state >> ppid && ppid == parent) children.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

bool ProcessExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

int CountLines(const std::string& text, const std::regex& line) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), line), std::sregex_iterator()));
}

const std::regex kPlateAppearanceLine(R"((^|\n)PA +\d+ )");

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// What each database of the data folder holds: its tables' row counts, or why it did not open.
struct Held {
    std::string problems;
    int replayRows = 0;   // every LocalData_N's ReplayTBL
    int accountRows = 0;  // AccountInfo.db's GameAccountTBL
    int databases = 0;
};

Held DatabasesIn(const std::filesystem::path& folder) {
    Held held;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-wal") || name.ends_with("-shm")) {
            held.problems += name + " is left: the database was not closed\n";
            continue;
        }
        if (!(name.ends_with(".db") || name.starts_with("LocalData_"))) continue;
        ++held.databases;
        try {
            engine::Database db;
            db.Open(entry.path().string());
            db.Key(kPassPhrase);
            engine::Statement check = db.Prepare("PRAGMA integrity_check;");
            if (!check.Step() || check.GetText(0) != "ok") held.problems += name + " fails its integrity check\n";
            const auto rows = [&db](const std::string& table) {
                engine::Statement exists = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?;");
                exists.BindText(1, table);
                if (!exists.Step() || exists.GetInt32(0) == 0) return 0;
                engine::Statement count = db.Prepare("SELECT count(*) FROM " + table + ";");
                return count.Step() ? count.GetInt32(0) : 0;
            };
            if (name.starts_with("LocalData_")) held.replayRows += rows("ReplayTBL");
            if (name == "AccountInfo.db") held.accountRows += rows("GameAccountTBL");
        } catch (const std::exception& e) {
            held.problems += name + " does not open: " + e.what() + "\n";
        }
    }
    return held;
}

// A run of the program, the point it must reach before the signal, and what it has stored by then.
struct StopCase {
    std::string name;
    std::vector<std::string> args;
    std::string reached;       // a report line starting so shows the run reached its match or road
    int plateAppearances = 0;  // plate appearance lines the report prints before the signal
    bool children = false;     // server children run when the signal comes
    bool accountRow = false;   // the account is stored by then
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> WithData(std::vector<std::string> args, const TestTempDir& data) {
    args.insert(args.end(), {"--data-dir", data.str(), "--assets", std::string(BALLPARK_SOURCE_DIR) + "/assets"});
    return args;
}

class StopSignalTest : public ::testing::TestWithParam<std::tuple<StopCase, int>> {};

TEST_P(StopSignalTest, TheRunEndsAtItsNextStepAndLosesNothing) {
    const StopCase& c = std::get<0>(GetParam());
    const int signal = std::get<1>(GetParam());
    TestTempDir data("stop-" + c.name);
    ProgramRun run(WithData(c.args, data), data / "console.txt");
    ASSERT_GT(run.pid(), 0);
    const std::regex reached("(^|\n)" + c.reached);
    const bool there = run.ReadUntil(
        [&](const std::string& report) {
            return std::regex_search(report, reached) && CountLines(report, kPlateAppearanceLine) >= c.plateAppearances;
        },
        Clock::now() + kReachLimit);
    ASSERT_TRUE(there) << run.report() << ReadFile(data / "console.txt");
    const std::vector<pid_t> children = ChildrenOf(run.pid());
    if (c.children) {
        EXPECT_FALSE(children.empty()) << "no server child runs";
    }
    const int printed = CountLines(run.report(), kPlateAppearanceLine);

    const auto sent = Clock::now();
    ASSERT_EQ(::kill(run.pid(), signal), 0);
    const std::optional<int> status = run.Wait(sent + kKillLimit);
    const auto took = Clock::now() - sent;
    ASSERT_TRUE(status) << "the run did not end within " << kKillLimit.count() << " s\n" << run.report();
    const std::string console = ReadFile(data / "console.txt");
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 128 + signal) << run.report() << console;
    EXPECT_LE(took, kStopLimit) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    const std::string line = std::string("ballpark: stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") + "\n";
    EXPECT_NE(console.find(line), std::string::npos) << console;
    for (const pid_t child : children) EXPECT_FALSE(ProcessExists(child)) << "child " << child << " is left";
    EXPECT_TRUE(ChildrenOf(run.pid()).empty());

    const Held held = DatabasesIn(data.path());
    EXPECT_EQ(held.problems, "");
    EXPECT_GT(held.databases, 0);
    EXPECT_GE(held.replayRows, printed) << printed << " plate appearances printed before the signal";
    if (c.accountRow) {
        EXPECT_GE(held.accountRows, 1);
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<StopCase, int>>& info) {
    return std::get<0>(info.param).name + (std::get<1>(info.param) == SIGINT ? "SIGINT" : "SIGTERM");
}

const std::vector<StopCase> kHeadlessCases = {
    {"HeadlessMatch", {"--seed", "3"}, "match: ", 3, false, false},
    {"Server", {"--server", "--seed", "3"}, "lobby: ", 0, true, true},
    {"Realtime", {"--mode", "realtime", "--seed", "3"}, "match: ", 3, true, false},
};
// The window's cases take the one test display in turn with the other window tests.
const std::vector<StopCase> kWindowCases = {
    {"Window", {"--window", "--auto", "--speed", "10", "--seed", "3"}, "match: ", 1, false, false},
};

INSTANTIATE_TEST_SUITE_P(Headless, StopSignalTest,
                         ::testing::Combine(::testing::ValuesIn(kHeadlessCases), ::testing::Values(SIGINT, SIGTERM)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Window, StopSignalTest,
                         ::testing::Combine(::testing::ValuesIn(kWindowCases), ::testing::Values(SIGINT, SIGTERM)),
                         CaseName);

// SIGINT, then SIGTERM while the stop runs: the program ends at once, by the signal its handler took
// second (SIGTERM, unless two threads took the two at the same moment).
TEST(StopSignalSecondTest, ASecondSignalDuringTheStopEndsTheProgramAtOnce) {
    TestTempDir data("stop-second");
    ProgramRun run(WithData({"--seed", "3"}, data), data / "console.txt");
    ASSERT_GT(run.pid(), 0);
    ASSERT_TRUE(run.ReadUntil([](const std::string& report) { return CountLines(report, kPlateAppearanceLine) >= 1; },
                              Clock::now() + kReachLimit))
        << run.report();
    const auto sent = Clock::now();
    ASSERT_EQ(::kill(run.pid(), SIGINT), 0);
    ASSERT_EQ(::kill(run.pid(), SIGTERM), 0);
    const std::optional<int> status = run.Wait(sent + kKillLimit);
    ASSERT_TRUE(status);
    EXPECT_LE(Clock::now() - sent, kStopLimit);
    ASSERT_TRUE(WIFSIGNALED(*status)) << "exit code " << WEXITSTATUS(*status);
    EXPECT_TRUE(WTERMSIG(*status) == SIGTERM || WTERMSIG(*status) == SIGINT) << WTERMSIG(*status);
}

}  // namespace
}  // namespace ballpark::test
