/*
 * Serialises the play-information record into a flat byte sequence with no field tags, so the
 * order of the writes is the format. Bytes walks the blocks from cards to advert state, handing
 * each card to WritePlayInfoCard, which ends with WritePlayInfoLook. Variable lists are preceded
 * by their count, while fixed arrays are written bare. ReadPlayInfoLook mirrors the look writer,
 * and the two must change together.
 */
#include "tools/server/PlayInfoBody.h"

namespace ballpark::server {

namespace {

// Keeps the low byte only, so a list must hold at most 255 entries for its count to match: 256
// would be written as 0.
std::uint8_t Count8(std::size_t n) { return static_cast<std::uint8_t>(n); }

}  // namespace

void WritePlayInfoLook(PacketBody& b, const PlayInfoLook& l) {
    b.U8(l.m_ChangedCount).U8(l.m_SkinType);
    for (std::uint8_t v : l.m_Face) b.U8(v);
    b.U8(l.m_Body);
    for (std::uint32_t v : l.m_Inventory) b.U32(v);
    b.F32(l.m_Height).U8(l.m_Undershirt).U8(l.m_Pants).U8(l.m_Guards).U8(l.m_Goggles).U8(l.m_Armband);
    b.U8(l.m_Hand).U8(l.m_Form).Str(l.m_BackName).Str(l.m_PlayerName).U8(l.m_BackNo);
}

// Without the changed count no byte is consumed for it and the field keeps its default 0. Each
// read sits in its own statement because the order of reads has to follow the order of bytes.
PlayInfoLook ReadPlayInfoLook(BodyReader& r, bool withChangedCount) {
    PlayInfoLook l;
    if (withChangedCount) l.m_ChangedCount = r.U8();
    l.m_SkinType = r.U8();
    for (std::uint8_t& v : l.m_Face) v = r.U8();
    l.m_Body = r.U8();
    for (std::uint32_t& v : l.m_Inventory) v = r.U32();
    l.m_Height = r.F32();
    l.m_Undershirt = r.U8();
    l.m_Pants = r.U8();
    l.m_Guards = r.U8();
    l.m_Goggles = r.U8();
    l.m_Armband = r.U8();
    l.m_Hand = r.U8();
    l.m_Form = r.U8();
    l.m_BackName = r.Str();
    l.m_PlayerName = r.Str();
    l.m_BackNo = r.U8();
    return l;
}

namespace {

void WriteCount(PacketBody& b, const PlayInfoBody::Count& c) {
    // The casts keep the bit pattern of negative counts: -1 goes out as 0xFFFFFFFF.
    b.U32(c.m_UID).U32(static_cast<std::uint32_t>(c.m_NowCount)).U32(static_cast<std::uint32_t>(c.m_GoalCount));
    b.U8(c.m_Recv);
}

}  // namespace

void WritePlayInfoCard(PacketBody& b, const PlayInfoCard& c) {
    b.U8(c.m_CardType).U32(c.m_CardUID).U32(c.m_TblCardID);
    // The four skill uids have no count before them, so unused places are still written, as 0.
    for (std::uint32_t s : c.m_SkillUID) b.U32(s);
    b.U8(Count8(c.m_UsedPoints.size()));
    for (const auto& [id, points] : c.m_UsedPoints) b.U32(id).U8(points);
    b.U16(c.m_RemainAP).U16(c.m_StatChangeCount).U8(c.m_Level).U16(static_cast<std::uint16_t>(c.m_CardCount));
    b.U32(static_cast<std::uint32_t>(c.m_CardExp)).U8(c.m_Grade).U32(static_cast<std::uint32_t>(c.m_GradeExp));
    b.U8(c.m_BattingOrder).U8(c.m_DefPosition).U8(c.m_Stamina).U8(c.m_Condition);
    b.F64(c.m_dfBData).U8(c.m_LastStatType).U8(c.m_RestCount);
    // Level-up entries are two bytes each, and the types are written exactly as stored, with no
    // shift applied here.
    b.U8(Count8(c.m_LevelUpStats.size()));
    for (const auto& [type, value] : c.m_LevelUpStats) b.U8(type).U8(value);
    WritePlayInfoLook(b, c.m_Look);
}

std::vector<std::uint8_t> PlayInfoBody::Bytes() const {
    PacketBody b;
    b.U8(Count8(m_Cards.size()));
    for (const PlayInfoCard& c : m_Cards) WritePlayInfoCard(b, c);

    // Items are the one block here with a 16-bit count; the nested training list goes back to a
    // single byte.
    b.U16(static_cast<std::uint16_t>(m_Items.size()));
    for (const PlayInfoItem& i : m_Items) {
        b.U32(i.m_UID).U32(i.m_TblID).U8(i.m_Grade).U8(i.m_Level).U32(i.m_LevelExp).U8(i.m_BaseOptionType);
        b.U8(i.m_BaseOptionValue).U8(i.m_ContainerType).U8(i.m_EquipSlot).U32(i.m_EquipCardUID);
        b.U8(Count8(i.m_Training.size()));
        for (const auto& [type, value] : i.m_Training) b.U8(type).U8(value);
        // The literal 0 after the lock is a byte with no field in PlayInfoItem; dropping it would
        // shift everything after it.
        b.U32(i.m_Count).U8(i.m_Locked).U8(0).U32(i.m_DurationTime).F64(i.m_ExpireTime);
    }

    b.U8(Count8(m_PackageSlots.size()));
    for (const PackageSlot& s : m_PackageSlots)
        b.U8(s.m_Number).U8(s.m_State).U32(s.m_ItemID).U8(s.m_ItemLv).U32(s.m_Count).U8(s.m_Reduction).U32(s.m_RemainSec);

    b.U8(m_PitcherRot);
    // Ten win and loss pairs and then eleven team values, both without a count, so changing either
    // array's size changes the layout.
    for (const auto& [wins, losses] : m_LeagueRecords) b.U32(wins).U32(losses);
    for (std::int32_t v : m_LeagueTeamRecords) b.U32(static_cast<std::uint32_t>(v));

    // The four blocks keep the array's order, and an empty one still writes its 0 count so that
    // the next block is found. A record is a uid and 15 values, 64 bytes in all.
    for (const std::vector<Record>& block : m_CardRecords) {
        b.U8(Count8(block.size()));
        for (const Record& r : block) {
            b.U32(r.m_CardUID);
            for (std::int32_t v : r.m_Values) b.U32(static_cast<std::uint32_t>(v));
        }
    }

    // The mission count comes after the daily reward flag and the remaining seconds, not at the
    // start of the block.
    b.U8(m_DailyMissionRewardRecv).U32(m_DailyMissionRemainSec).U8(Count8(m_Missions.size()));
    for (const Count& m : m_Missions) WriteCount(b, m);
    b.U8(Count8(m_Achievements.size()));
    for (const Count& a : m_Achievements) WriteCount(b, a);

    b.U8(Count8(m_SavePlays.size()));
    for (const SavePlay& s : m_SavePlays)
        b.U8(s.m_GameMode).U8(s.m_GameType).U8(s.m_PlayInning).U8(s.m_Advertise).U32(s.m_ChallengeStageID);

    b.U8(Count8(m_BuyLimits.size()));
    for (const auto& [uid, count] : m_BuyLimits) b.U32(uid).U32(count);

    // The event league stands between the purchase limits and the challenges as a plain 32-bit
    // value, written even when it is 0.
    b.U32(static_cast<std::uint32_t>(m_EventLeague));
    b.U8(Count8(m_Challenges.size()));
    for (const Challenge& c : m_Challenges) b.U8(c.m_Type).U8(c.m_ID).U8(c.m_ClearLevel).U8(c.m_LoseCount).U8(c.m_State);
    b.U8(Count8(m_EventRewards.size()));
    for (const Reward& r : m_EventRewards) b.U8(r.m_Type).U8(r.m_ID).U8(r.m_ClearLevel);

    // These three timers and the flag belong to no list, so they are present in every body, as are
    // the advert fields that end it.
    b.U8(m_DailyRecv).U32(m_DailySec).U32(m_EventSec).U32(m_LeagueUpSec);
    b.U8(Count8(m_Specials.size()));
    for (const Special& s : m_Specials)
        b.U32(s.m_ShopID).U8(s.m_ShopTypeSent).U8(s.m_ProductTypeSent).U32(s.m_ProductID).U32(s.m_Count).U8(s.m_MoneyType);

    b.U32(m_AdsCoolTimeSec).U8(m_AdsRewardUID).U8(m_AdsViewCount);
    return b.bytes;
}

}  // namespace ballpark::server
