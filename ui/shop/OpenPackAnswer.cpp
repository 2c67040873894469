/*
 * Turns the body of a pack-opening answer into a record by reading it strictly front to back: the
 * fields carry no tags, so a skipped or reordered read would shift everything after it. Read
 * branches on the packet type before and after the money totals, then hands the counted lists to
 * ReadCard and ReadItem. Bad values throw PacketReadError, so the caller gets no half-filled
 * record.
 */
#include "ui/shop/OpenPackAnswer.h"

#include <string>

#include "net/CardRecordHead.h"
#include "net/PacketReader.h"

namespace ballpark {

namespace {

using P = PACKET_TYPE;

std::string Name(PACKET_TYPE ePacket) { return Enum<PACKET_TYPE>::ToString(ePacket); }

}  // namespace

bool OpenPackAnswer::IsOpenPackAnswer(PACKET_TYPE ePacket) {
    switch (ePacket) {
        case P::A_REWARD_PACKAGE_OPEN:
        case P::A_SHOP_PACKAGE_OPEN:
        case P::A_SHOP_PACKAGE_PURCHASE:
        case P::A_EVENT_CHALLENGE_REWARD:
        case P::A_ACHIEVEMENT_REWARD:
        case P::A_ADS_REWARD_REWARD: return true;
        default: return false;
    }
}

MAKE_PLAYERCARD_INFO OpenPackAnswer::ReadCard(PacketReader& r) {
    MAKE_PLAYERCARD_INFO info;
    info.Initialize();
    if (!ReadCardRecordHead(r, info))
        throw PacketReadError("pack card " + std::to_string(info.m_CardUID) + " carries more than " +
                              std::to_string(info.m_PositionSkillUID.size()) + " position skills");
    // Stored one lower than sent: 3 becomes 2, and a sent 0 becomes 255 through the cast to a
    // byte.
    info.m_LastStatType[0] = static_cast<std::uint8_t>(r.ReadByte() - 1);
    info.m_RestCount = r.ReadByte();
    return info;
}

ITEM_BASE OpenPackAnswer::ReadItem(PacketReader& r) {
    ITEM_BASE item;
    item.m_UID = r.ReadUInt32();
    item.m_tblID = r.ReadUInt32();
    item.m_Count = r.ReadUInt32();
    item.m_Grade = r.ReadByte();
    item.m_Level = r.ReadByte();
    item.m_LevelExp = r.ReadUInt32();
    item.m_BaseOptionType = r.ReadByte();
    item.m_BaseOptionValue = r.ReadByte();
    const std::uint8_t training = r.ReadByte();
    // Checked before the loop, because i goes to SetTrainingOption as the slot number and must
    // stay below kTrainingCount.
    if (training > ITEM_BASE::kTrainingCount)
        throw PacketReadError("pack item " + std::to_string(item.m_UID) + " carries " + std::to_string(training) +
                              " training pairs, more than " + std::to_string(ITEM_BASE::kTrainingCount));
    for (std::uint8_t i = 0; i < training; ++i) {
        // The type is read into a local first: C++ does not fix the order in which arguments are
        // evaluated, so two reads inside one call could swap type and value.
        const std::uint8_t type = r.ReadByte();
        item.SetTrainingOption(i, type, r.ReadByte());
    }
    // Still has to be read, or the duration would start one byte early.
    r.ReadByte();  // not used
    item.m_DurationTime = r.ReadUInt32();
    item.m_ExpireTime = r.ReadDouble();
    item.m_ContainerType = 0;
    item.m_EquipSlot = 0;
    item.m_EquipCardUID = 0;
    return item;
}

OpenPackAnswer OpenPackAnswer::Read(PacketReader& r, PACKET_TYPE ePacket, bool bContents) {
    if (!IsOpenPackAnswer(ePacket)) throw PacketReadError(Name(ePacket) + " is not a pack-opening answer");
    OpenPackAnswer a;
    a.m_Packet = ePacket;
    a.m_Result = r.ReadByte();
    // The other fields keep their defaults here, so callers must look at m_Result before they use
    // them.
    if (a.m_Result != 0) return a;
    switch (ePacket) {
        case P::A_REWARD_PACKAGE_OPEN: {
            a.m_SlotIndex = r.ReadByte();
            const std::uint8_t state = r.ReadByte();
            // Compared as a raw byte, so that a number with no enumerator is rejected before the
            // cast to the enum.
            if (state > static_cast<std::uint8_t>(PACKAGE_SLOT_STATE::E_OPEN))
                throw PacketReadError(Name(ePacket) + ": slot state " + std::to_string(state) + " names no state");
            a.m_SlotState = static_cast<PACKAGE_SLOT_STATE>(state);
            a.m_SlotRemainSec = r.ReadInt32();
            a.m_GemFlag = r.ReadUInt32();
            break;
        }
        case P::A_SHOP_PACKAGE_OPEN: a.m_UsedItemUID = r.ReadUInt32(); break;
        case P::A_SHOP_PACKAGE_PURCHASE: a.m_ShopUID = r.ReadUInt32(); break;
        default: break;
    }
    a.m_Point = r.ReadUInt32();
    a.m_Cash = r.ReadUInt32();
    switch (ePacket) {
        case P::A_EVENT_CHALLENGE_REWARD:
            a.m_LeagueType = r.ReadByte();
            a.m_LeagueID = r.ReadByte();
            a.m_LeagueState = r.ReadByte();
            break;
        case P::A_ACHIEVEMENT_REWARD:
            a.m_AchievementUID = r.ReadUInt32();
            a.m_NextAchievementID = r.ReadUInt32();
            a.m_AchievementCount = r.ReadUInt32();
            break;
        case P::A_ADS_REWARD_REWARD:
            a.m_NextAdsRewardUID = r.ReadByte();
            a.m_AdsViewCount = r.ReadByte();
            a.m_AdsCoolTimeSec = r.ReadUInt32();
            break;
        default: break;
    }
    // Leaves the card and item bytes unread in r and both lists empty.
    if (!bContents) return a;
    const std::uint8_t cards = r.ReadByte();
    // An 8-bit i is enough: with a count of 255 the loop ends when i reaches 255, before it could
    // wrap.
    for (std::uint8_t i = 0; i < cards; ++i) a.m_Cards.push_back(ReadCard(r));
    const std::uint8_t items = r.ReadByte();
    for (std::uint8_t i = 0; i < items; ++i) a.m_Items.push_back(ReadItem(r));
    return a;
}

}  // namespace ballpark
