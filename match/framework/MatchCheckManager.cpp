/*
 * Runs a polled time-out: arming stamps the wall clock and enables the component, and each Update
 * compares the elapsed time with the limit until an answer disarms it or the limit is reached.
 */
#include "match/framework/MatchCheckManager.h"

#include <utility>

#include "engine/time/Time.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchServerOutlet.h"
#include "match/framework/MatchUIOutlet.h"

namespace ballpark {

// Leaves the packet type and any pending resend as they were, so Wait restarts the clock without
// dropping them.
void MatchCheckManager::Arm() {
    m_nMaxWaitTime = kMaxWaitTime;
    m_bCheckEnable = true;
    m_sendPackTime = Time::wallTime();
    enabled(true);
}

void MatchCheckManager::Send(PACKET_TYPE eType) {
    Arm();
    m_eType = static_cast<int32_t>(eType);
    m_Resend = nullptr;
    m_bResent = false;
}

// The resend is stored last because the one-argument Send empties it.
void MatchCheckManager::Send(PACKET_TYPE eType, std::function<void()> resend) {
    Send(eType);
    m_Resend = std::move(resend);
}

void MatchCheckManager::Wait(const std::string& /*label*/) { Arm(); }

void MatchCheckManager::Recv(const std::string& /*label*/) { Clear(); }

void MatchCheckManager::Clear() {
    m_Resend = nullptr;
    m_bCheckEnable = false;
    m_sendPackTime = 0.0;
    m_eType = 0;
    enabled(false);
}

void MatchCheckManager::Update() {
    if (!m_bCheckEnable) return;
    const double span = Time::wallTime() - m_sendPackTime;
    // Exactly 35 s already counts as a time-out. Armed at 100 with a resend, it resends at 135 and
    // reports at 170.
    if (span < m_nMaxWaitTime) return;
    if (m_Resend) {
        // The request goes out once more and the wait starts again; its resend is used up.
        const std::function<void()> resend = std::exchange(m_Resend, nullptr);
        m_bResent = true;
        m_sendPackTime = Time::wallTime();
        // Called through the local copy, so the callable stays alive even if it arms the watch
        // again and replaces m_Resend.
        resend();
        return;
    }
    const bool resent = std::exchange(m_bResent, false);
    // Disarmed first: whatever the report does, the time-out is reported once.
    Clear();
    MatchUIOutlet* ui = TINFO::UI_OUTLET();
    if (ui) ui->ShowNotice(kTimeOutNotice);
    if (MatchServerOutlet* server = TINFO::MATCH_SERVER_OUTLET()) server->REQ_BSERVER_MATCH_ERROR(kMatchErrorTimeOut);
    if (ui && resent) ui->ShowPopup(kTimeOutNotice, POPUP_CASE::ePC_RTPLAY_ERROR);
}

}  // namespace ballpark
