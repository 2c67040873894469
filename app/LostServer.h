#pragma once
// The road's view of the server its client is on, as the network client reports it: whether a lost
// connection is being got back, and once the client has given it up, the line that ends the run.
// Read with the client's context current.
//
//     "the game server at 127.0.0.1:40123 closed the connection during the match; gave up after 5
//      attempts in 30 s"
#include <string>

namespace ballpark::app {

// A lost connection is being got back (its attempts are not spent).
bool ServerReconnecting();
// Once the client has given its lost connection up: which server at which address did what,
// `during` after it (" during the match"), and the attempts and seconds spent; empty otherwise.
std::string LostServerText(const std::string& during = std::string());

}  // namespace ballpark::app
