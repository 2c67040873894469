#pragma once
// The battle server's packets that the real-time matching lobby reads itself, as plain records.
// Each body is read whole before anything is applied: a cut body raises PacketReadError and the
// lobby then changes nothing.
//
// Bodies (little-endian; strings a uint16 byte count and UTF-16LE):
//   A_BSERVER_CHANGE_AI_MATCH 5024, A_BSERVER_CHANGE_CHALLENGE_AI_MATCH 5036
//                                 uint8 result; uint8 (ignored); on 0 the opponent's team base
//                                 record: uint32 key, uint32 index, string name, uint16 level,
//                                 uint16 region, uint32 ace card uid, uint8 rotation, uint32
//                                 trophies, uint32 emblem item, uint8 customised (1), string emblem
//                                 name, 10 bytes customising data
//   A_BSERVER_AITEAM_DETAILINFO 5026  the opponent's detail as N_BASERVER_OTHERTEAM_DETAILINFO lays
//                                 it out (NetworkClient::ReadOtherTeamDetailInfo); here counts that
//                                 run past the slots (nine distinct position skills, a level stat
//                                 outside 1 to 8, a fifth training pair) refuse the body too
//   E_BSERVER_MATCH_LEAVE 5011, E_BSERVER_MATCH_LEAVE_LOST 5014   int32 (ignored); uint8 reason
//   E_BSERVER_MATCH_LOST_RECOVER 5013   uint32 (ignored); uint8 kind
//   A_BSERVER_RTPLAY_ERROR 5050   uint16 packet type; uint8 return code
#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/SD_USER_TEAM_BASE_INFO.h"
#include "net/OtherTeamAnswers.h"

namespace ballpark {

class PacketReader;

class AIMatchAnswer {
public:
    uint8_t m_Result = 0;
    SD_USER_TEAM_BASE_INFO m_Info;  // when the result is 0
    static AIMatchAnswer Read(PacketReader& r);
};

class AITeamDetailAnswer {
public:
    static OTHERTEAM_DETAIL_ANSWER Read(PacketReader& r);
};

// 5011 and 5014.
class MatchLeaveEvent {
public:
    uint8_t m_Reason = 0;
    static MatchLeaveEvent Read(PacketReader& r);
};

class MatchLostRecoverEvent {
public:
    uint8_t m_Kind = 0;
    static MatchLostRecoverEvent Read(PacketReader& r);
};

class RTPlayErrorAnswer {
public:
    uint16_t m_PacketType = 0;
    uint8_t m_Return = 0;
    static RTPlayErrorAnswer Read(PacketReader& r);
};

}  // namespace ballpark
