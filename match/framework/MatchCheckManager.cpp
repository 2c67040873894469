#include "match/framework/MatchCheckManager.h"

#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchServerOutlet.h"
#include "match/framework/MatchUIOutlet.h"

namespace ballpark {

void MatchCheckManager::Arm() {
    m_nMaxWaitTime = kMaxWaitTime;
    m_bCheckEnable = true;
    m_sendPackTime = Time::realtimeSinceStartup();
    enabled(true);
}

void MatchCheckManager::Send(PACKET_TYPE eType) {
    Arm();
    m_eType = static_cast<int32_t>(eType);
}

void MatchCheckManager::Wait(const std::string& /*label*/) { Arm(); }

void MatchCheckManager::Recv(const std::string& /*label*/) { Clear(); }

void MatchCheckManager::Clear() {
    m_bCheckEnable = false;
    m_sendPackTime = 0.0;
    m_eType = 0;
    enabled(false);
}

void MatchCheckManager::Update() {
    if (!m_bCheckEnable) return;
    const double span = Time::realtimeSinceStartup() - m_sendPackTime;
    if (span < m_nMaxWaitTime) return;
    // Disarmed first: whatever the report does, the time-out is reported once.
    Clear();
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->ShowNotice(kTimeOutNotice);
    if (MatchServerOutlet* server = TINFO::MATCH_SERVER_OUTLET()) server->REQ_BSERVER_MATCH_ERROR(kMatchErrorTimeOut);
}

}  // namespace ballpark
