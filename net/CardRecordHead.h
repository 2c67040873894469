#pragma once
// The part of a card record that the sign-in snapshot and the pack answers share, in body order:
// uint8 card type, int32 card uid, int32 table id, four int32 skill uids, a uint8 count of entries
// (each an int32 skill uid and its uint8 used points), uint16 ability points left, uint16 stat
// changes, uint8 level, int16 count, int32 exp, uint8 grade, int32 grade exp, uint8 batting order,
// uint8 position, uint8 stamina, uint8 condition. An entry for one of the four skills (the first
// that matches) puts its points beside that skill; any other uid is a position skill, kept in order
// with its points.
#include "cards/PlayerCard.h"
#include "foundation/Engine.h"

namespace ballpark {

class PacketReader;

// Reads that part into the record; false, at the entry that would be one position skill too many,
// when the record's eight places are full (the rest of the body is then not read). A cut body
// throws PacketReadError.
bool ReadCardRecordHead(PacketReader& r, MAKE_PLAYERCARD_INFO& info);

}  // namespace ballpark
