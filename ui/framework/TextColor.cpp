/*
 * Tints a text for an on or off state and prints a changing number on a text, looked up on the
 * component's own object where needed.
 */
#include "ui/framework/TextColor.h"

#include "engine/text/Format.h"

namespace ballpark {

void TextColor::OnColor(bool bActive) {
    if (auto* text = GetComponent<engine::Text>()) text->color(bActive ? ActiveColor : DiableColor);
}

void TextOnValueChange::Awake() {
    if (!uiText) uiText = GetComponent<engine::Text>();
}

void TextOnValueChange::OnvalueChanged(float value) {
    if (!uiText) uiText = GetComponent<engine::Text>();
    engine::Text* text = uiText.get();
    if (text == nullptr) return;
    // The percentage form does not multiply: 45 gives "45%".
    text->text(eDisplayType == E_TEXT_VALUECHANGE_TYPE::eTVT_PERCENTAGE ? engine::Format("{0:F0}%", value)
                                                                        : engine::Format("{0:F3}", value));
}

}  // namespace ballpark
