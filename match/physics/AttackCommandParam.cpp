/*
 * Keeps the batting side's orders for a pitch and moves the seven status bytes to and from a
 * binary stream. The swing and steal orders are separate state from the status bytes: Initialize
 * resets the former, ClearCommandStaus the latter, and neither touches the other's fields.
 * CopyCommandStatus and ReadCommandStatus must agree on the byte order.
 */
#include "match/physics/AttackCommandParam.h"

#include <string>

#include "engine/io/Binary.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "match/physics/BATTER_SWING_MODE.h"

namespace ballpark {

namespace {

constexpr uint8_t kDefaultReadyType = 1;  // eBST_PREDICT_SWING

bool IsSwingMode(uint8_t value) { return Enum<BATTER_SWING_MODE>::IsDefined(static_cast<BATTER_SWING_MODE>(value)); }

}  // namespace

void AttackCommandParam::Initialize() {
    m_eSwingType = CP_SWING_TYPE::eCST_NORMAL_SWING;
    m_eSwingResult = CP_SWING_RESULT_TYPE::eCSRT_AI;
    m_bStealArray.fill(false);
}

bool AttackCommandParam::GetStealStatus(BASE_ROLE eBRole) const {
    // Bases are indexed 0 to 2; a value outside that range reads as false here and is ignored by
    // SetStealStatus.
    const int i = static_cast<int>(eBRole);
    return i >= 0 && i < 3 && m_bStealArray[static_cast<size_t>(i)];
}

void AttackCommandParam::SetStealStatus(BASE_ROLE eBRole, bool bStatus) {
    const int i = static_cast<int>(eBRole);
    if (i >= 0 && i < 3) m_bStealArray[static_cast<size_t>(i)] = bStatus;
}

bool AttackCommandParam::CheckBunt() const {
    return m_eSwingType == CP_SWING_TYPE::eCST_BUNT_1B_SWING || m_eSwingType == CP_SWING_TYPE::eCST_BUNT_3B_SWING ||
           m_eSwingType == CP_SWING_TYPE::eCST_SUDDEN_BUNT_SWING;
}

// Stores the launch values only; SWING_RESULT is left alone, so a caller that wants them marked as
// forced sets it separately. HIT_POS keeps its earlier value in this overload.
void AttackCommandParam::SetForceHit(float fLHValue, float fLRValue, float fHitForce) {
    m_fLHValue = fLHValue;
    m_fLRValue = fLRValue;
    m_fHitForce = fHitForce;
}

void AttackCommandParam::SetForceHit(const Vector3& v3HitPos, float fLHValue, float fLRValue, float fHitForce) {
    m_v3HitPos = v3HitPos;
    SetForceHit(fLHValue, fLRValue, fHitForce);
}

// ---------------------------------------------------------------- the attack command status

void AttackCommandParam::ClearCommandStaus() {
    m_btLead_1B = m_btLead_2B = m_btLead_3B = 0;
    m_btSTB_1B = m_btSTB_2B = m_btSTB_3B = 0;
    m_btReadyType = kDefaultReadyType;
}

void AttackCommandParam::CopyCommandStatus(engine::BinaryWriter& writer) const {
    const uint8_t bytes[kCommandStatusSize] = {m_btLead_1B, m_btLead_2B, m_btLead_3B, m_btSTB_1B,
                                               m_btSTB_2B,  m_btSTB_3B,  m_btReadyType};
    writer.WriteBytes(bytes, sizeof bytes);
}

bool AttackCommandParam::ReadCommandStatus(engine::BinaryReader& reader) {
    uint8_t bytes[kCommandStatusSize];
    // Reading into a local array first means a throw on a short stream leaves the record
    // untouched.
    reader.ReadExactly(bytes, sizeof bytes);
    m_btLead_1B = bytes[0];
    m_btLead_2B = bytes[1];
    m_btLead_3B = bytes[2];
    m_btSTB_1B = bytes[3];
    m_btSTB_2B = bytes[4];
    m_btSTB_3B = bytes[5];
    // The six lead and steal bytes are already stored at this point, so false means a partly
    // updated record: new leads and steals with the old ready type.
    if (!IsSwingMode(bytes[6])) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "AttackCommandParam: ready type " + std::to_string(bytes[6]) +
                                                            " is no swing mode; the ready type stays " +
                                                            std::to_string(m_btReadyType));
        return false;
    }
    m_btReadyType = bytes[6];
    return true;
}

}  // namespace ballpark
