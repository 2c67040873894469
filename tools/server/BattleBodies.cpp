/*
 * Packs the battle lobby's records into packet bodies and reads game-end reports and logins back.
 * The order and width of the writes are the wire layout, so moving or widening one field shifts
 * what the reader finds after it. The team notices share their pieces: the base record serves both
 * the base info and the AI match answer, and the detail info strings together the player, item and
 * record writers. No state is kept between calls.
 */
#include "tools/server/BattleBodies.h"

namespace ballpark::server {

// Fixed arrays (skills, face, inventory) go out without a count, while the vectors are led by a
// count byte. That byte limits a list to 255 entries; 256 would be announced as 0.
void WriteOpponentPlayer(PacketBody& b, const OpponentPlayer& p) {
    b.U8(p.m_CardType).U32(p.m_CardUID).U32(p.m_TblCardID);
    for (std::uint32_t s : p.m_Skills) b.U32(s);
    b.U8(static_cast<std::uint8_t>(p.m_PositionSkills.size()));
    for (std::uint32_t s : p.m_PositionSkills) b.U32(s);
    b.U8(p.m_Level).U8(p.m_Grade).U8(p.m_BattingOrder).U8(p.m_DefPosition).F64(p.m_BData).U8(p.m_Condition);
    b.U8(static_cast<std::uint8_t>(p.m_LevelStats.size()));
    for (const auto& [stat, value] : p.m_LevelStats) b.U8(stat).U8(value);
    b.U8(p.m_ChangedCount).U8(p.m_Skin);
    for (std::uint8_t f : p.m_Face) b.U8(f);
    b.U8(p.m_Body);
    for (std::uint32_t c : p.m_Inventory) b.U32(c);
    b.F32(p.m_Height).U8(p.m_UnderShirts).U8(p.m_Pants).U8(p.m_Guards).U8(p.m_Goggles).U8(p.m_Armband);
    b.U8(p.m_Hand).U8(p.m_Form).Str(p.m_BackName).Str(p.m_PlayerName).U8(p.m_BackNo);
}

void WriteOpponentItem(PacketBody& b, const OpponentItem& item) {
    b.U32(item.m_UID).U32(item.m_TblID).U8(item.m_Grade).U8(item.m_Level).U8(item.m_BaseOptionType);
    b.U8(item.m_BaseOptionValue).U8(item.m_ContainerType).U8(item.m_EquipSlot).U32(item.m_EquipCardUID);
    b.U8(static_cast<std::uint8_t>(item.m_Trainings.size()));
    for (const auto& [type, value] : item.m_Trainings) b.U8(type).U8(value);
    // The signed count is sent as its 32-bit pattern. The zero byte after it has no field in
    // OpponentItem but holds its place before the duration.
    b.U32(static_cast<std::uint32_t>(item.m_Count)).U8(0).U32(item.m_Duration).F64(item.m_Expire);
}

namespace {

// Ends with the ten m_TCData bytes, without a count. The social id and profile strings are left to
// OtherTeamBaseInfo, because the AI match answer does not carry them.
void WriteTeamBaseRecord(PacketBody& b, const OpponentTeam& t) {
    b.U32(t.m_TeamDBKey).U32(t.m_TeamIndex).Str(t.m_TeamName).U16(t.m_TeamLevel).U16(t.m_Region);
    b.U32(t.m_AceCardUID).U8(t.m_PitcherRot).U32(t.m_Trophies).U32(t.m_EmblemItemID).U8(t.m_UsedCustomizing);
    b.Str(t.m_EmblemName);
    for (std::uint8_t v : t.m_TCData) b.U8(v);
}

}  // namespace

std::vector<std::uint8_t> OtherTeamBaseInfo(const OpponentTeam& t, std::uint8_t result) {
    PacketBody b;
    b.U8(result);
    if (result != 0) return b.bytes;
    WriteTeamBaseRecord(b, t);
    b.Str(t.m_SocialID).Str(t.m_ProfileName).Str(t.m_ProfileURL);
    return b.bytes;
}

std::vector<std::uint8_t> AIMatchAnswer(const OpponentTeam& t, std::uint8_t result) {
    PacketBody b;
    // The zero byte is written for a failure too, so a refused answer is two bytes long, where the
    // team notices send one.
    b.U8(result).U8(0);
    if (result == 0) WriteTeamBaseRecord(b, t);
    return b.bytes;
}

namespace {

// A record takes 64 bytes, the card uid and 15 values of four bytes each, so two records with
// their count byte take 129. Negative values keep their two's complement pattern.
void WriteRecords(PacketBody& b, const std::vector<OpponentRecord>& records) {
    b.U8(static_cast<std::uint8_t>(records.size()));
    for (const OpponentRecord& r : records) {
        b.U32(r.m_CardUID);
        for (std::int32_t v : r.m_Values) b.U32(static_cast<std::uint32_t>(v));
    }
}

}  // namespace

std::vector<std::uint8_t> OtherTeamDetailInfo(const OpponentTeam& t, std::uint8_t result) {
    PacketBody b;
    b.U8(result);
    if (result != 0) return b.bytes;
    b.U32(t.m_TeamDBKey).U8(static_cast<std::uint8_t>(t.m_Players.size()));
    for (const OpponentPlayer& p : t.m_Players) WriteOpponentPlayer(b, p);
    b.U8(static_cast<std::uint8_t>(t.m_Items.size()));
    for (const OpponentItem& item : t.m_Items) WriteOpponentItem(b, item);
    WriteRecords(b, t.m_BatterRecords);
    WriteRecords(b, t.m_PitcherRecords);
    return b.bytes;
}

std::vector<std::uint8_t> JoinAnswer(std::uint8_t result, std::uint8_t status, std::uint8_t requestType,
                                     std::uint8_t level, std::int32_t matchUID) {
    PacketBody b;
    b.U8(result);
    // Results 0 and 1 give an eight-byte body; any other result is sent as a single byte.
    if (result == 0 || result == 1)
        b.U8(status).U8(requestType).U8(level).U32(static_cast<std::uint32_t>(matchUID));
    return b.bytes;
}

std::vector<std::uint8_t> JoinEvent(std::int32_t matchUID, std::uint32_t awayKey, std::uint32_t homeKey,
                                    std::uint8_t status, std::uint8_t level) {
    // The empty string holds a place between the home key and the status and must stay for the
    // later fields to line up.
    return PacketBody().U32(static_cast<std::uint32_t>(matchUID)).U32(awayKey).U32(homeKey).Str("").U8(status).U8(level).bytes;
}

std::optional<std::uint8_t> ReportedResult(const std::vector<std::uint8_t>& report, bool bEvent) {
    // The match uid, and for an event report its flag byte and int32 level.
    const std::size_t at = bEvent ? 9 : 4;
    // The offset itself must lie inside the report: an event report of 10 bytes has its result in
    // byte 9, and one of 9 bytes gives none.
    if (report.size() <= at) return std::nullopt;
    return report[at];
}

std::vector<std::uint8_t> GameEndNotice(bool bEvent, std::uint8_t result, std::uint32_t points, std::uint32_t balls,
                                        const std::optional<GameEndPackage>& package) {
    PacketBody b;
    b.U8(0).U32(0).U8(result);
    // An event notice ends here after six bytes; points, balls and package are ignored for it.
    if (bEvent) return b.bytes;
    b.U32(points).U32(balls);
    // A package with slot 0 counts as no package, since a slot byte of 0 tells the reader that
    // nothing follows.
    if (package && package->m_Slot != 0)
        b.U8(package->m_Slot).U8(package->m_State).U8(package->m_ItemLv).U32(package->m_ItemID);
    else
        b.U8(0);
    return b.bytes;
}

std::vector<std::uint8_t> ObjectedGameEnd() { return PacketBody().U8(1).U32(0).U8(0).bytes; }

BattleLogin ReadBattleLogin(const std::vector<std::uint8_t>& body) {
    // The reader moves forward with each call, so the statements follow the wire order, and the
    // reads whose values are dropped must stay to reach the fields behind them.
    BodyReader r(body);
    BattleLogin l;
    l.m_Name = r.Str();
    l.m_AccountType = r.U8();
    r.U8();
    l.m_Key = r.Guid();
    r.Str();
    r.U8();
    r.Str();
    l.m_DeviceID = r.Str();
    l.m_UserID = r.Str();
    l.m_ProfileName = r.Str();
    l.m_ProfileURL = r.Str();
    return l;
}

}  // namespace ballpark::server
