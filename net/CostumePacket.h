#pragma once
// The look of one player card as the servers carry it: read from the sign-in's card block and the
// opponent's detail notice, written into the team-creation and player-card purchase requests.
//
// Read order: changed count, skin type, ten face values, body value, four costume item uids,
// float height, undershirt, pants, guards, goggles, armband, hand, form, back name, player name,
// back number. A byte outside its list or a height that is not a finite number throws
// CostumePacketError; a cut body throws the reader's PacketReadError. Either way the look is left
// half filled, so callers drop it with the rest of the packet.
#include "foundation/Engine.h"
#include "net/PacketReader.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {

class PacketWriter;

// A look the peer sent with a value no look has: a malformed packet like a cut one.
class CostumePacketError : public PacketReadError {
public:
    using PacketReadError::PacketReadError;
};

class CostumePacket {
public:
    static void Read(PacketReader& r, PlayerCostumeData& look);
    // The look alone, without the names and number: changed count through form (the look-change
    // answer's layout).
    static void ReadLook(PacketReader& r, PlayerCostumeData& look);
    // What the hand byte of a written look holds: the look's hand, or 0 where the request leaves
    // it to the server.
    enum class Hand { kWritten, kZero };
    // The write order: skin type, ten face values, body value, four costume item uids, height,
    // undershirt, pants, guards, goggles, armband, hand, form, back name, player name (UTF-16),
    // back number.
    static void Write(PacketWriter& w, const PlayerCostumeData& look, Hand hand);
    // The look alone: skin type through form (the look-change request's layout).
    static void WriteLook(PacketWriter& w, const PlayerCostumeData& look, Hand hand);
};

}  // namespace ballpark
