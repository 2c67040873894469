#pragma once
// TPU_Friend_BattleRequestNoticePopup: the battle request banner the friend manager owns. It tells the
// asked friend, outside the friend screen, that a battle request has come: it slides 150 units in at
// 100 units a second (1.5 s; the frame's scaled time step x m_fNoticeSmoth), stays until more than
// 10 s after its start on the local clock, slides back and leaves the request pending (state
// battle_request_popup_ready), so the friend screen offers it when opened. A tap opens the request
// popup.
#include <cstdint>
#include <string>

#include "data/FriendPopupOutlets.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/framework/UGUITweener.h"
#include "ui/friend/FriendSiblingOrder.h"
#include "ui/friend/FriendUpperWidget.h"

namespace ballpark {

class TPU_Friend_BattleRequestNoticePopup : public TPUIObject, public FriendRequestBannerOutlet, public FriendUpperWidget,
                                            private FriendSiblingOrder {
public:
    using FriendSiblingOrder::SetHierachyLast;

    enum class enumFriendRequestNoticeType : uint8_t { none = 0, battle = 1, max = 2 };
    enum class enumTimer : int32_t {
        none = 0,
        battle_notice_show = 1,
        battle_notice_ing = 2,
        battle_notice_hide = 3,
        battle_request_popup_ready = 4,
        battle_request_popup = 5,
        max = 6
    };
    static constexpr const char* kTemplate = "UIPrefabs/UIFriendBattleRequestNotice";

    void SetUIObject(Transform* root) override;
    void SetActive(bool bShow) override;
    void DelayActive(bool /*bShow*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_BATTLE_REQUEST_NOTICE_POPUP; }

    // --- FriendRequestBannerOutlet
    void Show(uint8_t eType, int32_t nUserIndex, const std::string& strName) override;
    void SetTimer(int32_t eTimer) override;
    int32_t TimerType() const override { return static_cast<int32_t>(m_TimerType); }
    bool IsShow() const override;
    void Update() override;
    void Click() override;
    void Destory() override;

    bool LoadObj(Transform* parent, const std::string& path, int32_t siblingIndex);
    std::string MessageText() const;

    enumFriendRequestNoticeType m_eType = enumFriendRequestNoticeType::none;
    Ref<engine::Text> m_textList;  // "Text_Message"
    Ref<GameObject> m_arrow;
    int32_t m_nUserIndex = -1;
    engine::DateTime m_StartTime = engine::DateTime::MinValue();
    enumTimer m_TimerType = enumTimer::none;
    Ref<UGUITweenPosition> m_NoticePos;  // the root's position tween; nothing drives it, the slide is Update's
    Vector3 m_vNewFromPos{0.0f, 100.0f, 0.0f};
    Vector3 m_vNewToPos{0.0f, -50.0f, 0.0f};
    Vector3 m_vNewCurPos{0.0f, 100.0f, 0.0f};

private:
    bool Slide(const Vector3& target);
};

}  // namespace ballpark
