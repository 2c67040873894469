#pragma once
// FriendScreenOutlet: the open friend screen as the friend manager reaches it, above it in the social
// UI. The screen hands itself to the manager when it is built (FriendManager::SetFriendScreen) and
// takes itself back when it goes; the manager forwards to it only while it is set.
#include <cstdint>
#include <set>

#include "foundation/Engine.h"

namespace ballpark {

class CFriendInfo;
class FriendMessageOutlet;

class FriendScreenOutlet {
public:
    virtual ~FriendScreenOutlet() = default;

    // The friend list widget.
    virtual void AddFriendUI(const CFriendInfo& info) = 0;
    virtual void RecvDataEnd() = 0;
    virtual void SetOffLine(int32_t nFriendIdx) = 0;
    // The friend's row leaves the list.
    virtual void DeleteList(int32_t nFriendIdx) = 0;
    // The list sorts its rows again.
    virtual void SetSortList() = 0;
    // A rank list starts again from row 0: every row goes back to the pool.
    virtual void AllBackFriendList() = 0;
    // The friend indices seen in the latest rank-list answer, and one more seen.
    virtual const std::set<int32_t>& CheckDeleteFriendList() const = 0;
    virtual void AddCheckDeleteFriend(int32_t nFriendIdx) = 0;
    // After a complete rank list: the rows and the friends it did not name go, and the seen set empties.
    virtual void CheckDeleteFriend() = 0;
    // Refreshes the friend's row; false when the friend has no row.
    virtual bool ReSetData(const CFriendInfo& info) = 0;
    // The message widget, or none while it is not built.
    virtual FriendMessageOutlet* GetMessageList() = 0;
    virtual void DeleteMail(int32_t nMailUID) = 0;
    // The battle-player list: the recent opponent of that team key was asked to become a friend.
    virtual void ANS_FRIEND_MAIL_ADD(int32_t nTeamDBKey) = 0;
    // The screen.
    virtual void SetMenuNewMark() = 0;
    // The mail list has arrived: the new message mark counts as seen.
    virtual void RecvMailComplte() = 0;
    virtual void CheckBattleRequestPopup() = 0;
    virtual void OnHideBattleReadyPopup() = 0;
    virtual void SetUILock(bool bLock) = 0;
    virtual bool IsShowMenuPopup(int32_t delUserIndex) const = 0;
    virtual void OnHideMenuPopup() = 0;
    virtual void OnShow_AddFriendEditPopup() = 0;
};

}  // namespace ballpark
