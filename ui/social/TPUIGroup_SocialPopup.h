#pragma once
// TPUIGroup_SocialPopup: what the achievements, event and league popups share. Each is nothing
// without its template (the UI manager does not register one whose template did not load), hides
// as the popups do (with destruction: locked, faded out, then destroyed by the UI manager; a plain
// hide deactivates the root on the next frame), takes no press with a value, and has an empty
// UpdateUIEvent.
#include "ui/framework/TPUIGroup.h"

namespace ballpark {

class TPUIGroup_SocialPopup : public TPUIGroup {
public:
    using TPUIGroup::OnClick;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override { HidePopup(eAction, uiParam); }
    bool RequiresTemplate() const override { return true; }
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    Transform* RECT_TR() const { return ROOT(); }
    // No effect; nothing calls it.
    void UpdateUIEvent() {}
};

}  // namespace ballpark
