/*
 * Reads the current network client to tell whether it is reconnecting, and to word its loss once
 * it gave up; without a client, false and empty text.
 */
#include "app/LostServer.h"

#include "foundation/TINFO.h"
#include "net/NetworkClient.h"

namespace ballpark::app {

bool ServerReconnecting() {
    const NetworkClient* client = TINFO::NET_CLIENT();
    return client && client->IsReconnecting();
}

std::string LostServerText(const std::string& during) {
    const NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->LOST_CONNECTION().m_bGaveUp) return std::string();
    return client->LOST_CONNECTION().Text(during);
}

}  // namespace ballpark::app
