#pragma once
// TPU_Friend_AddFriendEditPopup: the popup in which the user types another user's ID to send a
// friend request (its confirm and cancel buttons, 1036 and 1035, are the friend screen's). Its
// input is empty whenever it opens and after Hide; a refused ID stays typed.
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_Friend_AddFriendEditPopup : public TPUIObject {
public:
    static constexpr std::uint32_t kLabelString = 558305;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_ADD_FRIEND_EDIT_POPUP; }

    void Show();
    void Hide();
    bool IsShow() const;
    // The typed ID with white space removed at both ends.
    std::string GetIDString() const;
    engine::InputField* Input() const { return m_MessageInput.get(); }

private:
    Ref<Transform> m_Root;
    Ref<engine::InputField> m_MessageInput;
    Ref<engine::Text> m_nameText;
};

}  // namespace ballpark
