#pragma once
// The client's one message box: a text and a popup case that selects the follow-up of its buttons.
// It keeps the case and the text on screen; it has no popup template and runs no follow-ups.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "foundation/POPUP_CASE.h"

namespace ballpark {

class TPU_Popup {
public:
    TPU_Popup() = default;
    virtual ~TPU_Popup() = default;

    // Shows the box with a text already looked up by the caller; replaces any message on screen.
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase);
    // Case to none and the box hidden, without follow-up.
    void ClosePopupCase();
    // Case to none; the box stays as it is.
    void ClearPopupCase() { m_ePopupCase = POPUP_CASE::ePC_NONE; }
    bool IsPopupCase(POPUP_CASE ePopupCase) const { return m_ePopupCase == ePopupCase; }
    bool IsPopupDisconnectCase() const;
    POPUP_CASE PCASE() const { return m_ePopupCase; }

    // What the box shows.
    const std::string& NoticeText() const { return m_strNotice; }
    bool IsShown() const { return m_bShown; }
    int ShowCount() const { return m_nShowCount; }

private:
    POPUP_CASE m_ePopupCase = POPUP_CASE::ePC_NONE;
    std::string m_strNotice;
    bool m_bShown = false;
    int m_nShowCount = 0;
};

}  // namespace ballpark
