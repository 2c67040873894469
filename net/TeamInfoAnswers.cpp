/*
 * Each Read takes the fields in wire order and stops where the result code ends the body, leaving
 * later fields at their defaults.
 */
#include "net/TeamInfoAnswers.h"

#include "net/PacketReader.h"

namespace ballpark {

TeamCountryAnswer TeamCountryAnswer::Read(PacketReader& r) {
    TeamCountryAnswer a;
    a.m_Result = r.ReadByte();
    return a;
}

TeamNameAnswer TeamNameAnswer::Read(PacketReader& r) {
    TeamNameAnswer a;
    a.m_Result = r.ReadByte();
    return a;
}

GuestToMemberAnswer GuestToMemberAnswer::Read(PacketReader& r) {
    GuestToMemberAnswer a;
    a.m_Result = r.ReadByte();
    // A result of 2, for instance, has no further bytes, and reading on would run past the end.
    if (a.m_Result != 0 && a.m_Result != 1) return a;
    a.m_AccountType = r.ReadByte();
    a.m_AccountName = r.ReadString();
    a.m_UniqueKey = r.ReadGuid();
    if (a.m_Result == 1) a.m_UserIndex = r.ReadUInt32();
    return a;
}

MarketReviewAnswer MarketReviewAnswer::Read(PacketReader& r) {
    MarketReviewAnswer a;
    a.m_Result = r.ReadByte();
    // Without success, the state and cash stay 0.
    if (a.m_Result != 0) return a;
    a.m_MarketReview = r.ReadByte();
    a.m_Cash = r.ReadUInt32();
    return a;
}

}  // namespace ballpark
