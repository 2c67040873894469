// The fielders' part of the hit-time dump: the match mode writes it into its in-memory buffer at the
// moment of a hit and reads it back when it restarts the hit. One record per fielding slot from the
// first baseman (2) to the right fielder (8), little-endian, no header:
//     3 x float32 position | 4 x float32 rotation (x, y, z, w) | uint16 last motion |
//     uint8 notify command | uint8 current status id (0: idle) | [one status record when not 0]
// The whole block is read and checked before any fielder is touched, so a cut or damaged buffer
// leaves the fielding side as it was.
#include <stdexcept>
#include <string>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

void TBAETeam::WriteDefenderDump(BinaryWriter& bw, const DefenderDumpBlock& block) {
    for (const DefenderDump& d : block) {
        TBAEPlayer::WriteDumpPlace(bw, d.position, d.rotation);
        bw.WriteUInt16(TBAEPlayer::DumpMotion(d.motion));
        bw.WriteByte(static_cast<uint8_t>(d.command));
        const uint8_t id = TBAEPlayer::DumpStatusID(d.status.get());
        bw.WriteByte(id);
        if (id != 0) TBAEPlayer::WriteDumpStatus(bw, *d.status);
    }
}

TBAETeam::DefenderDumpBlock TBAETeam::ReadDefenderDump(BinaryReader& br) {
    DefenderDumpBlock block;
    for (std::size_t i = 0; i < block.size(); ++i) {
        DefenderDump& d = block[i];
        TBAEPlayer::ReadDumpPlace(br, d.position, d.rotation);
        d.motion = TBAEPlayer::ReadDumpMotion(br.ReadUInt16());
        const uint8_t command = br.ReadByte();
        d.command = static_cast<NOTIFY_COMMAND>(command);
        if (!Enum<NOTIFY_COMMAND>::IsDefined(d.command))
            throw InvalidDataError("the hit-time dump of fielding slot " + std::to_string(kFirstDumpedFielder + i) +
                                   ": notify command " + std::to_string(command) + " is out of range");
        if (const uint8_t id = br.ReadByte(); id != 0) d.status = TBAEPlayer::ReadDumpStatus(br, id);
    }
    return block;
}

void TBAETeam::DumpDefender(BinaryWriter& bw) {
    DefenderDumpBlock block;
    for (std::size_t i = 0; i < block.size(); ++i) {
        TBAEPlayer* f = m_DefenderLineupList[kFirstDumpedFielder + i].get();
        if (!f)
            throw std::logic_error("TBAETeam::DumpDefender: fielding slot " + std::to_string(kFirstDumpedFielder + i) +
                                   " is empty");
        block[i] = {f->GetPosition(), f->GetRotation(), f->LAST_MOTION(), f->NCommand(), f->CopyDumpStatus()};
    }
    WriteDefenderDump(bw, block);
}

void TBAETeam::DumpReadDefender(BinaryReader& br, TBAETeam* /*tTeam*/) {
    const DefenderDumpBlock block = ReadDefenderDump(br);
    for (std::size_t i = 0; i < block.size(); ++i) {
        TBAEPlayer* f = m_DefenderLineupList[kFirstDumpedFielder + i].get();
        if (!f) continue;
        const DefenderDump& d = block[i];
        f->SetPosition(d.position);
        f->SetRotation(d.rotation);
        if (d.motion != PLAYER_MOTION_TYPE::ePMT_NONE) f->PlayAnimationForce(d.motion, 0.0f);
        f->NCommand(d.command);
        if (d.status) f->RestoreDumpStatus(*d.status);
    }
}

}  // namespace ballpark
