#pragma once
// TPU_Friend_BattleNoticePopup: the friend notice banner the friend manager owns. It slides in at the
// top of the upper canvas for one notice at a time (a friend removed, an invitation, a friend added,
// friend points, a message) and keeps later notices in a first-in, first-out queue; an invitation
// shows its accept and decline buttons.
//
// Timing: the slide runs at the frame's scaled time step x the friend manager's m_fNoticeSmoth (100)
// x m_fAddSpeed (2), 200 units a second; an invitation (220 high) slides in over 1.1 s and starts
// back out more than 7 s after its slide-in began on the local clock, a normal notice (140 high)
// slides in over 0.7 s and starts back out after 4 s. A tap hides the banner; its timers run on and
// the queue moves when they end.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "data/FriendManager.h"
#include "data/FriendPopupOutlets.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/friend/FriendSiblingOrder.h"
#include "ui/friend/FriendUpperWidget.h"

namespace ballpark {

class TPU_Friend_BattleNoticePopup : public TPUIObject, public FriendNoticeBannerOutlet, public FriendUpperWidget,
                                     private FriendSiblingOrder {
public:
    using FriendSiblingOrder::SetHierachyLast;

    enum class enumFriendNoticeType : uint8_t { none = 0, delete_ = 1, invite = 2, add_friend = 3, give_gold = 4, mail = 5, max = 6 };
    enum class enumTimer : int32_t {
        none = 0,
        invite_notice_show = 1,
        invite_notice_ing = 2,
        invite_notice_hide = 3,
        normal_notice_show = 4,
        normal_notice_ing = 5,
        normal_notice_hide = 6,
        max = 7
    };
    static constexpr const char* kTemplate = "UIPrefabs/UIFriendBattleNotice";

    void SetUIObject(Transform* root) override;
    void SetActive(bool bShow) override;
    void DelayActive(bool /*bShow*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_BATTLE_NOTICE_POPUP; }

    // --- FriendNoticeBannerOutlet
    void Show(uint8_t btType, int32_t nUserIndex, const std::string& strName, int32_t nMailID) override;
    bool IsShow() const override;
    int32_t GetCurMailID() const override { return m_nCurMailId; }
    int32_t GetCurUserIndex() const override { return m_nUserIndex; }
    void Update() override;
    void Destory() override;

    void AddReserveList(uint8_t btType, int32_t nUserIndex, const std::string& strName, int32_t nMailID);
    std::optional<FriendNoticeData> GetNextReserve();
    void SetNextReserve();
    void SetTimer(enumTimer eTimer);
    void SetTimerHide();
    // Frees the banner.
    void Click() { m_eType = enumFriendNoticeType::none; }
    bool LoadResource(Transform* parent, const std::string& path, int32_t siblingIndex);
    void SetParent(Transform* parent);

    enumTimer TimerType() const { return m_TimerType; }
    enumFriendNoticeType NoticeType() const { return m_eType; }
    const std::deque<FriendNoticeData>& ReserveList() const { return m_ReserveList; }
    std::string MessageText() const;

    float m_fAddSpeed = 2.0f;
    enumFriendNoticeType m_eType = enumFriendNoticeType::none;
    Ref<engine::Text> m_textList;  // "Text_Message"
    std::deque<FriendNoticeData> m_ReserveList;
    Ref<GameObject> m_CancelButton;
    Ref<GameObject> m_OkButton;
    Vector3 m_textPosition{0.0f, 40.0f, 0.0f};
    float m_fNNoticePopupSize = 140.0f;
    float m_fINoticePopupsize = 220.0f;
    int32_t m_nUserIndex = -1;
    int32_t m_nCurMailId = -1;
    enumTimer m_TimerType = enumTimer::none;
    engine::DateTime m_StartTime = engine::DateTime::MinValue();
    Vector3 m_vFromPos{0.0f, 683.0f, 0.0f};
    Vector3 m_vToPos{0.0f, 602.0f, 0.0f};
    Vector3 m_vCurPos{0.0f, 683.0f, 0.0f};
    Vector3 m_vNewFromPos;
    Vector3 m_vNewToPos;
    Vector3 m_vNewCurPos;

private:
    // One slide step towards the target; true on arrival (within 1 unit).
    bool Slide(const Vector3& target);
};

}  // namespace ballpark
