/*
 * Runs the title screen from the opening fade to the channel request and decides whether the
 * client connects, plays offline or is told to quit. OnClick queues the end of the opening,
 * OnUIEvent then has LoadAsset fetch the connection information or skips that, and OnlinePlay
 * picks a main server and connects. OnProcessPacket passes the channel answer to the network
 * client. The screen lock ties the steps together: fading in, hiding and a sent channel request
 * set it, and RequestChannel does nothing while it holds.
 */
#include "ui/title/TPUIGroup_Logo.h"

#include <exception>

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/ConnectInfoData.h"
#include "foundation/DataReadManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/PatchLoader.h"
#include "foundation/TINFO.h"
#include "foundation/WatchException.h"
#include "match/framework/QRB_9Zavedud.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "tables/SISystemStringTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

void SetActive(Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

template <class T>
T* Child(Transform* root, const std::string& path) {
    // A missing root or path gives null, so binding can go on with an incomplete template.
    Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

std::string TPUIGroup_Logo::SystemString(uint32_t id) {
    try {
        // An exception from the lookup ends in the same fallback as a missing table, so a popup
        // about a failure can still open when the strings themselves cannot be read.
        if (SISystemStringTBL* strings = TINFO::si_string()) return strings->GetString(id);
    } catch (const std::exception&) {
        // Without the built-in strings the id stands in for the text.
    }
    return std::to_string(id);
}

void TPUIGroup_Logo::Popup(const std::string& text, POPUP_CASE ePopupCase) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, ePopupCase);
}

// ---- creation ----

void TPUIGroup_Logo::BindUIObjects(Transform* root) {
    // root must not be null. A missing Frame is tolerated and leaves the widgets below it unset.
    Transform* frame = root->Find("Frame");
    m_CanvasGroup = frame ? frame->gameObject()->GetComponent<CanvasGroup>() : nullptr;
    m_GroupAlpha = frame ? frame->gameObject()->GetComponent<UGUITweenCanvasGroupAlpha>() : nullptr;
    m_StartButton = Child<Button>(frame, "LogoImage");
    m_TitleText = Child<Text>(frame, "LogoImage/RawImage/Text_Title");
    m_WaitString = Child<Text>(frame, "LogoImage/Text");
    m_WaitStringTA = Child<UGUITweenAlpha>(frame, "LogoImage/Text");
    if (Transform* patch = frame ? frame->Find("LoadAsset") : nullptr) {
        GameObject* go = patch->gameObject();
        LoadAsset* loader = go->GetComponent<LoadAsset>();
        // A LoadAsset already on the object is reused, so binding again does not add a second one.
        if (!loader) loader = go->AddComponent<LoadAsset>();
        loader->m_gage = Child<Slider>(patch, "Gage");
        loader->m_Text = Child<Text>(patch, "Text");
        loader->m_Info_Text = Child<Text>(patch, "Info");
        // Start button and prompt are shared with LoadAsset: both classes switch the same two
        // widgets, so a change to their handling in one shows in the other.
        loader->m_Button = m_StartButton;
        loader->m_LogoText = m_WaitString;
        m_LoadAsset = loader;
    }
    if (m_TitleText) m_TitleText->text(SystemString(kTitleStringID));
    SetActive(m_WaitString.get(), false);
    if (Text* version = Child<Text>(root, "VersionText")) {
        // Without a data manager the label reads "Ver. 0".
        const DataReadManager* data = TINFO::data();
        version->text(Format("Ver. {0}", data ? data->m_nVersionDay : 0));
    }
}

void TPUIGroup_Logo::CreateAction() {
    // OnUpdate and OnUIEvent do nothing for this event; the group waits until OnClick pushes the
    // end of the opening.
    PushUIEvent(UI_EVENT::eUE_UI_INITIALIZE, 0);
    // Without the file no main server is named: an offline client, which is not a fault.
    if (!m_ConfigFile.LoadFromFile(kConnectInfoFile))
        LOG_MANAGER::Log("접속 정보 파일을 읽지 못하였습니다.!! (no connection-info file: no main server is named, the client plays offline)");
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(true);
    FadeIn(kOpeningFadeTime);
}

void TPUIGroup_Logo::FadeIn(float seconds) {
    // The lock outlasts the fade: OnUIEvent or _OnCheckVersion frees it once the opening has ended
    // and the way to OnlinePlay or the failure popup is known.
    SetLock(true);
    Fade(0.0f, 1.0f, seconds);
}

void TPUIGroup_Logo::FadeOut(float seconds) { Fade(1.0f, 0.0f, seconds); }

void TPUIGroup_Logo::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    // Other hide actions are ignored; only hide-and-destroy starts the sequence below.
    if (eAction != TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) return;
    SetLock(true);
    OnHide();
    // The fade time travels inside the event's integer parameter. OnUpdate unpacks it with
    // GetUIParam2Float and passes it to PassedTime along with the COMPLETE event, which makes
    // OnUIEvent switch the root off.
    PushUIEvent(UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION, ConvUIParam2Float(kFadeTime));
}

// ---- the road ----

void TPUIGroup_Logo::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case UI_EVENT::eUE_UI_INITIALIZE_END: {
            if (UGUITweenAlpha* blink = m_WaitStringTA.get()) {
                blink->ResetToBeginning();
                blink->PlayForward();
            }
            if (m_WaitString) m_WaitString->text(SystemString(kPromptStringID));
            // The prompt has its text by now but stays hidden until OnPlayEvent or LoadAsset shows
            // it.
            SetActive(m_WaitString.get(), false);
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBGTween(false, nullptr);
            // Stays off until OnStartPatch switches it on again. OnConnectInfo is still called on
            // it below, as the reading itself is done by the patch loader.
            if (LoadAsset* patch = m_LoadAsset.get()) patch->gameObject()->SetActive(false);
            const DataReadManager* data = TINFO::data();
            const PatchLoader* loader = TINFO::patch();
            // Either condition makes reading the connection information needless. The lock is
            // freed here because this way bypasses _OnCheckVersion, which otherwise frees it.
            if ((data && data->m_bFirstResouceFolder) ||
                (loader && loader->m_ConnectInfo && loader->m_ConnectInfo->bReadData)) {
                SetLock(false);
                OnlinePlay();
                return;
            }
            if (QRB_9Zavedud* host = TINFO::qrb9()) host->GameStatus(enumGameStatus::check_ver);
            if (LoadAsset* patch = m_LoadAsset.get())
                patch->OnConnectInfo([this](bool ok) { _OnCheckVersion(ok); });
            else
                _OnCheckVersion(false);
            return;
        }
        case UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE:
            // The root is hidden before the event goes on to the manager, which gets the group's
            // id that OnUpdate put into the parameter.
            SetLock(false);
            if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(eEvent, uiParam);
            return;
        default: return;
    }
}

void TPUIGroup_Logo::_OnCheckVersion(bool ok) {
    // May run inside the OnConnectInfo call, when LoadAsset refuses at once, or later, when the
    // loader answers. The lock goes in both outcomes, before the popup or the connection.
    SetLock(false);
    if (ok)
        OnlinePlay();
    else
        Popup(SystemString(kConnectInfoFailStringID), POPUP_CASE::ePC_APPLICATION_QUIT);
}

void TPUIGroup_Logo::OnlinePlay() {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TPUIGroup_Logo: no network client to connect");
        Popup(SystemString(kConnectFailStringID), POPUP_CASE::ePC_NOT_CONNECT_SERVER);
        return;
    }
    client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
    const DataReadManager* data = TINFO::data();
    PatchLoader* loader = TINFO::patch();
    // Missing managers become false, 0 and null here instead of stopping the connection. The check
    // below then reads the client's server type and address, so it has to follow this call.
    client->SelectMainServer(data && data->m_bFirstResouceFolder, data ? data->m_nVersionDay : 0,
                             loader ? loader->m_ConnectInfo.get() : nullptr, &m_ConfigFile);
    // A client whose connection settings name no main server plays offline: there is nothing to
    // connect to, and so no failure to show.
    if (client->m_eConnectServerType == enumConnectServerType::file && client->m_ServerIP.empty()) {
        LOG_MANAGER::Log("title: no main server is named; the client plays offline");
        return;
    }
    client->ReSetSendPingTime();
    if (!client->ConnectByCheck(false))
        Popup(SystemString(kConnectFailStringID), POPUP_CASE::ePC_NOT_CONNECT_SERVER);
}

void TPUIGroup_Logo::OnClick(int32_t iButton) {
    switch (static_cast<BTC_TYPE>(iButton)) {
        case BTC_TYPE::eBTC_ONLINE_PLAY:
            try {
                // Throws when there is no network client; the handler below keeps that from
                // leaving the button press.
                RequestChannel();
            } catch (...) {
                // The exception goes to the scene root's watcher if there is one, else only a log
                // line is written. current_exception has to be taken inside this handler, where
                // the exception is still being handled.
                QRB_9Zavedud* host = TINFO::qrb9();
                if (WatchException* watcher = host ? host->WATCH_EXCEPTION() : nullptr)
                    watcher->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::current_exception());
                else
                    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TPUIGroup_Logo: the channel request failed");
            }
            return;
        case BTC_TYPE::eBTC_LOGO_FADE_IN:
            // The opening ends once: a later raise (the template's own after an earlier end) is
            // not a second road.
            if (!m_bOpeningEnded) PushUIEvent(UI_EVENT::eUE_UI_INITIALIZE_END, 0);
            m_bOpeningEnded = true;
            return;
        default: return;
    }
}

void TPUIGroup_Logo::RequestChannel() {
    // A locked screen (a press already sent, or the road not ready) sends nothing.
    if (IsLocked()) return;
    // The missing client is raised as an exception, not shown as a popup, so that OnClick can pass
    // it to the watcher.
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client) throw std::logic_error("TPUIGroup_Logo: no network client for the channel request");
    client->REQ_CHANNEL_INFO();
    if (UGUITweenAlpha* blink = m_WaitStringTA.get()) blink->enabled(false);
    if (m_WaitString) m_WaitString->text(SystemString(kWaitStringID));
    // Locking comes last: if anything above throws, the screen stays unlocked and another press
    // can try again. Once set, it keeps a second press from sending the request twice.
    SetLock(true);
}

void TPUIGroup_Logo::OnUpdate() {
    // Looks at the group's current event, so each wait below ends by moving on to another event
    // through PassedTime.
    switch (CUI_EVENT()) {
        case UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_LOGO: {
            const GamePotManager* gamePot = TINFO::GamePot();
            // Until the photo of the current user has arrived nothing happens and the next update
            // asks again.
            if (gamePot && gamePot->IsRecvProfilePhoto(gamePot->UserID())) {
                PassedTime(0.0f, UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_RECV, 0);
                // The login goes on only if the received event was really pushed, so the client is
                // not told while the group is still waiting.
                if (PUSHED_UI_EVENT() == UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_RECV)
                    if (NetworkClient* client = TINFO::NET_CLIENT()) client->OnLoginPhotoReady();
            }
            return;
        }
        case UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION:
            PassedTime(GetUIParam2Float(), UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE,
                       static_cast<uint32_t>(UI_GROUP()));
            return;
        default: return;
    }
}

void TPUIGroup_Logo::OnPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) {
    if (ePlayEvent != kRecvChannelInfo) return;
    // LoadAsset disables this button while it reads the connection information and patches, so it
    // has to be enabled again here along with the prompt.
    if (m_StartButton) m_StartButton->enabled(true);
    SetActive(m_WaitString.get(), true);
}

bool TPUIGroup_Logo::OnProcessPacket(PACKET_TYPE ePacketType) {
    // True marks the packet as taken, even with no client to pass it to; false tells the caller
    // that this group did not handle it.
    if (ePacketType != PACKET_TYPE::A_CHANNEL_INFO) return false;
    if (NetworkClient* client = TINFO::NET_CLIENT()) client->ANS_CHANNEL_INFO();
    return true;
}

// ---- the network client's calls ----

void TPUIGroup_Logo::StartPatch() {
    if (LoadAsset* patch = m_LoadAsset.get()) patch->OnStartPatch();
}

void TPUIGroup_Logo::UnlockAfterFocus() {
    const PatchLoader* loader = TINFO::patch();
    // Frees the lock only while the start button is off and a patch run has been counted. With the
    // button on, the lock may belong to a channel request already sent and must stay. A missing
    // button counts as off.
    if (!IsButtonEnable() && loader && loader->m_nPathCnt > 0) SetLock(false);
}

bool TPUIGroup_Logo::IsButtonEnable() const { return m_StartButton && m_StartButton->enabled(); }

}  // namespace ballpark
