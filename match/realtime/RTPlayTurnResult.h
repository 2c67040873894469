#pragma once
// RTPlayTurnResult: a snapshot of the play state at the start or the end of one pitch of a real-time
// match: the two totals, the count, the batting side's four runner slots and the players it lost in
// the play (card unique ids, 0 for none) and, for a result, how the pitch ended. The real-time match
// manager keeps four: this client's start and result, the other client's as received. The batting
// client sends its result and the fielding client takes it over where the two differ
// (ProcessRecvTurnResult), so both go on from the batting client's values.
//
// Byte forms, little-endian, as the turn-result packet carries them:
//     start:  uint8 away points | uint8 home points | uint8 balls | uint8 strikes | uint8 outs |
//             4 x uint32 runner ids                                                  (21 bytes)
//     result: the five bytes | uint8 turn result | 4 x uint32 runner ids |
//             4 x uint32 dead-player ids                                             (38 bytes)
// A snapshot from the other client is checked before it is used: counts in range (outs 0 to 3,
// strikes 0 to 3, balls 0 to 4), a turn result that a pitch can end with, no player in two runner
// slots or twice among the dead, and the dead ids packed at the front.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "match/team/TURN_RESULT.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

class TBAEPlayInfo;

// Which parts of a received result this client's own result agreed with.
struct RTPlayTurnAgreement {
    bool m_bTurnResult = true;
    bool m_bCount = true;
    bool m_bDeadPlayer = true;
    bool m_bRunner = true;
    bool AllAgreed() const { return m_bTurnResult && m_bCount && m_bDeadPlayer && m_bRunner; }
    // The error line of a mismatch: "TURN RESULT MISSMATCH!! (T-RESULT = {0}, B-COUNT{1}, ...)".
    std::string MismatchLine() const;
};

class RTPlayTurnResult {
public:
    static constexpr int kStartByteSize = 5 + 4 * 4;
    static constexpr int kResultByteSize = 6 + 8 * 4;

    // Every count and flag zero or false, all eight ids 0, the result eTR_NONE.
    void ClearResult();
    // The play state's totals, count and runner slots (MakeTurnStart), and with them the players the
    // batting side lost and the turn result (MakeMyResult).
    void MakeStart(const TBAEPlayInfo& playInfo);
    void MakeResult(const TBAEPlayInfo& playInfo, TURN_RESULT eResult);

    void WriteStart(BinaryWriter& bw) const;
    void WriteResult(BinaryWriter& bw) const;
    // Reads a snapshot from the other client and checks it: EndOfStream when cut, InvalidDataError
    // naming what cannot stand. The read one is marked received.
    static RTPlayTurnResult ReadStart(BinaryReader& br);
    static RTPlayTurnResult ReadResult(BinaryReader& br);
    // Why a received snapshot cannot stand (empty when it can); the turn result is checked for a
    // result snapshot only.
    std::string Check(bool bResult) const;

    // The fielding client's adoption of this received result: the turn result taken over when it
    // differs, both totals when the points differ (silently), the count when it differs, and the
    // batting side's runners and dead players rebuilt from the received ids when either differs;
    // then the batting side's dead players cleared and the attack command reset. A mismatch other
    // than the points is logged as an error line. The parts that agreed are answered.
    RTPlayTurnAgreement ProcessRecvTurnResult(TBAEPlayInfo& playInfo, TURN_RESULT& eLastTurnResult) const;

    bool operator==(const RTPlayTurnResult&) const = default;

    bool m_bRecv = false;
    uint8_t m_AwayPoint = 0;
    uint8_t m_HomePoint = 0;
    uint8_t m_OutCount = 0;
    uint8_t m_StrikeCount = 0;
    uint8_t m_BallCount = 0;
    std::array<uint32_t, 4> m_RunnerUID{};
    std::array<uint32_t, 4> m_DeadPlayerList{};
    TURN_RESULT m_eTurnResult = TURN_RESULT::eTR_NONE;
};

}  // namespace ballpark
