#pragma once
// UmpireSample: the developer scene for umpire motions. When the scene starts it sets up the global
// registry; OnCreateUmpire builds a first-base umpire, and OnPlay plays on him the motion whose
// animator state is named like the sample's clip.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "presentation/animation/Umpire.h"

namespace ballpark {

class UmpireSample : public Cloneable<UmpireSample> {
public:
    UmpireSample() = default;
    // A copy takes the clip; the umpire belongs to the scene it was built in.
    UmpireSample(const UmpireSample& other) : Cloneable(other), m_AnimationClip(other.m_AnimationClip) {}

    void Awake() override { useGUILayout(false); }
    // Sets up the global registry and notes the target frame rate on the silent log.
    void Start() override;

    // A first-base umpire, built afresh (outside any match: the client's clock, no recording).
    void OnCreateUmpire();
    // The motion named like the clip on the umpire; nothing before OnCreateUmpire or for a name
    // the animation table lacks.
    void OnPlay();

    Umpire* PLAYER() const { return m_Player.get(); }

    engine::AnimationClip m_AnimationClip;

private:
    std::unique_ptr<Umpire> m_Player;
};

}  // namespace ballpark
