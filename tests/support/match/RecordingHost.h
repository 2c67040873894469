#pragma once
// A play manager (the scene host's behaviour base) for tests: it records every handler call, in
// order, as one line of text ("OnEnterModule 56", "OnClick 7", ...), and runs an optional hook on each
// state notice (to push a state from the notice, as the UI manager does for the mode start states).
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/BehaviourExt.h"

namespace ballpark::test {

class RecordingHost : public engine::Cloneable<RecordingHost, BehaviourExt> {
public:
    void OnClick(int32_t iButton) override { Add("OnClick " + std::to_string(iButton)); }
    void OnClick(int32_t iButton, int32_t iValue) override {
        Add("OnClick " + std::to_string(iButton) + " " + std::to_string(iValue));
    }
    void OnValueChange(int32_t iControl, bool bOn) override { Add("OnValueChange " + V(iControl, bOn)); }
    void OnValueChange(int32_t iControl, int32_t iValue) override { Add("OnValueChange " + V(iControl, iValue)); }
    void OnValueChange(int32_t iControl, float fValue) override {
        Add("OnValueChange " + V(iControl, static_cast<int32_t>(fValue)));
    }
    void OnValueChange(int32_t iControl, const std::string& text) override {
        Add("OnValueChange " + std::to_string(iControl) + " = " + text);
    }
    void OnEnterModule(int32_t eState) override {
        Add("OnEnterModule " + std::to_string(eState));
        if (onEnterModule) onEnterModule(eState);
    }
    void OnPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) override {
        Add("OnPlayEvent " + std::to_string(ePlayEvent));
    }
    void OnStickChange(ZONESTICK_TYPE eStickType, const Vector2& /*v2Pos*/) override {
        Add("OnStickChange " + std::to_string(static_cast<int32_t>(eStickType)));
    }
    void OnStickDownUPChange(ZONESTICK_TYPE eStickType, bool bDown) override {
        Add("OnStickDownUPChange " + std::to_string(static_cast<int32_t>(eStickType)) + " " + std::to_string(bDown));
    }

    std::vector<std::string> calls;
    std::function<void(int32_t)> onEnterModule;

private:
    static std::string V(int32_t a, int32_t b) { return std::to_string(a) + " = " + std::to_string(b); }
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace ballpark::test
