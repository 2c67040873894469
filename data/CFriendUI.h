#pragma once
// CFriendUI: the friend screen's row template holder, a component on the friend screen template's
// root whose references are set in the template: the parking place of pooled rows, the parents and
// contents of the three tabs' lists, their even and odd row templates, the invitation and mail bars
// of the message tab and the roots of the screen's two edit pop-ups. The screen hands it to the
// friend manager as it is built (FriendManager::SetupUI); the tab widgets take it from there.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark {

class CFriendUI : public Cloneable<CFriendUI> {
public:
    void Awake() override { useGUILayout(false); }

    // A new copy of a template object; none for an empty template.
    GameObject* Clone(const GameObject* tmpl) const;
    // The mail bar of the message tab becomes a copy of its invitation bar, beside it under the
    // same parent.
    void CloneMailBtn();

    Ref<Transform> m_Backup_Root;
    Ref<Transform> m_FriendScoll_Parent;
    Ref<GameObject> m_Online_Friend;
    Ref<GameObject> m_Rank_Friend;
    Ref<Transform> m_Online_Content;
    Ref<Transform> m_Rank_content;
    Ref<GameObject> m_FriendScoll_Item_0;
    Ref<GameObject> m_FriendScoll_Item_1;
    Ref<GameObject> m_FriendSubMenu;
    Ref<GameObject> m_BattleScoll_Item_0;
    Ref<GameObject> m_BattleScoll_Item_1;
    Ref<Transform> m_BattlerScoll_Parent;
    Ref<GameObject> m_BattleList_InviteBtn;
    Ref<GameObject> m_MsgScoll_Item_0;
    Ref<GameObject> m_MsgScoll_Item_1;
    Ref<Transform> m_MsgScoll_Parent;
    Ref<GameObject> m_MeesageList_InviteBtn;
    Ref<GameObject> m_MeesageList_MailBtn;
    Ref<GameObject> m_MessageEditPopup;
    Ref<GameObject> m_AddFirendEditPopup;
};

}  // namespace ballpark
