#pragma once
// AttackCommandParam: the batting side's command for the pitch in progress: the swing, whether its
// result is computed or forced (with the forced launch values and contact point) and the steal
// orders for the runners on first, second and third. The pitch parameters object owns one record.
// It does not hold the attack command status (the runners' leads and steals sent to a peer).
#include <array>
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/CP_SWING_TYPE.h"

namespace ballpark {

class SIDirectorInfo;
class TBAEPlayInfo;
// The bases of the match players' layer; the steal orders are kept by its first three values.
enum class BASE_ROLE : int32_t;

#define ENUM_TYPE CP_SWING_RESULT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/CP_SWING_RESULT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class AttackCommandParam {
public:
    CP_SWING_TYPE SWING_TYPE() const { return m_eSwingType; }
    void SWING_TYPE(CP_SWING_TYPE value) { m_eSwingType = value; }
    CP_SWING_RESULT_TYPE SWING_RESULT() const { return m_eSwingResult; }
    void SWING_RESULT(CP_SWING_RESULT_TYPE value) { m_eSwingResult = value; }
    float LHVALUE() const { return m_fLHValue; }
    float LRVALUE() const { return m_fLRValue; }
    float HIT_FORCE() const { return m_fHitForce; }
    const Vector3& HIT_POS() const { return m_v3HitPos; }

    // A normal swing with a computed result and no steal; the forced launch values stay.
    void Initialize() {
        m_eSwingType = CP_SWING_TYPE::eCST_NORMAL_SWING;
        m_eSwingResult = CP_SWING_RESULT_TYPE::eCSRT_AI;
        m_bStealArray.fill(false);
    }
    // The steal order of the runner on first, second or third (false for any other base).
    bool GetStealStatus(BASE_ROLE eBRole) const {
        const int i = static_cast<int>(eBRole);
        return i >= 0 && i < 3 && m_bStealArray[static_cast<size_t>(i)];
    }
    void SetStealStatus(BASE_ROLE eBRole, bool bStatus) {
        const int i = static_cast<int>(eBRole);
        if (i >= 0 && i < 3) m_bStealArray[static_cast<size_t>(i)] = bStatus;
    }
    // The forced launch values, and the contact point.
    void SetForceHit(const Vector3& v3HitPos, float fLHValue, float fLRValue, float fHitForce) {
        m_bForceHit = true;
        m_v3HitPos = v3HitPos;
        m_fLHValue = fLHValue;
        m_fLRValue = fLRValue;
        m_fHitForce = fHitForce;
    }
    bool IS_FORCE_HIT() const { return m_bForceHit; }
    // A scripted scene's swing, runners and launch values.
    void ApplyByDirector(TBAEPlayInfo& tplay_info, const SIDirectorInfo& info);

private:
    CP_SWING_TYPE m_eSwingType = CP_SWING_TYPE::eCST_NONE;
    std::array<bool, 3> m_bStealArray{};
    CP_SWING_RESULT_TYPE m_eSwingResult = CP_SWING_RESULT_TYPE::eCSRT_AI;
    float m_fLHValue = 0.0f;
    float m_fLRValue = 0.0f;
    float m_fHitForce = 0.0f;
    Vector3 m_v3HitPos = Vector3::zero();
    bool m_bForceHit = false;
};

}  // namespace ballpark
