/*
 * Lets the template reader build two component types: each registered callback adds the component
 * to the object being read and fills its public fields from the keyed settings. Small helpers turn
 * a setting into a transform, an object or an owner type. The registration has to run before a
 * template that names these components is read, so the friend group calls it ahead of its base
 * Initialize.
 */
#include "ui/friend/FriendTemplateComponents.h"

#include <string>

#include "data/CFriendUI.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/RectTransform.h"
#include "ui/friend/CFriendScrollList.h"

namespace ballpark {

namespace {

using engine::TemplateAsset;
using engine::TemplateSettings;

// The field is written only when the key yields an object, so an absent reference leaves it as the
// component was created with it.
void TransformSetting(const TemplateSettings& s, const char* key, Ref<Transform>& field) {
    if (GameObject* go = s.Object(key)) field = go->transform();
}

void ObjectSetting(const TemplateSettings& s, const char* key, Ref<GameObject>& field) {
    if (GameObject* go = s.Object(key)) field = go;
}

CFriendScrollList::enumScollOwnerType OwnerSetting(const TemplateSettings& s) {
    using O = CFriendScrollList::enumScollOwnerType;
    // The cast below turns the position of the word in this list into the enum value, so the words
    // must keep the order of enumScollOwnerType: "friend_battle" stands third and gives 2.
    const int choice = s.Choice("m_eOwnerType", {"none", "friend_list", "friend_battle", "friend_message"}, 0);
    return static_cast<O>(choice);
}

}  // namespace

void RegisterFriendTemplateComponents() {
    // The initialiser of a static local runs on the first call alone, so building several friend
    // screens still registers each name a single time.
    static const bool registered = [] {
        TemplateAsset::RegisterComponent("CFriendUI", [](GameObject* go, const TemplateSettings& s) {
            auto* ui = go->AddComponent<CFriendUI>();
            TransformSetting(s, "m_Backup_Root", ui->m_Backup_Root);
            TransformSetting(s, "m_FriendScoll_Parent", ui->m_FriendScoll_Parent);
            ObjectSetting(s, "m_Online_Friend", ui->m_Online_Friend);
            ObjectSetting(s, "m_Rank_Friend", ui->m_Rank_Friend);
            TransformSetting(s, "m_Online_Content", ui->m_Online_Content);
            TransformSetting(s, "m_Rank_content", ui->m_Rank_content);
            ObjectSetting(s, "m_FriendScoll_Item_0", ui->m_FriendScoll_Item_0);
            ObjectSetting(s, "m_FriendScoll_Item_1", ui->m_FriendScoll_Item_1);
            ObjectSetting(s, "m_FriendSubMenu", ui->m_FriendSubMenu);
            ObjectSetting(s, "m_BattleScoll_Item_0", ui->m_BattleScoll_Item_0);
            ObjectSetting(s, "m_BattleScoll_Item_1", ui->m_BattleScoll_Item_1);
            TransformSetting(s, "m_BattlerScoll_Parent", ui->m_BattlerScoll_Parent);
            ObjectSetting(s, "m_BattleList_InviteBtn", ui->m_BattleList_InviteBtn);
            ObjectSetting(s, "m_MsgScoll_Item_0", ui->m_MsgScoll_Item_0);
            ObjectSetting(s, "m_MsgScoll_Item_1", ui->m_MsgScoll_Item_1);
            TransformSetting(s, "m_MsgScoll_Parent", ui->m_MsgScoll_Parent);
            ObjectSetting(s, "m_MeesageList_InviteBtn", ui->m_MeesageList_InviteBtn);
            ObjectSetting(s, "m_MeesageList_MailBtn", ui->m_MeesageList_MailBtn);
            ObjectSetting(s, "m_MessageEditPopup", ui->m_MessageEditPopup);
            ObjectSetting(s, "m_AddFirendEditPopup", ui->m_AddFirendEditPopup);
        });
        TemplateAsset::RegisterComponent("CFriendScrollList", [](GameObject* go, const TemplateSettings& s) {
            auto* list = go->AddComponent<CFriendScrollList>();
            // The list needs a RectTransform, so an object that is named but lacks one is reported
            // under its key, while a missing key is passed over.
            if (GameObject* content = s.Object("m_tr")) {
                list->m_tr = content->GetComponent<RectTransform>();
                if (!list->m_tr) s.Fail("m_tr", "the object has no RectTransform");
            }
            list->m_UnitHeight = s.Float("m_UnitHeight", 0.0f);
            list->m_eOwnerType = OwnerSetting(s);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace ballpark
