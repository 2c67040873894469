#pragma once
// Scripts of the developers' UI sample scenes. SampleTeamCreate fills its team chooser with 20
// cells ("Cell 0" to "Cell 19"); PointerSample makes one SampleClass (3, 4) that both its members
// refer to; UIAnimationSample plays "BallType_In" or
// "BallType_Out" on its animator for the first- and second-base pick-off buttons; ObjectDist writes
// the distance of its two targets to the console when it is enabled.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"

namespace ballpark {

class TeamScrollView;

class SampleTeamCreate : public Cloneable<SampleTeamCreate> {
public:
    static constexpr int kCells = 20;

    Ref<TeamScrollView> scrollView;

    void Start() override;
};

class SampleClass {
public:
    int member1 = 1;
    int member2 = 2;
};

class PointerSample : public Cloneable<PointerSample> {
public:
    std::shared_ptr<SampleClass> Member1;
    std::shared_ptr<SampleClass> Member2;

    void Start() override;
};

class UIAnimationSample : public Cloneable<UIAnimationSample, BehaviourExt> {
public:
    Ref<engine::Animator> m_Main;

    // Registers as the registry's and the scene's play manager.
    void Awake() override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnEnterModule(int32_t) override {}
    void OnPlayEvent(int32_t, const std::any&) override {}
    void OnStickChange(ZONESTICK_TYPE, const Vector2&) override {}
    void OnStickDownUPChange(ZONESTICK_TYPE, bool) override {}
};

class ObjectDist : public Cloneable<ObjectDist> {
public:
    Ref<GameObject> m_Target1;
    Ref<GameObject> m_Target2;

    void OnEnable() override;
};

}  // namespace ballpark
