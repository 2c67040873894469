#include "ui/framework/UGUIAdjustRTSize.h"

namespace ballpark {

void UGUIAdjustRTSize::Start() {
    engine::RectTransform* self = GetComponent<engine::RectTransform>();
    engine::RectTransform* target = Canvas.get();
    if (self == nullptr || target == nullptr) return;
    // The size is sizeDelta plus the anchor box, so the box is taken off the wanted size.
    const Rect wanted = target->rect();
    const Rect current = self->rect();
    const Vector2 box(current.width - self->sizeDelta().x, current.height - self->sizeDelta().y);
    self->sizeDelta({wanted.width - box.x, wanted.height - box.y});
}

}  // namespace ballpark
