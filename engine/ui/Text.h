#pragma once
// Text: a UI component that shows a string (colour tags such as "<color=red>..</color>" kept as
// text headless).
// A Graphic (engine/ui/Graphic.h): laid out by its RectTransform, a pointer target.
// It holds the string; it has no font, size, alignment or best fit.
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
