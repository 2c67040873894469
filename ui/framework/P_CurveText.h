#pragma once
// The mesh effects of texts and images placed on template objects: curved and multi-curved text,
// letter spacing, outline, gradient, and the ring and ellipse shapes. The interface draws no vertex
// meshes headless, so these components hold their settings for a window's renderer and change
// nothing in the text or image they sit on:
// - P_CurveText raises each vertex by curveForText at its horizontal place in the rect times
//   curveMultiplier (P_MultiCurveText: one curve for the upper, one for the lower vertices);
// - P_LetterSpace moves letters apart by spacing x font size / 100 per letter, keeping each line's
//   alignment; it warns when its object has no text;
// - P_Outline draws tinted copies of the glyphs behind the text, offset by the effect distance
//   diagonally and along both axes (a window's renderer draws them: it is an engine TextEffect);
// - P_Gradient colours the vertices from vertex1 to vertex2 along its direction;
// - P_Circle / P_Ellipse draw a ring of a thickness, or a filled disc, over fillPercent of a turn.
#include <cstdint>
#include <memory>

#include "engine/enum/Enum.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "foundation/Engine.h"

namespace ballpark {

class P_CurveText : public Cloneable<P_CurveText> {
public:
    P_CurveText() = default;

    engine::AnimationCurve curveForText{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    float curveMultiplier = 1.0f;
    Ref<engine::RectTransform> rectTrans;

    float CURVE_VALUE() const { return curveMultiplier; }
    // Stores the multiplier and switches the effect off and on, so that the text is drawn anew.
    void CURVE_VALUE(float value);
};

class P_MultiCurveText : public Cloneable<P_MultiCurveText> {
public:
    P_MultiCurveText() = default;

    engine::AnimationCurve upCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    float upCurveMultiplier = 1.0f;
    engine::AnimationCurve downCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    float downCurveMultiplier = 1.0f;
    Ref<engine::RectTransform> rectTrans;
};

class P_LetterSpace : public Cloneable<P_LetterSpace> {
public:
    P_LetterSpace() = default;

    float m_spacing = 0.0f;

    float spacing() const { return m_spacing; }
    void spacing(float value) { m_spacing = value; }
    // Warns when the object has no text.
    void OnEnable() override;
};

class P_Outline : public Cloneable<P_Outline, engine::TextEffect> {
public:
    P_Outline() = default;

    // Eight copies: the distance's four diagonals and its two axes both ways. With best fit on, the
    // distance follows the drawn size against the font size; with m_UseGraphicAlpha the copies take
    // the text's alpha.
    std::vector<Copy> Copies(const engine::Text& text, int size, const Color& textColor) const override;

    Color m_EffectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 m_EffectDistance = Vector2(1.0f, -1.0f);
    bool m_UseGraphicAlpha = true;

    Color effectColor() const { return m_EffectColor; }
    void effectColor(const Color& value) { m_EffectColor = value; }
    Vector2 effectDistance() const { return m_EffectDistance; }
    void effectDistance(const Vector2& value) { m_EffectDistance = value; }
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void useGraphicAlpha(bool value) { m_UseGraphicAlpha = value; }
};

class P_Gradient : public Cloneable<P_Gradient> {
public:
#define ENUM_TYPE GradientMode
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/P_Gradient_GradientMode.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE GradientDir
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/P_Gradient_GradientDir.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

    P_Gradient() = default;

    GradientMode gradientMode = GradientMode::Global;
    GradientDir gradientDir = GradientDir::Vertical;
    bool overwriteAllColor = false;
    Color vertex1 = Color::white();
    Color vertex2 = Color::black();
    Ref<engine::Graphic> targetGraphic;
};

// The settings the ring shapes share.
template <class Self>
class P_RingGraphic : public Cloneable<Self, engine::Graphic> {
public:
    std::shared_ptr<engine::Texture> m_Texture;
    int32_t fillPercent = 100;
    bool fill = true;
    float thickness = 5.0f;
    int32_t segments = 360;

protected:
    P_RingGraphic() = default;
    P_RingGraphic(const P_RingGraphic&) = default;
};

class P_Circle : public P_RingGraphic<P_Circle> {
public:
    P_Circle() = default;
};

class P_Ellipse : public P_RingGraphic<P_Ellipse> {
public:
    P_Ellipse() = default;

    float Major = 1.0f;
    float Minor = 1.0f;
    float iMajor = 1.0f;
};

}  // namespace ballpark
