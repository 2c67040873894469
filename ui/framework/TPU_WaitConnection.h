#pragma once
// TPU_WaitConnection: the waiting-for-connection overlay of the UI manager (TPUIManager::WAIT_CONNECT()),
// shown while the client reconnects. Headless it is its shown state only.
#include "foundation/Engine.h"

namespace ballpark {

class TPU_WaitConnection {
public:
    void SetActive(bool bShow) { m_bActive = bShow; }
    bool GetActive() const { return m_bActive; }

private:
    bool m_bActive = false;
};

}  // namespace ballpark
