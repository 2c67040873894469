/*
 * Puts the figure back at ground level through BodyPlacement when the return state ends.
 */
#include "match/players/MotionChange.h"

#include "engine/anim/Animator.h"
#include "match/players/BodyPlacement.h"

namespace ballpark {

void MotionChange::OnStateExit(Animator& animator, const engine::AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    if (!stateInfo.IsName(kReturnState)) return;
    Transform* figure = animator.transform();
    const Vector3 pos = figure->position();
    // Zeroing y first keeps the height the figure had out of the placement.
    figure->position(BodyPlacement(Vector3(pos.x, 0.0f, pos.z)));
}

}  // namespace ballpark
