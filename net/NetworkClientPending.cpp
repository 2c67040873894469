// The operations that the connection flow and the dispatch reach but that belong to the
// battle server and matchmaking. They are built with those features.
#include "engine/log/Console.h"
#include "net/NetworkClient.h"

namespace ballpark {

namespace {

[[noreturn]] void Refuse(const std::string& what) { throw NotBuilt(what); }

}  // namespace

void NetworkClient::REQ_BSERVER_LOGIN() { Refuse("REQ_BSERVER_LOGIN (the battle-server login)"); }
void NetworkClient::SEND_BSERVER_PLAYER_MATCH() { Refuse("SEND_BSERVER_PLAYER_MATCH (matchmaking)"); }
void NetworkClient::REQ_BSERVER_RTPLAY_LOAD_READY(int32_t) { Refuse("REQ_BSERVER_RTPLAY_LOAD_READY (the real-time match)"); }

void NetworkClient::DropUnbuiltAnswer(const char* handler) {
    Console::LogWarning(std::string(handler) + " is not built yet: the packet is dropped");
}

}  // namespace ballpark
