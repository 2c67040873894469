#pragma once
// InputField: a UI component whose text the user edits; code reads and sets it through `text`.
// It holds the text value; it has no caret, selection, content type, character limit, placeholder
// or change events, and takes no typing from injected input.
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

class InputField : public Cloneable<InputField> {
public:
    InputField() = default;
    const std::string& text() const { return m_text; }
    void text(const std::string& value) { m_text = value; }

private:
    std::string m_text;
};

}  // namespace engine
