#pragma once
// ReSetShader: binds the shaders of interface images that came from downloaded bundles again to the
// shaders of the running build, once when its scene starts (then it removes itself), and again
// whenever m_bTest is set.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class ReSetShader : public Cloneable<ReSetShader> {
public:
    ReSetShader() = default;

    void Awake() override { useGUILayout(false); }
    // ReSet_Shader, then the behaviour removes itself from its object.
    void Start() override;
    // When m_bTest is set: clears it and runs ReSet_Shader.
    void Update() override;

    // Every Image below (inactive ones included) with a material: the shader found under the name of
    // the material's shader is assigned to it again (nothing when none is found).
    void ReSet_Shader();
    // Every RawImage below (inactive ones included) named with "RawImageLink:" and without texture
    // takes the texture that the resource facade loads under the part of its name from the last "."
    // on (an element without a "." is left as it is). Without a facade it throws std::logic_error.
    void ReSet_RwImage();

    bool m_bTest = false;
};

}  // namespace ballpark
