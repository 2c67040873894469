#include "ui/framework/TPU_Popup.h"

namespace ballpark {

void TPU_Popup::ShowPopup(const std::string& text, POPUP_CASE ePopupCase) {
    m_strNotice = text;
    m_ePopupCase = ePopupCase;
    m_bShown = true;
    ++m_nShowCount;
}

void TPU_Popup::ClosePopupCase() {
    m_ePopupCase = POPUP_CASE::ePC_NONE;
    m_bShown = false;
}

bool TPU_Popup::IsPopupDisconnectCase() const {
    switch (m_ePopupCase) {
        case POPUP_CASE::ePC_APPLICATION_EXIT:
        case POPUP_CASE::ePC_APPLICATION_QUIT:
        case POPUP_CASE::ePC_NETWORK_ERROR:
        case POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED:
        case POPUP_CASE::ePC_RECONNECT_FAIL:
        case POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR:
        case POPUP_CASE::ePC_ACCOUNT_TO_LOGO:
            return true;
        default:
            return false;
    }
}

}  // namespace ballpark
