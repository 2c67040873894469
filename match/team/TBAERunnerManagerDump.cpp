// The runners' part of the hit-time dump: the match mode writes it into its in-memory buffer at the
// moment of a hit and reads it back, for the same turn, when it restarts the hit. For each runner on
// first, second and third (nothing for an empty base), little-endian:
//     uint8 current status id | when not 0: uint8 run state | uint8 player status |
//     uint16 last motion | 3 x float32 position | 4 x float32 rotation (x, y, z, w) | status record
// The whole block is read and checked before any runner is touched, so a cut or damaged buffer
// leaves the runners as they were.
#include <array>
#include <memory>
#include <string>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/LOG_MANAGER.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAERunnerManager.h"

namespace ballpark {

namespace {

constexpr int kFirstDumpedSlot = 1;

struct RunnerDump {
    RUNNER_STATE runState = RUNNER_STATE::eRRE_NONE;
    PLAYER_STATUS playerStatus = PLAYER_STATUS::ePS_NONE;
    PLAYER_MOTION_TYPE motion = PLAYER_MOTION_TYPE::ePMT_NONE;
    Vector3 position;
    Quaternion rotation;
    std::shared_ptr<TBAStatus> status;  // none when the runner was idle
};

template <class E>
E ReadEnum(uint32_t raw, const std::string& who, const char* what) {
    const auto value = static_cast<E>(raw);
    if (!Enum<E>::IsDefined(value))
        throw InvalidDataError(who + ": " + what + " " + std::to_string(raw) + " is out of range");
    return value;
}

void LogDumped(int slot, const TBAEPlayer& runner) {
    LOG_MANAGER::Log("러너타입 " + Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(slot)) + ", 러너상태 = " +
                     Enum<RUNNER_STATE>::ToString(runner.RUN_STATE()) + " TBAStatus = " + runner.DumpStatusName());
}

}  // namespace

void TBAERunnerManager::DumpRunner(BinaryWriter& bw) const {
    for (int slot = kFirstDumpedSlot; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!runner) continue;
        const uint8_t id = runner->DumpStatusID();
        bw.WriteByte(id);
        if (id == 0) continue;
        LogDumped(slot, *runner);
        bw.WriteByte(static_cast<uint8_t>(runner->RUN_STATE()));
        bw.WriteByte(static_cast<uint8_t>(runner->PSTATUS()));
        bw.WriteUInt16(TBAEPlayer::DumpMotion(runner->LAST_MOTION()));
        runner->DumpPlace(bw);
        runner->DumpStatusRecord(bw);
    }
}

void TBAERunnerManager::DumpReadRunner(BinaryReader& br) {
    std::array<RunnerDump, kSlotCount> read;
    for (int slot = kFirstDumpedSlot; slot < kSlotCount; ++slot) {
        if (!m_RunnerList[static_cast<std::size_t>(slot)]) continue;
        RunnerDump& d = read[static_cast<std::size_t>(slot)];
        const std::string who = "the hit-time dump of runner " + Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(slot));
        const uint8_t id = br.ReadByte();
        if (id == 0) continue;
        d.runState = ReadEnum<RUNNER_STATE>(br.ReadByte(), who, "run state");
        d.playerStatus = ReadEnum<PLAYER_STATUS>(br.ReadByte(), who, "player status");
        d.motion = TBAEPlayer::ReadDumpMotion(br.ReadUInt16());
        TBAEPlayer::ReadDumpPlace(br, d.position, d.rotation);
        d.status = TBAEPlayer::ReadDumpStatus(br, id);
    }
    for (int slot = kFirstDumpedSlot; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        const RunnerDump& d = read[static_cast<std::size_t>(slot)];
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
        if (const TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) LogDumped(slot, *runner);
}

}  // namespace ballpark
