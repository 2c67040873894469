#pragma once
// TPUIGroup_Logo (eTG_LOGO): the title screen, the first group the scene host opens, on which the
// start-up road runs. It shows the title art, the client's version and a blinking prompt; it
// fetches the connection information through its patch component (LoadAsset, "Frame/LoadAsset"),
// picks the main server and connects, lets the patch and the loading run, and its start button
// asks the main server for a game channel (R_CHANNEL_INFO), whose answer it hands to the network
// client. The rest of the road (sign-in, team creation or the game data, the photo pass, the lobby)
// follows from the network client and the UI manager's screen flow.
//
// The template raises eBTC_LOGO_FADE_IN once at the end of its 1.2 s opening (the title art's fade
// in); that press ends the opening (eUE_UI_INITIALIZE_END). The group does not time its creation
// event. Its lock is the canvas group of "Frame"; the start button stays disabled until the patch
// component's loading is complete.
//
// The connection settings "SConnectInfo" (kind,address,port) are read at creation and used only
// when the network client's connect-server kind is file (0). The sign-in answers (4006, 4014,
// 4015) are read by the network client's own dispatch before any screen sees them; of the packets
// the title reads only the channel answer reaches it.
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/POPUP_CASE.h"
#include "net/CConfig.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TitleScreenOutlet.h"
#include "ui/framework/UGUITweener.h"
#include "ui/title/LoadAsset.h"

namespace ballpark {

class TPUIGroup_Logo : public TPUIGroup, public TitleScreenOutlet {
public:
    static constexpr float kOpeningFadeTime = 1.2f;
    static constexpr const char* kConnectInfoFile = "SConnectInfo";
    static constexpr uint32_t kTitleStringID = 16;
    static constexpr uint32_t kPromptStringID = 100015;
    static constexpr uint32_t kWaitStringID = 100014;
    static constexpr uint32_t kConnectFailStringID = 100012;
    static constexpr uint32_t kConnectInfoFailStringID = 1101351;
    static constexpr int32_t kRecvChannelInfo = 144;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_LOGO; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void OnUpdate() override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    // TitleScreenOutlet.
    void StartPatch() override;
    void UnlockAfterFocus() override;

    void SetUILock(bool bLock) { SetLock(bLock); }
    // Locks and plays the frame's alpha from 0 to 1 over the seconds.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    void OnHide() { FadeOut(kFadeTime); }
    // Chooses the main server (Algorithms of the road: local resources, the connection
    // information's service or branch pair, the built-in table, or "SConnectInfo") and connects
    // without reconnection; a connect call refused at once shows the not-connected popup.
    void OnlinePlay();
    // The connection information's download ended.
    void _OnCheckVersion(bool ok);
    // The start button exists and is enabled.
    bool IsButtonEnable() const;

    LoadAsset* LOAD_ASSET() const { return m_LoadAsset.get(); }
    Button* START_BUTTON() const { return m_StartButton.get(); }
    Text* WAIT_STRING() const { return m_WaitString.get(); }
    const CConfig& CONFIG() const { return m_ConfigFile; }

protected:
    void BindUIObjects(Transform* root) override;
    void CreateAction() override;

private:
    static std::string SystemString(uint32_t id);
    static void Popup(const std::string& text, POPUP_CASE ePopupCase);
    void RequestChannel();

    Ref<Button> m_StartButton;
    Ref<Text> m_TitleText;
    Ref<Text> m_WaitString;
    Ref<UGUITweenAlpha> m_WaitStringTA;
    Ref<LoadAsset> m_LoadAsset;
    CConfig m_ConfigFile;
    bool m_bOpeningEnded = false;
};

}  // namespace ballpark
