#include "ui/ingame/IGWidgetParts.h"

#include "foundation/R27_GLOBAL.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {

void IGSetSprite(engine::Image* image, SPRITE_PACK pack, const std::string& name) {
    if (image == nullptr) return;
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    image->sprite(sprites && !name.empty() ? sprites->GetSprite(pack, name) : nullptr);
}

void IGSetActive(Transform* root, bool bActive) {
    if (root == nullptr || root->gameObject()->activeSelf() == bActive) return;
    root->gameObject()->SetActive(bActive);
}

void IGFadeActive(Transform* root, UGUITweenCanvasGroupAlphaActive* fader, bool bActive, float duration) {
    if (root == nullptr || fader == nullptr || root->gameObject()->activeSelf() == bActive) return;
    if (duration > 0.0f) fader->duration = duration;
    fader->ActiveStatus(bActive ? ACTIVE_STATUS::eAS_ACTIVE : ACTIVE_STATUS::eAS_DEACTIVE);
    fader->PlayFromBeginning(bActive);
}

}  // namespace ballpark
