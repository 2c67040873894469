#pragma once
// The UI manager: registry of UI groups, UI-event queue and screen flow; owner of the common popup.
// It holds the common popup and the full-screen loading flag; no UI groups, events or screen flow.
#include <memory>

#include "foundation/Engine.h"
#include "ui/framework/TPU_Popup.h"

namespace ballpark {

class TPUIManager {
public:
    TPUIManager() : m_Popup(std::make_unique<TPU_Popup>()) {}
    virtual ~TPUIManager() = default;

    TPU_Popup* POPUP() const { return m_Popup.get(); }

    // Shows or hides the full-screen loading window.
    void ShowFullLoadingWin(bool bShow) { m_bFullLoadingWin = bShow; }
    bool IsFullLoadingWinShown() const { return m_bFullLoadingWin; }

private:
    std::unique_ptr<TPU_Popup> m_Popup;
    bool m_bFullLoadingWin = false;
};

}  // namespace ballpark
