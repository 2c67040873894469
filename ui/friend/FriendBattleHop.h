#pragma once
// FriendBattleHop: a friend battle's way from the game server to the battle room. It owns no widget,
// so it lives on after the friend screen is torn down for the hop: once both friends agreed (the
// friend manager in friend battle mode), the network client has dropped the game channel and signed
// in on the battle server (R_BSERVER_LOGIN 5001, AES). The hop then reads the battle server's
// answers in turn:
//
//   A_BSERVER_LOGIN 5002          the sign-in answer; success asks for the base information (5003, XOR)
//   A_BSERVER_GAME_BASEINFO 5004  the pitcher rotation is kept
//   N_BSERVER_GAME_PLAYINFO 5005  the main lobby, the top bar and the friend screen close, the matching
//                                 lobby opens as the current screen, and the friend battle room is
//                                 asked for (R_BSERVER_MATCH_JOIN_CREATE_FRIEND 5141 with the friend
//                                 battle id); from there the match runs as any real-time match
//
// It takes nothing outside friend battle mode, nor once the matching lobby is the current screen.
#include "foundation/Engine.h"
#include "ui/framework/FriendBattleHopOutlet.h"

namespace ballpark {

class FriendBattleHop : public FriendBattleHopOutlet {
public:
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;
};

}  // namespace ballpark
