#pragma once
// What the network client needs of the UI manager: the common popup, the waiting-for-connection
// overlay, the UI-event queue and the few screens it steers (the title screen, the matching lobby,
// the real-time in-game screen). The UI manager implements it and is handed to the network client
// when the scene starts (NetworkClient::SetUI). Without one the client shows nothing.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "net/TPUI_GROUP.h"
#include "foundation/UI_EVENT.h"
#include "foundation/POPUP_CASE.h"

namespace ballpark {

class VsRTPlayOutlet;

class NetworkUI {
public:
    virtual ~NetworkUI() = default;

    // The common popup (TPU_Popup).
    virtual void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) = 0;
    virtual bool IsPopupCase(POPUP_CASE ePopupCase) const = 0;
    virtual bool IsPopupDisconnectCase() const = 0;
    virtual void ClosePopupCase() = 0;

    // The waiting-for-connection overlay (WAIT_CONNECT): shown with its main message, or hidden.
    virtual bool IsWaitConnectActive() const = 0;
    virtual void ShowWaitConnect(const std::string& message) = 0;
    virtual void HideWaitConnect() = 0;

    // The UI manager's event queue, its groups and its current group.
    virtual void PushUIEvent(UI_EVENT eEvent, uint32_t param) = 0;
    virtual bool FindUI(TPUI_GROUP eGroup) const = 0;
    virtual bool IsCurrentUI(TPUI_GROUP eGroup) const = 0;
    // An event for the current group's own queue (nothing without a current group); the manager
    // queue stands in where a UI has no groups of its own.
    virtual void PushCurrentUIEvent(UI_EVENT eEvent, uint32_t param) { PushUIEvent(eEvent, param); }
    // The matching lobby while it exists, else none.
    virtual VsRTPlayOutlet* VsRTPlay() const { return nullptr; }
    // A play event for the current group (its OnPlayEvent).
    virtual void OnPlayEventCurrentUI(int32_t ePlayEvent) = 0;
    virtual void DestroyUIGroup(TPUI_GROUP eGroup) = 0;
    virtual void ShowFullLoadingWin(bool bShow) = 0;
    // The loading overlay shown while a packet's answer is awaited (LoadingGroup), shown or hidden.
    virtual void ShowLoadingGroup(bool bShow) = 0;
    virtual void ShowBackgroundImage(bool bShow) = 0;
    virtual void SetActiveBG(bool bShow) = 0;
    // The same fade background as a textured fade with its alpha tween; the network client only
    // switches it off (the matching lobby's background once a friend battle's room is answered).
    virtual void HideActiveBGTween() = 0;
    virtual void DisconnectForTutorial() = 0;
    virtual void ClearAllUI() = 0;
    virtual void ClearMatchPlay() = 0;

    // The friend packets: the passing notice; every group hidden as for a new login (before a hop to
    // a friend battle); the friend screen found or made and made the current group.
    virtual void ShowNotice(const std::string& text) = 0;
    virtual void AllHideUIGroupForReLogin() = 0;
    virtual void ShowFriendScreen() = 0;

    // The title screen: starts its patch step (LoadAsset.OnStartPatch) when it is open; false when it
    // is not. After the application regained focus: when its start control is disabled and its patch
    // check has run at least once, unlocks its UI.
    virtual bool StartTitlePatch() = 0;
    virtual void UnlockTitleAfterFocus() = 0;

    // A sign-in answer that the current screen reads itself, through the client's reader (the
    // create-team screen unlocks its input first); false when no screen does, and the client reads it.
    virtual bool HandSignInAnswer(uint16_t /*usPacketType*/) { return false; }
};

}  // namespace ballpark
