/*
 * Copies the friend screen's template objects on request, and leaves everything as it was when the
 * template is empty.
 */
#include "data/CFriendUI.h"

#include "engine/scene/Scene.h"

namespace ballpark {

GameObject* CFriendUI::Clone(const GameObject* tmpl) const { return tmpl ? Instantiate(tmpl) : nullptr; }

void CFriendUI::CloneMailBtn() {
    const GameObject* invite = m_MeesageList_InviteBtn.get();
    if (!invite) return;
    m_MeesageList_MailBtn = Instantiate(invite, invite->transform()->parent(), false);
}

}  // namespace ballpark
