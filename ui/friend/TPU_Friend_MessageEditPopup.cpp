/*
 * Binds, fills, shows and reads the input box for a friend message. SetUIObject has to run first;
 * a child it cannot find stays null and the later calls skip it. Show and Hide both empty the
 * input, so no draft lives on into the next opening and GetInputString must be read before Hide.
 */
#include "ui/friend/TPU_Friend_MessageEditPopup.h"

#include "engine/text/StringUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/StringChatModTBL.h"
#include "tables/TBLManager.h"
#include "ui/friend/FriendWidgetLoad.h"

namespace ballpark {

void TPU_Friend_MessageEditPopup::SetUIObject(Transform* root) {
    m_Root = root;
    Transform* input = root ? root->Find("InBoxGroup/MessageInputField") : nullptr;
    Transform* name = root ? root->Find("InBoxGroup/TargetName_Text") : nullptr;
    m_MessageInput = input ? input->gameObject()->GetComponent<engine::InputField>() : nullptr;
    m_nameText = name ? name->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void TPU_Friend_MessageEditPopup::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

void TPU_Friend_MessageEditPopup::Show(const std::string& strTeamName) {
    SetLiteralText(m_nameText.get(), strTeamName);
    if (engine::InputField* input = m_MessageInput.get()) input->text("");
    SetActive(true);
}

void TPU_Friend_MessageEditPopup::Hide() {
    if (engine::InputField* input = m_MessageInput.get()) input->text("");
    SetActive(false);
}

bool TPU_Friend_MessageEditPopup::IsShow() const {
    const Transform* root = m_Root.get();
    return root && root->gameObject()->activeSelf();
}

std::string TPU_Friend_MessageEditPopup::GetInputString() const {
    const engine::InputField* input = m_MessageInput.get();
    const std::string typed = input ? input->text() : std::string();
    // Without the table manager or the chat table the text is returned unfiltered, only trimmed.
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const StringChatModTBL* words = tables ? tables->GetTable<StringChatModTBL>(TBL::eTBL_CHAT_MODE_TBL) : nullptr;
    std::string message = typed;
    if (words) {
        const std::string filtered = words->Change(typed);
        // Change answers in lower case even when it replaces nothing, so it is compared with the
        // lower-cased input: "Hi Bob" gives "hi bob", which is equal, and the typed capitals stay.
        if (filtered != engine::ToLowerInvariant(typed)) message = filtered;
    }
    return engine::Trim(message);
}



}  // namespace ballpark
