#pragma once
// The scene host's routing for a match in a test: a button press goes to the match's OnClick, a
// stick to its SendParameter with the parameter the scene host sends for that stick, a play event
// raised on the play manager (the umpires' calls) to the match.
// What the auto-player (ActionPlayAutoPlayer) presses for the user reaches the mode as the touch
// UI's would; everything else is ignored.
#include <any>
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/BehaviourExt.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"

namespace ballpark::test {

class RTPlayUserHost : public engine::Cloneable<RTPlayUserHost, BehaviourExt> {
public:
    void OnClick(int32_t iButton) override {
        if (match) match->OnClick(iButton);
    }
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    void OnValueChange(int32_t /*iControl*/, bool /*bOn*/) override {}
    void OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) override {}
    void OnValueChange(int32_t /*iControl*/, float /*fValue*/) override {}
    void OnValueChange(int32_t /*iControl*/, const std::string& /*text*/) override {}
    void OnEnterModule(int32_t /*eState*/) override {}
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override {
        if (match) match->OnPlayEvent(ePlayEvent, tbeObj);
    }
    void OnStickChange(ZONESTICK_TYPE eStickType, const Vector2& v2Pos) override {
        if (match) match->SendParameter(QRB_9Zavedud::StickParameter(eStickType), Vector3(v2Pos.x, v2Pos.y, 0.0f));
    }
    void OnStickDownUPChange(ZONESTICK_TYPE eStickType, bool bDown) override {
        if (match) match->SendParameter(QRB_9Zavedud::StickDownUpParameter(eStickType, bDown), Vector3::zero());
    }

    TMatch* match = nullptr;
};

}  // namespace ballpark::test
