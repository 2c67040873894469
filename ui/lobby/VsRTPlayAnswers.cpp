/*
 * Decodes the battle server's packet bodies into plain records. Each Read takes the fields in wire
 * order and returns its record by value, so the caller gets nothing from a body that fails midway.
 */
#include "ui/lobby/VsRTPlayAnswers.h"

#include "net/NetworkClient.h"
#include "net/PacketReader.h"

namespace ballpark {

AIMatchAnswer AIMatchAnswer::Read(PacketReader& r) {
    AIMatchAnswer a;
    a.m_Result = r.ReadByte();
    // Ignored, but it must be read to bring the reader to the team record.
    r.ReadByte();
    if (a.m_Result == 0) NetworkClient::ReadTeamBaseRecord(r, a.m_Info);
    return a;
}

OTHERTEAM_DETAIL_ANSWER AITeamDetailAnswer::Read(PacketReader& r) { return NetworkClient::ReadOtherTeamDetailInfo(r, true); }

MatchLeaveEvent MatchLeaveEvent::Read(PacketReader& r) {
    MatchLeaveEvent e;
    // Skips the four bytes in front of the reason.
    r.ReadInt32();
    e.m_Reason = r.ReadByte();
    return e;
}

MatchLostRecoverEvent MatchLostRecoverEvent::Read(PacketReader& r) {
    MatchLostRecoverEvent e;
    r.ReadUInt32();
    e.m_Kind = r.ReadByte();
    return e;
}

RTPlayErrorAnswer RTPlayErrorAnswer::Read(PacketReader& r) {
    RTPlayErrorAnswer a;
    a.m_PacketType = r.ReadUInt16();
    a.m_Return = r.ReadByte();
    return a;
}

}  // namespace ballpark
