#pragma once
// RTPlayActionOutlet: the action brains' way to the play-action exchange of a real-time match (the
// real-time match manager's send, receive and wait lists). The brains live below that manager, so
// they reach it through this interface, which the registry hands out (TINFO::RTPLAY_ACTION(): the
// real-time match manager, none before it exists, unless a replacement is set).
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/players/ST_RTPLAY_ACTION.h"

namespace ballpark {

class RTPlayActionOutlet {
public:
    virtual ~RTPlayActionOutlet() = default;

    // Sends one play action to the other client.
    virtual void SEND_RTPLAY_ACTION(const ST_RTPLAY_ACTION& stAction) = 0;
    // Takes out the first received action of that role and action; the no-action value when none
    // has arrived.
    virtual ST_RTPLAY_ACTION GetRecvRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) = 0;
    // Drops the first received action of that role and action, if any.
    virtual void RemoveRecvRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) = 0;
    // Records that this client waits for that action of that role; the action is handed to the play
    // state as soon as it arrives.
    virtual void AddRTPlayWaitAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) = 0;
    // Takes out the first wait of that role and action (the no-action value when there is none): a
    // wait given up.
    virtual ST_RTPLAY_ACTION GetWaitRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) = 0;
};

}  // namespace ballpark
