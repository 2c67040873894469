#pragma once
// ST_RTPLAY_ACTION: one play action of a real-time match: a decision that one client takes (a runner
// going on or stopping, a fielder's base call, a throw) and the other copies, with the deciding
// client's match clock at the moment it took it. It travels as the body of the play-action packets
// (sent R_BSERVER_RTPLAY_ACTION, delivered D_BSERVER_RTPLAY_ACTION), seven bytes, little-endian:
//     uint8 action | uint8 player role | uint8 result | float32 sync time (s)
// A record that comes from the peer is checked before it is used: an action, a role of a player that
// action concerns (the batter or a runner for the runner actions, a fielder for the base results
// and throws), a result of that action, and a finite sync time not below zero.
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

#define ENUM_TYPE E_RTPLAY_ACTION
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/E_RTPLAY_ACTION.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_RTPLAY_ACTION_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/E_RTPLAY_ACTION_RESULT.def"
#include "engine/enum/EnumDefine.inc"

struct ST_RTPLAY_ACTION {
    static constexpr int kByteSize = 7;

    // The no-action value: eRA_NONE, no role, eRAR_NONE, time 0.
    bool IsNone() const { return m_eAction == E_RTPLAY_ACTION::eRA_NONE; }
    // The runner actions, 1 to 6.
    static bool IsRunnerAction(E_RTPLAY_ACTION eAction) {
        return eAction >= E_RTPLAY_ACTION::eRA_RUNNER_ADVANCE && eAction <= E_RTPLAY_ACTION::eRA_RUNNER_EVENT_ADVANCE;
    }

    // The packet body.
    void Write(BinaryWriter& bw) const;
    // Reads a body and checks it: EndOfStream when cut, InvalidDataError naming what does not fit.
    static ST_RTPLAY_ACTION Read(BinaryReader& br);
    // Why the record cannot come from a peer (empty when it can).
    std::string Check() const;
    // "action role result time", for log lines.
    std::string ToString() const;

    bool operator==(const ST_RTPLAY_ACTION&) const = default;

    E_RTPLAY_ACTION m_eAction = E_RTPLAY_ACTION::eRA_NONE;
    SIPLAYER_ROLE m_ePlayerRole = SIPLAYER_ROLE::eSR_NONE;
    E_RTPLAY_ACTION_RESULT m_eResult = E_RTPLAY_ACTION_RESULT::eRAR_NONE;
    float m_SyncFixedTime = 0.0f;
};

}  // namespace ballpark
