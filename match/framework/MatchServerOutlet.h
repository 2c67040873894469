#pragma once
// MatchServerOutlet: the battle server as the match framework reaches it, through the network
// client above it: the match watchdog reports a match that stopped answering, and the tutorial
// reports its end and links a guest's social-network account. The registry hands out the client's (TINFO::MATCH_SERVER_OUTLET(): the network
// client, none before the scene makes one).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class MatchServerOutlet {
public:
    virtual ~MatchServerOutlet() = default;

    // Reports a match error of that kind to the battle server; false when it was not sent (no
    // connection).
    virtual bool REQ_BSERVER_MATCH_ERROR(uint8_t errorType) = 0;
    // Tells the game server the pitching tutorial is over (empty body, no connection check first);
    // false when it was not sent. An outlet with no game server sends nothing.
    virtual bool REQ_TUTORIAL_PLAY_END() { return false; }
    // Starts the tutorial's social-network sign-in: the social adapter's step becomes "create" and
    // the publisher SDK signs in with the social login type, whose end (an answer at once included)
    // reaches the current screen. False, starting nothing, without the adapters.
    virtual bool StartTutorialSocialLink() { return false; }
};

}  // namespace ballpark
