#pragma once
// FriendServerOutlet: the game server as the friend manager reaches it, through the network client
// above it: the status check, the friend list pages, the once-a-run friend points and the answer to
// a friend-battle request. The registry hands out the client's (TINFO::FRIEND_SERVER_OUTLET(): the
// network client, none before the scene makes one). Each answers false when nothing was sent.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class FriendServerOutlet {
public:
    virtual ~FriendServerOutlet() = default;

    virtual bool REQ_FRIEND_NEW_STATUS() = 0;
    virtual bool REQ_FRIEND_GIVE_POINT() = 0;
    // A page of the friend list from that row.
    virtual bool REQ_FRIEND_SELECT_LIST(int32_t nStartRow) = 0;
    // A page of the friend rank list from that row.
    virtual bool REQ_FRIEND_SELECT_RANK_LIST(int32_t nStartRow) = 0;
    // Response 0 accepts, 1 declines, 2 answers that the requester is not a friend.
    virtual bool REQ_FRIEND_BATTLE_RESPONSE(uint8_t btResponse, int32_t nTargetIndex) = 0;
};

}  // namespace ballpark
