/*
 * Runs a client of an online match frame by frame and decides when it has ended or stopped. Frame
 * first counts lobby time; once the match exists it adds a driver object, whose callback,
 * AfterStep, then collects finished plate appearances, updates the auto-player and watches for a
 * stall. The two free waiting functions take both sides and enter each side's context in turn,
 * because the managers and connections they reach belong to the current context. EndOnlineSides
 * must take the drivers away before the sides, since the callbacks point into them.
 */
#include "app/OnlineMatchSide.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include "app/ServerProcess.h"
#include "app/SimMatchDriver.h"
#include "engine/enum/Enum.h"
#include "engine/loop/IoWait.h"
#include "engine/loop/PlayerLoop.h"
#include "foundation/ClientContext.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "net/NetworkClient.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::app {

namespace {

using S = TMATCHPLAYER_STATE;

// Bound on the real time the connection to a seat may take.
constexpr auto kConnectLimit = std::chrono::seconds(10);
// Seconds of match time the matching lobby may take to start the match.
constexpr float kLobbySeconds = 60.0f;
// Seconds of match time one state may last before a side counts as stopped.
constexpr float kStallSeconds = 120.0f;
// Both bounds count only once this much real time has passed too: a side whose server has yet to
// send what it waits for plays its frames meanwhile as fast as they compute, so match time alone
// would run out in a moment of the server's.
constexpr auto kWaitFloor = std::chrono::seconds(5);

std::string FloorText() { return std::to_string(kWaitFloor.count()) + " s of real time"; }

}  // namespace

// Needs the session's client context current. The reason is written to `why` on each false return
// and left untouched on success.
bool ConnectToSeat(ClientSession& session, int port, std::string& why) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client) {
        why = "the client has no network client";
        return false;
    }
    client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    client->SERVER_IP("127.0.0.1");
    client->SERVER_PORT(port);
    if (!client->ConnectByCheck(false)) {
        why = "the battle channel 127.0.0.1:" + std::to_string(port) + " refused the connection";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kConnectLimit;
    // The connection is not there yet when ConnectByCheck returns true, so frames go on running
    // here until it is or the limit passes.
    while (!client->IsConnected()) {
        if (std::chrono::steady_clock::now() > deadline) {
            why = "no connection to the battle channel 127.0.0.1:" + std::to_string(port) + " within " +
                  std::to_string(kConnectLimit.count()) + " s";
            return false;
        }
        PlayerLoop::RunFrame();
        session.afterFrame();
        engine::IoWait::ForCurrent();
    }
    return true;
}


TMatch* OnlineMatchSide::Match() const {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

TMatchPlayQRB9RTPlay* OnlineMatchSide::Mode() const {
    TMatch* match = Match();
    // Null also when the current match is played in some other mode, which callers treat like
    // having no match yet.
    return match ? dynamic_cast<TMatchPlayQRB9RTPlay*>(match->MATCH_PLAYER()) : nullptr;
}

void OnlineMatchSide::AfterStep() {
    if (Done()) return;
    TMatch* match = Match();
    TMatchPlayQRB9RTPlay* mode = Mode();
    if (!match || !mode) {
        stopped = "the match is gone";
        return;
    }
    // Taken before the end check below, so the plate appearance that finishes the game is still
    // collected.
    for (PLATE_APPEARANCE_LINE& line : mode->TakeTurnLines()) lines.push_back(std::move(line));
    autoPlayer.Update(client.Session()->host, *match);
    const S state = match->MD_STATE();
    if (state == S::eTPS_QRB9_RTPLAY_GAME_END || state == S::eTPS_QRB9_REPLAY_PLAY) {
        bEnded = true;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // A new state restarts both clocks together, so the bounds measure one state and not the match
    // as a whole.
    if (state != eLastState) {
        eLastState = state;
        fStateSeconds = 0.0f;
        stateSince = now;
    } else {
        fStateSeconds += R27_GLOBAL::UPDATE_TIME();
    }
    // Both bounds must be passed: 130 s of match time computed in 3 s of real time goes on
    // waiting, and stops the side once more than 5 s have gone by.
    if (fStateSeconds > kStallSeconds && now - stateSince > kWaitFloor)
        stopped = "the match waited in " + Enum<S>::ToString(state) + " for " +
                  std::to_string(static_cast<int>(kStallSeconds)) + " s of match time and " + FloorText();
}

void OnlineMatchSide::Frame() {
    ClientSession& session = *client.Session();
    // Frames run on even after the side has stopped; only the checks below are skipped, so the
    // first reason is kept.
    PlayerLoop::RunFrame();
    session.afterFrame();
    if (!stopped.empty()) return;
    if (WatchException* watcher = session.host.WATCH_EXCEPTION(); watcher && watcher->CheckHasException()) {
        stopped = "an error reached the watcher: " + watcher->ExceptionString();
        return;
    }
    if (driver) return;
    if (Mode()) {
        GameObject* made = GameObject::Create("SimMatchDriver");
        // The callback holds this side's address, so the side must stay where it is while the
        // driver lives.
        made->AddComponent<SimMatchDriver>()->afterStep = [this] { AfterStep(); };
        driver = made;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // Zero marks a lobby wait that has not begun to count, so the real-time start is set along
    // with the first counted frame.
    if (fLobbySeconds == 0.0f) lobbySince = now;
    fLobbySeconds += R27_GLOBAL::UPDATE_TIME();
    if (fLobbySeconds > kLobbySeconds && now - lobbySince > kWaitFloor) {
        TPUIManager* ui = TINFO::UI_MANAGER();
        stopped = "the matching lobby made no match within " + std::to_string(static_cast<int>(kLobbySeconds)) +
                  " s of match time and " + FloorText() + " (screen " +
                  (ui ? Enum<TPUI_GROUP>::ToString(ui->CURR_UI_TYPE()) : std::string("none")) + ")";
    }
}

void AwaitServers(std::initializer_list<OnlineMatchSide*> sides) {
    std::vector<engine::IoWait::Waiter> waiters;
    for (OnlineMatchSide* side : sides) {
        // Current gives the waiter of the context in force, so each is fetched inside its own
        // side's scope; the wait itself then covers them together.
        ClientContext::Scope scope(side->client.Context());
        waiters.push_back(engine::IoWait::Current());
    }
    engine::IoWait::Wait(waiters);
}

void PaceLobbyFrame(std::initializer_list<OnlineMatchSide*> sides) {
    using Clock = engine::IoWait::Clock;
    std::vector<pollfd> polls;
    Clock::time_point latest{};
    for (OnlineMatchSide* side : sides) {
        ClientContext::Scope scope(side->client.Context());
        const engine::IoWait::Waiter waiter = engine::IoWait::Current();
        const engine::IoWait::Await await = waiter.read();
        // The latest moment over both sides decides, since one side's message may cause a notice
        // to the other. With no traffic at all it stays at the clock's epoch, which counts as
        // quiet.
        latest = std::max({latest, await.asked, await.told, await.heard});
        polls.push_back({waiter.event->fd(), POLLIN, 0});
    }
    // With the 5 ms window, traffic 3 ms ago leads to a wait of at most 200 µs, and traffic 6 ms
    // ago to none.
    if (Clock::now() - latest > kLobbyQuiet) return;
    const auto pace = std::chrono::duration_cast<std::chrono::nanoseconds>(kLobbyFramePace);
    // The pace goes entirely into the nanoseconds field, which must stay below one second: 200 µs
    // becomes 200000.
    const timespec timeout{0, static_cast<long>(pace.count())};
    int ready = 0;
    // A signal that interrupts the wait restarts it with the full pace; other errors leave the
    // loop and clear nothing.
    while ((ready = ::ppoll(polls.data(), polls.size(), &timeout, nullptr)) < 0 && errno == EINTR) {
    }
    // The raise is taken: what has landed is in the connections' stamps, which the next wait reads.
    if (ready > 0)
        for (OnlineMatchSide* side : sides) {
            ClientContext::Scope scope(side->client.Context());
            engine::IoWait::Event()->Clear();
        }
}

void EndOnlineSides(OnlineSides& sides) {
    for (auto& side : sides) {
        // A run that failed early may have made only one side or none.
        if (!side) continue;
        ClientContext::Scope scope(side->client.Context());
        if (side->driver) GameObject::Destroy(side->driver.get());
        side->driver = nullptr;
    }
    for (auto& side : sides) {
        if (!side) continue;
        ClientContext::Scope scope(side->client.Context());
        side.reset();
    }
}

std::string OnlineRunHooks::Program() const {
    return serverProgram.empty() ? ServerProcess::NextToSelf("ballpark-server") : serverProgram;
}

void AddToLineScore(SimulatedMatch::LineScore& away, SimulatedMatch::LineScore& home, const PLATE_APPEARANCE_LINE& line) {
    // The number counts half innings from 0, even for the away side: 5 is the home half, index 2,
    // the third inning.
    SimulatedMatch::LineScore& batting = (line.inning & 1) ? home : away;
    const std::size_t inning = static_cast<std::size_t>(line.inning / 2);
    // Innings without an entry so far are filled with 0, so a scoreless inning still gets its
    // column.
    if (batting.runs.size() <= inning) batting.runs.resize(inning + 1, 0);
    batting.runs[inning] += line.runs;
    batting.total += line.runs;
    if (line.record.IsHit()) ++batting.hits;
}

}  // namespace ballpark::app
