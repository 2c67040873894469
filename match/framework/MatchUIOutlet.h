#pragma once
// MatchUIOutlet: the UI manager as the match framework and the modes reach it, above them in the UI
// framework: the common message box, the UI event queue, the play events the current UI group
// follows, the notice banner, the loading window and the inning transition. The registry hands out the client's (TINFO::UI_OUTLET(): the UI
// manager, none before it exists).
#include <any>
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/UI_EVENT.h"

namespace ballpark {

class MatchUIOutlet {
public:
    virtual ~MatchUIOutlet() = default;

    // The common message box with a text, of that case.
    virtual void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) = 0;
    // A UI event queued for the next UI step.
    virtual void PushUIEvent(UI_EVENT eEvent, uint32_t param) = 0;
    // A UI event for the current screen's own queue (nothing without a current screen).
    virtual void PushCurrentUIEvent(UI_EVENT eEvent, uint32_t param) = 0;
    // A play event (PLAY_EVENT) with its object, for the current UI group.
    virtual void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) = 0;
    // A short notice on the notice banner.
    virtual void ShowNotice(const std::string& text) = 0;
    // The full-screen loading window shown or hidden.
    virtual void ShowFullLoadingWin(bool bShow) = 0;
    // The inning transition's overlay loaded under the screen canvas (nothing when it is loaded).
    virtual void LoadTransition() = 0;
};

}  // namespace ballpark
