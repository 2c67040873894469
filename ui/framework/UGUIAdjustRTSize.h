#pragma once
// UGUIAdjustRTSize: when it starts, sizes its own rect to the rect of Canvas, or of the UI manager's
// lower canvas (TPUIManager::RT_CANVAS) when Canvas is not set; without either the size stays.
// UGUIAlpha holds an image and a time for a window's animation and changes nothing.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"

namespace ballpark {

class UGUIAdjustRTSize : public Cloneable<UGUIAdjustRTSize> {
public:
    UGUIAdjustRTSize() = default;

    Ref<engine::RectTransform> Canvas;

    void Awake() override { useGUILayout(false); }
    void Start() override;
};

class UGUIAlpha : public Cloneable<UGUIAlpha> {
public:
    UGUIAlpha() = default;

    Ref<engine::Graphic> m_Image;
    float m_fAnimTIme = 0.0f;
};

}  // namespace ballpark
