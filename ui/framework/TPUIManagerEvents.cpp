// The UI manager's event queue, its per-frame step and the value, play-event and command hand-over
// to the current group.
#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BuildCompositeID.h"
#include "net/VsRTPlayOutlet.h"
#include "ui/framework/AdsRewardOutlet.h"
#include "ui/framework/MainLobbyOutlet.h"
#include "ui/framework/OptionScreenOutlet.h"
#include "ui/framework/ShopScreenOutlet.h"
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
    KeepGuidePromptOnTheLobby();
    for (const std::unique_ptr<TPUIGroup>& slot : m_UIGroupList) {
        TPUIGroup* group = slot.get();
        if (group && group->IsShow()) group->UpdateBase();
    }
    m_DestroyedGroups.clear();
}

// The guide's match-play and open-package prompts are the main lobby's own panels (its start
// button, its package bar). Each is put away while another screen or a popup lies over the lobby,
// and comes back when the lobby is on top again; a prompt the lobby itself put away (its start
// press, the package's opening) stays away. The store review's popup puts the guide away at any
// step.
void TPUIManager::KeepGuidePromptOnTheLobby() {
    LobbyGuideOutlet* guide = m_TutorialGuide.get();
    // A match's in-game screen covers the guide at any of its steps: it leads through the lobby's
    // screens, never over a match.
    const TPUI_GROUP current = m_CurrentUIGroup ? m_CurrentUIGroup->UI_GROUP() : TPUI_GROUP::eTG_MAX;
    bool inGame = false;
    for (const TPUI_GROUP eGroup : {TPUI_GROUP::eTG_QRB9AI_INGAME, TPUI_GROUP::eTG_QRB9_DIRECTOR_INGAME,
                                    TPUI_GROUP::eTG_QRB9_REPLAY_INGAME, TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME,
                                    TPUI_GROUP::eTG_QRB9_TUT_INGAME, TPUI_GROUP::eTG_QRB9_PRACTICE_INGAME})
        inGame = inGame || m_UIGroupList[static_cast<std::size_t>(eGroup)] != nullptr;
    // The store review's popup over the lobby covers the guide at any of its steps too: the question
    // is answered first, and the guide comes back as it closes.
    const bool reviewAsked = m_UIGroupList[static_cast<std::size_t>(TPUI_GROUP::eTG_REVIEW_POPUP)] != nullptr;
    const bool lobbyPrompt = guide && (guide->CURRENT_STEP() == LobbyGuideOutlet::kMatchPlayStep ||
                                       guide->CURRENT_STEP() == LobbyGuideOutlet::kOpenPackageStep);
    if (!guide || (!inGame && !reviewAsked && !lobbyPrompt)) {
        if (guide && m_bGuidePromptCovered) guide->SetActive(true);
        m_bGuidePromptCovered = false;
        return;
    }
    bool covered = m_CurrentUIGroup && current != TPUI_GROUP::eTG_MAIN;
    for (int i = 0; !covered && i < kGroupCount; ++i) {
        const auto eGroup = static_cast<TPUI_GROUP>(i);
        if (eGroup != TPUI_GROUP::eTG_MAIN && eGroup != TPUI_GROUP::eTG_TOPBAR && m_UIGroupList[static_cast<std::size_t>(i)])
            covered = true;
    }
    if (covered && guide->IsShown()) {
        guide->SetActive(false);
        m_bGuidePromptCovered = true;
    } else if (!covered && m_bGuidePromptCovered) {
        guide->SetActive(true);
        m_bGuidePromptCovered = false;
    }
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

// ---- the platform adapters' answers ---------------------------------------------------------------

namespace {

// The screen that takes an adapter's answer is not built: the answer has nowhere to go.
void AnswerLost(const char* answer, const char* screen) {
    engine::Console::LogWarning(engine::Format("{0}: the {1} is not built; the answer is lost", answer, screen));
}

}  // namespace

void TPUIManager::onPurchaseSuccess(const std::string& productId, const std::string& orderId) {
    if (auto* shop = dynamic_cast<ShopScreenOutlet*>(FindUIGroup(TPUI_GROUP::eTG_SHOP)))
        shop->onPurchaseSuccess(productId, orderId);
    else
        AnswerLost("onPurchaseSuccess", "shop screen");
}
void TPUIManager::onPurchaseFailure() {
    if (auto* shop = dynamic_cast<ShopScreenOutlet*>(FindUIGroup(TPUI_GROUP::eTG_SHOP))) shop->onPurchaseFailure();
}
void TPUIManager::onPurchaseCancel() {
    if (auto* shop = dynamic_cast<ShopScreenOutlet*>(FindUIGroup(TPUI_GROUP::eTG_SHOP))) shop->onPurchaseCancel();
}
void TPUIManager::onLoginCancel() {
    if (auto* options = dynamic_cast<OptionScreenOutlet*>(FindUIGroup(TPUI_GROUP::eTG_OPTION)))
        options->onLoginCancel();
    else
        AnswerLost("onLoginCancel", "options screen");
}
void TPUIManager::UpdateFBLogin() {
    if (auto* options = dynamic_cast<OptionScreenOutlet*>(FindUIGroup(TPUI_GROUP::eTG_OPTION)))
        options->UpdateFBLogin();
    else
        AnswerLost("UpdateFBLogin", "options screen");
}
void TPUIManager::RewardAdsReward(BTC_TYPE eCaller) {
    if (eCaller == BTC_TYPE::eBTC_AD_REWARD_POPUP_REWARD) {
        if (auto* popup = dynamic_cast<AdsRewardOutlet*>(FindUIGroup(TPUI_GROUP::eTG_ADS_REWARD_POPUP)))
            popup->RewardAdsReward();
        else
            AnswerLost("RewardAdsReward", "advert-reward popup");
        return;
    }
    if (auto* lobby = dynamic_cast<MainLobbyOutlet*>(FindUIGroup(TPUI_GROUP::eTG_MAIN)))
        lobby->RewardAdsReward_DescTime();
    else
        AnswerLost("RewardAdsReward", "main lobby");
}
void TPUIManager::RewardAdsClose(BTC_TYPE eCaller) {
    if (eCaller == BTC_TYPE::eBTC_AD_REWARD_POPUP_REWARD) {
        if (auto* popup = dynamic_cast<AdsRewardOutlet*>(FindUIGroup(TPUI_GROUP::eTG_ADS_REWARD_POPUP)))
            popup->RewardAdsClose();
        else
            AnswerLost("RewardAdsClose", "advert-reward popup");
        return;
    }
    if (auto* lobby = dynamic_cast<MainLobbyOutlet*>(FindUIGroup(TPUI_GROUP::eTG_MAIN)))
        lobby->RewardAdsClose();
    else
        AnswerLost("RewardAdsClose", "main lobby");
}

VsRTPlayOutlet* TPUIManager::VsRTPlay() const {
    return dynamic_cast<VsRTPlayOutlet*>(FindUIGroup(TPUI_GROUP::eTG_VS_RTPLAY));
}

}  // namespace ballpark
