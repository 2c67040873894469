#pragma once
// TPUIGroup_ReviewPopup (eTG_REVIEW_POPUP): the question whether to rate the app in the store, a
// passive panel on the upper canvas. It never becomes the current group: its yes, no and later
// buttons reach the main lobby (TPUIGroup_Main), which sends the answer and reads the server's reply.
#include "ui/framework/TPUIGroup.h"

namespace ballpark {

class TPUIGroup_ReviewPopup : public TPUIGroup {
public:
    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_REVIEW_POPUP; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
};

}  // namespace ballpark
