/*
 * Binds a menu's five items by index and keeps no record of which one is lit: ResetMenu writes the
 * active state of the On objects and LitMenu reads it back, so both depend on SetUIObject having
 * run.
 */
#include "ui/friend/TPU_FriendBottomMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void TPU_FriendBottomMenu::SetUIObject(Transform* root) {
    m_Root = root;
    for (int i = 0; i < kMenuCount; ++i) {
        m_MenuBtn[i] = ObjectAt(root, Format("BG/MenuGroup/Menu{0}", i));
        m_MenuActive[i] = ObjectAt(root, Format("BG/MenuGroup/Menu{0}/On", i));
    }
    m_FriendNewMark = ObjectAt(root, Format("BG/MenuGroup/Menu{0}/new_mark", static_cast<int>(MENU_TYPE::E_FRIEND)));
    // Hidden on every bind, since nothing else here switches the mark on or off.
    if (GameObject* mark = m_FriendNewMark.get()) mark->SetActive(false);
}

void TPU_FriendBottomMenu::ResetMenu() {
    for (int i = 0; i < kMenuCount; ++i)
        if (GameObject* on = m_MenuActive[i].get()) on->SetActive(i == static_cast<int>(MENU_TYPE::E_FRIEND));
}

int TPU_FriendBottomMenu::LitMenu() const {
    for (int i = 0; i < kMenuCount; ++i)
        if (const GameObject* on = m_MenuActive[i].get(); on && on->activeSelf()) return i;
    return -1;
}

}  // namespace ballpark
