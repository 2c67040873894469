// The lobby packets the dispatch hands to readers that are not built yet.
#include "engine/log/Console.h"
#include "net/NetworkClient.h"

namespace ballpark {

void NetworkClient::DropUnbuiltAnswer(const char* handler) {
    Console::LogWarning(std::string(handler) + " is not built yet: the packet is dropped");
}

}  // namespace ballpark
