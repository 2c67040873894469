#include "ui/framework/TPU_Popup.h"

#include <stdexcept>

#include "cards/PlayerRecordManager.h"
#include "engine/io/Application.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchServerOutlet.h"
#include "match/framework/TimeScaleManager.h"
#include "net/NetworkClient.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "tables/SISystemStringTBL.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TitlePatchOutlet.h"

namespace ballpark {

namespace {

template <class T>
T* Required(Transform* root, const std::string& path) {
    Transform* found = root->Find(path);
    T* component = found ? found->gameObject()->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("TPU_Popup: the popup template has no \"" + path + "\"");
    return component;
}

GameObject* RequiredObject(Transform* root, const std::string& path) {
    Transform* found = root->Find(path);
    if (!found) throw std::runtime_error("TPU_Popup: the popup template has no \"" + path + "\"");
    return found->gameObject();
}

std::string SystemString(uint32_t id) {
    SISystemStringTBL* strings = TINFO::si_string();
    return strings ? strings->GetString(id) : std::to_string(id);
}

void Queue(UI_EVENT eEvent) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(eEvent, 0);
}

void QuitApplication() { engine::Application::Quit(); }

void ReportMatchError(uint8_t kind) {
    if (MatchServerOutlet* server = TINFO::MATCH_SERVER_OUTLET()) server->REQ_BSERVER_MATCH_ERROR(kind);
}

TitlePatchOutlet* TitlePatch() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    TitlePatchOutlet* title = ui ? ui->TITLE_PATCH() : nullptr;
    if (!title) LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TPU_Popup: no title screen loader is open for the patch answer");
    return title;
}

// Cases 61 and 62: every channel stopped, today's match records cleared, back to the launcher.
void ForceExit(bool bNormalTimeScale) {
    if (SoundOutlet* sound = TINFO::SOUND())
        for (int i = 0; i < static_cast<int>(SOUND_TYPE::eST_MAX); ++i) sound->Stop(static_cast<SOUND_TYPE>(i), 0.0f);
    if (bNormalTimeScale)
        if (TimeScaleManager* timeScale = TINFO::TIME_SCALE()) timeScale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
    if (PlayerRecordManager* records = R27_GLOBAL::PLAYER_RECORD_MANAGER()) records->ClearTodayMatchRecord();
    Queue(UI_EVENT::eUE_QRB9_DIRECTOR_FORCE_EXIT);
}

}  // namespace

void TPU_Popup::SetUIObject(Transform* root) {
    m_Root = root;
    m_Notice = Required<Text>(root, "MMUnchange/Dialog/NoticeText");
    m_Btn_Ok = RequiredObject(root, "MMUnchange/Dialog/BtnGroup/ButtonOK");
    m_Btn_Cancel = RequiredObject(root, "MMUnchange/Dialog/BtnGroup/ButtonCancel");
    m_Btn_Ok_Text = Required<Text>(root, "MMUnchange/Dialog/BtnGroup/ButtonOK/Text");
    m_Btn_Cancel_Text = Required<Text>(root, "MMUnchange/Dialog/BtnGroup/ButtonCancel/Text");
    Transform* girl = root->Find("MMUnchange/GirlImage");
    m_girlImage = girl ? girl->gameObject() : nullptr;
    if (GameObject* image = m_girlImage.get()) image->SetActive(false);
    Transform* box = root->Find("MMUnchange/Dialog");
    m_BoxRt = box ? box->gameObject()->GetComponent<RectTransform>() : nullptr;
    m_bShown = root->gameObject()->activeSelf();
}

void TPU_Popup::SetActive(bool bShow) {
    m_bShown = bShow;
    if (Transform* root = m_Root.get()) {
        root->gameObject()->SetActive(bShow);
        root->SetAsLastSibling();
    }
}

bool TPU_Popup::IsActive() const {
    const Transform* root = m_Root.get();
    return root ? root->gameObject()->activeSelf() : m_bShown;
}

void TPU_Popup::ShowPopup(const std::string& text, POPUP_CASE ePopupCase) {
    const auto ends = [](POPUP_CASE c) { return IsDisconnectCase(c) || IsQuitCase(c); };
    if (IsActive() && ends(m_ePopupCase) && !ends(ePopupCase)) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED, "TPU_Popup: the box of " + Enum<POPUP_CASE>::ToString(m_ePopupCase) +
                                                         " stays; not shown: " + Enum<POPUP_CASE>::ToString(ePopupCase) +
                                                         " \"" + text + "\"");
        return;
    }
    m_strNotice = text;
    if (Text* notice = m_Notice.get()) notice->text(text);
    m_ePopupCase = ePopupCase;
    SetBtnStyle(ePopupCase);
    SetBtnText(ePopupCase);
    SetActive(true);
    ++m_nShowCount;
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_popup_open1, 0.0f, false);
}

void TPU_Popup::SetBtnStyle(POPUP_CASE ePopupCase) {
    GameObject* ok = m_Btn_Ok.get();
    GameObject* cancel = m_Btn_Cancel.get();
    if (IsOkOnlyCase(ePopupCase)) {
        if (ok) ok->SetActive(true);
        if (cancel) cancel->SetActive(false);
        return;
    }
    if (ePopupCase == POPUP_CASE::ePC_PATCH_YES_NO) SetBoxSize(kPatchBoxHeight);
    if (ok) ok->SetActive(true);
    if (cancel) cancel->SetActive(true);
    if (GameObject* image = m_girlImage.get()) image->SetActive(false);
}

void TPU_Popup::SetBtnText(POPUP_CASE ePopupCase) {
    if (ePopupCase == POPUP_CASE::ePC_GO_TEAMINFO) {
        if (Text* ok = m_Btn_Ok_Text.get()) ok->text(NMStringTBL::GetString(kGoTeamInfoOkString));
        return;
    }
    if (Text* ok = m_Btn_Ok_Text.get()) ok->text(SystemString(kOkString));
    if (Text* cancel = m_Btn_Cancel_Text.get()) cancel->text(SystemString(kCancelString));
}

void TPU_Popup::SetDefalutBoxSize() { SetBoxSize(kBoxHeight); }

void TPU_Popup::SetBoxSize(float fHeight) {
    if (RectTransform* box = m_BoxRt.get()) box->sizeDelta(Vector2(kBoxWidth, fHeight));
}

void TPU_Popup::ClosePopupCase() {
    m_ePopupCase = POPUP_CASE::ePC_NONE;
    SetActive(false);
}

void TPU_Popup::ProcessPopupCase(int32_t iButton) {
    const POPUP_CASE eCase = m_ePopupCase;
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_CANCEL)) {
        if (eCase == POPUP_CASE::ePC_PATCH_YES_NO) {
            SetDefalutBoxSize();
            if (TitlePatchOutlet* title = TitlePatch()) title->PopupPatchNo();
        }
        m_ePopupCase = POPUP_CASE::ePC_NONE;
        return;
    }
    if (iButton != static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_OK)) {
        m_ePopupCase = POPUP_CASE::ePC_NONE;
        return;
    }
    switch (eCase) {
        case POPUP_CASE::ePC_USER_LOGOUT:
        case POPUP_CASE::ePC_APPLICATION_EXIT:
        case POPUP_CASE::ePC_APPLICATION_QUIT:
        case POPUP_CASE::ePC_NOT_CONNECT_SERVER:
        case POPUP_CASE::ePC_NOT_VERSION_MATCH: QuitApplication(); break;
        case POPUP_CASE::ePC_PATCH_CHANGE_WIFI:
            if (TitlePatchOutlet* title = TitlePatch()) title->ChangeWifi();
            break;
        case POPUP_CASE::ePC_PATCH_YES_NO:
            SetDefalutBoxSize();
            if (TitlePatchOutlet* title = TitlePatch()) title->PopupPatchYes();
            break;
        case POPUP_CASE::ePC_GO_TEAMINFO: Queue(UI_EVENT::eUE_MAIN_TO_TEAMINFO); break;
        case POPUP_CASE::ePC_NOT_EXIST_ACCOUNT:
            if (TAccountManager* account = TINFO::ACCOUNT()) account->Clear();
            if (ui) {
                ui->ShowLoadingGroup(true);
                ui->DestroyUIGroup(TPUI_GROUP::eTG_LOGO);
            }
            Queue(UI_EVENT::eUE_TUTORIAL_BATTER_START);
            break;
        case POPUP_CASE::ePC_TEAMCARD_CHANGE_CONFIRM:
            if (TPUIGroup* current = ui ? ui->CURR_UI() : nullptr)
                current->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_CHANGE_POSITION_CHANGE_CONFIRM));
            break;
        case POPUP_CASE::ePC_TEAMCARD_NOT_GOLD: Queue(UI_EVENT::eUE_TEAM_INFO_TEAMCARD_NOT_GOLE); break;
        case POPUP_CASE::ePC_QRB9_INGAME_FROCE_EXIT: ForceExit(false); break;
        case POPUP_CASE::ePC_QRB9_DIRECTOR_FROCE_EXIT: ForceExit(true); break;
        case POPUP_CASE::ePC_BSERVER_NOT_SERVICE:
            if (ui) {
                ui->DestroyUIGroup(TPUI_GROUP::eTG_VS_RTPLAY);
                ui->FindAndAddUIGroup(TPUI_GROUP::eTG_MAIN, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
                ui->FindAndAddUIGroup(TPUI_GROUP::eTG_TOPBAR, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
                ui->SetCurrentUIGroup(TPUI_GROUP::eTG_MAIN);
                ui->SetSiblingIndex(TPUI_GROUP::eTG_TOPBAR, 10000);
                // The top bar refills its data when its group is made; no top-bar class is built.
            }
            break;
        case POPUP_CASE::ePC_RTPLAY_USERDATA_NOT_FOUND:
        case POPUP_CASE::ePC_RTPLAY_INVALID_MATCHUID:
        case POPUP_CASE::ePC_RTPLAY_MATCH_NOT_EXIST:
        case POPUP_CASE::ePC_RTPLAY_PACKET_BLOCKED:
        case POPUP_CASE::ePC_RTPLAY_ERROR:
        case POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED:
        case POPUP_CASE::ePC_RECONNECT_FAIL: Queue(UI_EVENT::eUE_RECONNECT_FAIL); break;
        case POPUP_CASE::ePC_RE_LOGIN: Queue(UI_EVENT::eUE_RE_LOGIN); break;
        case POPUP_CASE::ePC_AI_MATCH_ERROR: ReportMatchError(4); break;
        case POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER:
            if (ui) ui->ShowFullLoadingWin(true);
            if (NetworkClient* client = TINFO::NET_CLIENT()) client->REQ_GSERVER_CHANNEL_INFO();
            break;
        case POPUP_CASE::ePC_PRACTICS_EXIT: Queue(UI_EVENT::eUE_QRB9_PRACTICS__GAME_END); break;
        case POPUP_CASE::ePC_ACCOUNT_TO_LOGO:
            if (ui) ui->ReLoginProcess();
            break;
        case POPUP_CASE::ePC_MATCH_ERROR_1: ReportMatchError(5); break;
        case POPUP_CASE::ePC_MATCH_ERROR_2: ReportMatchError(6); break;
        case POPUP_CASE::ePC_MATCH_ERROR_3: ReportMatchError(7); break;
        case POPUP_CASE::ePC_MATCH_ERROR_4: ReportMatchError(8); break;
        default: break;
    }
    m_ePopupCase = POPUP_CASE::ePC_NONE;
}

bool TPU_Popup::IsOkOnlyCase(POPUP_CASE ePopupCase) {
    const int32_t c = static_cast<int32_t>(ePopupCase);
    switch (c) {
        case 1: case 2: case 4: case 5: case 7: case 8: case 9: case 11: case 13: case 32:
        case 61: case 62: case 63:
            return true;
        default:
            return (c >= 22 && c <= 27) || (c >= 69 && c <= 83) || (c >= 86 && c <= 91);
    }
}

bool TPU_Popup::IsDisconnectCase(POPUP_CASE ePopupCase) {
    switch (ePopupCase) {
        case POPUP_CASE::ePC_APPLICATION_EXIT:
        case POPUP_CASE::ePC_APPLICATION_QUIT:
        case POPUP_CASE::ePC_NETWORK_ERROR:
        case POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED:
        case POPUP_CASE::ePC_RECONNECT_FAIL:
        case POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR:
        case POPUP_CASE::ePC_ACCOUNT_TO_LOGO: return true;
        default: return false;
    }
}

bool TPU_Popup::IsQuitCase(POPUP_CASE ePopupCase) {
    switch (ePopupCase) {
        case POPUP_CASE::ePC_USER_LOGOUT:
        case POPUP_CASE::ePC_APPLICATION_EXIT:
        case POPUP_CASE::ePC_APPLICATION_QUIT:
        case POPUP_CASE::ePC_NOT_CONNECT_SERVER:
        case POPUP_CASE::ePC_NOT_VERSION_MATCH: return true;
        default: return false;
    }
}

}  // namespace ballpark
