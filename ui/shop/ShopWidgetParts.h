#pragma once
// The small writes the shop's widgets share on parts that may be missing from a template: show or
// hide an object or a component's object, set a text. A missing part is left alone.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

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

}  // namespace ballpark::shopparts
