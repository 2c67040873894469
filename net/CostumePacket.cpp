/*
 * Converts a player card's look between packet bytes and PlayerCostumeData. Read and Write wrap
 * ReadLook and WriteLook and add the names and back number, so a change to the look's layout
 * reaches both the short and the long form. The directions are not mirror images: ReadLook expects
 * a leading changed count that WriteLook does not send, so written bytes cannot be read back as
 * they are.
 */
#include "net/CostumePacket.h"

#include <cmath>
#include <string>

#include "engine/enum/Enum.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"

namespace ballpark {

namespace {

// A byte that must name a value of E.
template <class E>
E EnumByte(std::uint8_t value) {
    const E e = static_cast<E>(value);
    if (!engine::Enum<E>::IsDefined(e))
        throw CostumePacketError("look: " + std::string(engine::Enum<E>::TypeName()) + " " + std::to_string(value) +
                                 " is not a value of its list");
    return e;
}

}  // namespace

void CostumePacket::Read(PacketReader& r, PlayerCostumeData& look) {
    ReadLook(r, look);
    look.m_BackName = r.ReadString();
    look.m_PlayerName = r.ReadString();
    look.m_BackNo = r.ReadByte();
}

void CostumePacket::ReadLook(PacketReader& r, PlayerCostumeData& look) {
    look.m_ChangedCount = r.ReadByte();
    look.m_SkinType = EnumByte<CS_SKIN_TYPE>(r.ReadByte());
    // E_MAX is itself an enumerator, so testing membership of the enum does not settle whether the
    // byte is a real skin.
    if (look.m_SkinType == CS_SKIN_TYPE::E_MAX) throw CostumePacketError("look: skin type 3 is not a skin");
    for (std::uint8_t& face : look.m_BSFaceValue) face = r.ReadByte();
    // Only the first body value travels; ReadLook leaves any others as they were.
    look.m_BSBodyValue[0] = r.ReadByte();
    for (std::uint32_t& item : look.m_CInventory) item = r.ReadUInt32();
    const float height = r.ReadFloat();
    // Checked before SetHeight, so NaN or infinity is never handed to the look.
    if (!std::isfinite(height)) throw CostumePacketError("look: the height is not a finite number");
    look.SetHeight(height);
    look.m_UnderShirts = EnumByte<CS_UNDER_SHIRTS>(r.ReadByte());
    look.m_PantsType = EnumByte<CS_PANTS>(r.ReadByte());
    look.m_GuardsType = EnumByte<CS_GUARDS>(r.ReadByte());
    look.m_GogglesType = EnumByte<CS_GOGGLES>(r.ReadByte());
    look.m_ArmbandType = EnumByte<CS_ARMBAND>(r.ReadByte());
    look.m_HandType = EnumByte<PLAYER_HAND>(r.ReadByte());
    // Unlike the enum bytes above, the form is taken as any value from 0 to 255.
    look.m_FormType = r.ReadByte();
}

void CostumePacket::Write(PacketWriter& w, const PlayerCostumeData& look, Hand hand) {
    WriteLook(w, look, hand);
    w.WriteUnicode(look.m_BackName);
    w.WriteUnicode(look.m_PlayerName);
    w.Write(look.m_BackNo);
}

void CostumePacket::WriteLook(PacketWriter& w, const PlayerCostumeData& look, Hand hand) {
    w.Write(static_cast<std::uint8_t>(look.m_SkinType));
    for (std::uint8_t face : look.m_BSFaceValue) w.Write(face);
    w.Write(look.m_BSBodyValue[0]);
    for (std::uint32_t item : look.m_CInventory) w.Write(item);
    w.Write(look.GetHeight());
    w.Write(static_cast<std::uint8_t>(look.m_UnderShirts));
    w.Write(static_cast<std::uint8_t>(look.m_PantsType));
    w.Write(static_cast<std::uint8_t>(look.m_GuardsType));
    w.Write(static_cast<std::uint8_t>(look.m_GogglesType));
    w.Write(static_cast<std::uint8_t>(look.m_ArmbandType));
    // With kZero the byte is still sent, since leaving it out would shift the form and everything
    // after it by one. The typed zero keeps both branches one byte wide.
    w.Write(hand == Hand::kWritten ? static_cast<std::uint8_t>(look.m_HandType) : std::uint8_t{0});
    w.Write(look.m_FormType);
}

}  // namespace ballpark
