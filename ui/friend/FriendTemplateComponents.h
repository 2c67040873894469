#pragma once
// The friend screen's components that its template names, registered with the template reader
// by their class names (once a process):
//
//     { "type": "CFriendUI", "m_Backup_Root": "backup_root", "m_FriendScoll_Item_0": "backup_root/Item0", ... }
//     { "type": "CFriendScrollList", "m_tr": "InBox/FriendListGroup/RankList/Viewport/Content",
//       "m_UnitHeight": 120, "m_eOwnerType": "friend_list" }
//
// Every reference of CFriendUI is an object path below the template's root (a missing key leaves it
// empty); an owner kind that is no value of its list and a sprite the atlas lacks are load errors.
namespace ballpark {

void RegisterFriendTemplateComponents();

}  // namespace ballpark
