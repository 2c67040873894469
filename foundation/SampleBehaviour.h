#pragma once
// SampleBehaviour: the play manager of a developer or sample scene that takes few of the client's
// notifications. It registers itself as the registry's play manager when created, so the scene's
// button binders reach it; every handler does nothing unless the scene's script overrides it.
#include <any>
#include <cstdint>
#include <string>

#include "foundation/BehaviourExt.h"

namespace ballpark {

class SampleBehaviour : public BehaviourExt {
public:
    void Awake() override;
    void OnClick(int32_t) override {}
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnEnterModule(int32_t) override {}
    void OnPlayEvent(int32_t, const std::any&) override {}
    void OnStickChange(ZONESTICK_TYPE, const Vector2&) override {}
    void OnStickDownUPChange(ZONESTICK_TYPE, bool) override {}

protected:
    SampleBehaviour() = default;
    SampleBehaviour(const SampleBehaviour&) = default;
};

}  // namespace ballpark
