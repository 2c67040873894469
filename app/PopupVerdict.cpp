#include "app/PopupVerdict.h"

namespace ballpark::app {

PopupVerdict VerdictOf(POPUP_CASE ePopupCase) {
    switch (ePopupCase) {
        case POPUP_CASE::ePC_SHOW_MESSAGE:
        case POPUP_CASE::ePC_GO_TEAMINFO:
        case POPUP_CASE::ePC_GAMEPOT_LOGIN:
        case POPUP_CASE::ePC_ACCOUNT_UPDATE_OK:
        // The question the director's own exit button asks.
        case POPUP_CASE::ePC_QRB9_DIRECTOR_FROCE_EXIT: return PopupVerdict::Informational;
        default: return PopupVerdict::Error;
    }
}

}  // namespace ballpark::app
