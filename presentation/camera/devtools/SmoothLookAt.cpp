/*
 * Eases the object's rotation towards its target in LateUpdate, by a share that grows with the
 * frame time.
 */
#include "presentation/camera/devtools/SmoothLookAt.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace ballpark {

void SmoothLookAt::LateUpdate() {
    const Transform* aim = target.get();
    if (!aim) return;
    const Vector3 direction = aim->position() - transform()->position();
    // Too short to give a facing: 1e-10 squared length is a distance of 0.00001.
    if (direction.sqrMagnitude() < 1e-10f) return;
    const Quaternion wanted = Quaternion::LookRotation(direction);
    transform()->rotation(Quaternion::Slerp(transform()->rotation(), wanted, Time::deltaTime() * damping));
}

}  // namespace ballpark
