/*
 * Turns team card and equipment changes into packets and reads the replies back into plain
 * records. Each request prepares its packet, writes the fields and ends it, so the order of the
 * Write calls is the wire format. Each Read fills a local record in the same strict order and
 * returns it whole; an exception part way therefore leaves the caller without a half-filled
 * answer. Callers look at m_Result first, because most answers stop there when it is not 0 and the
 * later fields keep their defaults.
 */
#include "ui/team/TeamCardPackets.h"

#include <string>

#include "cards/PlayerCardManager.h"
#include "foundation/PlayerTypes.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"

namespace ballpark {

namespace {

constexpr PACKET_ENCRYPT_TYPE kPlain = PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE;

// Names the answer in the message, so a failed read can be traced to its packet type.
void Check(bool ok, const char* answer, const std::string& what) {
    if (!ok) throw PacketReadError(std::string(answer) + ": " + what);
}

// A slot kind of the answers: 1 starting pitcher, 2 starting batter, 3 inventory.
void CheckSlot(uint8_t slot, const char* answer) {
    Check(slot >= 1 && slot <= 3, answer, "slot kind " + std::to_string(slot) + " is none of 1-3");
}

// A place a card can take: 0-9, a substitute batter (100) or pitcher (101).
void CheckPosition(uint8_t position, const char* answer) {
    Check(position <= 9 || position == static_cast<uint8_t>(DEF_POSITION::ePDP_SUB_BATTER) ||
              position == static_cast<uint8_t>(DEF_POSITION::ePDP_SUB_PITCHER),
          answer, "position " + std::to_string(position) + " names no place");
}

// Reads just the slot and card id. Batting order and position stay 0 here, since the two swap
// answers carry them at different places.
TeamCardSwapSide ReadSide(PacketReader& r, const char* answer) {
    TeamCardSwapSide side;
    side.m_Slot = r.ReadByte();
    CheckSlot(side.m_Slot, answer);
    side.m_CardID = static_cast<uint32_t>(r.ReadInt32());
    return side;
}

}  // namespace

uint8_t TeamCardRequests::ChangeKind(int32_t swapType, int32_t firstPosition, int32_t secondPosition) {
    constexpr int32_t kSub = static_cast<int32_t>(DEF_POSITION::ePDP_SUB_BATTER);
    // This test comes before the swap type and overrides it: a line-up change between positions 4
    // and 6 gives 1, but with a substitute batter on either side it gives 0. A substitute pitcher
    // does not trigger it.
    if (firstPosition == kSub || secondPosition == kSub) return 0;
    if (swapType == static_cast<int32_t>(PLAYERCARD_SWAP_TYPE::ePCT_CHANGE_LINEUP)) return 1;
    if (swapType == static_cast<int32_t>(PLAYERCARD_SWAP_TYPE::ePCT_CHANGE_POSITION)) return 2;
    return 0;
}

bool TeamCardRequests::Swap(PacketWriter& w, uint8_t firstSlot, uint32_t firstID, uint8_t secondSlot, uint32_t secondID,
                            uint8_t changeKind) {
    w.PacketPrepare(PACKET_TYPE::R_TEAMCARD_SWAP, kPlain);
    w.Write(firstSlot);
    // The casts in these requests choose the Write overload and with it the number of bytes sent,
    // so dropping or changing one can shift every field after it.
    w.Write(static_cast<int32_t>(firstID));
    w.Write(secondSlot);
    w.Write(static_cast<int32_t>(secondID));
    w.Write(changeKind);
    return w.PacketEnd();
}

bool TeamCardRequests::AutoSwap(PacketWriter& w, const std::vector<AutoEntry>& entries) {
    w.PacketPrepare(PACKET_TYPE::R_TEAMCARD_AUTO_SWAP, kPlain);
    // The count travels as one byte, so the list may hold at most 255 entries for it to match what
    // follows.
    w.Write(static_cast<uint8_t>(entries.size()));
    for (const AutoEntry& e : entries) {
        w.Write(e.m_FirstSlot);
        w.Write(static_cast<int32_t>(e.m_FirstID));
        w.Write(e.m_SecondSlot);
        w.Write(static_cast<int32_t>(e.m_SecondID));
    }
    return w.PacketEnd();
}

bool TeamCardRequests::LevelUp(PacketWriter& w, uint32_t cardID) {
    w.PacketPrepare(PACKET_TYPE::R_TEAMCARD_LEVELUP, kPlain);
    w.Write(cardID);
    w.Write(static_cast<uint8_t>(0));
    return w.PacketEnd();
}

bool TeamCardRequests::ItemEquip(PacketWriter& w, uint8_t equipSlot, uint32_t itemID) {
    w.PacketPrepare(PACKET_TYPE::R_ITEM_EQUIP, kPlain);
    w.Write(static_cast<int32_t>(0));
    w.Write(equipSlot);
    w.Write(static_cast<int32_t>(itemID));
    return w.PacketEnd();
}

bool TeamCardRequests::EmblemEquip(PacketWriter& w, uint32_t itemID) {
    w.PacketPrepare(PACKET_TYPE::R_EMBLEM_ITEM_EQUIP, kPlain);
    w.Write(static_cast<int32_t>(itemID));
    return w.PacketEnd();
}

bool TeamCardRequests::Change(PacketWriter& w, uint32_t cardID, uint32_t newCardTblID) {
    w.PacketPrepare(PACKET_TYPE::R_TEAMCARD_CHANGE, kPlain);
    w.Write(cardID);
    w.Write(newCardTblID);
    return w.PacketEnd();
}

TeamCardSwapAnswer TeamCardSwapAnswer::Read(PacketReader& r) {
    static constexpr const char* kName = "A_TEAMCARD_SWAP";
    TeamCardSwapAnswer a;
    a.m_First = ReadSide(r, kName);
    a.m_Second = ReadSide(r, kName);
    a.m_ChangeKind = r.ReadByte();
    // Checked before the result is read, so even a refused swap must carry valid slots and a valid
    // change kind.
    Check(a.m_ChangeKind <= 2, kName, "change kind " + std::to_string(a.m_ChangeKind) + " is none of 0-2");
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    // The second slot's values (what the first card takes) come first.
    a.m_Second.m_BattingOrder = r.ReadByte();
    a.m_Second.m_Position = r.ReadByte();
    a.m_First.m_BattingOrder = r.ReadByte();
    a.m_First.m_Position = r.ReadByte();
    // Positions are checked only on success, as a refused swap returns above without them.
    CheckPosition(a.m_Second.m_Position, kName);
    CheckPosition(a.m_First.m_Position, kName);
    return a;
}

TeamCardAutoSwapAnswer TeamCardAutoSwapAnswer::Read(PacketReader& r) {
    static constexpr const char* kName = "A_TEAMCARD_AUTO_SWAP";
    TeamCardAutoSwapAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    const uint8_t count = r.ReadByte();
    // The byte counter is enough: count is at most 255, so i reaches it without wrapping.
    for (uint8_t i = 0; i < count; ++i) {
        TeamCardSwapAnswer e;
        e.m_First = ReadSide(r, kName);
        // Unlike the single swap answer, order and position follow directly after each side's id,
        // first side first. They still mean what the other card of the pair takes.
        e.m_First.m_BattingOrder = r.ReadByte();
        e.m_First.m_Position = r.ReadByte();
        e.m_Second = ReadSide(r, kName);
        e.m_Second.m_BattingOrder = r.ReadByte();
        e.m_Second.m_Position = r.ReadByte();
        CheckPosition(e.m_First.m_Position, kName);
        CheckPosition(e.m_Second.m_Position, kName);
        // Reached only when both positions passed; one bad entry throws and drops the entries
        // gathered before it too.
        a.m_Entries.push_back(e);
    }
    return a;
}

TeamCardLevelUpAnswer TeamCardLevelUpAnswer::Read(PacketReader& r) {
    TeamCardLevelUpAnswer a;
    a.m_CardID = r.ReadUInt32();
    (void)r.ReadByte();
    a.m_Result = r.ReadByte();
    // The card id is already filled in at this point, so a refused level-up can still be matched
    // to its card.
    if (a.m_Result != 0) return a;
    a.m_Level = r.ReadByte();
    a.m_CardCount = r.ReadUInt32();
    a.m_Point = r.ReadUInt32();
    return a;
}

ItemEquipAnswer ItemEquipAnswer::Read(PacketReader& r) {
    ItemEquipAnswer a;
    a.m_CardUID = static_cast<uint32_t>(r.ReadInt32());
    a.m_EquipSlot = r.ReadByte();
    a.m_MainItemID = static_cast<uint32_t>(r.ReadInt32());
    a.m_Result = r.ReadByte();
    // Read for every result, with no early return: the field is in the body even when the equip
    // was refused.
    a.m_SubItemID = static_cast<uint32_t>(r.ReadInt32());
    return a;
}

EmblemItemEquipAnswer EmblemItemEquipAnswer::Read(PacketReader& r) {
    EmblemItemEquipAnswer a;
    a.m_MainItemID = r.ReadUInt32();
    a.m_Result = r.ReadByte();
    // On a refusal only the main item id and the result are set.
    if (a.m_Result != 0) return a;
    a.m_EmblemItemID = r.ReadUInt32();
    a.m_SubItemID = static_cast<uint32_t>(r.ReadInt32());
    return a;
}

TeamCardChangeAnswer TeamCardChangeAnswer::Read(PacketReader& r) {
    TeamCardChangeAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_CardID = r.ReadUInt32();
    a.m_NewCardTblID = r.ReadUInt32();
    a.m_Cash = r.ReadUInt32();
    return a;
}

}  // namespace ballpark
