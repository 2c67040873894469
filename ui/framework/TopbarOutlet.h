#pragma once
// TopbarOutlet: what the UI manager asks of the top bar in slot eTG_TOPBAR (its input lock, its
// resource display, its menu popup and its coin and gem animations).
namespace ballpark {

class TopbarOutlet {
public:
    virtual ~TopbarOutlet() = default;
    virtual void SetUILock(bool bLock) = 0;
    virtual void RefreshData() = 0;
    virtual void OpenMenuPopup(bool bOpen) = 0;
    // The coin animation (true) or the gem animation (false).
    virtual void PlayGetGoldAni(bool bGold) = 0;
};

}  // namespace ballpark
