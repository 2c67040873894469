/*
 * Writes the three requests field by field and parses two of the answers into records returned by
 * value. Both answer readers begin with ReadHead and go on only when its result is 0. The calls
 * stand in wire order, so swapping two of them still compiles but shifts the fields on the wire.
 */
#include "ui/custom/CustomizingPackets.h"

#include "net/CostumePacket.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"

namespace ballpark {

namespace {

constexpr PACKET_ENCRYPT_TYPE kPlain = PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE;

CustomizeAnswerHead ReadHead(PacketReader& r) {
    CustomizeAnswerHead head;
    head.m_Result = r.ReadByte();
    // Any non-zero result ends the head here; the point and ids keep their zeros, so callers test
    // m_Result before using them.
    if (head.m_Result != 0) return head;
    head.m_Point = r.ReadUInt32();
    head.m_CardUID = r.ReadUInt32();
    head.m_UsedItemUID = r.ReadUInt32();
    return head;
}

}  // namespace

bool CustomizingRequests::Customize(PacketWriter& w, uint32_t cardUID, const PlayerCostumeData& look) {
    w.PacketPrepare(PACKET_TYPE::R_TEAMCARD_CUSTOMIZE, kPlain);
    w.Write(cardUID);
    CostumePacket::WriteLook(w, look, CostumePacket::Hand::kWritten);
    return w.PacketEnd();
}

bool CustomizingRequests::CustomizeName(PacketWriter& w, uint32_t cardUID, const std::string& backName,
                                        const std::string& playerName, uint8_t backNo) {
    w.PacketPrepare(PACKET_TYPE::R_TEAMCARD_CUSTOMIZE_NAME, kPlain);
    w.Write(cardUID);
    w.WriteUnicode(backName);
    w.WriteUnicode(playerName);
    w.Write(backNo);
    return w.PacketEnd();
}

bool CustomizingRequests::ItemEquip(PacketWriter& w, uint32_t cardUID, uint8_t equipSlot, uint32_t itemUID) {
    w.PacketPrepare(PACKET_TYPE::R_ITEM_EQUIP, kPlain);
    // The ids go out as int32 with their bits unchanged: 4294967295 is written as -1.
    w.Write(static_cast<int32_t>(cardUID));
    w.Write(equipSlot);
    w.Write(static_cast<int32_t>(itemUID));
    return w.PacketEnd();
}

TeamCardCustomizeAnswer TeamCardCustomizeAnswer::Read(PacketReader& r) {
    TeamCardCustomizeAnswer a;
    a.m_Head = ReadHead(r);
    // A result of 0 with nothing after the head returns a default look and m_HasLook still false.
    if (a.m_Head.m_Result != 0 || r.Remaining() == 0) return a;
    CostumePacket::ReadLook(r, a.m_Look);
    a.m_HasLook = true;
    return a;
}

TeamCardCustomizeNameAnswer TeamCardCustomizeNameAnswer::Read(PacketReader& r) {
    TeamCardCustomizeNameAnswer a;
    a.m_Head = ReadHead(r);
    if (a.m_Head.m_Result != 0) return a;
    a.m_ChangedCount = r.ReadByte();
    a.m_BackName = r.ReadString();
    a.m_PlayerName = r.ReadString();
    a.m_BackNo = r.ReadByte();
    return a;
}

}  // namespace ballpark
