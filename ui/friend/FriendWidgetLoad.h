#pragma once
// The friend widgets' template loading: a UI template by path, named after the file part of the
// path, under the upper canvas of the UI manager at a sibling position. None when the template or
// the canvas is missing.
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

// The sibling position the manager-owned friend widgets are loaded at.
inline constexpr int32_t kFriendWidgetSiblingIndex = 1200;

GameObject* LoadFriendWidget(Transform* parent, const std::string& path, int32_t siblingIndex);
// The upper canvas of the UI manager, or none.
Transform* FriendUpperCanvas();
// The component at a path below the root, or none.
template <class T>
T* FriendComponentAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
// A string of the string table with its items filled; the string itself when it is no valid format.
std::string FriendText(uint32_t stringID);
std::string FriendText(uint32_t stringID, const std::string& arg);
std::string FriendText(uint32_t stringID, int32_t arg);
// Another user's words (a team name, a message) written as they stand, never read as markup.
void SetLiteralText(engine::Text* text, const std::string& words);

}  // namespace ballpark
