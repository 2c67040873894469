// The fielders' part of the hit-time dump: the match mode writes it into its in-memory buffer at the
// moment of a hit and reads it back when it restarts the hit. One record per fielding slot from the
// first baseman (2) to the right fielder (8), little-endian, no header:
//     3 x float32 position | 4 x float32 rotation (x, y, z, w) | uint16 last motion |
//     uint8 notify command | uint8 current status id (0: idle) | [one status record when not 0]
// The whole block is read and checked before any fielder is touched, so a cut or damaged buffer
// leaves the fielding side as it was.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

constexpr int kFirstDumpedSlot = 2;

struct FielderDump {
    Vector3 position;
    Quaternion rotation;
    PLAYER_MOTION_TYPE motion = PLAYER_MOTION_TYPE::ePMT_NONE;
    NOTIFY_COMMAND command = NOTIFY_COMMAND::eNC_NONE;
    std::shared_ptr<TBAStatus> status;  // none when the fielder was idle
};

}  // namespace

void TBAETeam::DumpDefender(BinaryWriter& bw) {
    for (int slot = kFirstDumpedSlot; slot < kFielderCount; ++slot) {
        TBAEPlayer* f = m_DefenderLineupList[static_cast<std::size_t>(slot)].get();
        if (!f) throw std::logic_error("TBAETeam::DumpDefender: fielding slot " + std::to_string(slot) + " is empty");
        f->DumpPlace(bw);
        bw.WriteUInt16(TBAEPlayer::DumpMotion(f->LAST_MOTION()));
        bw.WriteByte(static_cast<uint8_t>(f->NCommand()));
        const uint8_t id = f->DumpStatusID();
        bw.WriteByte(id);
        if (id != 0) f->DumpStatusRecord(bw);
    }
}

void TBAETeam::DumpReadDefender(BinaryReader& br, TBAETeam* /*tTeam*/) {
    std::array<FielderDump, kFielderCount - kFirstDumpedSlot> read;
    for (std::size_t i = 0; i < read.size(); ++i) {
        FielderDump& d = read[i];
        const std::string who = "the hit-time dump of fielding slot " + std::to_string(kFirstDumpedSlot + i);
        TBAEPlayer::ReadDumpPlace(br, d.position, d.rotation);
        d.motion = TBAEPlayer::ReadDumpMotion(br.ReadUInt16());
        d.command = static_cast<NOTIFY_COMMAND>(br.ReadByte());
        if (!Enum<NOTIFY_COMMAND>::IsDefined(d.command))
            throw InvalidDataError(who + ": notify command " + std::to_string(static_cast<int>(d.command)) +
                                   " is not a notify command");
        const uint8_t id = br.ReadByte();
        if (id == 0) continue;
        d.status = TBAEPlayer::ReadDumpStatus(br, id);
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        TBAEPlayer* f = m_DefenderLineupList[kFirstDumpedSlot + i].get();
        if (!f) continue;
        const FielderDump& d = read[i];
        f->SetPosition(d.position);
        f->SetRotation(d.rotation);
        if (d.motion != PLAYER_MOTION_TYPE::ePMT_NONE) f->PlayAnimationForce(d.motion, 0.0f);
        f->NCommand(d.command);
        if (d.status) f->RestoreDumpStatus(*d.status);
    }
}

}  // namespace ballpark
