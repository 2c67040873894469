#pragma once
// The UI manager as the network client sees it, record-only: the popup on screen (text and case), the
// wait overlay with its message, the UI events pushed, the current and open groups a test sets, and
// the counts of the screen calls. It answers as the UI manager would: the popup's disconnect cases,
// the title's patch start only while the title is open.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/NetworkUI.h"
#include "ui/framework/TPU_Popup.h"

namespace ballpark::test {

class FakeNetworkUI : public NetworkUI {
public:
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) override {
        popup.ShowPopup(text, ePopupCase);
        popups.emplace_back(text, ePopupCase);
    }
    bool IsPopupCase(POPUP_CASE ePopupCase) const override { return popup.IsPopupCase(ePopupCase); }
    bool IsPopupDisconnectCase() const override { return popup.IsPopupDisconnectCase(); }
    void ClosePopupCase() override { popup.ClosePopupCase(); }
    const std::string& PopupText() const { return popup.NoticeText(); }
    POPUP_CASE PopupCase() const { return popup.PCASE(); }

    bool IsWaitConnectActive() const override { return overlayShown; }
    void ShowWaitConnect(const std::string& message) override {
        overlayShown = true;
        overlayMessages.push_back(message);
    }
    void HideWaitConnect() override {
        overlayShown = false;
        ++overlayHides;
    }

    void PushUIEvent(UI_EVENT eEvent, uint32_t param) override { events.emplace_back(eEvent, param); }
    bool FindUI(TPUI_GROUP eGroup) const override { return open.count(eGroup) != 0 || current == eGroup; }
    bool IsCurrentUI(TPUI_GROUP eGroup) const override { return current == eGroup; }
    void OnPlayEventCurrentUI(int32_t ePlayEvent) override { playEvents.push_back(ePlayEvent); }
    void DestroyUIGroup(TPUI_GROUP eGroup) override { destroyed.push_back(eGroup); }
    void ShowFullLoadingWin(bool bShow) override { fullLoading = bShow; }
    void ShowLoadingGroup(bool bShow) override {
        loadingGroup = bShow;
        ++(bShow ? loadingGroupShows : loadingGroupHides);
    }
    void ShowBackgroundImage(bool bShow) override { background = bShow; }
    void SetActiveBG(bool bShow) override { activeBG = bShow; }
    void HideActiveBGTween() override { activeBGTween = false; }
    void DisconnectForTutorial() override { ++tutorialTeardowns; }
    void ClearAllUI() override { ++clearAll; }
    void ClearMatchPlay() override { ++clearMatchPlay; }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    void AllHideUIGroupForReLogin() override { ++hideForReLogin; }
    void ShowFriendScreen() override {
        open.insert(TPUI_GROUP::eTG_FRIEND);
        current = TPUI_GROUP::eTG_FRIEND;
    }
    bool StartTitlePatch() override {
        if (!FindUI(TPUI_GROUP::eTG_LOGO)) return false;
        ++patchStarts;
        return true;
    }
    void UnlockTitleAfterFocus() override { ++titleUnlocks; }

    size_t Count(UI_EVENT e) const {
        size_t n = 0;
        for (const auto& pushed : events) n += pushed.first == e ? 1 : 0;
        return n;
    }

    TPU_Popup popup;  // the case and text on screen
    std::vector<std::pair<std::string, POPUP_CASE>> popups;
    bool overlayShown = false;
    std::vector<std::string> overlayMessages;
    int overlayHides = 0;
    std::vector<std::pair<UI_EVENT, uint32_t>> events;
    TPUI_GROUP current = TPUI_GROUP::eTG_MAX;  // none
    std::set<TPUI_GROUP> open;
    std::vector<int32_t> playEvents;
    std::vector<TPUI_GROUP> destroyed;
    bool fullLoading = false;
    bool loadingGroup = false;
    int loadingGroupShows = 0;
    int loadingGroupHides = 0;
    bool background = false;
    bool activeBG = false;
    bool activeBGTween = true;  // shown until the client switches it off
    int tutorialTeardowns = 0;
    int clearAll = 0;
    int clearMatchPlay = 0;
    std::vector<std::string> notices;
    int hideForReLogin = 0;
    int patchStarts = 0;
    int titleUnlocks = 0;
};

}  // namespace ballpark::test
