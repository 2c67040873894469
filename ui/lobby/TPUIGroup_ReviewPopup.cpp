/*
 * Answers a hide action with an immediate event and parameter 0, leaves hide-and-destroy to the
 * base class, and ignores other actions.
 */
#include "ui/lobby/TPUIGroup_ReviewPopup.h"

namespace ballpark {

void TPUIGroup_ReviewPopup::Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    switch (eAction) {
        case TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION: TPUIGroup::Hide(eAction, uiParam); break;
        case TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION: PushUIEvent(UI_EVENT::eUE_UI_HIDE_ACTION, 0); break;
        default: break;
    }
}

}  // namespace ballpark
