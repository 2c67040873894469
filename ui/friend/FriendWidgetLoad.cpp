/*
 * Puts a template under a parent at a sibling position, finds the upper canvas, and fetches string
 * table texts with an argument filled in.
 */
#include "ui/friend/FriendWidgetLoad.h"

#include "engine/text/Format.h"
#include "foundation/TINFO.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

GameObject* LoadFriendWidget(Transform* parent, const std::string& path, int32_t siblingIndex) {
    // The parent is tested before the load, so no object is created that would have nowhere to go.
    if (!parent) return nullptr;
    GameObject* go = TPUIGroup::LoadUIPrefab(path);
    if (!go) return nullptr;
    go->transform()->SetParent(parent, false);
    go->transform()->SetSiblingIndex(siblingIndex);
    return go;
}

Transform* FriendUpperCanvas() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? ui->UPPER_CANVAS_TRANSFORM() : nullptr;
}

std::string FriendText(uint32_t stringID) { return NMStringTBL::GetString(stringID); }

std::string FriendText(uint32_t stringID, const std::string& arg) {
    const std::string format = NMStringTBL::GetString(stringID);
    std::string out;
    // A string that cannot be formatted is returned as it stands, so the widget shows its raw
    // words and not an empty text.
    return TryFormat(out, format, arg) ? out : format;
}

std::string FriendText(uint32_t stringID, int32_t arg) {
    const std::string format = NMStringTBL::GetString(stringID);
    std::string out;
    return TryFormat(out, format, arg) ? out : format;
}

void SetLiteralText(engine::Text* text, const std::string& words) {
    if (!text) return;
    text->supportRichText(false);
    text->text(words);
}

}  // namespace ballpark
