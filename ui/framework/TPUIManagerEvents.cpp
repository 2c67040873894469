// The UI manager's event queue, its per-frame step and the input, match and packet hand-over to the
// current group.
#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BuildCompositeID.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

void TPUIManager::PushUIEvent(UI_EVENT eEvent, uint32_t param) {
    m_UIEvent.push_back(BuildCompositeID::ConvertToLID(static_cast<uint32_t>(eEvent), param));
}

uint64_t TPUIManager::PopUIEvent() {
    if (m_UIEvent.empty()) return 0;
    const uint64_t packed = m_UIEvent.front();
    m_UIEvent.pop_front();
    return packed;
}

void TPUIManager::ProcessUIEvent() {
    while (!m_UIEvent.empty()) {
        uint32_t event = 0;
        uint32_t param = 0;
        BuildCompositeID::ConvertToCID(PopUIEvent(), event, param);
        OnUIEvent(static_cast<UI_EVENT>(event), param);
    }
}

void TPUIManager::OnUpdate() {
    ProcessUIEvent();
    for (const std::unique_ptr<TPUIGroup>& slot : m_UIGroupList) {
        TPUIGroup* group = slot.get();
        if (group && group->IsShow()) group->UpdateBase();
    }
    m_DestroyedGroups.clear();
}

void TPUIManager::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE: HideAndDestory(eEvent, uiParam); break;
        case UI_EVENT::eUE_RE_LOGIN: ReLoginProcess(); break;
        default: break;
    }
}

void TPUIManager::OnClick(int32_t iButton) {
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_OK) ||
        iButton == static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_CANCEL)) {
        m_Popup->SetActive(false);
        m_Popup->ProcessPopupCase(iButton);
        return;
    }
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnClick(iButton);
}

void TPUIManager::OnClick(int32_t iButton, int32_t iValue) {
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnClick(iButton, iValue);
}

void TPUIManager::OnValueChange(int32_t iControl, bool bOn) {
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnValueChange(iControl, bOn);
}
void TPUIManager::OnValueChange(int32_t iControl, int32_t iValue) {
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnValueChange(iControl, iValue);
}
void TPUIManager::OnValueChange(int32_t iControl, float fValue) {
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnValueChange(iControl, fValue);
}
void TPUIManager::OnValueChange(int32_t iControl, const std::string& text) {
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnValueChange(iControl, text);
}

void TPUIManager::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnPlayEvent(ePlayEvent, tbeObj);
}

void TPUIManager::ExecuteUICommand(TPUI_COMMAND eCommand) {
    if (m_CurrentUIGroup) m_CurrentUIGroup->ExecuteUICommand(eCommand);
}

int32_t TPUIManager::NextOfStartState(int32_t eState) {
    switch (static_cast<TMATCHPLAYER_STATE>(eState)) {
        case TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_PREPARE:
            return static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_START);
        case TMATCHPLAYER_STATE::eTPS_QRB9_SIMPLAY_PREPARE:
            return static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_SIMPLAY_START);
        case TMATCHPLAYER_STATE::eTPS_QRB9_PRACTICE_BATTING_INITIALIZE:
            return static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_PRACTICE_BATTING_PREPARE);
        case TMATCHPLAYER_STATE::eTPS_QRB9_TUT_BATTER_PREPARE:
            return static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_BATTER_START);
        case TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_PREPARE:
            return static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_START);
        default: return static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_NONE);
    }
}

void TPUIManager::OnEnterModule(int32_t eState) {
    const int32_t next = NextOfStartState(eState);
    if (next == static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_NONE)) {
        if (m_CurrentUIGroup) m_CurrentUIGroup->OnEnterModule(eState);
        return;
    }
    // The pitching tutorial starts from the lobby or from the developer match screen: the group
    // current as it starts is the one it replaces.
    if (eState == static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_PREPARE) &&
        CURR_UI_TYPE() != TPUI_GROUP::eTG_MAX)
        DestroyUIGroup(CURR_UI_TYPE());
    // The in-game group's opening: the lobby background goes, the black screen lifts when its fade
    // ends, and the match moves on.
    RemoveBackgroundImage();
    SetActiveBG(false);
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (TMatch* match = matches ? matches->CURR_MATCH() : nullptr)
        match->PushState(static_cast<TMATCHPLAYER_STATE>(next), true);
}

bool TPUIManager::OnProcessPacket(PACKET_TYPE ePacketType) {
    if (ePacketType == PACKET_TYPE::N_NOT_GAMESERVER_PACKET) {
        m_Popup->ShowPopup(NMStringTBL::GetString(kReLoginStringID), POPUP_CASE::ePC_RE_LOGIN);
        return true;
    }
    return m_CurrentUIGroup ? m_CurrentUIGroup->OnProcessPacket(ePacketType) : true;
}

void TPUIManager::ReLoginProcess() {
    if (NetworkClient* client = TINFO::NET_CLIENT()) client->ForceDisConnect();
    ClearAllUI();
    if (TAccountManager* account = TINFO::ACCOUNT()) {
        account->Clear();
        account->OpenAccountDB();
    }
    FindAndAddUIGroup(TPUI_GROUP::eTG_LOGO, TPUIG_ACTION_EVENT::eTAE_SHOW_NORMAL);
    SetCurrentUIGroup(TPUI_GROUP::eTG_LOGO);
}

// ---- the platform adapters' answers ---------------------------------------------------------------

namespace {

// The screen that takes an adapter's answer is not built: the answer has nowhere to go.
void AnswerLost(const char* answer, const char* screen) {
    engine::Console::LogWarning(engine::Format("{0}: the {1} is not built; the answer is lost", answer, screen));
}

}  // namespace

void TPUIManager::onPurchaseSuccess(const std::string& /*productId*/, const std::string& /*orderId*/) {
    AnswerLost("onPurchaseSuccess", "shop screen");
}
void TPUIManager::onPurchaseFailure() { AnswerLost("onPurchaseFailure", "shop screen"); }
void TPUIManager::onPurchaseCancel() { AnswerLost("onPurchaseCancel", "shop screen"); }
void TPUIManager::onLoginCancel() { AnswerLost("onLoginCancel", "options screen"); }
void TPUIManager::UpdateFBLogin() { AnswerLost("UpdateFBLogin", "options screen"); }
void TPUIManager::RewardAdsReward(BTC_TYPE eCaller) {
    AnswerLost("RewardAdsReward", eCaller == BTC_TYPE::eBTC_AD_REWARD_POPUP_REWARD ? "advert-reward popup" : "main lobby");
}
void TPUIManager::RewardAdsClose(BTC_TYPE eCaller) {
    AnswerLost("RewardAdsClose", eCaller == BTC_TYPE::eBTC_AD_REWARD_POPUP_REWARD ? "advert-reward popup" : "main lobby");
}

}  // namespace ballpark
