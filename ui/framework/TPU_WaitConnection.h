#pragma once
// TPU_WaitConnection: the waiting-for-connection overlay of the UI manager (TPUIManager::WAIT_CONNECT()),
// shown while the client reconnects. Headless it is its shown state and its main message.
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class TPU_WaitConnection {
public:
    void SetActive(bool bShow) { m_bActive = bShow; }
    bool GetActive() const { return m_bActive; }
    void SetMessage(const std::string& message) { m_strMessage = message; }
    const std::string& MESSAGE() const { return m_strMessage; }

private:
    bool m_bActive = false;
    std::string m_strMessage;
};

}  // namespace ballpark
