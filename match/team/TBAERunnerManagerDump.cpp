// The runners' part of the hit-time dump: the match mode writes it into its in-memory buffer at the
// moment of a hit and reads it back, for the same turn, when it restarts the hit. For each runner on
// first, second and third (nothing for an empty base), little-endian:
//     uint8 current status id | when not 0: uint8 run state | uint8 player status |
//     uint16 last motion | 3 x float32 position | 4 x float32 rotation (x, y, z, w) | status record
// The whole block is read and checked before any runner is touched, so a cut or damaged buffer
// leaves the runners as they were.
#include <string>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/log/Verbose.h"
#include "foundation/LOG_MANAGER.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAERunnerManager.h"

namespace ballpark {

namespace {

constexpr int kFirstDumpedSlot = 1;

template <class E>
E ReadEnum(uint8_t raw, int slot, const char* what) {
    const auto value = static_cast<E>(raw);
    if (!Enum<E>::IsDefined(value))
        throw InvalidDataError("the hit-time dump of runner " + Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(slot)) +
                               ": " + what + " " + std::to_string(raw) + " is out of range");
    return value;
}

void LogDumped(int slot, const TBAEPlayer& runner, const TBAStatus* status) {
    engine::LogDebug("러너타입 " + Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(slot)) + ", 러너상태 = " +
                     Enum<RUNNER_STATE>::ToString(runner.RUN_STATE()) + " TBAStatus = " + TBAEPlayer::DumpStatusName(status));
}

}  // namespace

void TBAERunnerManager::WriteRunnerDump(BinaryWriter& bw, const RunnerDumpBlock& block, const RunnerSlots& occupied) {
    for (int slot = kFirstDumpedSlot; slot < kSlotCount; ++slot) {
        if (!occupied[static_cast<std::size_t>(slot)]) continue;
        const RunnerDump& d = block[static_cast<std::size_t>(slot)];
        const uint8_t id = TBAEPlayer::DumpStatusID(d.status.get());
        bw.WriteByte(id);
        if (id == 0) continue;
        bw.WriteByte(static_cast<uint8_t>(d.runState));
        bw.WriteByte(static_cast<uint8_t>(d.playerStatus));
        bw.WriteUInt16(TBAEPlayer::DumpMotion(d.motion));
        TBAEPlayer::WriteDumpPlace(bw, d.position, d.rotation);
        TBAEPlayer::WriteDumpStatus(bw, *d.status);
    }
}

TBAERunnerManager::RunnerDumpBlock TBAERunnerManager::ReadRunnerDump(BinaryReader& br, const RunnerSlots& occupied) {
    RunnerDumpBlock block;
    for (int slot = kFirstDumpedSlot; slot < kSlotCount; ++slot) {
        if (!occupied[static_cast<std::size_t>(slot)]) continue;
        RunnerDump& d = block[static_cast<std::size_t>(slot)];
        const uint8_t id = br.ReadByte();
        if (id == 0) continue;
        d.runState = ReadEnum<RUNNER_STATE>(br.ReadByte(), slot, "run state");
        d.playerStatus = ReadEnum<PLAYER_STATUS>(br.ReadByte(), slot, "player status");
        d.motion = TBAEPlayer::ReadDumpMotion(br.ReadUInt16());
        TBAEPlayer::ReadDumpPlace(br, d.position, d.rotation);
        d.status = TBAEPlayer::ReadDumpStatus(br, id);
    }
    return block;
}

void TBAERunnerManager::DumpRunner(BinaryWriter& bw) const {
    RunnerDumpBlock block;
    RunnerSlots occupied{};
    for (int slot = kFirstDumpedSlot; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!runner) continue;
        occupied[static_cast<std::size_t>(slot)] = true;
        RunnerDump& d = block[static_cast<std::size_t>(slot)];
        d.status = runner->CopyDumpStatus();
        if (!d.status) continue;
        LogDumped(slot, *runner, d.status.get());
        d = {runner->RUN_STATE(), runner->PSTATUS(), runner->LAST_MOTION(), runner->GetPosition(), runner->GetRotation(),
             d.status};
    }
    WriteRunnerDump(bw, block, occupied);
}

void TBAERunnerManager::DumpReadRunner(BinaryReader& br) {
    RunnerSlots occupied{};
    for (int slot = 0; slot < kSlotCount; ++slot) occupied[static_cast<std::size_t>(slot)] = m_RunnerList[static_cast<std::size_t>(slot)];
    const RunnerDumpBlock block = ReadRunnerDump(br, occupied);
    for (int slot = kFirstDumpedSlot; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        const RunnerDump& d = block[static_cast<std::size_t>(slot)];
        if (!runner || !d.status) continue;
        runner->RUN_STATE(d.runState);
        runner->PSTATUS(d.playerStatus);
        runner->ProcessAdvance();
        runner->SetPosition(d.position);
        runner->SetRotation(d.rotation);
        if (d.motion != PLAYER_MOTION_TYPE::ePMT_NONE) runner->PlayAnimationForce(d.motion, 0.0f);
        runner->RestoreDumpStatus(*d.status);
    }
}

void TBAERunnerManager::DumpRunner() const {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)])
            LogDumped(slot, *runner, runner->CopyDumpStatus().get());
}

}  // namespace ballpark
