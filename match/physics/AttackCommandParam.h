#pragma once
// AttackCommandParam: the batting side's command for the pitch in progress: the swing, whether its
// result is computed or forced (with the forced launch values), the steal orders, and the attack
// command status, seven bytes of the runners' leads and steals and the batter's ready mode:
//
//     lead 1B, lead 2B, lead 3B, steal 1B, steal 2B, steal 3B, ready type
//
// A lead byte is the size of the runner's lead step (0 none, 1, 2 or 3, forward or back alike), a
// steal byte 1 for a runner whose steal is on, the ready type a BATTER_SWING_MODE value. The status
// is sent to the other client of a real-time match after the batting side's turn input and kept in
// the hit-time buffer for the replay of a hit. The pitch parameters object owns one record. The
// members that read or change the play state (the director's command, building and applying the
// status) are defined with the play state, in match/team/AttackCommandParamPlay.cpp.
#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/CP_SWING_RESULT_TYPE.h"
#include "match/physics/CP_SWING_TYPE.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

class SIDirectorInfo;
class TBAEPlayInfo;
enum class BASE_ROLE : int32_t;

class AttackCommandParam {
public:
    // Bytes of the attack command status.
    static constexpr int kCommandStatusSize = 7;

    CP_SWING_TYPE SWING_TYPE() const { return m_eSwingType; }
    void SWING_TYPE(CP_SWING_TYPE value) { m_eSwingType = value; }
    CP_SWING_RESULT_TYPE SWING_RESULT() const { return m_eSwingResult; }
    void SWING_RESULT(CP_SWING_RESULT_TYPE value) { m_eSwingResult = value; }
    float LHVALUE() const { return m_fLHValue; }
    float LRVALUE() const { return m_fLRValue; }
    float HIT_FORCE() const { return m_fHitForce; }
    const Vector3& HIT_POS() const { return m_v3HitPos; }

    // A normal swing with a computed result and no steal; the forced launch values and the status
    // bytes stay as they are.
    void Initialize();
    // The steal order of the runner on first, second or third (false for any other base).
    bool GetStealStatus(BASE_ROLE eBRole) const;
    void SetStealStatus(BASE_ROLE eBRole, bool bStatus);
    // The two bunts and the sudden bunt (not the fake bunt).
    bool CheckBunt() const;
    // The forced launch values, and the contact point.
    void SetForceHit(float fLHValue, float fLRValue, float fHitForce);
    void SetForceHit(const Vector3& v3HitPos, float fLHValue, float fLRValue, float fHitForce);
    // A scripted scene's swing, runners and launch values.
    void ApplyByDirector(TBAEPlayInfo& tplay_info, const SIDirectorInfo& info);

    // ---- the attack command status
    // From the batting side's runners (their lead steps and steal orders) and the play state's
    // swing mode.
    void BuildCommandStatus(const TBAEPlayInfo& play_info);
    // Onto the batting side: each base with a runner takes its lead byte (0 to 3; another byte leaves
    // the lead) and, when its steal byte is not 0, the steal order; bases without a runner ignore
    // theirs. The play state's swing mode becomes the ready type.
    void ApplyCommandStatus(TBAEPlayInfo& tplay_info) const;
    // No leads, no steals, ready type 1.
    void ClearCommandStaus();
    // The seven bytes.
    void CopyCommandStatus(engine::BinaryWriter& writer) const;
    // Seven bytes from a peer or the hit-time buffer. A cut status throws EndOfStream and changes
    // nothing. A ready type outside BATTER_SWING_MODE is not taken: the record keeps the one it had,
    // a warning is logged, and the answer is false; true when every byte was taken.
    bool ReadCommandStatus(engine::BinaryReader& reader);

private:
    CP_SWING_TYPE m_eSwingType = CP_SWING_TYPE::eCST_NONE;
    std::array<bool, 3> m_bStealArray{};
    CP_SWING_RESULT_TYPE m_eSwingResult = CP_SWING_RESULT_TYPE::eCSRT_AI;
    float m_fLHValue = 0.0f;
    float m_fLRValue = 0.0f;
    float m_fHitForce = 0.0f;
    Vector3 m_v3HitPos = Vector3::zero();
    uint8_t m_btLead_1B = 0;
    uint8_t m_btLead_2B = 0;
    uint8_t m_btLead_3B = 0;
    uint8_t m_btSTB_1B = 0;
    uint8_t m_btSTB_2B = 0;
    uint8_t m_btSTB_3B = 0;
    uint8_t m_btReadyType = 1;
};

}  // namespace ballpark
