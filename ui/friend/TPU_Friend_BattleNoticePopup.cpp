/*
 * Runs a small state machine over one banner widget. Show loads the widget on first use, then
 * either fills it and starts a timer or, while m_eType is set, queues the notice. Update has to be
 * called repeatedly: it moves m_TimerType through show, ing and hide, and the end of the hide
 * slide calls SetTimerHide, which frees the banner and feeds the next queued notice back into
 * Show. m_eType decides whether the banner is taken, m_TimerType what Update does.
 */
#include "ui/friend/TPU_Friend_BattleNoticePopup.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "ui/friend/FriendWidgetLoad.h"

namespace ballpark {
namespace {

constexpr int64_t kInviteSeconds = 7;
constexpr int64_t kNormalSeconds = 4;

// Falls back to 100 while there is no friend manager, so a slide still advances. With m_fAddSpeed
// at 2, a frame of 0.02 s moves the banner 0.02 x 100 x 2 = 4 units.
float NoticeSmooth() {
    const FriendManager* friends = TINFO::friend_();
    return friends ? friends->m_fNoticeSmoth : 100.0f;
}

}  // namespace

void TPU_Friend_BattleNoticePopup::SetUIObject(Transform* root) {
    BindRoot(root);
    m_textList = FriendComponentAt<engine::Text>(root, "Text_Message");
    Transform* cancel = root ? root->Find("CancleBtn") : nullptr;
    Transform* ok = root ? root->Find("OkBtn") : nullptr;
    m_CancelButton = cancel ? cancel->gameObject() : nullptr;
    m_OkButton = ok ? ok->gameObject() : nullptr;
    if (engine::Text* text = FriendComponentAt<engine::Text>(root, "CancleBtn/Text")) text->text(FriendText(150));
    if (engine::Text* text = FriendComponentAt<engine::Text>(root, "OkBtn/Text")) text->text(FriendText(149));
}

bool TPU_Friend_BattleNoticePopup::LoadResource(Transform* parent, const std::string& path, int32_t siblingIndex) {
    GameObject* go = LoadRoot(parent, path, siblingIndex);
    if (go) SetUIObject(go->transform());
    return go != nullptr;
}

void TPU_Friend_BattleNoticePopup::SetActive(bool bShow) { ShowRoot(bShow); }

bool TPU_Friend_BattleNoticePopup::IsShow() const { return RootShown(); }

void TPU_Friend_BattleNoticePopup::SetParent(Transform* parent) {
    if (Transform* root = m_RootObj.get()) root->SetParent(parent, false);
}

void TPU_Friend_BattleNoticePopup::Show(uint8_t btType, int32_t nUserIndex, const std::string& strName,
                                        int32_t nMailID) {
    // A failed load drops the notice: it is neither shown nor queued.
    if (!m_RootObj && !LoadResource(FriendUpperCanvas(), kTemplate, kFriendWidgetSiblingIndex)) return;
    if (m_eType != enumFriendNoticeType::none) {
        AddReserveList(btType, nUserIndex, strName, nMailID);
        return;
    }
    const auto eType = static_cast<enumFriendNoticeType>(btType);
    // Other users' names and messages are shown as they stand, never read as markup.
    const std::string name = engine::Text::EscapeMarkup(strName);
    std::string message;
    enumTimer timer = enumTimer::normal_notice_show;
    switch (eType) {
        case enumFriendNoticeType::delete_: message = FriendText(160, name); break;
        case enumFriendNoticeType::invite:
            message = FriendText(156, name);
            timer = enumTimer::invite_notice_show;
            break;
        case enumFriendNoticeType::add_friend: message = FriendText(162, name); break;
        // Here nUserIndex supplies the value put into the text, and the name is not used.
        case enumFriendNoticeType::give_gold: message = FriendText(169, nUserIndex); break;
        case enumFriendNoticeType::mail: message = name; break;
        default: return;  // no such notice: nothing to show
    }
    // Written only once the type has proved valid; an unknown type returns above and leaves the
    // banner free.
    m_eType = eType;
    m_nUserIndex = nUserIndex;
    m_nCurMailId = nMailID;
    if (engine::Text* text = m_textList.get()) text->text(message);
    // Runs before SetActive so that the banner already has its size and start position when it
    // appears.
    SetTimer(timer);
    SetHierachyLast(m_RootObj.get());
    SetActive(true);
}

void TPU_Friend_BattleNoticePopup::AddReserveList(uint8_t btType, int32_t nUserIndex, const std::string& strName,
                                                  int32_t nMailID) {
    FriendNoticeData notice;
    notice.btType = btType;
    notice.nUserIndx = nUserIndex;
    // Kept unescaped, because Show escapes the name when the notice is replayed; escaping it here
    // too would do so twice.
    notice.strName = strName;
    notice.nMailID = nMailID;
    m_ReserveList.push_back(std::move(notice));
}

std::optional<FriendNoticeData> TPU_Friend_BattleNoticePopup::GetNextReserve() {
    if (m_ReserveList.empty()) return std::nullopt;
    // Moved out before pop_front, which destroys the front element.
    FriendNoticeData next = std::move(m_ReserveList.front());
    m_ReserveList.pop_front();
    return next;
}

void TPU_Friend_BattleNoticePopup::SetNextReserve() {
    if (std::optional<FriendNoticeData> next = GetNextReserve())
        Show(next->btType, next->nUserIndx, next->strName, next->nMailID);
}

void TPU_Friend_BattleNoticePopup::SetTimer(enumTimer eTimer) {
    engine::RectTransform* rect = m_rectTr.get();
    if (eTimer == enumTimer::invite_notice_show || eTimer == enumTimer::normal_notice_show) {
        const bool invite = eTimer == enumTimer::invite_notice_show;
        if (rect) rect->sizeDelta(Vector2(rect->sizeDelta().x, invite ? m_fINoticePopupsize : m_fNNoticePopupSize));
        if (GameObject* cancel = m_CancelButton.get()) cancel->SetActive(invite);
        if (GameObject* ok = m_OkButton.get()) ok->SetActive(invite);
        if (engine::Text* text = m_textList.get()) text->transform()->localPosition(invite ? m_textPosition : Vector3::zero());
    }
    const float height = rect ? rect->sizeDelta().y : (eTimer == enumTimer::invite_notice_show ? m_fINoticePopupsize
                                                                                               : m_fNNoticePopupSize);
    // The path is derived from the height, so the resize above has to come first: 140 gives y 70
    // down to -70, 220 gives 110 down to -110, a travel of one full height. Timers other than the
    // two show states keep the current height.
    m_vNewFromPos = Vector3(0.0f, height / 2.0f, 0.0f);
    m_vNewToPos = Vector3(0.0f, -height / 2.0f, 0.0f);
    m_vNewCurPos = m_vNewFromPos;
    SetAnchored(m_vNewFromPos);
    m_StartTime = eTimer == enumTimer::none ? engine::DateTime::MinValue() : engine::DateTime::Now();
    m_TimerType = eTimer;
}

bool TPU_Friend_BattleNoticePopup::Slide(const Vector3& target) {
    return SlideStep(m_vNewCurPos, target, engine::Time::deltaTime() * NoticeSmooth() * m_fAddSpeed);
}

void TPU_Friend_BattleNoticePopup::Update() {
    const int64_t elapsed = engine::DateTime::Now() - m_StartTime;
    switch (m_TimerType) {
        case enumTimer::invite_notice_show:
            if (Slide(m_vNewToPos)) m_TimerType = enumTimer::invite_notice_ing;
            return;
        case enumTimer::invite_notice_ing:
            // The difference is a whole number and must exceed the limit, so 7 still waits and 8
            // moves on.
            if (elapsed > kInviteSeconds) m_TimerType = enumTimer::invite_notice_hide;
            return;
        case enumTimer::normal_notice_show:
            if (Slide(m_vNewToPos)) m_TimerType = enumTimer::normal_notice_ing;
            return;
        case enumTimer::normal_notice_ing:
            if (elapsed > kNormalSeconds) m_TimerType = enumTimer::normal_notice_hide;
            return;
        case enumTimer::invite_notice_hide:
        case enumTimer::normal_notice_hide:
            if (Slide(m_vNewFromPos)) SetTimerHide();
            return;
        default: return;
    }
}

// The order matters. The type must be cleared before SetNextReserve, or Show would put the notice
// back at the end of the queue. The position, the timer and the active state must be reset before
// it too, or they would undo the notice that Show has just started.
void TPU_Friend_BattleNoticePopup::SetTimerHide() {
    m_eType = enumFriendNoticeType::none;
    m_vCurPos = m_vFromPos;
    if (Transform* root = m_RootObj.get()) root->localPosition(m_vFromPos);
    m_TimerType = enumTimer::none;
    m_StartTime = engine::DateTime::MinValue();
    SetActive(false);
    SetNextReserve();
}

std::string TPU_Friend_BattleNoticePopup::MessageText() const {
    const engine::Text* text = m_textList.get();
    return text ? text->text() : std::string();
}

// Clears the refs to the widget's parts along with the root. The queue, the notice type and the
// timer are not touched here.
void TPU_Friend_BattleNoticePopup::Destory() {
    DestroyRoot();
    m_textList = nullptr;
    m_CancelButton = nullptr;
    m_OkButton = nullptr;
}

}  // namespace ballpark
