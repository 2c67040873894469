/*
 * Turns a play action into its packet body and back, and tests what arrives. Write stores the
 * fields as they are, while Read fills a record in the same field order and throws unless Check
 * returns an empty text. Check first settles the action, since the roles and results allowed
 * depend on it.
 */
#include "match/players/ST_RTPLAY_ACTION.h"

#include <cmath>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/text/Format.h"

namespace ballpark {

namespace {

using A = E_RTPLAY_ACTION;
using R = E_RTPLAY_ACTION_RESULT;
using SR = SIPLAYER_ROLE;

bool Between(SR role, SR first, SR last) { return role >= first && role <= last; }
bool Between(R result, R first, R last) { return result >= first && result <= last; }

}  // namespace

// Each enum is narrowed to one byte, so a value must lie in 0 to 255 to come back unchanged. The
// field order must match Read.
void ST_RTPLAY_ACTION::Write(BinaryWriter& bw) const {
    bw.WriteByte(static_cast<uint8_t>(m_eAction));
    bw.WriteByte(static_cast<uint8_t>(m_ePlayerRole));
    bw.WriteByte(static_cast<uint8_t>(m_eResult));
    bw.WriteSingle(m_SyncFixedTime);
}

ST_RTPLAY_ACTION ST_RTPLAY_ACTION::Read(BinaryReader& br) {
    ST_RTPLAY_ACTION record;
    record.m_eAction = static_cast<A>(br.ReadByte());
    record.m_ePlayerRole = static_cast<SR>(br.ReadByte());
    record.m_eResult = static_cast<R>(br.ReadByte());
    record.m_SyncFixedTime = br.ReadSingle();
    if (const std::string why = record.Check(); !why.empty()) throw InvalidDataError("a play action: " + why);
    return record;
}

std::string ST_RTPLAY_ACTION::Check() const {
    const int action = static_cast<int>(m_eAction);
    if (action < static_cast<int>(A::eRA_RUNNER_ADVANCE) || action > static_cast<int>(A::eRA_THROW_BALL))
        return "action " + std::to_string(action) + " is out of range";
    // Between includes both ends, so the batter and the third-base runner pass for a runner
    // action.
    const bool runner = IsRunnerAction(m_eAction);
    if (runner ? !Between(m_ePlayerRole, SR::eSR_BATTER, SR::eSR_3ST_RUNNER)
               : !Between(m_ePlayerRole, SR::eSR_CATCHER, SR::eSR_RFMAN))
        return "role " + std::to_string(static_cast<int>(m_ePlayerRole)) + " is not one action " +
               Enum<A>::ToString(m_eAction) + " concerns";
    bool fits = false;
    switch (m_eAction) {
        case A::eRA_RECV_BASE_RESULT: fits = Between(m_eResult, R::eRAR_RECV_BASE_RESULT_SAFE, R::eRAR_RECV_BASE_RESULT_NONE); break;
        case A::eRA_TAG_BASE_RESULT: fits = Between(m_eResult, R::eRAR_TAG_BASE_RESULT_SAFE, R::eRAR_TAG_BASE_RESULT_OUT); break;
        case A::eRA_THROW_BALL: fits = Between(m_eResult, R::eRAR_THROW_BALL_CANCEL, R::eRAR_THROW_BALL_TBMAN); break;
        // The runner actions land here; they share one result range.
        default: fits = Between(m_eResult, R::eRAR_RUNNER_ADVANCE, R::eRAR_RUNNER_STOP); break;
    }
    if (!fits)
        return "result " + std::to_string(static_cast<int>(m_eResult)) + " is not one of action " +
               Enum<A>::ToString(m_eAction);
    // The finite test is needed besides the comparison: NaN < 0 is false, so NaN would pass the
    // second test alone.
    if (!std::isfinite(m_SyncFixedTime) || m_SyncFixedTime < 0.0f)
        return "sync time " + engine::ToString(m_SyncFixedTime) + " is not a clock value";
    return std::string();
}

std::string ST_RTPLAY_ACTION::ToString() const {
    return Enum<A>::ToString(m_eAction) + " " + Enum<SR>::ToString(m_ePlayerRole) + " " + Enum<R>::ToString(m_eResult) +
           " " + engine::ToString(m_SyncFixedTime);
}

}  // namespace ballpark
