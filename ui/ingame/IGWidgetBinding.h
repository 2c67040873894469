#pragma once
// The small lookups every in-game widget shares: a component at a child path under a root, the
// object at a path, a show or hide applied only when it changes the object, the play state of the
// current match, and whether the in-game UI table opens an aid at a match level.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/log/Console.h"
#include "foundation/Engine.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "net/TAccountManager.h"
#include "tables/SIInGameUITBL.h"
#include "tables/TBLManager.h"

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

// The current match, or none outside a match.
inline TMatch* IGCurrentMatch() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

// The current match's play state, or none outside a match.
inline TBAEPlayInfo* CurrentPlayInfo() {
    TMatch* match = IGCurrentMatch();
    return match ? match->TPLAY_INFO() : nullptr;
}

// Whether the aid is open at the level; false, with a log line naming the panel that stays hidden,
// while the in-game UI table or the account manager is missing.
inline bool InGameUIAllows(INGAME_UI_DEFINE eDefine, uint8_t matchLv, const char* panel) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const TAccountManager* account = TINFO::ACCOUNT();
    if (tables == nullptr || tables->GetTable<SIInGameUITBL>(TBL::eTBL_SIINGAME_UI_TBL) == nullptr || account == nullptr) {
        Console::LogWarning(std::string("the in-game UI table is not loaded: the ") + panel + " stays hidden");
        return false;
    }
    return account->GetUIDefine(eDefine, matchLv);
}

}  // namespace ballpark
