/*
 * Recolours a graphic on pointer events. The shared base holds the three colours and turns each
 * event into one Paint call, while the derived class only supplies the graphic through Target.
 */
#pragma once
// Pointer-hover colours: the graphic takes EnterColor when the pointer enters the object,
// LeaveColor when it leaves, and ClickColor when it is pressed and when it clicks.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

// Self must be the class that derives from this template and must offer a public Target()
// returning a graphic or null.
template <class Self>
class UGUIHoverColors : public Cloneable<Self>,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerClickHandler {
public:
    Color EnterColor = Color::white();
    Color LeaveColor = Color::white();
    Color ClickColor = Color::white();

    void OnPointerEnter(engine::PointerEventData&) override { Paint(EnterColor); }
    void OnPointerExit(engine::PointerEventData&) override { Paint(LeaveColor); }
    void OnPointerDown(engine::PointerEventData&) override { Paint(ClickColor); }
    // The click colour stays after the click until the pointer next enters or leaves.
    void OnPointerClick(engine::PointerEventData&) override { Paint(ClickColor); }

protected:
    UGUIHoverColors() = default;
    UGUIHoverColors(const UGUIHoverColors&) = default;

private:
    void Paint(const Color& color) {
        // Target is asked again at each event, so a reference set later takes effect, and an empty
        // one leaves the event without result.
        if (engine::Graphic* g = static_cast<Self*>(this)->Target()) g->color(color);
    }
};

class UGUIHoverImage : public UGUIHoverColors<UGUIHoverImage> {
public:
    UGUIHoverImage() = default;
    Ref<engine::Image> myImage;
    engine::Graphic* Target() const { return myImage.get(); }
};

class UGUIHoverText : public UGUIHoverColors<UGUIHoverText> {
public:
    UGUIHoverText() = default;
    Ref<engine::Text> myText;
    engine::Graphic* Target() const { return myText.get(); }
};

}  // namespace ballpark
