#pragma once
// AnimName2ID: tells an author the animator hash of a state name: when the scene starts it logs
// "AnimationID = " and the hash of m_AnimationName as an error line, so it stands out.
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class AnimName2ID : public Cloneable<AnimName2ID> {
public:
    AnimName2ID() = default;
    AnimName2ID(const AnimName2ID&) = default;

    void Awake() override { useGUILayout(false); }
    void Start() override;

    std::string m_AnimationName;
};

}  // namespace ballpark
