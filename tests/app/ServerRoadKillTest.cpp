// The --server road killed (SIGKILL) at each point a grant passes through, then started again on the
// same data folder to its end: the wallet and the card list show each grant once. The program runs
// as it does for a user. Where its report shows the point (an answer read, a mail received, a
// reward claimed), the client and its own ballpark-server child are killed together once the line
// is out. Where only the server sees the point (the store has charged and the order never reached
// the shop; the order reached the shop, which stopped before granting it; the shop granted it and
// the answer never left), the client runs against this test's scripted server on the data folder's
// store file, which holds the order as the point asks; client and server are then killed, and the
// second run meets a scripted server started again on the same store.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/SanitizerSlowdown.h"
#include "support/TestTempDir.h"
#include "tools/server/RoadServer.h"
#include "tools/server/ScriptedGameServer.h"
#include "tools/server/StoreFile.h"

extern char** environ;

namespace ballpark::test {
namespace {

using server::ScriptedGameServer;

constexpr std::uint16_t kCashPurchase = 4131;

// One run of the program: its report, and how it ended ("exit N", "killed" or "timed out").
struct ProgramRun {
    std::string report;
    std::string end;
};

// Runs the program in a process group of its own (its ballpark-server child joins it). With
// killWhen, the group is killed (SIGKILL) once that holds of the report so far or of the servers'
// state; a run that outlives 120 s is killed as well.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::function<bool(const std::string&)>& killWhen = nullptr) {
    ProgramRun run;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return {"", "not started"};
    std::vector<std::string> argvText = {BALLPARK_PROGRAM};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("BALLPARK_", 0) != 0) environment.emplace_back(*e);
    environment.emplace_back("BALLPARK_DEVICE_ID=kill-point-device");
    environment.emplace_back("BALLPARK_DB_PASSPHRASE=kill-point-pass-phrase");
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = 0;
    const int rc = ::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return {"", "not started"};
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120) * kSanitizerSlowdown;
    bool open = true;
    int status = 0;
    for (;;) {
        if (open) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 2) > 0) {
                char chunk[4096];
                const ssize_t n = ::read(out[0], chunk, sizeof(chunk));
                if (n > 0) run.report.append(chunk, static_cast<std::size_t>(n));
                if (n <= 0) open = false;
            }
        } else {
            ::usleep(2000);
        }
        const bool timedOut = std::chrono::steady_clock::now() > deadline;
        if (timedOut || (killWhen && killWhen(run.report))) {
            ::kill(-child, SIGKILL);
            ::waitpid(child, &status, 0);
            run.end = timedOut ? "timed out" : "killed";
            break;
        }
        if (!open && ::waitpid(child, &status, WNOHANG) == child) {
            run.end = WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status)) : "signal";
            break;
        }
    }
    ::close(out[0]);
    return run;
}

// The value that follows `label` on the report's first line that holds it ("account: " lines say
// "1000 points, 100 cash").
std::string After(const std::string& report, const std::string& label, std::size_t length) {
    const std::size_t at = report.find(label);
    return at == std::string::npos ? std::string() : report.substr(at + label.size(), length);
}

std::string LineWith(const std::string& report, const std::string& text) {
    const std::size_t at = report.find(text);
    if (at == std::string::npos) return "";
    const std::size_t from = report.rfind('\n', at) + 1;
    return report.substr(from, report.find('\n', at) - from);
}

// What the scripted server does with the first run's store order.
enum class Hold : std::uint8_t {
    None,        // the run's own ballpark-server child serves it
    Unseen,      // the order never reaches the shop
    Ungranted,   // the shop takes it and stops before granting it
    Unanswered,  // the shop grants it and its answer never leaves
};

struct KillPoint {
    const char* name;
    Hold hold;
    const char* killAfter;  // with no hold: the report's line the kill waits for
    const char* signIn;     // the second run's wallet at its sign-in
    std::uint32_t gold, gems;            // the account's wallet once the second run is over
    std::vector<std::uint32_t> mails;    // the mails it received, in order
    std::size_t signInCards, cards;      // the team's cards at the second run's sign-in and once it is over
};

void PrintTo(const KillPoint& p, std::ostream* os) { *os << p.name; }

// The points in the order the road passes them. A first run pays 200 gold for a level-up, then in
// the shop exchanges 50 gems for 10,000 gold (10,800 gold, 50 gems), buys 60 gems through the store
// as order 1 (110 gems) and pays 80 gems for a package (30 gems); the first mail in the box brings
// 500 gold (the second 10 gems), achievement 101 1,000 gold. An order the first run left
// unanswered is sent again on the second run's way to the lobby, whose wallet then holds its 60
// gems once. The second run does the rest again but for what the first received: its store order
// is order 2, and with 30 gems it cannot pay the exchange. The packs pay their gold too (the
// package's 1,000, the past event's prize 8,000) and add their cards to the team's 24: a first run
// killed past the shop has paid its package into the second run's wallet at sign-in.
const KillPoint kKillPoints[] = {
    {"store charged", Hold::Unseen, "", "10800 points, 110 cash", 31300, 40, {1}, 24, 34},
    {"order sent", Hold::Ungranted, "", "10800 points, 110 cash", 31300, 40, {1}, 24, 34},
    {"server granted", Hold::Unanswered, "", "10800 points, 110 cash", 31300, 40, {1}, 24, 34},
    {"answer read", Hold::None, "shop: gem purchase through the store: ", "10800 points, 110 cash", 31300, 40, {1}, 24, 34},
    {"mail received", Hold::None, "mail: first mail received; ", "12300 points, 30 cash", 22300, 20, {1, 2}, 27, 37},
    {"reward claimed", Hold::None, "achievements: achievement 101 claimed, ", "13300 points, 30 cash", 22300, 20, {1, 2}, 27, 37},
};

class ServerRoadKillTest : public ::testing::TestWithParam<KillPoint> {
protected:
    std::vector<std::string> Args(std::optional<int> port) const {
        std::vector<std::string> args = {"--server"};
        if (port) args.push_back("127.0.0.1:" + std::to_string(*port));
        for (const std::string& a : {std::string("--data-dir"), dir.str(), std::string("--assets"), assets}) args.push_back(a);
        return args;
    }
    std::unique_ptr<server::RoadServer> Scripted() const {
        return std::make_unique<server::RoadServer>(assets, dir / "server-accounts", std::chrono::seconds(150));
    }
    ScriptedGameServer::Account Stored() const {
        const std::vector<std::string> lines = server::StoreFile(dir / "server-accounts").Read();
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? ScriptedGameServer::Account{} : ScriptedGameServer::ReadStoreLine(lines.front());
    }

    TestTempDir dir{"kill-point"};
    std::string assets = BALLPARK_SOURCE_DIR "/assets";
};

TEST_P(ServerRoadKillTest, TheSecondRunShowsEachGrantOnce) {
    const KillPoint& point = GetParam();
    ProgramRun first, second;
    if (point.hold == Hold::None) {
        const std::string line = point.killAfter;
        first = RunProgram(Args(std::nullopt), [&](const std::string& report) {
            const std::size_t at = report.find(line);
            return at != std::string::npos && report.find('\n', at) != std::string::npos;
        });
        second = RunProgram(Args(std::nullopt));
    } else {
        std::unique_ptr<server::RoadServer> road = Scripted();
        ScriptedGameServer* scripted = &road->Game();
        if (point.hold == Hold::Unseen)
            scripted->Channel().On(kCashPurchase, [](server::GameServerDouble&, const server::GameServerDouble::Frame&) {});
        if (point.hold != Hold::Unseen) scripted->Shop().WithholdNextCashAnswer(point.hold == Hold::Unanswered);
        first = RunProgram(Args(scripted->port()), [&](const std::string&) {
            return point.hold == Hold::Unanswered ? scripted->Shop().Grants("order-1") == 1
                                                  : scripted->Channel().Count(kCashPurchase) == 1 &&
                                                        scripted->Shop().Requests("order-1") == (point.hold == Hold::Ungranted ? 1 : 0);
        });
        road.reset();  // the server goes with the client: what it granted is in the store already
        road = Scripted();
        second = RunProgram(Args(road->port()));
    }
    ASSERT_EQ(first.end, "killed") << first.report;
    ASSERT_EQ(second.end, "exit 0") << second.report;

    EXPECT_EQ(After(second.report, "account: user index 1001, guest, ", std::string(point.signIn).size()), point.signIn)
        << LineWith(second.report, "account: ");
    // The order left unanswered is answered once, on the way to the lobby (none is left otherwise).
    const std::string resent = "notice: \"You received 60 gems.\" (ePC_SHOW_MESSAGE) closed by its button\n";
    const std::size_t answered = second.report.find(resent);
    EXPECT_EQ(answered != std::string::npos, point.hold != Hold::None) << second.report;
    if (answered != std::string::npos) {
        EXPECT_LT(answered, second.report.find("account: ")) << second.report;
        EXPECT_EQ(second.report.find(resent, answered + 1), std::string::npos) << second.report;
    }
    // The card list the first run's team holds, granted nothing twice.
    const std::string signInCards = "snapshot: player cards " + std::to_string(point.signInCards) + ", ";
    EXPECT_NE(second.report.find(signInCards), std::string::npos) << LineWith(second.report, "snapshot: ");
    const ScriptedGameServer::Account account = Stored();
    EXPECT_EQ(account.m_Team.m_Point, point.gold);
    EXPECT_EQ(account.m_Team.m_Cash, point.gems);
    EXPECT_EQ(account.m_Orders, (std::map<std::string, std::uint32_t>{{"order-1", 60}, {"order-2", 60}}));
    EXPECT_EQ(account.m_ReceivedMails, point.mails);
    EXPECT_EQ(account.m_Progress.m_Claimed, std::vector<std::uint32_t>{101});
    EXPECT_EQ(account.m_Team.m_Cards.size(), point.cards);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, ServerRoadKillTest, ::testing::ValuesIn(kKillPoints),
                         [](const ::testing::TestParamInfo<KillPoint>& info) {
                             std::string name;  // "store charged" -> "StoreCharged"
                             bool upper = true;
                             for (const char* c = info.param.name; *c; ++c) {
                                 if (*c == ' ') {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                                 upper = false;
                             }
                             return name;
                         });

}  // namespace
}  // namespace ballpark::test
