#pragma once
// The pitched ball's streak: gives the streak material the ball's current position and the one
// fUpdateDelta seconds earlier, each frame while the ball flies.
#include <memory>

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/Engine.h"
#include "match/physics/BBPithcerThrowBall.h"

namespace ballpark {

class BallMotionBlur : public Cloneable<BallMotionBlur> {
public:
    void Start() override;
    void Update() override;

    // The values last given to the material's "_MyPosition" and "_DelayPosition".
    const Vector4& MY_POSITION() const { return m_v4MyPosition; }
    const Vector4& DELAY_POSITION() const { return m_v4DelayPosition; }

    Vector3 m_v3LastPos = Vector3::zero();
    float fUpdateDelta = 0.1f;
    Ref<BBPithcerThrowBall> ThrowBall;
    Ref<Renderer> m_MyRender;
    std::shared_ptr<Material> m_Material;

private:
    Vector4 m_v4MyPosition;
    Vector4 m_v4DelayPosition;
};

// A copy-the-pose marker of a ball.
class GhostBall : public Cloneable<GhostBall> {
public:
    // World position and local rotation of tr, uniform local scale fscale.
    void Initialize(const Transform* tr, float fscale);
    // The same with the local scale of tr.
    void Initialize(const Transform* tr);

    float fTimer = 0.15f;
};

}  // namespace ballpark
