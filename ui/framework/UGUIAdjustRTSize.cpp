#include "ui/framework/UGUIAdjustRTSize.h"

#include "foundation/TINFO.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

void UGUIAdjustRTSize::Start() {
    engine::RectTransform* self = GetComponent<engine::RectTransform>();
    engine::RectTransform* target = Canvas.get();
    if (target == nullptr)
        if (const TPUIManager* ui = TINFO::UI_MANAGER()) target = ui->RT_CANVAS();
    if (self == nullptr || target == nullptr) return;
    // The size is sizeDelta plus the anchor box, so the box is taken off the wanted size.
    const Rect wanted = target->rect();
    const Rect current = self->rect();
    const Vector2 box(current.width - self->sizeDelta().x, current.height - self->sizeDelta().y);
    self->sizeDelta({wanted.width - box.x, wanted.height - box.y});
}

}  // namespace ballpark
