#pragma once
// FriendBattleHopOutlet: the friend battle's hop to the battle server as the UI manager reaches it,
// above it in the social UI. Its packets come after the friend screen is gone, so the UI manager
// offers each packet to it before the current screen (TPUIManager::FRIEND_BATTLE_HOP, set by the
// scene host).
#include "foundation/Engine.h"
#include "net/PACKET_TYPE.h"

namespace ballpark {

class FriendBattleHopOutlet {
public:
    virtual ~FriendBattleHopOutlet() = default;
    // True when the packet was the hop's and has been read.
    virtual bool OnProcessPacket(PACKET_TYPE ePacketType) = 0;
};

}  // namespace ballpark
