#pragma once
// MotionChange: a state behaviour of the player animator controller. When the animator leaves the
// pitcher's return state ("P_Return_1"), the animated figure is put down on the ground: its x and z
// kept, its height 0, or the mound surface inside the mound box. Entering the state, or any other
// state, does nothing.
#include "engine/anim/AnimatorController.h"
#include "foundation/Engine.h"

namespace ballpark {

class MotionChange : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kReturnState = "P_Return_1";

    void OnStateExit(Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace ballpark
