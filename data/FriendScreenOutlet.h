#pragma once
// FriendScreenOutlet: the open friend screen as the friend manager reaches it, above it in the social
// UI. The screen hands itself to the manager when it is built (FriendManager::SetFriendScreen) and
// takes itself back when it goes; the manager forwards to it only while it is set.
#include <cstdint>
#include <set>

#include "foundation/Engine.h"

namespace ballpark {

class CFriendInfo;

class FriendScreenOutlet {
public:
    virtual ~FriendScreenOutlet() = default;

    // The friend list widget.
    virtual void AddFriendUI(const CFriendInfo& info) = 0;
    virtual void RecvDataEnd() = 0;
    virtual void SetOffLine(int32_t nFriendIdx) = 0;
    // The friend indices seen in the latest rank-list answer.
    virtual const std::set<int32_t>& CheckDeleteFriendList() const = 0;
    // The message widget.
    virtual void DeleteMail(int32_t nMailUID) = 0;
    // The screen.
    virtual void SetMenuNewMark() = 0;
    virtual void CheckBattleRequestPopup() = 0;
    virtual void OnHideBattleReadyPopup() = 0;
    virtual void SetUILock(bool bLock) = 0;
    virtual bool IsShowMenuPopup(int32_t delUserIndex) const = 0;
    virtual void OnHideMenuPopup() = 0;
    virtual void OnShow_AddFriendEditPopup() = 0;
};

}  // namespace ballpark
