#pragma once
// SimMatchDriver: runs its owner's work after each main-loop step of the scene host (created after
// the host, it steps after it, at the fixed step or once a frame as the host does). The headless
// match jobs drive their auto-player and their report from it.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "foundation/GAME_OPTION_MANAGER.h"

namespace ballpark::app {

class SimMatchDriver : public engine::Cloneable<SimMatchDriver, Behaviour> {
public:
    std::function<void()> afterStep;
    void FixedUpdate() override {
        if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE() && afterStep) afterStep();
    }
    void Update() override {
        if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE() && afterStep) afterStep();
    }
};

}  // namespace ballpark::app
