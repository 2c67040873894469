#pragma once
// FriendMessageOutlet: the friend screen's message tab as the layers below the social UI reach it
// (FriendManager::GetMessageList while the friend screen is open): its rows of friend mails.
#include <cstdint>

#include "data/FRIEND_MAILCONTENTS.h"
#include "foundation/Engine.h"

namespace ballpark {

class FriendMessageOutlet {
public:
    virtual ~FriendMessageOutlet() = default;

    // Adds a row for the mail, at the top or at the end.
    virtual void AddMail(const FRIEND_MAILCONTENTS& mail, bool bTop) = 0;
    // The mail of the row with that id, or none.
    virtual const FRIEND_MAILCONTENTS* FindByMailUID(int32_t nMailUID) const = 0;
    // A received mail list has ended.
    virtual void RecvDataEnd() = 0;
    // The row of that mail leaves the tab (the deleted mail's own step, then the row).
    virtual void OnDeleteMail(int32_t nMailUID) = 0;
    // The row of that mail leaves the tab if it is still there, and the friend manager's last message
    // number becomes the highest mail id of the rows left (0 without rows).
    virtual void DeleteMail(int32_t nMailUID) = 0;
    // Selects the first row of that mail; false without one.
    virtual bool SelectByMailUID(int32_t nMailUID) = 0;
    // The selected row's mail, or none.
    virtual const FRIEND_MAILCONTENTS* GetCurrentMail() const = 0;
    // The selected invitation was answered: its row leaves the tab and the invitation bar hides.
    virtual void OnClickInviteBtn() = 0;
};

}  // namespace ballpark
