/*
 * Holds the typed text: every change to it runs through Set, which cleans, cuts, stores, shows and
 * then announces it, in that order.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Utf.h"

namespace engine {

void InputField::textComponent(Text* value) {
    m_textComponent = value;
    if (value) {
        value->supportRichText(false);
        value->text(m_text);
    }
}

void InputField::Set(const std::string& value, bool notify) {
    std::string next = SanitizeUtf8(value);
    if (m_characterLimit > 0) next = Utf16Truncate(next, static_cast<std::size_t>(m_characterLimit));
    // Compared after the cut, so typing at the limit changes nothing and raises no event, though
    // Type still returns true.
    if (next == m_text) return;
    m_text = std::move(next);
    if (Text* t = m_textComponent.get()) t->text(m_text);
    if (notify) m_onValueChanged.Invoke(m_text);
}

bool InputField::Type(const std::string& typed) {
    if (!IsInteractable()) return false;
    text(m_text + typed);
    return true;
}

void InputField::OnSubmit() {
    if (IsInteractable()) m_onEndEdit.Invoke(m_text);
}

}  // namespace engine
