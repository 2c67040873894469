#pragma once
// Text: a UI component that shows a string (colour tags such as "<color=red>..</color>" kept as
// text headless).
// A Graphic (engine/ui/Graphic.h): laid out by its RectTransform, a pointer target.
// (Least form: the string; the UI work adds font, size, alignment and best fit.)
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
public:
    Text() = default;
    const std::string& text() const { return m_text; }
    void text(const std::string& value) { m_text = value; }

private:
    std::string m_text;
};

}  // namespace engine
