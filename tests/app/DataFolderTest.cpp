// One data folder, one client, as the program runs: of two clients on one folder the one that takes
// it first runs to its end and the other stops at once with one line naming it; a read-only folder
// that holds databases stops a client with a line saying so; a user database that fails ends the
// run with its line, never with an abort.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/db/Database.h"
#include "support/ReadOnlyView.h"
#include "support/TestTempDir.h"

extern char** environ;

namespace ballpark::test {
namespace {

constexpr auto kRunLimit = std::chrono::seconds(240);

// One run of the program, its standard output and error going to files.
struct ProgramRun {
    pid_t pid = -1;
    std::string out, err;
    int rc = -1;  // the exit code once ended; 128 + the signal when one ended it; -1 past the limit

    std::string Out() const { return TestTempDir::Read(out); }
    std::string Err() const { return TestTempDir::Read(err); }
    std::string Shown() const { return "exit " + std::to_string(rc) + "\n" + Out() + Err().substr(0, 2000); }
};

class DataFolderTest : public ::testing::Test {
protected:
    TestTempDir dir{"datafolder"};
    std::string data = dir / "data";

    ProgramRun Start(const std::string& name, const std::vector<std::string>& options) const {
        ProgramRun run;
        run.out = dir / (name + ".out");
        run.err = dir / (name + ".err");
        std::vector<std::string> args = {BALLPARK_PROGRAM, "--assets", std::string(BALLPARK_SOURCE_DIR) + "/assets",
                                         "--data-dir", data};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"BALLPARK_DEVICE_ID=data-folder-test-device"};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("BALLPARK_DEVICE_ID=", 0) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, run.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, run.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::posix_spawn(&run.pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) run.pid = -1;
        posix_spawn_file_actions_destroy(&files);
        return run;
    }

    // Waits for the run's end, killing it past the limit.
    static void Wait(ProgramRun& run) {
        const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
        int status = 0;
        while (run.pid > 0) {
            const pid_t done = ::waitpid(run.pid, &status, WNOHANG);
            if (done == run.pid) break;
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(run.pid, SIGKILL);
                ::waitpid(run.pid, &status, 0);
                run.rc = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        run.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Waits until the run's report holds `text`, or it ends.
    static bool AwaitReport(const ProgramRun& run, const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (run.Out().find(text) != std::string::npos) return true;
            siginfo_t ended{};
            if (::waitid(P_PID, static_cast<id_t>(run.pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
                ended.si_pid != 0)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // A run to its end.
    ProgramRun Play(const std::string& name, const std::vector<std::string>& options) const {
        ProgramRun run = Start(name, options);
        Wait(run);
        return run;
    }
};

TEST_F(DataFolderTest, OfTwoClientsOnOneFolderTheSecondStopsAtOnceNamingTheFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        bool staggered;  // the second starts once the first is in play, else both at once
    };
    const std::vector<Case> cases = {
        {"headless, started together", {}, false},
        {"headless, the second while the first plays", {}, true},
        {"--server, started together", {"--server"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data);
        ProgramRun one = Start("one", c.options);
        ASSERT_GT(one.pid, 0);
        if (c.staggered) {
            ASSERT_TRUE(AwaitReport(one, "\nstart-up: ready after ")) << one.Out();
        }
        ProgramRun two = Start("two", c.options);
        ASSERT_GT(two.pid, 0);
        Wait(one);
        Wait(two);
        // Started together, either may take the folder first.
        const bool oneFirst = one.rc == 0;
        const ProgramRun& first = oneFirst ? one : two;
        const ProgramRun& second = oneFirst ? two : one;
        if (c.staggered) {
            EXPECT_TRUE(oneFirst);
        }
        ASSERT_EQ(first.rc, 0) << first.Shown() << second.Shown();
        EXPECT_NE(first.Out().find("\nresult: "), std::string::npos) << first.Shown();
        EXPECT_EQ(second.rc, 1) << second.Shown();
        EXPECT_EQ(second.Out(), "start-up failed: the data folder " + data + " is in use by process " +
                                    std::to_string(first.pid) + "\n");
        EXPECT_EQ(second.Err(), "");
    }
}

// As root file modes stop no write: the folder is shown to the client through a read-only mount.
TEST_F(DataFolderTest, AReadOnlyFolderHoldingDatabasesIsReportedAsReadOnly) {
    const ProgramRun made = Play("made", {"--frames", "1"});
    ASSERT_EQ(made.rc, 0) << made.Shown();
    ASSERT_TRUE(std::filesystem::exists(data + "/DataBase.db"));
    ASSERT_TRUE(std::filesystem::exists(data + "/AccountInfo.db"));
    std::string why;
    const std::optional<std::string> seen = InReadOnlyView(data, [this] {
        ProgramRun run = Play("readonly", {"--frames", "1"});
        return std::to_string(run.rc) + "\n" + run.Out() + run.Err();
    }, why);
    if (!seen) GTEST_SKIP() << why;
    EXPECT_EQ(*seen, "1\nstart-up failed: the data folder " + data + " is read-only (Read-only file system)\n");
    // Outside the view the folder serves again.
    const ProgramRun again = Play("again", {"--frames", "1"});
    EXPECT_EQ(again.rc, 0) << again.Shown();
}

// The user's database as something else left it: the match's run ends with its reason, never
// with an abort.
TEST_F(DataFolderTest, AUserDatabaseThatFailsEndsTheRunWithItsLine) {
    const ProgramRun made = Play("made", {"--frames", "1"});
    ASSERT_EQ(made.rc, 0) << made.Shown();
    const std::string user = data + "/LocalData_1";
    struct Case {
        const char* name;
        std::function<void()> leave;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"not a database", [&] { dir.Write("data/LocalData_1", "only text, no database\n"); },
         "match: not started: the user's local database does not open: database '" + user +
             "' does not read with the pass phrase given (file is encrypted or is not a database)"},
        // Keyed as the client keys it, but its replay table is a view, which the match cannot empty.
        {"a replay table that cannot be emptied",
         [&] {
             std::string pass = TestTempDir::Read(data + "/db.key");
             if (!pass.empty() && pass.back() == '\n') pass.pop_back();
             engine::Database db;
             db.Open(user);
             db.Key(pass);
             db.Execute("CREATE VIEW ReplayTBL AS SELECT 1 AS id;");
         },
         "match: not started: the match could not be built: prepare failed: cannot modify ReplayTBL because it is "
         "a view [DELETE FROM ReplayTBL;]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(user);
        c.leave();
        const ProgramRun run = Play("match", {});
        EXPECT_EQ(run.rc, 1) << run.Shown();
        EXPECT_NE(run.Out().find("\n" + c.line + "\n"), std::string::npos) << run.Shown();
    }
}

}  // namespace
}  // namespace ballpark::test
