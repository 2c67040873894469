/*
 * Wraps an input popup: SetUIObject binds the field and the label, Show and Hide empty the field
 * as they toggle the root, and GetIDString hands out the trimmed input. An unbound popup does
 * nothing, counts as hidden and yields an empty ID.
 */
#include "ui/friend/TPU_Friend_AddFriendEditPopup.h"

#include "engine/scene/GameObject.h"
#include "tables/NMStringTBL.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

// ASCII white space only, so no byte of a multi-byte UTF-8 character matches.
bool IsWhiteSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

void TPU_Friend_AddFriendEditPopup::SetUIObject(Transform* root) {
    m_Root = root;
    m_MessageInput = ComponentAt<engine::InputField>(root, "InBoxGroup/MessageInputField");
    m_nameText = ComponentAt<engine::Text>(root, "InBoxGroup/TargetName_Text");
    if (engine::Text* label = m_nameText.get()) label->text(NMStringTBL::GetString(kLabelString));
}

void TPU_Friend_AddFriendEditPopup::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

bool TPU_Friend_AddFriendEditPopup::IsShow() const {
    const Transform* root = m_Root.get();
    return root && root->gameObject()->activeSelf();
}

void TPU_Friend_AddFriendEditPopup::Show() {
    if (engine::InputField* input = m_MessageInput.get()) input->text("");
    SetActive(true);
}

void TPU_Friend_AddFriendEditPopup::Hide() {
    if (engine::InputField* input = m_MessageInput.get()) input->text("");
    SetActive(false);
}

std::string TPU_Friend_AddFriendEditPopup::GetIDString() const {
    const engine::InputField* input = m_MessageInput.get();
    if (!input) return {};
    const std::string& text = input->text();
    // Both ends move inwards and stop where they meet: "  ab12 " gives begin 2 and end 6, so
    // "ab12"; input of blanks alone gives an empty string.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsWhiteSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

}  // namespace ballpark
