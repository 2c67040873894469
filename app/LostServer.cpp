#include "app/LostServer.h"

#include <algorithm>
#include <thread>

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

void ReconnectPace::AfterFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (!ServerReconnecting()) {
        m_Next = now;
        return;
    }
    if (m_Next > now) std::this_thread::sleep_until(m_Next);
    m_Next = std::max(m_Next, now) + kFrame;
}

}  // namespace ballpark::app
