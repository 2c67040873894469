#pragma once
// The --server road of the main job: the client walks its start-up road on a main server as it does
// on a device, then plays the main job's match. It connects to the main server (its version answer
// starts the patch step), asks for the channel list, hops to the game channel, signs in as a guest
// through the publisher adapter's stand-in and authenticates its token. With the account stored in
// the data folder it logs in, the play-information notice fills the data managers and the photo
// pass leads into the lobby with the top bar. On a fresh data folder the road takes the first run's
// branch: the graphics quality screen, whose confirm starts the batting tutorial match, played to
// its end; the create-team screen follows it, then the photo pass and the lobby.
//
// The title screen runs the road to the patch and sends the channel request on its start button.
// SignInScreens is the network client's UI for the run: it passes everything to the UI manager and
// watches the events the client pushes (the first run's graphics quality screen, the photo pass
// that ends the sign-in); it is also the first receiver of what the client passes on (before the
// scene host). The create-team screen after the tutorial is driven by taps (RunCreateTeamScreen).
#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "net/NetworkUI.h"
#include "net/PacketInterface.h"

namespace ballpark::app {

struct ClientSession;

class SignInScreens : public NetworkUI, public PacketInterface {
public:
    // What the client passed on goes to `host` after this.
    SignInScreens(NetworkUI& ui, PacketInterface* host) : m_UI(ui), m_Host(host) {}

    // PacketInterface: everything goes to the host (the title reads the channel list there).
    void OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& eventParams) override;
    void OnProcessPacket(PKI_TYPE iType, uint16_t usPacketType, const std::vector<uint8_t>& pPacket,
                         uint8_t btSequence) override;

    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) override;
    bool IsPopupCase(POPUP_CASE ePopupCase) const override { return m_UI.IsPopupCase(ePopupCase); }
    bool IsPopupDisconnectCase() const override { return m_UI.IsPopupDisconnectCase(); }
    void ClosePopupCase() override { m_UI.ClosePopupCase(); }
    bool IsWaitConnectActive() const override { return m_UI.IsWaitConnectActive(); }
    void ShowWaitConnect(const std::string& message) override { m_UI.ShowWaitConnect(message); }
    void HideWaitConnect() override { m_UI.HideWaitConnect(); }
    void PushUIEvent(UI_EVENT eEvent, uint32_t param) override;
    bool FindUI(TPUI_GROUP eGroup) const override { return m_UI.FindUI(eGroup); }
    bool IsCurrentUI(TPUI_GROUP eGroup) const override { return m_UI.IsCurrentUI(eGroup); }
    void PushCurrentUIEvent(UI_EVENT eEvent, uint32_t param) override { m_UI.PushCurrentUIEvent(eEvent, param); }
    bool HandSignInAnswer(uint16_t usPacketType) override { return m_UI.HandSignInAnswer(usPacketType); }
    void OnPlayEventCurrentUI(int32_t ePlayEvent) override { m_UI.OnPlayEventCurrentUI(ePlayEvent); }
    void DestroyUIGroup(TPUI_GROUP eGroup) override { m_UI.DestroyUIGroup(eGroup); }
    void ShowFullLoadingWin(bool bShow) override { m_UI.ShowFullLoadingWin(bShow); }
    void ShowBackgroundImage(bool bShow) override { m_UI.ShowBackgroundImage(bShow); }
    void SetActiveBG(bool bShow) override { m_UI.SetActiveBG(bShow); }
    void HideActiveBGTween() override { m_UI.HideActiveBGTween(); }
    void DisconnectForTutorial() override { m_UI.DisconnectForTutorial(); }
    void ClearAllUI() override { m_UI.ClearAllUI(); }
    void ClearMatchPlay() override { m_UI.ClearMatchPlay(); }
    void ShowLoadingGroup(bool bShow) override { m_UI.ShowLoadingGroup(bShow); }
    void ShowNotice(const std::string& text) override { m_UI.ShowNotice(text); }
    void AllHideUIGroupForReLogin() override { m_UI.AllHideUIGroupForReLogin(); }
    void ShowFriendScreen() override { m_UI.ShowFriendScreen(); }
    // The version answer: the title's patch step starts (through the UI manager).
    bool StartTitlePatch() override;
    void UnlockTitleAfterFocus() override { m_UI.UnlockTitleAfterFocus(); }

    bool PatchStarted() const { return m_bPatchStarted; }
    // Answers the UI events pushed since the last call, as the screens would, between frames.
    void Step();
    // The notice moved the screen on: the road is done.
    bool Done() const { return m_bDone; }
    // The sign-in found no account on the device and opened the graphics quality screen.
    bool FirstRun() const { return m_bFirstRun; }
    // The last popup's text (the failure a road ends on).
    const std::string& POPUP_TEXT() const { return m_PopupText; }

private:
    NetworkUI& m_UI;
    PacketInterface* m_Host;
    std::deque<UI_EVENT> m_Events;
    bool m_bPatchStarted = false;
    bool m_bDone = false;
    bool m_bFirstRun = false;
    std::string m_PopupText;
};

// The sign-in road on a client in play whose start-up went through the main server: the channel
// list, the sign-in, the first run's branch (the graphics quality screen, the batting tutorial and
// the create-team screen) or the stored account's login, then the photo pass into the lobby with
// the top bar, and the account, team and snapshot lines. False (said) when a step fails or runs out
// of time.
bool RunSignInRoad(ClientSession& session);

// The road's job on a client in play whose start-up went through the main server: the sign-in, the
// first run's branch or the way into the lobby, then the main job's match played with `seed` to its
// result. Returns the process exit code.
int RunServerJob(ClientSession& session, uint32_t seed);

}  // namespace ballpark::app
