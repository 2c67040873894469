/*
 * Holds a match player's place, facing and last motion as plain values and works out body-relative
 * points from them. Moves pass through BodyPlacement, while the look methods turn the facing
 * towards or away from a point on the ground. The throwing hand combines all three values, so
 * place, facing and last motion must be set before it is asked for.
 */
#include "match/players/TBAEAIObject.h"

#include "match/players/BodyPlacement.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAEPlayer.h"

namespace ballpark {

bool TBAEAIObject::Initialize(TBAEPlayer* tPlayer) {
    m_TPlayer = tPlayer;
    return true;
}

void TBAEAIObject::Destroy() {
    m_TPlayer = nullptr;
    m_v3Position = Vector3::zero();
    m_eLastMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    m_eLastMotionSNameID = 0;
    m_Rotation = Quaternion::identity();
}

void TBAEAIObject::SetPosition(const Vector3& v3Pos) { m_v3Position = BodyPlacement(v3Pos); }

void TBAEAIObject::LookAt(const Vector3& v3Pos, bool) {
    const Vector3 ground(v3Pos.x, 0.0f, v3Pos.z);
    // With the target at the body there is no direction to normalize, so the facing becomes +z
    // instead of keeping its old value.
    if (Vector3::Distance(m_v3Position, ground) <= 0.0f) {
        m_Rotation = Quaternion::LookRotation(Vector3(0.0f, 0.0f, 1.0f));
        return;
    }
    // The target is taken on the ground, so a body raised by the mound tilts slightly down.
    m_Rotation = Quaternion::LookRotation((ground - m_v3Position).normalized());
}

void TBAEAIObject::LookAtBack(const Vector3& v3Pos, bool) {
    const Vector3 ground(v3Pos.x, 0.0f, v3Pos.z);
    const Vector3 dir = (ground - m_v3Position).normalized();
    // The position cancels out, leaving -dir: a target towards +x turns the body to -x.
    m_Rotation = Quaternion::LookRotation(((m_v3Position - dir) - m_v3Position).normalized());
}

void TBAEAIObject::LookAt(const Vector3& v3Pos, float, bool) { LookAt(v3Pos, false); }

std::string TBAEAIObject::GetDummyName(DUMMY_TYPE eDType, bool bLeft) {
    switch (eDType) {
        case DUMMY_TYPE::eDT_THROW: return bLeft ? "LThrow" : "RThrow";
        case DUMMY_TYPE::eDT_CATCH: return bLeft ? "LCatch" : "RCatch";
        default: return "NO_NAME";
    }
}

Vector3 TBAEAIObject::GetDummyPosition(DUMMY_TYPE eDType, bool bLeft) {
    if (eDType != DUMMY_TYPE::eDT_THROW) return Vector3::zero();
    // The clip is looked up through the owner, so both a motion and an owner are needed.
    if (m_eLastMotion != PLAYER_MOTION_TYPE::ePMT_NONE && m_TPlayer) {
        const SIThrowCatchTBL* table = PlayerTables::ThrowCatch();
        const SIThrowCatchData* row = nullptr;
        if (table && table->FindFromTBL(m_TPlayer->GetMotionData(m_eLastMotion), row) && row)
            return m_v3Position + m_Rotation * (bLeft ? row->v3LPos : row->v3RPos);
    }
    // The fallback height is 1.5 in the field frame, whatever the body's own y.
    return Vector3(m_v3Position.x, 1.5f, m_v3Position.z);
}

// Going through SetPosition applies the ground and mound placement again. Facing +x on flat
// ground, an offset of (0, 0, 2) moves the body 2 along +x.
void TBAEAIObject::ApplyReposition(const Vector3& v3Pos) { SetPosition(m_v3Position + m_Rotation * v3Pos); }

}  // namespace ballpark
