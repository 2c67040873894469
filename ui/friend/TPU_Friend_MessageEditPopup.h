#pragma once
// TPU_Friend_MessageEditPopup: the input box for a message to a friend ("InBoxGroup/MessageInputField",
// the receiver's name in "InBoxGroup/TargetName_Text"), with the rules the friend screen applies when
// it opens it and when it sends: at most ten messages a day, 1 to 24 UTF-16 units each.
//
//     if (popup.TryOpen(friend->szTeamName)) ...      // refused with string 175 after ten today
//     popup.Send(friend->nFriend_idx, friend->nTeamIndex);  // refused with string 558310, else sent
#include <cstdint>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_Friend_MessageEditPopup : public TPUIObject {
public:
    // The messages a user may send a day, and a message's length in UTF-16 units.
    static constexpr int32_t kDailyMessages = 10;
    static constexpr std::size_t kMinUnits = 1;
    static constexpr std::size_t kMaxUnits = 24;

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

    // The friend screen's opening: with ten or more messages sent today the common popup shows string
    // 175 with 10 (case 82) and nothing opens; otherwise Show with the name. True when it opened.
    bool TryOpen(const std::string& strTeamName);
    // The friend screen's sending: a message of fewer than 1 or more than 24 units shows string 558310
    // (case 82) and the popup stays; otherwise R_FRIEND_MESSAGE goes to the receiver and the popup
    // hides. True when the message was sent.
    bool Send(int32_t nRecvUserIndex, int32_t nRecvTeamIndex);

    Ref<Transform> m_Root;
    Ref<engine::InputField> m_MessageInput;
    Ref<engine::Text> m_nameText;
};

}  // namespace ballpark
