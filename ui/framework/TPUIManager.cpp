#include "ui/framework/TPUIManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "net/PACKET_TYPE.h"
#include "tables/NMStringTBL.h"

namespace ballpark {

TPUIManager::TPUIManager()
    : m_Popup(std::make_unique<TPU_Popup>()), m_WaitConnect(std::make_unique<TPU_WaitConnection>()) {}

TPUIManager::~TPUIManager() = default;

void TPUIManager::Initialize(Canvas* uiCanvas, Canvas* upperCanvas) {
    m_UICanvas = uiCanvas;
    m_UpperCanvas = upperCanvas;
}

engine::RectTransform* TPUIManager::RT_CANVAS() const {
    return m_UICanvas ? m_UICanvas->GetComponent<engine::RectTransform>() : nullptr;
}

void TPUIManager::AddUIGroup(TPUI_GROUP /*eGroup*/) {}

void TPUIManager::SetCurrentUIGroup(TPUI_GROUP eGroup) {
    if (FindUI(eGroup)) m_eCurrUI = eGroup;
}

bool TPUIManager::FindUI(TPUI_GROUP /*eGroup*/) const { return false; }

void TPUIManager::DestroyUIGroup(TPUI_GROUP /*eGroup*/) {}

void TPUIManager::OnPlayEventCurrentUI(int32_t /*ePlayEvent*/) {}

void TPUIManager::ShowWaitConnect(const std::string& message) {
    m_WaitConnect->SetMessage(message);
    m_WaitConnect->SetActive(true);
}

void TPUIManager::OnUpdate() {
    // No screen flow is built to act on an event; each is taken off the queue so none waits for ever.
    m_UIEventQueue.clear();
}
void TPUIManager::OnClick(int32_t /*iButton*/) {}
void TPUIManager::OnClick(int32_t /*iButton*/, int32_t /*iValue*/) {}
void TPUIManager::OnValueChange(int32_t /*iControl*/, bool /*bOn*/) {}
void TPUIManager::OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) {}
void TPUIManager::OnValueChange(int32_t /*iControl*/, float /*fValue*/) {}
void TPUIManager::OnValueChange(int32_t /*iControl*/, const std::string& /*text*/) {}
void TPUIManager::OnPlayEvent(int32_t /*ePlayEvent*/, const std::any& /*tbeObj*/) {}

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
    if (next == static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_NONE)) return;
    // The pitching tutorial starts from the lobby or from the developer match screen: the group
    // current as it starts is the one it replaces.
    if (eState == static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_PREPARE) &&
        m_eCurrUI != TPUI_GROUP::eTG_MAX)
        DestroyUIGroup(m_eCurrUI);
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (TMatch* match = matches ? matches->CURR_MATCH() : nullptr)
        match->PushState(static_cast<TMATCHPLAYER_STATE>(next), true);
}

bool TPUIManager::OnProcessPacket(PACKET_TYPE ePacketType) {
    if (ePacketType == PACKET_TYPE::N_NOT_GAMESERVER_PACKET)
        m_Popup->ShowPopup(NMStringTBL::GetString(kReLoginStringID), POPUP_CASE::ePC_RE_LOGIN);
    return true;
}

}  // namespace ballpark
