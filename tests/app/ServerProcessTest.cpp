// The local server program as a child process: its first line gives the port, Stop closes its input
// and reaps it (ending it when it does not stop by itself), and every failed start says why and
// leaves no child behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/ServerProcess.h"
#include "engine/loop/StopRequest.h"

namespace ballpark::test {
namespace {

using app::ServerProcess;

// True when this process has no child left, running or unreaped.
bool NoChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

std::vector<std::string> Shell(const std::string& script) { return {"-c", script}; }

TEST(ServerProcessTest, TheFirstLineGivesThePortAndStopReapsTheProgram) {
    // One program ends when its input closes, the other ignores it and is ended by a signal.
    for (const char* rest : {"exec cat >/dev/null", "exec sleep 60"}) {
        ServerProcess server;
        std::string why;
        ASSERT_TRUE(server.Start("/bin/sh", Shell(std::string("echo 'ballpark-server: listening on 127.0.0.1:4321'; ") + rest),
                                 why))
            << why;
        EXPECT_EQ(server.port(), 4321);
        EXPECT_FALSE(NoChildLeft());
        server.Stop();
        EXPECT_TRUE(NoChildLeft()) << rest;
        server.Stop();
    }
}

TEST(ServerProcessTest, AFailedStartSaysWhyAndLeavesNoChild) {
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"/nonexistent/ballpark-server", {}, "cannot start /nonexistent/ballpark-server: "},
        {"/bin/sh", Shell("exit 3"), "/bin/sh ended or closed its output before naming its port"},
        {"/bin/sh", Shell("exec cat >/dev/null"), "/bin/sh ended or closed its output before naming its port"},
        {"/bin/sh", Shell("echo 'ballpark-server: listening on 127.0.0.1:0'; exec cat"), "/bin/sh named no port: "},
        {"/bin/sh", Shell("echo 'ballpark-server: listening on 127.0.0.1:80x'; exec cat"), "/bin/sh named no port: "},
        {"/bin/sh", Shell("echo 'no colon here'; exec cat"), "/bin/sh named no port: no colon here"},
        // A program that keeps its output open and says nothing: the wait is bounded.
        {"/bin/sh", Shell("exec cat"), "/bin/sh named no port within 10 seconds"},
        // The server program refuses two runs at once and names no port.
        {BALLPARK_BINARY_DIR "/app/ballpark-server", {"--friend-run", "--battle-room"},
         BALLPARK_BINARY_DIR "/app/ballpark-server ended or closed its output before naming its port"},
    };
    for (const Case& c : cases) {
        ServerProcess server;
        std::string why;
        EXPECT_FALSE(server.Start(c.program, c.args, why)) << c.reason;
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why << " for " << c.reason;
        EXPECT_EQ(server.port(), 0) << c.reason;
        EXPECT_TRUE(NoChildLeft()) << c.reason;
    }
}

// A stop that a signal asks for while the start waits for the program's first line ends the wait at
// once (not at its ten-second bound) and leaves no child behind. The case runs in a child process
// of its own, whose signal handlers are its alone.
TEST(ServerProcessTest, AStopRequestedDuringTheStartEndsTheWaitAndLeavesNoChild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::StopRequest::InstallSignalHandlers();
            std::thread signal([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                ::kill(::getpid(), SIGTERM);
            });
            try {
                ServerProcess server;
                std::string why;
                // A program that keeps its output open and names no port.
                const bool started = server.Start("/bin/sh", Shell("exec cat"), why);
                std::fprintf(stderr, "the start ended: %s\n", started ? "started" : why.c_str());
                std::_Exit(1);
            } catch (const engine::StopRequested& stop) {
                signal.join();
                std::fprintf(stderr, "stopped by %s, %s\n", stop.SignalName().c_str(),
                             NoChildLeft() ? "no child left" : "a child left");
                std::_Exit(stop.ExitCode());
            }
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "stopped by SIGTERM, no child left");
}

}  // namespace
}  // namespace ballpark::test
