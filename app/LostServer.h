#pragma once
// The road's view of the server its client is on, as the network client reports it: whether a lost
// connection is being got back, and once the client has given it up, the line that ends the run.
// Read with the client's context current.
//
//     "the game server at 127.0.0.1:40123 closed the connection during the match; gave up after 5
//      attempts in 30 s"
#include <chrono>
#include <string>

namespace ballpark::app {

// A lost connection is being got back (its attempts are not spent).
bool ServerReconnecting();
// Once the client has given its lost connection up: which server at which address did what,
// `during` after it (" during the match"), and the attempts and seconds spent; empty otherwise.
std::string LostServerText(const std::string& during = std::string());

// Frames that wait on the connect timer come one a 60th of a second of real time apart, as on a
// device, so a client waiting to get its server back waits instead of spinning.
class ReconnectPace {
public:
    static constexpr std::chrono::microseconds kFrame{16667};
    // After a frame: sleeps while the client reconnects, until a frame's time after the last one.
    void AfterFrame();

private:
    std::chrono::steady_clock::time_point m_Next{};
};

}  // namespace ballpark::app
