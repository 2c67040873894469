#pragma once
// VsRTPlayOutlet: what the network client asks of the real-time matching lobby (group
// eTG_VS_RTPLAY) while it stands: its cancel button, its waiting message and the request for a
// computer-controlled opponent. The lobby's group implements it; the UI manager hands it out
// (NetworkUI::VsRTPlay), none while the lobby does not exist.
#include <string>

namespace ballpark {

class VsRTPlayOutlet {
public:
    virtual ~VsRTPlayOutlet() = default;
    virtual void SetCancelBtn(bool bOn) = 0;
    virtual void FillWaitMessage(const std::string& text) = 0;
    virtual void REQ_BSERVER_CHANGE_AI_MATCH() = 0;
};

}  // namespace ballpark
