// ballpark-server: the scripted main server and game channel as a program. It listens on
// 127.0.0.1, prints "ballpark-server: listening on 127.0.0.1:PORT" as its first line, and runs until
// its standard input closes, a SIGINT or SIGTERM arrives, or its lifetime is over. With
// --battle-room it is the relaying battle room of one real-time match instead, and its first line
// names both seats, the away seat last: "ballpark-server: battle room, home seat 127.0.0.1:HOME;
// listening on 127.0.0.1:AWAY". With --battle-substitute it is the battle server of a match against
// the substitute (ScriptedBattleServer), which also serves as the game channel the client hops from;
// a line "turn-reports" on its input is answered "ballpark-server: turn reports N", the count of
// turn reports (5108) it took; "turn-reports N" is answered once it has taken N of them (or after
// kCountWait, with the count it has then), so a client that sent N reports asks for them without
// guessing how long the last ones take to arrive. With --friend-run it serves a two-friend run (FriendRunServer): the
// main server, two game channels with the friend mail and a battle room for their friend battle,
// and its first line names every port: "ballpark-server: friend run, game channels
// 127.0.0.1:C0 127.0.0.1:C1, battle room home seat 127.0.0.1:HOME, away seat 127.0.0.1:AWAY;
// listening on 127.0.0.1:MAIN".
#include <array>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/server/BattleRoom.h"
#include "tools/server/BattleTeams.h"
#include "tools/server/FriendRunServer.h"
#include "tools/server/ScriptedBattleServer.h"
#include "tools/server/ScriptedGameServer.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

// How long "turn-reports N" waits for the N-th report at most.
constexpr std::chrono::milliseconds kCountWait{5000};

// "turn-reports N" with N a count: true, with N.
bool TurnReportsAwaited(const std::string& line, std::size_t& count) {
    const std::string mark = "turn-reports ";
    if (line.rfind(mark, 0) != 0) return false;
    const char* first = line.data() + mark.size();
    const char* last = line.data() + line.size();
    const auto parsed = std::from_chars(first, last, count);
    return parsed.ec == std::errc() && parsed.ptr == last && first != last;
}

const char* kUsage =
    "usage: ballpark-server [options]\n"
    "\n"
    "Runs the scripted main server and game channel on 127.0.0.1 until standard input closes,\n"
    "a SIGINT or SIGTERM arrives, or the lifetime is over.\n"
    "\n"
    "options:\n"
    "  --port N           the main server's port (0 to 65535; 0, the default, takes a free one)\n"
    "  --assets DIR       folder of the shipped data set (default: assets)\n"
    "  --accounts FILE    keep the accounts in this file, mode 0600, which other servers may\n"
    "                     share (default: in memory only)\n"
    "  --lifetime S       stop after S seconds (1 to 86400, default 600)\n"
    "  --battle-room      run the relaying battle room of one real-time match (two seats on free\n"
    "                     ports) instead of the main server: it pairs the seats for a normal, event\n"
    "                     or friend match, or gives a seat that asks for it a match against the\n"
    "                     substitute\n"
    "  --team KEY:TEAM:UID  with --battle-room: an account's team the room's lobby knows, its team key,\n"
    "                     its sample team in the shipped tables and its first card's unique id (the\n"
    "                     substitute plays one the seat does not); with --battle-substitute: the\n"
    "                     substitute's team\n"
    "  --balls N          with --battle-room: each seat's ball count before the match; the game end\n"
    "                     then carries each side's count after its result by the league grade table\n"
    "  --battle-substitute  run the battle server of a match against the substitute (it serves the\n"
    "                     game channel's hop to itself) instead of the main server\n"
    "  --friend-run       serve two friends: the main server with two game channels, the friend\n"
    "                     mail and a battle room for their friend battle (the first account to sign\n"
    "                     in plays away); the first line names the channels, the room's seats and,\n"
    "                     last, the main server's port\n";

bool ParseNumber(const std::string& text, long lo, long hi, long& out) {
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, out);
    return !text.empty() && ec == std::errc() && ptr == last && out >= lo && out <= hi;
}

}  // namespace

int main(int argc, char** argv) {
    long port = 0, lifetime = 600;
    std::string assets = "assets", accounts;
    std::vector<std::array<long, 3>> teams;
    long balls = -1;
    bool battleRoom = false, substitute = false, friendRun = false;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--battle-room") {
            battleRoom = true;
            continue;
        }
        if (a == "--battle-substitute") {
            substitute = true;
            continue;
        }
        if (a == "--friend-run") {
            friendRun = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::cerr << "ballpark-server: " << (a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument '" + a + "'") << "\n";
            return 2;
        }
        const std::string& v = args[++i];
        if (a == "--port") {
            if (!ParseNumber(v, 0, 65535, port)) {
                std::cerr << "ballpark-server: --port: '" << v << "' is not a number from 0 to 65535\n";
                return 2;
            }
        } else if (a == "--lifetime") {
            if (!ParseNumber(v, 1, 86400, lifetime)) {
                std::cerr << "ballpark-server: --lifetime: '" << v << "' is not a number from 1 to 86400\n";
                return 2;
            }
        } else if (a == "--assets") {
            assets = v;
        } else if (a == "--team") {
            std::array<long, 3> team{};
            std::size_t start = 0;
            bool ok = true;
            for (std::size_t n = 0; n < team.size(); ++n) {
                const std::size_t end = n + 1 < team.size() ? v.find(':', start) : v.size();
                if (end == std::string::npos || !ParseNumber(v.substr(start, end - start), 1, 999999999, team[n])) ok = false;
                if (!ok) break;
                start = end + 1;
            }
            if (!ok) {
                std::cerr << "ballpark-server: --team: '" << v << "' is not KEY:TEAM:UID\n";
                return 2;
            }
            teams.push_back(team);
        } else if (a == "--balls") {
            if (!ParseNumber(v, 0, 99999999, balls)) {
                std::cerr << "ballpark-server: --balls: '" << v << "' is not a number from 0 to 99999999\n";
                return 2;
            }
        } else if (a == "--accounts") {
            accounts = v;
        } else {
            std::cerr << "ballpark-server: unknown option '" << a << "' (see --help)\n";
            return 2;
        }
    }

    // Each of these runs a server of its own: one program serves one of them.
    if (static_cast<int>(battleRoom) + static_cast<int>(substitute) + static_cast<int>(friendRun) > 1) {
        std::cerr << "ballpark-server: --battle-room, --battle-substitute and --friend-run cannot be combined\n";
        return 2;
    }

    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);

    try {
        const std::string host = ballpark::server::GameServerDouble::host();
        std::unique_ptr<ballpark::server::ScriptedGameServer> server;
        std::unique_ptr<ballpark::server::BattleRoom> room;
        std::unique_ptr<ballpark::server::ScriptedBattleServer> battle;
        std::unique_ptr<ballpark::server::FriendRunServer> friends;
        if (friendRun) {
            friends = std::make_unique<ballpark::server::FriendRunServer>(assets, accounts, std::chrono::seconds(lifetime),
                                                                           static_cast<int>(port));
            std::cout << friends->FirstLine() << std::endl;
        } else if (substitute) {
            battle = std::make_unique<ballpark::server::ScriptedBattleServer>(std::chrono::seconds(lifetime));
            battle->ServeHop(battle->Server());
            // The user is the away side; the substitute plays the team named.
            battle->UserHome(false);
            if (!teams.empty())
                battle->SetOpponent(ballpark::server::SampleBattleTeam(assets, static_cast<std::uint32_t>(teams[0][0]),
                                                                        static_cast<std::uint32_t>(teams[0][1]),
                                                                        static_cast<std::uint32_t>(teams[0][2])));
            std::cout << "ballpark-server: substitute battle server; listening on " << host << ":" << battle->port() << std::endl;
        } else if (battleRoom) {
            room = std::make_unique<ballpark::server::BattleRoom>(std::chrono::seconds(lifetime));
            for (const auto& [key, team, uid] : teams)
                room->AddTeam(ballpark::server::SampleBattleTeam(assets, static_cast<std::uint32_t>(key),
                                                                 static_cast<std::uint32_t>(team),
                                                                 static_cast<std::uint32_t>(uid)));
            if (balls >= 0) room->SetLeagueBalls(static_cast<std::uint32_t>(balls), ballpark::server::ReadLeagueGrades(assets));
            std::cout << "ballpark-server: battle room, home seat " << host << ":" << room->Seat(1).port()
                      << "; listening on " << host << ":" << room->Seat(0).port() << std::endl;
        } else {
            server = std::make_unique<ballpark::server::ScriptedGameServer>(assets, accounts, std::chrono::seconds(lifetime),
                                                                            static_cast<int>(port));
            std::cout << "ballpark-server: listening on " << host << ":" << server->port() << std::endl;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(lifetime);
        bool inputOpen = true;
        std::string request;
        while (!g_stop && std::chrono::steady_clock::now() < end) {
            if (!inputOpen) {
                ::poll(nullptr, 0, 100);
                continue;
            }
            pollfd p{STDIN_FILENO, POLLIN, 0};
            const int n = ::poll(&p, 1, 100);
            if (n < 0 && errno != EINTR) inputOpen = false;
            if (n > 0) {
                char buffer[256];
                const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof(buffer));
                if (got <= 0) break;  // standard input closed: the one who started the server is done
                request.append(buffer, static_cast<std::size_t>(got));
                for (std::size_t at = request.find('\n'); at != std::string::npos; at = request.find('\n')) {
                    const std::string line = request.substr(0, at);
                    request.erase(0, at + 1);
                    std::size_t awaited = 0;
                    if (line == "turn-reports" && battle)
                        std::cout << "ballpark-server: turn reports " << battle->Server().Count(5108) << std::endl;
                    else if (battle && TurnReportsAwaited(line, awaited))
                        std::cout << "ballpark-server: turn reports "
                                  << battle->Server().AwaitCount(5108, awaited, kCountWait) << std::endl;
                    else
                        std::cout << "ballpark-server: unknown request '" << line << "'" << std::endl;
                }
            }
        }
        if (server) server->Stop();
        if (room) room->Stop();
        if (battle) battle->Stop();
        if (friends) friends->Stop();
        std::cout << "ballpark-server: stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "ballpark-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
