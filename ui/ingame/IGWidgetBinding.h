#pragma once
// The small lookups every in-game widget shares: a component at a child path under a root, the
// object at a path, a show or hide applied only when it changes the object, and the play state of
// the current match.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"

namespace ballpark {

// The component of that type on the object at the path under root; none when either is missing.
template <class T>
T* ComponentAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

inline GameObject* ObjectAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

inline void ShowObject(Transform* t, bool bActive) {
    if (t != nullptr && t->gameObject()->activeSelf() != bActive) t->gameObject()->SetActive(bActive);
}

// The current match's play state, or none outside a match.
inline TBAEPlayInfo* CurrentPlayInfo() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    return match ? match->TPLAY_INFO() : nullptr;
}

}  // namespace ballpark
