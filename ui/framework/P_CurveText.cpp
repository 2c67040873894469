/*
 * Re-enables curved text to have it redrawn, computes the outline's tinted glyph offsets, and
 * warns about letter spacing without a text.
 */
#include "ui/framework/P_CurveText.h"

#include "engine/ui/Text.h"
#include "foundation/LOG_MANAGER.h"

namespace ballpark {

void P_CurveText::CURVE_VALUE(float value) {
    curveMultiplier = value;
    enabled(false);
    enabled(true);
}

std::vector<engine::TextEffect::Copy> P_Outline::Copies(const engine::Text& text, int size, const Color& textColor) const {
    float scale = 1.0f;
    // Font size 40 drawn at 20 gives scale 0.5, halving both distances; a font size of 0 keeps
    // scale 1 and avoids dividing by zero.
    if (text.resizeTextForBestFit() && text.fontSize() > 0) scale = static_cast<float>(size) / static_cast<float>(text.fontSize());
    const float x = m_EffectDistance.x * scale, y = m_EffectDistance.y * scale;
    Color c = m_EffectColor;
    // Multiplied, not replaced: effect alpha 0.5 on text at 0.5 gives 0.25.
    if (m_UseGraphicAlpha) c.a *= textColor.a;
    std::vector<Copy> copies;
    for (const Vector2& offset : {Vector2(x, y), Vector2(x, -y), Vector2(-x, y), Vector2(-x, -y), Vector2(x, 0.0f),
                                  Vector2(-x, 0.0f), Vector2(0.0f, y), Vector2(0.0f, -y)})
        copies.push_back({offset, c});
    return copies;
}

void P_LetterSpace::OnEnable() {
    if (GetComponent<engine::Text>() == nullptr)
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "P_LetterSpace: no text on " + name());
}

}  // namespace ballpark
