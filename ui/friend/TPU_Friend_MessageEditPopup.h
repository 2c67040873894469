#pragma once
// TPU_Friend_MessageEditPopup: the input box for a message to a friend ("InBoxGroup/MessageInputField",
// the receiver's name in "InBoxGroup/TargetName_Text"). The friend screen opens it, checks the day's
// count and the length and sends the message (TPUIGroup_Friend).
#include <cstdint>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/friend/FriendSiblingOrder.h"

namespace ballpark {

class TPU_Friend_MessageEditPopup : public TPUIObject, private FriendSiblingOrder {
public:
    using FriendSiblingOrder::GetHierachyIndex;
    using FriendSiblingOrder::SetHierachyIndex;
    using FriendSiblingOrder::SetHierachyFirst;
    using FriendSiblingOrder::SetHierachyLast;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_MESSAGE_EDIT_POPUP; }
    // Writes the name (literally), empties the input and shows the popup.
    void Show(const std::string& strTeamName);
    void Hide();
    // The input through the chat filter: as typed when no filter word was found, else the filtered
    // text (lower case, words replaced by "=^^="); trimmed at both ends.
    std::string GetInputString() const;
    bool IsShow() const;
    void Destory() { SetActive(false); }

    Ref<Transform> m_Root;
    Ref<engine::InputField> m_MessageInput;
    Ref<engine::Text> m_nameText;
};

}  // namespace ballpark
