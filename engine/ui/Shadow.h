#pragma once
// The text effects a window's renderer draws behind a text: copies of its glyphs tinted with an
// effect colour, each moved by an offset in canvas pixels (x right, y up). A TextEffect on the
// text's object names its copies; the renderer draws them in order under the letters.
// - Shadow: one copy at effectDistance;
// - Outline: four copies, at the distance's diagonals (+x +y, +x -y, -x +y, -x -y).
// With useGraphicAlpha the copies' alpha is the effect colour's times the text's (a fading text
// fades its outline); without it the effect colour's alpha stands alone. Headless nothing is drawn
// and the settings are only kept.
//
//     auto* outline = label->AddComponent<engine::Outline>();
//     outline->effectColor(engine::Color(0, 0, 0, 1));
//     outline->effectDistance({2, -2});
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Text;

class TextEffect : public Behaviour {
public:
    struct Copy {
        Vector2 offset;
        Color color;
    };
    // The copies for a text drawn at `size` pixels whose own colour (with its canvas groups' alpha)
    // is `textColor`.
    virtual std::vector<Copy> Copies(const Text& text, int size, const Color& textColor) const = 0;

protected:
    TextEffect() = default;
    TextEffect(const TextEffect&) = default;
};

class Shadow : public Cloneable<Shadow, TextEffect> {
public:
    Shadow() = default;

    Color effectColor() const { return m_effectColor; }
    void effectColor(const Color& value) { m_effectColor = value; }
    Vector2 effectDistance() const { return m_effectDistance; }
    void effectDistance(const Vector2& value) { m_effectDistance = value; }
    bool useGraphicAlpha() const { return m_useGraphicAlpha; }
    void useGraphicAlpha(bool value) { m_useGraphicAlpha = value; }

    std::vector<Copy> Copies(const Text& text, int size, const Color& textColor) const override;

protected:
    // The effect colour as the copies wear it.
    Color CopyColor(const Color& textColor) const;

private:
    Color m_effectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 m_effectDistance = Vector2(1.0f, -1.0f);
    bool m_useGraphicAlpha = true;
};

class Outline : public Cloneable<Outline, Shadow> {
public:
    Outline() = default;
    std::vector<Copy> Copies(const Text& text, int size, const Color& textColor) const override;
};

}  // namespace engine
