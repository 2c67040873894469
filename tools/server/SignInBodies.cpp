/*
 * Builds the bodies of the sign-in answers and parses the bodies of the matching requests. Each
 * answer function appends its fields to a fresh PacketBody and returns the bytes; each Read walks
 * a BodyReader over the body from its first field. Both sides depend purely on field order, since
 * no names or tags are written, so moving, adding or dropping one call shifts whatever comes after
 * it. Reads whose result is discarded are there to step over a field.
 */
#include "tools/server/SignInBodies.h"

namespace ballpark::server {

namespace {

void WriteResources(PacketBody& b, const AccountResources& r) {
    b.U32(r.m_Point).U32(r.m_Cash).U32(r.m_Ball).U32(r.m_PlayTicket).U32(r.m_RechargeSec).U16(r.m_ItemInvenCnt);
    b.U8(r.m_MissionSlotCnt).U8(r.m_MarketReview);
}

}  // namespace

std::vector<std::uint8_t> TokenAnswer(std::uint8_t serverAccount, std::int32_t result, std::uint8_t type,
                                      const std::string& name, const engine::Guid& key) {
    PacketBody b;
    // The signed result travels as its 32-bit pattern, so -1 goes out as 0xFFFFFFFF.
    b.U8(serverAccount).U32(static_cast<std::uint32_t>(result)).U8(type).Str(name).Guid(key);
    return b.bytes;
}

std::vector<std::uint8_t> UniqueKeyAnswer(std::uint8_t result, const engine::Guid& key, const std::string& name) {
    PacketBody b;
    b.U8(result);
    // Results 0 and 1 both carry the key and name; for any other result the body ends after the
    // result byte.
    if (result == 0 || result == 1) b.Guid(key).Str(name);
    return b.bytes;
}

std::vector<std::uint8_t> CreateAccountAnswer(const std::string& name, const engine::Guid& key, std::uint32_t userIndex,
                                              const AccountResources& res) {
    PacketBody b;
    b.U8(0).Str(name).Guid(key).U32(userIndex);
    // Not WriteResources: this body has no m_RechargeSec, m_MissionSlotCnt or m_MarketReview, and
    // using the helper would insert them.
    b.U32(res.m_Point).U32(res.m_Cash).U32(res.m_Ball).U32(res.m_PlayTicket).U16(res.m_ItemInvenCnt);
    return b.bytes;
}

// The result picks the layout. Result 0 sends m_TeamDBKey after the resources, result 3 sends
// m_TeamIndex in that place and stops at the name, and other results send the result byte alone.
std::vector<std::uint8_t> LoginAnswer::Bytes() const {
    PacketBody b;
    b.U8(m_Result);
    if (m_Result == 0) {
        b.U32(m_UserIndex);
        WriteResources(b, m_Resources);
        b.U32(m_TeamDBKey).Str(m_TeamName).U16(m_NewMailCount).U32(m_Flags);
        b.U32(static_cast<std::uint32_t>(m_AttendanceCount)).U8(m_TutorialStep).U8(m_ChangeDevice);
        b.U16(m_MarketReviewRemainGames).U8(m_AdsViewCount).U8(m_PracticsCount);
    } else if (m_Result == 3) {
        b.U32(m_UserIndex);
        WriteResources(b, m_Resources);
        b.U32(m_TeamIndex).Str(m_TeamName);
    }
    return b.bytes;
}

std::vector<std::uint8_t> TeamCreateAnswer(std::uint8_t result, std::uint32_t teamKey, std::uint32_t teamIndex,
                                           const std::string& name) {
    PacketBody b;
    b.U8(result);
    if (result == 0) b.U32(teamKey).U32(teamIndex).Str(name);
    return b.bytes;
}

std::vector<std::uint8_t> BaseInfoAnswer::Bytes() const {
    PacketBody b;
    b.U32(m_TeamDBKey).U32(m_TeamIndex);
    // A team index of 0 ends the body after the two numbers.
    if (m_TeamIndex == 0) return b.bytes;
    b.Str(m_TeamName).U16(m_TeamLevel).U32(m_TeamExp).U16(m_CountryCode).U32(m_AceCardUID).U32(m_EmblemItemID);
    b.U16(0).U8(m_UsedCustomizing).Str(m_TeamEmblemName);
    // No count is written ahead of these bytes, so a change in the list's length changes the
    // layout unannounced.
    for (std::uint8_t v : m_TCDataList) b.U8(v);
    return b.bytes;
}

TokenRequest TokenRequest::Read(const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    TokenRequest q;
    r.U8();
    q.m_AccountType = r.U8();
    q.m_ProjectID = r.Ascii();
    q.m_MemberID = r.Ascii();
    q.m_Token = r.Ascii();
    return q;
}

UniqueKeyRequest UniqueKeyRequest::Read(const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    UniqueKeyRequest q;
    q.m_AccountType = r.U8();
    q.m_HasMember = r.U8() != 0;
    // With the flag at 0 the ids keep their defaults and no string is read.
    if (q.m_HasMember) {
        q.m_MemberID = r.Str();
        q.m_UserID = r.Str();
        r.Str();
        r.Str();
    }
    return q;
}

CreateAccountRequest CreateAccountRequest::Read(const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    CreateAccountRequest q;
    q.m_AccountType = r.U8();
    r.U8();
    q.m_Name = r.Str();
    q.m_Key = r.Guid();
    return q;
}

LoginRequest LoginRequest::Read(const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    LoginRequest q;
    q.m_Name = r.Str();
    q.m_AccountType = r.U8();
    r.U8();
    q.m_Key = r.Guid();
    q.m_Version = r.Str();
    r.U8();
    r.Str();
    q.m_DeviceID = r.Str();
    return q;
}

TeamCreateRequest TeamCreateRequest::Read(const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    TeamCreateRequest q;
    q.m_TeamIndex = r.U32();
    q.m_TeamName = r.Str();
    q.m_Nation = r.U16();
    q.m_AceCardID = r.U32();
    q.m_AceIndex = static_cast<std::int32_t>(r.U32());
    q.m_TeamItemID = r.U32();
    const std::uint8_t looks = r.U8();
    // The count byte allows 0 to 255 looks, and 0 leaves m_Looks empty.
    for (std::uint8_t i = 0; i < looks; ++i) {
        q.m_Looks.push_back(ReadPlayInfoLook(r, false));
    }
    return q;
}

}  // namespace ballpark::server
