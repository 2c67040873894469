#include "engine/ui/Shadow.h"

namespace engine {

Color Shadow::CopyColor(const Color& textColor) const {
    Color c = m_effectColor;
    if (m_useGraphicAlpha) c.a *= textColor.a;
    return c;
}

std::vector<TextEffect::Copy> Shadow::Copies(const Text&, int, const Color& textColor) const {
    return {{m_effectDistance, CopyColor(textColor)}};
}

std::vector<TextEffect::Copy> Outline::Copies(const Text&, int, const Color& textColor) const {
    const Vector2 d = effectDistance();
    const Color c = CopyColor(textColor);
    return {{Vector2(d.x, d.y), c}, {Vector2(d.x, -d.y), c}, {Vector2(-d.x, d.y), c}, {Vector2(-d.x, -d.y), c}};
}

}  // namespace engine
