/*
 * Runs a banner as a small state machine that Update advances once per call. Show loads the widget
 * on first use and fills it, while SetTimer picks the state and puts the banner at its start
 * position, so both are needed for a banner to slide in. Update then moves it through show, wait
 * and hide, and Click leaves that path to open the request popup.
 */
#include "ui/friend/TPU_Friend_BattleRequestNoticePopup.h"

#include "data/FriendManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "ui/friend/FriendWidgetLoad.h"

namespace ballpark {
namespace {

constexpr int64_t kShownSeconds = 10;

}  // namespace

void TPU_Friend_BattleRequestNoticePopup::SetUIObject(Transform* root) {
    BindRoot(root);
    m_textList = FriendComponentAt<engine::Text>(root, "Text_Message");
    Transform* arrow = root ? root->Find("Image_Arrow") : nullptr;
    m_arrow = arrow ? arrow->gameObject() : nullptr;
    m_NoticePos = root ? root->gameObject()->GetComponent<UGUITweenPosition>() : nullptr;
}

bool TPU_Friend_BattleRequestNoticePopup::LoadObj(Transform* parent, const std::string& path, int32_t siblingIndex) {
    GameObject* go = LoadRoot(parent, path, siblingIndex);
    if (go) SetUIObject(go->transform());
    return go != nullptr;
}

void TPU_Friend_BattleRequestNoticePopup::SetActive(bool bShow) { ShowRoot(bShow); }

bool TPU_Friend_BattleRequestNoticePopup::IsShow() const { return RootShown(); }

void TPU_Friend_BattleRequestNoticePopup::Show(uint8_t eType, int32_t nUserIndex, const std::string& strName) {
    // A failed load returns before any field changes, so the earlier type and user index survive.
    if (!m_RootObj && !LoadObj(FriendUpperCanvas(), kTemplate, kFriendWidgetSiblingIndex)) return;
    m_eType = static_cast<enumFriendRequestNoticeType>(eType);
    m_nUserIndex = nUserIndex;
    // Other types leave the message and arrow as they were, yet the banner is still shown.
    if (m_eType == enumFriendRequestNoticeType::battle) {
        if (engine::Text* text = m_textList.get()) text->text(FriendText(161, engine::Text::EscapeMarkup(strName)));
        if (GameObject* arrow = m_arrow.get()) arrow->SetActive(true);
    }
    m_RootObj->SetAsLastSibling();
    SetActive(true);
}

void TPU_Friend_BattleRequestNoticePopup::SetTimer(int32_t eTimer) {
    const auto state = static_cast<enumTimer>(eTimer);
    // The position is reset for any state passed in, so a banner in mid-slide jumps back to its
    // start.
    m_vNewCurPos = m_vNewFromPos = Vector3(0.0f, 100.0f, 0.0f);
    SetAnchored(m_vNewCurPos);
    if (state == enumTimer::none)
        m_StartTime = engine::DateTime::MinValue();
    else if (state != enumTimer::battle_request_popup || m_StartTime == engine::DateTime::MinValue())
        m_StartTime = engine::DateTime::Now();
    m_TimerType = state;
}

bool TPU_Friend_BattleRequestNoticePopup::Slide(const Vector3& target) {
    const FriendManager* friends = TINFO::friend_();
    // The step is time multiplied by speed: at 100 units a second a frame of 0.02 s moves 2 units,
    // so the 150 units take 75 frames. Without a manager 100 is used.
    return SlideStep(m_vNewCurPos, target, engine::Time::deltaTime() * (friends ? friends->m_fNoticeSmoth : 100.0f));
}

void TPU_Friend_BattleRequestNoticePopup::Update() {
    switch (m_TimerType) {
        case enumTimer::battle_notice_show:
            if (Slide(m_vNewToPos)) m_TimerType = enumTimer::battle_notice_ing;
            return;
        case enumTimer::battle_notice_ing:
            // The clock has run since SetTimer, not since the banner arrived, so about 1.5 s of
            // the 10 go to sliding in.
            if (engine::DateTime::Now() - m_StartTime > kShownSeconds) m_TimerType = enumTimer::battle_notice_hide;
            return;
        case enumTimer::battle_notice_hide:
            if (!Slide(m_vNewFromPos)) return;
            // Set directly, because SetTimer would start the clock again. With the start time
            // cleared, a later switch to battle_request_popup begins from now.
            m_TimerType = enumTimer::battle_request_popup_ready;
            m_StartTime = engine::DateTime::MinValue();
            SetActive(false);
            return;
        default: return;
    }
}

void TPU_Friend_BattleRequestNoticePopup::Click() {
    if (m_eType != enumFriendRequestNoticeType::battle) return;
    SetTimer(static_cast<int32_t>(enumTimer::battle_request_popup));
    if (FriendManager* friends = TINFO::friend_()) {
        const FriendBattleData& request = friends->m_BattleReqestData;
        if (FriendRequestPopupOutlet* popup = friends->FRIEND_BATTLE_REQUEST_POPUP())
            popup->Show(FriendRequestPopupOutlet::kTypeBattle, request.m_nTargetIndex, request.m_strTargetName);
    }
    // A second tap does nothing until Show sets the type again.
    m_eType = enumFriendRequestNoticeType::none;
}

std::string TPU_Friend_BattleRequestNoticePopup::MessageText() const {
    const engine::Text* text = m_textList.get();
    return text ? text->text() : std::string();
}

void TPU_Friend_BattleRequestNoticePopup::Destory() {
    DestroyRoot();
    m_textList = nullptr;
    m_arrow = nullptr;
    m_NoticePos = nullptr;
}

}  // namespace ballpark
