#pragma once
// InputField: a control whose text the user types. Code reads and sets it through `text` (a change
// from code raises onValueChanged too; SetTextWithoutNotify is silent). Typing (injected: Type)
// appends to the text while the field is interactable, up to characterLimit UTF-16 units when that is
// above 0, and raises onValueChanged; a submit ends the edit and raises onEndEdit with the text.
// The text component, when set, shows the text as it stands: its markup is switched off, so what a
// player typed never reads as colour tags.
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Cloneable<InputField, Selectable>, public ISubmitHandler {
public:
    InputField() = default;
    const std::string& text() const { return m_text; }
    void text(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    // 0: no limit. Applies to text set later.
    int characterLimit() const { return m_characterLimit; }
    void characterLimit(int value) { m_characterLimit = value < 0 ? 0 : value; }
    Text* textComponent() const { return m_textComponent.get(); }
    void textComponent(Text* value);

    UIEvent<const std::string&>& onValueChanged() { return m_onValueChanged; }
    UIEvent<const std::string&>& onEndEdit() { return m_onEndEdit; }

    // Typed characters; false when the field takes no input.
    bool Type(const std::string& typed);
    void OnSubmit() override;

private:
    void Set(const std::string& value, bool notify);

    std::string m_text;
    int m_characterLimit = 0;
    Ref<Text> m_textComponent;
    UIEvent<const std::string&> m_onValueChanged;
    UIEvent<const std::string&> m_onEndEdit;
};

}  // namespace engine
