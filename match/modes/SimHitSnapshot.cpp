#include "engine/log/Verbose.h"
#include "match/modes/SimHitSnapshot.h"

#include <cmath>
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/io/Binary.h"
#include "engine/math/Quaternion.h"
#include "foundation/LOG_MANAGER.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBAStatus.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBAMessageSave.h"

namespace ballpark {

namespace {

// Fielding slots 2 to 8: the catcher and the pitcher are not recorded.
constexpr int kFirstDumpedSlot = 2;

}  // namespace

void SimHitSnapshot::DumpDefender(const TBAETeam& fielders, BinaryWriter& bw) {
    TBAStatus scratch;
    TBAMessageSave codec;
    for (int slot = kFirstDumpedSlot; slot < TBAETeam::kFielderCount; ++slot) {
        const TBAEPlayer* fielder = fielders.GetDefenceLineup(static_cast<DEFENSE_ROLE>(slot));
        TBAEObject* body = fielder ? fielder->POBJECT() : nullptr;
        TBAEPlayer::WriteDumpPlace(bw, body ? body->GetPosition() : Vector3::zero(),
                                   body ? body->GetRotation() : Quaternion::identity());
        bw.WriteUInt16(static_cast<uint16_t>(fielder ? fielder->LAST_MOTION() : PLAYER_MOTION_TYPE::ePMT_NONE));
        bw.WriteByte(static_cast<uint8_t>(fielder ? fielder->NCommand() : NOTIFY_COMMAND::eNC_NONE));
        const TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(fielder);
        const int32_t status = brain ? static_cast<int32_t>(brain->CURR_STATUS()) : 0;
        bw.WriteByte(static_cast<uint8_t>(status & 0xFF));
        if ((status & 0xFF) == 0) continue;
        brain->Copy2TBAStatus(scratch);
        codec.BuildTBAMessageBinary(bw, scratch);
    }
}

void SimHitSnapshot::DumpReadDefender(TBAETeam& fielders, BinaryReader& br) {
    TBAStatus scratch;
    TBAMessageSave codec;
    for (int slot = kFirstDumpedSlot; slot < TBAETeam::kFielderCount; ++slot) {
        TBAEPlayer* fielder = fielders.GetDefenceLineup(static_cast<DEFENSE_ROLE>(slot));
        Vector3 position;
        Quaternion rotation;
        TBAEPlayer::ReadDumpPlace(br, position, rotation);
        const auto motion = static_cast<PLAYER_MOTION_TYPE>(br.ReadUInt16());
        const auto command = static_cast<NOTIFY_COMMAND>(br.ReadByte());
        const uint8_t status = br.ReadByte();
        if (fielder) {
            // The place as it was written, bit for bit: a rotation recomputed from a look direction
            // would drift by a unit in the last place and the play would no longer repeat exactly.
            fielder->SetPosition(position);
            fielder->SetRotation(rotation);
            fielder->PlayAnimationForce(motion, 0.0f);
            fielder->NCommand(command);
        }
        if (status == 0) continue;
        codec.BuildTBAMessageFromBinary(br, scratch);
        // The status he was in at the hit becomes current again; the actions the reset has just
        // built for the batted ball stay queued behind it, as they were at the hit.
        if (TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(fielder)) brain->CopyFromTBAStatus(scratch);
    }
}

void SimHitSnapshot::DumpRunner(const TBAERunnerManager& runners, BinaryWriter& bw) {
    TBAStatus scratch;
    TBAMessageSave codec;
    for (int slot = 1; slot <= 3; ++slot) {
        const TBAEPlayer* runner = runners.GetRunner(static_cast<RUNNER_TYPE>(slot));
        if (!runner) continue;
        const TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(runner);
        const TBA_STATUS status = brain ? brain->CURR_STATUS() : TBA_STATUS::eTBA_NONE;
        const uint8_t id = static_cast<uint8_t>(static_cast<int32_t>(status) & 0xFF);
        bw.WriteByte(id);
        if (id == 0) continue;
        engine::LogDebug("러너타입 " + Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(slot)) + ", 러너상태 = " +
                         Enum<RUNNER_STATE>::ToString(runner->RUN_STATE()) + " TBAStatus = " + Enum<TBA_STATUS>::ToString(status));
        bw.WriteByte(static_cast<uint8_t>(runner->RUN_STATE()));
        bw.WriteByte(static_cast<uint8_t>(runner->PSTATUS()));
        bw.WriteUInt16(static_cast<uint16_t>(runner->LAST_MOTION()));
        TBAEObject* body = runner->POBJECT();
        TBAEPlayer::WriteDumpPlace(bw, body ? body->GetPosition() : Vector3::zero(),
                                   body ? body->GetRotation() : Quaternion::identity());
        brain->Copy2TBAStatus(scratch);
        codec.BuildTBAMessageBinary(bw, scratch);
    }
}

void SimHitSnapshot::DumpReadRunner(TBAERunnerManager& runners, BinaryReader& br) {
    TBAStatus scratch;
    TBAMessageSave codec;
    for (int slot = 1; slot <= 3; ++slot) {
        TBAEPlayer* runner = runners.GetRunner(static_cast<RUNNER_TYPE>(slot));
        if (!runner) continue;
        if (br.ReadByte() == 0) continue;
        runner->RUN_STATE(static_cast<RUNNER_STATE>(static_cast<int8_t>(br.ReadByte())));
        runner->PSTATUS(static_cast<PLAYER_STATUS>(br.ReadByte()));
        const auto motion = static_cast<PLAYER_MOTION_TYPE>(br.ReadUInt16());
        Vector3 position;
        Quaternion rotation;
        TBAEPlayer::ReadDumpPlace(br, position, rotation);
        runner->SetPosition(position);
        runner->SetRotation(rotation);
        runner->PlayAnimationForce(motion, 0.0f);
        codec.BuildTBAMessageFromBinary(br, scratch);
        // As for the fielders: the status he was in at the hit becomes current again, and the
        // actions built for the batted ball stay queued behind it.
        if (TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(runner)) brain->CopyFromTBAStatus(scratch);
    }
}

}  // namespace ballpark
