#pragma once
// TPUIManager (TINFO::UI_MANAGER()): the UI manager: the registry of UI groups by TPUI_GROUP id, the
// current group that receives buttons, value changes, packets, match-state notices and play events,
// the UI-event queue, and the fixed overlays (common popup, waiting-for-connection overlay, notice,
// full loading window, background images). It is the network client's UI (NetworkUI), the match's
// (MatchUIOutlet) and a local match mode's in-game UI (InGameUIOutlet).
//
// No UI group class is built yet, so the registry stays empty: AddUIGroup makes nothing, no group is
// ever current, and what would go to the current group goes nowhere; a queued UI event is taken off
// the queue at the next OnUpdate with no group or screen flow to act on it. Of the manager's own work
// it does what needs no group:
// - the mode start states 56 (AI match), 60 (simulated match), 64 (batting practice), 180 and 201
//   (tutorials) move the current match on to its next state (57, 61, 65, 181, 202, timer restarted),
//   which the in-game group's opening does; so a match leaves its first state without a lobby; the
//   pitching tutorial's start (201) also destroys the group current as it starts, the one that
//   started it (the lobby or the developer match screen);
// - packets: N_NOT_GAMESERVER_PACKET shows the re-login popup; every packet counts as taken (true),
//   as it does whenever no group is current, so none reaches the match.
// Without the in-game group there is no skip panel, captured background, fielder label or aim ring
// to show: those calls change nothing, and the stopped ring reads as the middle of its range.
// The scene host calls it for every frame and every input; the handlers are virtual so a test can
// stand a recording UI in its place.
#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "data/LobbyUIOutlet.h"
#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/modes/InGameUIOutlet.h"
#include "net/NetworkUI.h"
#include "net/TPUI_GROUP.h"
#include "foundation/UI_EVENT.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/framework/TPU_WaitConnection.h"
#include "ui/framework/TutorialGuideOutlet.h"

namespace engine {
class Canvas;
class RectTransform;
}

namespace ballpark {

enum class PACKET_TYPE : int32_t;

class TPUIManager : public NetworkUI, public MatchUIOutlet, public InGameUIOutlet, public LobbyUIOutlet {
public:
    // The re-login popup's text (string table) for N_NOT_GAMESERVER_PACKET.
    static constexpr unsigned kReLoginStringID = 1101370;

    TPUIManager();
    ~TPUIManager() override;

    // Binds the fixed overlays on the main and the upper canvas (borrowed; either may be none).
    virtual void Initialize(Canvas* uiCanvas, Canvas* upperCanvas);

    // Makes the group of that id from its template and registers it; no group class is built, so
    // nothing is made for any id.
    virtual void AddUIGroup(TPUI_GROUP eGroup);
    // Makes a registered group the current one; an id without a group changes nothing.
    virtual void SetCurrentUIGroup(TPUI_GROUP eGroup);
    // The current group's id; eTG_MAX while no group is current.
    TPUI_GROUP CURR_UI_TYPE() const { return m_eCurrUI; }

    // Queued UI events, then every shown group.
    virtual void OnUpdate();
    virtual void OnClick(int32_t iButton);
    virtual void OnClick(int32_t iButton, int32_t iValue);
    virtual void OnValueChange(int32_t iControl, bool bOn);
    virtual void OnValueChange(int32_t iControl, int32_t iValue);
    virtual void OnValueChange(int32_t iControl, float fValue);
    virtual void OnValueChange(int32_t iControl, const std::string& text);
    // The mode start states move the current match on (see above); any other state would go to the
    // current group.
    virtual void OnEnterModule(int32_t eState);
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    // True when the packet is taken (see above).
    virtual bool OnProcessPacket(PACKET_TYPE ePacketType);

    TPU_Popup* POPUP() const { return m_Popup.get(); }
    // The layout rectangle of the lower canvas's root, or none without a canvas.
    engine::RectTransform* RT_CANVAS() const;
    TPU_WaitConnection* WAIT_CONNECT() const { return m_WaitConnect.get(); }
    // The lobby guide while it is shown (borrowed; none otherwise).
    TutorialGuideOutlet* TUTORIAL_UI() const { return m_TutorialUI; }
    void TUTORIAL_UI(TutorialGuideOutlet* guide) { m_TutorialUI = guide; }
    // Shows a short notice; the text on the notice banner.
    void ShowNotice(const std::string& text) override { m_strNotice = text; }
    const std::string& NOTICE_TEXT() const { return m_strNotice; }
    // UI events waiting for the next OnUpdate.
    size_t PendingUIEvents() const { return m_UIEventQueue.size(); }

    // NetworkUI.
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) override { m_Popup->ShowPopup(text, ePopupCase); }
    bool IsPopupCase(POPUP_CASE ePopupCase) const override { return m_Popup->IsPopupCase(ePopupCase); }
    bool IsPopupDisconnectCase() const override { return m_Popup->IsPopupDisconnectCase(); }
    void ClosePopupCase() override { m_Popup->ClosePopupCase(); }
    bool IsWaitConnectActive() const override { return m_WaitConnect->GetActive(); }
    void ShowWaitConnect(const std::string& message) override;
    void HideWaitConnect() override { m_WaitConnect->SetActive(false); }
    void PushUIEvent(UI_EVENT eEvent, uint32_t param) override { m_UIEventQueue.emplace_back(eEvent, param); }
    // Whether a group of that id exists: none does.
    bool FindUI(TPUI_GROUP eGroup) const override;
    bool IsCurrentUI(TPUI_GROUP eGroup) const override { return m_eCurrUI == eGroup; }
    void OnPlayEventCurrentUI(int32_t ePlayEvent) override;
    void DestroyUIGroup(TPUI_GROUP eGroup) override;
    void ShowFullLoadingWin(bool bShow) override { m_bFullLoadingWin = bShow; }
    bool IsFullLoadingWinShown() const { return m_bFullLoadingWin; }
    void ShowLoadingGroup(bool bShow) override { m_bLoadingGroup = bShow; }
    bool IsLoadingGroupShown() const { return m_bLoadingGroup; }
    void ShowBackgroundImage(bool bShow) override { m_bBackgroundImage = bShow; }
    void SetActiveBG(bool bShow) override { m_bActiveBG = bShow; }
    // With no group and no match UI built there is nothing to take down.
    void DisconnectForTutorial() override {}
    void ClearAllUI() override {}
    void ClearMatchPlay() override {}
    // No group is registered, so there is none to hide; the friend screen is asked for as any group.
    void AllHideUIGroupForReLogin() override {}
    void ShowFriendScreen() override {
        AddUIGroup(TPUI_GROUP::eTG_FRIEND);
        SetCurrentUIGroup(TPUI_GROUP::eTG_FRIEND);
    }
    // The title screen is a UI group, so it is never open here: false; nothing to unlock.
    bool StartTitlePatch() override { return false; }
    void UnlockTitleAfterFocus() override {}

    // InGameUIOutlet: nothing of the in-game group is built.
    void SkipEnable(bool /*bShow*/) override {}
    void ShowCapturedBackground() override {}
    void LoadFielderInfoLabel() override {}
    void DestroyFielderInfoLabel() override {}
    void ClearFielderInfoLabel() override {}
    void ApplyFielderInfoLabel(const TBAEPlayer* /*player*/) override {}
    void UpdateAimImagePitcher() override {}
    void ShowAimControl() override {}
    void ForceUpdatePitcherAim() override {}
    float StopAim() override { return kMiddleAimRate; }

    // LobbyUIOutlet. No group class is built, so there is no main lobby whose friend mark could
    // show, and the league-system-open pop-up becomes current only once its group exists.
    void SetFriendNewMark(bool /*bShow*/) override {}
    bool IsCurrentUIGroup(int32_t eGroup) const override { return static_cast<int32_t>(m_eCurrUI) == eGroup; }
    void ShowLeagueSystemOpenInfo(uint8_t /*btTargetGrade*/) override {
        SetCurrentUIGroup(TPUI_GROUP::eTG_LEAGUE_SYSTEM_OPEN_INFO);
    }

    // The next state of a mode start state (57, 61, 65, 181, 202); eTPS_NONE (0) for any other.
    static int32_t NextOfStartState(int32_t eState);

private:
    std::unique_ptr<TPU_Popup> m_Popup;
    std::unique_ptr<TPU_WaitConnection> m_WaitConnect;
    TutorialGuideOutlet* m_TutorialUI = nullptr;
    Canvas* m_UICanvas = nullptr;
    Canvas* m_UpperCanvas = nullptr;
    TPUI_GROUP m_eCurrUI = TPUI_GROUP::eTG_MAX;
    std::deque<std::pair<UI_EVENT, uint32_t>> m_UIEventQueue;
    std::string m_strNotice;
    bool m_bFullLoadingWin = false;
    bool m_bLoadingGroup = false;
    bool m_bBackgroundImage = false;
    bool m_bActiveBG = false;
};

}  // namespace ballpark
