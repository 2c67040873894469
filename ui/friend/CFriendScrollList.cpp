/*
 * Clamps the scrolled content each frame, then reports larger moves to the friend screen.
 * SetHeight must run whenever the number of rows changes, because Update works from the heights
 * stored there.
 */
#include "ui/friend/CFriendScrollList.h"

#include "data/FriendManager.h"
#include "engine/time/Time.h"
#include "foundation/MouseManager.h"
#include "foundation/TINFO.h"
#include "ui/friend/TPUIGroup_Friend.h"

namespace ballpark {

float CFriendScrollList::GameTime() {
    const MouseManager* mouse = TINFO::mouse();
    return mouse ? mouse->m_fGamePassDeltaTime : engine::Time::time();
}

// Only the height changes. The next Update may report this jump like a move made by the user.
void CFriendScrollList::SetFirst() {
    RectTransform* tr = m_tr.get();
    if (!tr) return;
    Vector3 pos = tr->transform()->localPosition();
    pos.y = 0.0f;
    tr->transform()->localPosition(pos);
}

void CFriendScrollList::SetHeight(std::int32_t nRows) {
    m_Height = m_UnitHeight * static_cast<float>(nRows);
    const RectTransform* tr = m_tr.get();
    m_RectHeight = tr ? tr->rect().height : 0.0f;
    m_ViewHeight = m_Height + kViewMargin;
    // With a unit height of 100, 10 rows give 1000 + 500 = 1500, raised to 1800; 20 rows give
    // 2500.
    if (m_ViewHeight < kMinViewHeight) m_ViewHeight = kMinViewHeight;
    m_fDeltatTime = GameTime();
}

float CFriendScrollList::GetLocalPosY() const {
    const RectTransform* tr = m_tr.get();
    return tr ? tr->transform()->localPosition().y : 0.0f;
}

void CFriendScrollList::Update() {
    RectTransform* tr = m_tr.get();
    if (!tr) return;
    Vector3 pos = tr->transform()->localPosition();
    float y = pos.y;
    if (m_Height < kMinScrollHeight || y < 0.0f) {
        y = 0.0f;
    } else if (m_ViewHeight == 0.0f) {
        if (y + m_RectHeight > m_Height) y = m_Height - m_RectHeight;
    } else if (y + m_RectHeight > m_ViewHeight) {
        // With a limit of 2500 and a content rectangle 800 high, y stops at 1700.
        y = m_ViewHeight - m_RectHeight;
    }
    pos.y = y;
    m_vPos = pos;
    tr->transform()->localPosition(pos);
    const float now = GameTime();
    if (now - m_fDeltatTime <= kReportSeconds) return;
    m_fDeltatTime = now;
    // The distance runs from the last reported position, so slow scrolling adds up: at 2 units per
    // interval and a threshold of 5, the third check reports.
    if (Vector3::Distance(m_vPos, m_vOldPos) <= m_fScrollNotiyY) return;
    m_vOldPos = m_vPos;
    Report();
}

void CFriendScrollList::Report() {
    FriendManager* friends = TINFO::friend_();
    if (!friends || !friends->FriendScreen()) return;
    switch (m_eOwnerType) {
        case enumScollOwnerType::friend_list: friends->OnHideMenuPopup(); return;
        case enumScollOwnerType::friend_message:
            if (auto* screen = dynamic_cast<TPUIGroup_Friend*>(friends->FriendScreen())) screen->OnMessageScroll();
            return;
        // A battle list or an untyped one is clamped but reports to nobody.
        default: return;
    }
}

}  // namespace ballpark
