/*
 * Builds, serialises, checks and applies the per-pitch snapshots that two clients exchange.
 * MakeStart and MakeResult copy the live play state into a snapshot, the Write methods put its
 * fields on the wire, and both Read methods go through ReadSnapshot, which throws when Check gives
 * a reason. ProcessRecvTurnResult then writes a received result over the local play state. The
 * writers and ReadSnapshot must keep the same field order, since nothing on the wire names a
 * field.
 */
#include "match/realtime/RTPlayTurnResult.h"

#include <algorithm>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/TBParameter.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

// Clamps before the cast, which alone would wrap: 300 becomes 255 rather than 44, and -1 becomes
// 0.
uint8_t Byte(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The ids of four slots: none twice, except 0.
bool Distinct(const std::array<uint32_t, 4>& ids) {
    // Zero marks an empty slot and may repeat: {7, 0, 0, 9} passes, while {7, 0, 7, 0} fails at i
    // = 0, j = 2.
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            if (ids[i] != 0 && ids[i] == ids[j]) return false;
    return true;
}

}  // namespace

std::string RTPlayTurnAgreement::MismatchLine() const {
    // Each flag tells agreement, so a false one names the part that differed.
    return Format("TURN RESULT MISSMATCH!! (T-RESULT = {0}, B-COUNT{1}, D-PLAYER{2},RUNNER{3})", m_bTurnResult, m_bCount,
                  m_bDeadPlayer, m_bRunner);
}

void RTPlayTurnResult::ClearResult() { *this = RTPlayTurnResult(); }

void RTPlayTurnResult::MakeStart(const TBAEPlayInfo& playInfo) {
    // Clearing first leaves 0 for a side that is null and drops the dead list, turn result and
    // received mark of an earlier use.
    ClearResult();
    m_AwayPoint = Byte(playInfo.AWAY_TEAM() ? playInfo.AWAY_TEAM()->TOTAL_SCORE() : 0);
    m_HomePoint = Byte(playInfo.HOME_TEAM() ? playInfo.HOME_TEAM()->TOTAL_SCORE() : 0);
    m_BallCount = Byte(playInfo.BALL_COUNT());
    m_StrikeCount = Byte(playInfo.STRIKE_COUNT());
    m_OutCount = Byte(playInfo.OUT_COUNT());
    if (const TBAETeam* attack = playInfo.ATTACK_TEAM()) attack->ATTACK_RUNNER()->MakeRunner(m_RunnerUID);
}

void RTPlayTurnResult::MakeResult(const TBAEPlayInfo& playInfo, TURN_RESULT eResult) {
    // Has to come first: MakeStart clears the snapshot and would wipe a turn result or dead list
    // set before it.
    MakeStart(playInfo);
    m_eTurnResult = eResult;
    if (const TBAETeam* attack = playInfo.ATTACK_TEAM()) attack->ATTACK_RUNNER()->MakeDeadPlayer(m_DeadPlayerList);
}

void RTPlayTurnResult::WriteStart(BinaryWriter& bw) const {
    for (uint8_t v : {m_AwayPoint, m_HomePoint, m_BallCount, m_StrikeCount, m_OutCount}) bw.WriteByte(v);
    for (uint32_t id : m_RunnerUID) bw.WriteUInt32(id);
}

void RTPlayTurnResult::WriteResult(BinaryWriter& bw) const {
    for (uint8_t v : {m_AwayPoint, m_HomePoint, m_BallCount, m_StrikeCount, m_OutCount}) bw.WriteByte(v);
    // The turn result sits between the counts and the runner ids, so a result is not simply a
    // start with a tail added.
    bw.WriteByte(static_cast<uint8_t>(m_eTurnResult));
    for (uint32_t id : m_RunnerUID) bw.WriteUInt32(id);
    for (uint32_t id : m_DeadPlayerList) bw.WriteUInt32(id);
}

namespace {

RTPlayTurnResult ReadSnapshot(BinaryReader& br, bool bResult) {
    RTPlayTurnResult read;
    for (uint8_t* v : {&read.m_AwayPoint, &read.m_HomePoint, &read.m_BallCount, &read.m_StrikeCount, &read.m_OutCount})
        *v = br.ReadByte();
    // The cast accepts any byte, even one with no enumerator; the switch in Check is what turns
    // such a value away.
    if (bResult) read.m_eTurnResult = static_cast<TURN_RESULT>(br.ReadByte());
    for (uint32_t& id : read.m_RunnerUID) id = br.ReadUInt32();
    if (bResult)
        for (uint32_t& id : read.m_DeadPlayerList) id = br.ReadUInt32();
    if (const std::string why = read.Check(bResult); !why.empty())
        throw InvalidDataError(std::string("a received turn ") + (bResult ? "result: " : "start: ") + why);
    // Set only once Check has passed. The mark is not sent, yet operator== compares it, so a
    // received snapshot differs from a locally made one with equal values.
    read.m_bRecv = true;
    return read;
}

}  // namespace

RTPlayTurnResult RTPlayTurnResult::ReadStart(BinaryReader& br) { return ReadSnapshot(br, false); }
RTPlayTurnResult RTPlayTurnResult::ReadResult(BinaryReader& br) { return ReadSnapshot(br, true); }

std::string RTPlayTurnResult::Check(bool bResult) const {
    // The limits themselves are allowed, because a snapshot can hold the count that ends a plate
    // appearance or a half: 3 strikes, 4 balls or 3 outs.
    if (m_OutCount > 3) return "outs " + std::to_string(m_OutCount) + " are out of range";
    if (m_StrikeCount > 3) return "strikes " + std::to_string(m_StrikeCount) + " are out of range";
    if (m_BallCount > 4) return "balls " + std::to_string(m_BallCount) + " are out of range";
    if (bResult) {
        switch (m_eTurnResult) {
            case TURN_RESULT::eTR_CHANGE_INNING:
            case TURN_RESULT::eTR_GAME_END:
            case TURN_RESULT::eTR_NEXT_BATTER:
            case TURN_RESULT::eTR_GET_POINT:
            case TURN_RESULT::eTR_NEXT_BALL: break;
            default: return "turn result " + std::to_string(static_cast<int>(m_eTurnResult)) + " is not one a pitch ends with";
        }
    }
    if (!Distinct(m_RunnerUID)) return "a player holds two runner slots";
    if (!Distinct(m_DeadPlayerList)) return "a player left play twice";
    // {5, 7, 0, 0} passes; {5, 0, 7, 0} fails at i = 2. Runner slots get no such test, as an empty
    // slot may lie between two filled ones.
    for (std::size_t i = 1; i < m_DeadPlayerList.size(); ++i)
        if (m_DeadPlayerList[i] != 0 && m_DeadPlayerList[i - 1] == 0) return "the players who left play have a gap";
    return std::string();
}

RTPlayTurnAgreement RTPlayTurnResult::ProcessRecvTurnResult(TBAEPlayInfo& playInfo, TURN_RESULT& eLastTurnResult) const {
    RTPlayTurnAgreement agreed;
    agreed.m_bTurnResult = eLastTurnResult == m_eTurnResult;
    if (!agreed.m_bTurnResult) eLastTurnResult = m_eTurnResult;
    // Points have no flag in the agreement, so correcting them leaves AllAgreed() true and logs
    // nothing.
    if (!playInfo.ComparePoint(m_AwayPoint, m_HomePoint)) {
        if (TBAETeam* away = playInfo.AWAY_TEAM()) away->TOTAL_SCORE(m_AwayPoint);
        if (TBAETeam* home = playInfo.HOME_TEAM()) home->TOTAL_SCORE(m_HomePoint);
    }
    agreed.m_bCount = playInfo.CompareCount(m_OutCount, m_StrikeCount, m_BallCount);
    if (!agreed.m_bCount) {
        playInfo.SetOutCount(m_OutCount);
        playInfo.SetBallCount(m_StrikeCount, m_BallCount);
    }
    if (TBAETeam* attack = playInfo.ATTACK_TEAM()) {
        TBAERunnerManager& runners = *attack->ATTACK_RUNNER();
        // Both comparisons run before AdjustRunner changes the lists they look at. One difference
        // is enough to rebuild both, and without a batting side both flags stay true.
        agreed.m_bDeadPlayer = runners.CompareDeadPlayer(m_DeadPlayerList);
        agreed.m_bRunner = runners.CompareRunner(m_RunnerUID);
        if (!agreed.m_bDeadPlayer || !agreed.m_bRunner) runners.AdjustRunner(m_DeadPlayerList, m_RunnerUID);
        // Comes after the comparison and the rebuild, which still need the dead players.
        attack->ClearDeadPlayer();
    }
    if (TBParameter* param = R27_GLOBAL::TB_PARAM()) param->ATK_COMMAND_PARAM().Initialize();
    if (!agreed.AllAgreed()) LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, agreed.MismatchLine());
    return agreed;
}

}  // namespace ballpark
