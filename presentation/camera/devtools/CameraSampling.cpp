/*
 * Feeds the positions of scene objects to the BBMath helpers and shows each outcome as a log line,
 * a moved marker or a turned player. The methods can run in any order, since they share just the
 * object references and the angle and distance fields.
 */
#include "presentation/camera/devtools/CameraSampling.h"

#include "engine/log/Console.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "match/physics/BBMath.h"

namespace ballpark {

void CameraSampling::Start() { Time::timeScale(1.0f); }

TARGET_POS_TYPE CameraSampling::CalcObjectPosition() {
    GameObject* player = m_Player.get();
    GameObject* object = m_Object.get();
    // A measured kind is logged as well as returned, so a missing log line tells this fallback
    // from a real front result.
    if (!player || !object) return TARGET_POS_TYPE::eTPT_FORWARD;
    const Vector3 direction = (object->transform()->position() - player->transform()->position()).normalized();
    const TARGET_POS_TYPE kind = BBMath::CalcRelativePositionFBLR(player->transform()->forward(), direction);
    Console::Log(" 포지션 = " + Enum<TARGET_POS_TYPE>::ToString(kind));
    return kind;
}

void CameraSampling::Look1() {
    // An unset player clears the look-at's target rather than leaving the previous one.
    if (SmoothLookAt* look = m_LookAt.get()) look->target = m_Player.get() ? m_Player->transform() : nullptr;
}

void CameraSampling::Look2() {
    if (SmoothLookAt* look = m_LookAt.get()) look->target = m_Object.get() ? m_Object->transform() : nullptr;
}

Vector3 CameraSampling::CalcInversePosition(const Vector3& v3MyPos, const Vector3& v3TargetPos, float fAngle,
                                            float fDist) {
    return BBMath::CalcInversePosition(v3MyPos, v3TargetPos, fAngle, fDist);
}

void CameraSampling::Object2MyLeft() {
    GameObject* player = m_Player.get();
    GameObject* target = m_TargetObject.get();
    GameObject* moved = m_MoveObject.get();
    if (!player || !target || !moved) return;
    moved->transform()->position(
        BBMath::CalcInversePosition(player->transform()->position(), target->transform()->position(), m_fAngle, m_fDist));
}

int CameraSampling::CalcZeroAngle() {
    GameObject* player = m_Player.get();
    if (!player) return -1;
    Transform* body = player->transform();
    const Vector3 direction = (Vector3::zero() - body->position()).normalized();
    const int sector = BBMath::CalcRelativePosition(body->forward(), direction);
    Console::LogWarning(" 포즈타입 TARGET_POS_TYPE2 =" + ToString(sector));
    const float turn = BBMath::ContAngle(body->forward(), direction) + 90.0f;
    // Multiplying on the left turns the body about the world's vertical even when it is tilted. An
    // angle of 30 gives a turn of 120 degrees. The sector was taken before this, so it describes
    // the old facing.
    body->rotation(Quaternion::AngleAxis(turn, Vector3::up()) * body->rotation());
    return sector;
}

}  // namespace ballpark
