#pragma once
// Small text helpers placed on template objects: a two-colour text (TextColor) and the value
// display of a slider (TextOnValueChange).
#include "engine/enum/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_TEXT_VALUECHANGE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/E_TEXT_VALUECHANGE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class TextColor : public Cloneable<TextColor> {
public:
    TextColor() = default;

    Color ActiveColor = Color::white();
    Color DiableColor = Color(0.5f, 0.5f, 0.5f, 1.0f);

    // The text on the same object takes ActiveColor or DiableColor; nothing without a text.
    void OnColor(bool bActive);
};

class TextOnValueChange : public Cloneable<TextOnValueChange> {
public:
    TextOnValueChange() = default;

    E_TEXT_VALUECHANGE_TYPE eDisplayType = E_TEXT_VALUECHANGE_TYPE::eTVT_FLOAT;
    Ref<engine::Text> uiText;  // template setting; the object's own text when not set

    void Awake() override;
    // "{0:F3}" or "{0:F0}%" of the value.
    void OnvalueChanged(float value);
};

}  // namespace ballpark
