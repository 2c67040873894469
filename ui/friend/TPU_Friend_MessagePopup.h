#pragma once
// TPU_Friend_MessagePopup: the bar under a tapped row of the message tab, in two instances: the
// invitation bar (accept / decline a friend invitation) and the mail bar (reply / delete). It binds
// its two captions "CancleBtn/Text" and "OkBtn/Text" and remembers the row's sender.
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/friend/FriendSiblingOrder.h"

namespace ballpark {

class TPU_Friend_MessagePopup : public TPUIObject, private FriendSiblingOrder {
public:
    using FriendSiblingOrder::GetHierachyIndex;
    using FriendSiblingOrder::SetHierachyIndex;
    using FriendSiblingOrder::SetHierachyFirst;
    using FriendSiblingOrder::SetHierachyLast;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_MENU_LIST; }
    // The cancel caption takes the first string, the OK caption the second.
    void SetText(uint32_t cancelStringID, uint32_t okStringID);
    // Stores the row's sender and shows the bar.
    void Show(int32_t nUserIndex, const std::string& strName);
    void SetParent(Transform* parent);
    void Destory() { SetActive(false); }
    bool IsShow() const;

    Ref<Transform> m_RootObj;
    Ref<engine::Text> m_textBt1;
    Ref<engine::Text> m_textBt2;
    int32_t m_nUserIndex = -1;
};

}  // namespace ballpark
