// The --server road against the local server program, killed (SIGKILL, by its process id) at a
// point of the road: in the lobby, in the shop, in the middle of the real-time match (its battle
// room goes with the program) and in the middle of the simulated match. Each run gets its lost
// connection back on the reconnection schedule, which the settings make short here, gives it up
// when the attempts are spent and ends with one line naming the server and what it did, exit 1, and
// while it waits it sleeps between its frames instead of spinning.
#include <gtest/gtest.h>

#include <signal.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/ServerProcess.h"
#include "net/ServerSettings.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

// The report as the run writes it; each whole line is handed to `onLine` as it ends, before the
// run goes on.
class WatchedReport : public std::streambuf {
public:
    std::function<void(const std::string&)> onLine;
    std::string text;

    // The report's last line.
    std::string LastLine() const {
        const std::size_t end = text.empty() || text.back() != '\n' ? text.size() : text.size() - 1;
        const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
        return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
    }

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return 0;
        text += static_cast<char>(c);
        if (c == '\n') {
            const std::size_t start = text.rfind('\n', text.size() - 2);
            const std::string line = text.substr(start == std::string::npos ? 0 : start + 1);
            if (onLine) onLine(line.substr(0, line.size() - 1));
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) overflow(static_cast<unsigned char>(s[i]));
        return n;
    }
};

double ProcessCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class LostServerTest : public RegistryFixture {
public:
    void SetUp() override {
        RegistryFixture::SetUp();
        ::setenv(ServerSettings::kReconnectDelay, "400", 1);
        ::setenv(ServerSettings::kReconnectMaxDelay, "800", 1);
        ::setenv(ServerSettings::kReconnectAttempts, "3", 1);
    }
    void TearDown() override {
        for (const char* name : {ServerSettings::kReconnectDelay, ServerSettings::kReconnectMaxDelay,
                                 ServerSettings::kReconnectAttempts})
            ::unsetenv(name);
        RegistryFixture::TearDown();
    }

    // The schedule above: attempts 0.4, 1.2 and 2.0 s after the loss.
    static constexpr double kScheduleSeconds = 2.0;
    std::string assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
};

TEST_F(LostServerTest, AServerKilledInTheLobbyTheShopOrTheMatchEndsTheRunWithinTheBoundWithOneLine) {
    struct Case {
        const char* where;
        const char* killAt;  // the report line the server is killed at, as it is written
        const char* during;  // what the line says of the moment
        const char* server;  // the server it names: the game channel, or the battle room of a real-time match
    };
    const Case cases[] = {
        {"in the lobby", "lobby: the top bar shown", "", "game"},
        {"in the shop", "shop: opened;", "", "game"},
        {"mid-real-time-match", "PA   1 ", "", "battle"},
        // The simulated match's first commentary line: the real-time match says none.
        {"mid-match", "  commentary: ", " during the match", "game"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string folder = dir.str() + "/run" + std::to_string(++run);
        std::filesystem::create_directories(folder);
        app::ServerProcess server;
        std::string why;
        ASSERT_TRUE(server.Start(BALLPARK_BINARY_DIR "/app/ballpark-server",
                                 {"--port", "0", "--assets", assets, "--accounts", folder + "/server-accounts",
                                  "--lifetime", "600"},
                                 why))
            << why;

        WatchedReport report;
        std::ostream out(&report);
        std::optional<std::chrono::steady_clock::time_point> killedAt;
        double cpuAtKill = 0.0;
        report.onLine = [&](const std::string& line) {
            if (killedAt || line.rfind(c.killAt, 0) != 0) return;
            cpuAtKill = ProcessCpuSeconds();
            ASSERT_EQ(::kill(server.pid(), SIGKILL), 0);
            server.Stop();  // reaped: its sockets are closed
            killedAt = std::chrono::steady_clock::now();
        };
        app::CommandLine cl;
        cl.dataDir = folder;
        cl.assetsDir = assets;
        cl.server = true;
        cl.serverHost = "127.0.0.1";
        cl.serverPort = server.port();
        const int rc = app::RunClient(cl, out);
        const auto endedAt = std::chrono::steady_clock::now();
        const double cpu = ProcessCpuSeconds() - cpuAtKill;
        ASSERT_TRUE(killedAt) << report.text;
        EXPECT_EQ(rc, 1) << report.text;

        // One line, the last, names the server (the game channel the main server sent the client
        // to), what it did and what the client spent on it; said once.
        const std::string last = report.LastLine();
        const std::regex said("server: (.+ failed: )?the " + std::string(c.server) +
                              " server at 127\\.0\\.0\\.1:[0-9]+ closed the connection" + std::string(c.during) +
                              "; gave up after 3 attempts in [0-9]+ s");
        EXPECT_TRUE(std::regex_match(last, said)) << report.text;
        EXPECT_EQ(report.text.find("gave up"), report.text.rfind("gave up")) << report.text;

        // Within the bound: the schedule's attempts, and not much more; waiting, not spinning.
        const double wall = std::chrono::duration<double>(endedAt - *killedAt).count();
        EXPECT_GE(wall, kScheduleSeconds) << "the schedule was kept";
        EXPECT_LT(wall, kScheduleSeconds + 20.0);
        EXPECT_LT(cpu, 0.5 * wall) << cpu << " s of processor time in " << wall << " s";
    }
}

}  // namespace
}  // namespace ballpark::test
