#pragma once
// The small writes the shop's widgets share on parts that may be missing from a template: show or
// hide an object or a component's object, set a text, a sprite or a texture. A missing part is left
// alone.
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "foundation/DataReadManager.h"
#include "foundation/Engine.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark::shopparts {

inline void ShowGo(const Ref<GameObject>& go, bool bShow) {
    if (GameObject* g = go.get()) g->SetActive(bShow);
}
inline void ShowGo(const Ref<Transform>& t, bool bShow) {
    if (Transform* tr = t.get()) tr->gameObject()->SetActive(bShow);
}
template <class T>
void ShowPart(const Ref<T>& part, bool bShow) {
    if (T* p = part.get()) p->gameObject()->SetActive(bShow);
}
inline void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text(value);
}
// The sprite of that atlas, none while the sprite manager is missing.
inline void SetSprite(const Ref<engine::Image>& image, SPRITE_PACK ePack, const std::string& name) {
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    if (engine::Image* i = image.get()) i->sprite(sprites ? sprites->GetSprite(ePack, name) : nullptr);
}
// The texture at that path, none when it does not load.
inline void SetTexture(const Ref<engine::RawImage>& image, const std::string& path) {
    DataReadManager* data = TINFO::data();
    if (engine::RawImage* i = image.get()) i->texture(data ? data->LoadTexture(path) : nullptr);
}

// A gold or gem price: the currency's icon ("ico_gold" or "ico_gem") shown, the amount with
// thousands separators.
inline void SetMoneyPrice(const Ref<engine::Image>& icon, const Ref<engine::Text>& text, bool bGold, std::uint32_t price) {
    ShowPart(icon, true);
    SetSprite(icon, SPRITE_PACK::eSP_Q9_CTRL_A, bGold ? "ico_gold" : "ico_gem");
    SetText(text, engine::Format("{0:n0}", price));
}

}  // namespace ballpark::shopparts
