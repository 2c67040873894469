/*
 * Samples the pitched ball at two moments of its flight for a streak, and lets a ghost marker copy
 * another transform's pose. Start looks up the renderer and its shared material, which Update
 * requires before it stores new positions.
 */
#include "match/physics/BallMotionBlur.h"

namespace ballpark {

void BallMotionBlur::Start() {
    m_MyRender = GetComponent<Renderer>();
    Renderer* renderer = m_MyRender.get();
    m_Material = renderer ? renderer->sharedMaterial() : nullptr;
}

void BallMotionBlur::Update() {
    BBPithcerThrowBall* ball = ThrowBall.get();
    // Without an active ball the last two positions stay as they were.
    if (!ball || !ball->BACTIVE()) return;
    const float t = ball->CUR_TIME();
    const Vector3 a = ball->GetPosition(t);
    const Vector3 b = ball->GetPosition(t - fUpdateDelta);  // the rate is clamped at the path start
    if (m_MyRender.get() && m_Material) {
        m_v4MyPosition = Vector4(a.x, a.y, a.z, 1.0f);
        m_v4DelayPosition = Vector4(b.x, b.y, b.z, 1.0f);
    }
}

void GhostBall::Initialize(const Transform* tr, float fscale) {
    // A null source leaves the pose and fTimer unchanged.
    if (!tr) return;
    transform()->position(tr->position());
    // Rotation is copied in local space but position in world space, so the parents' rotations
    // still count.
    transform()->localRotation(tr->localRotation());
    transform()->localScale(Vector3(fscale, fscale, fscale));
    fTimer = 0.15f;
}

void GhostBall::Initialize(const Transform* tr) {
    if (!tr) return;
    transform()->position(tr->position());
    transform()->localRotation(tr->localRotation());
    transform()->localScale(tr->localScale());
    fTimer = 0.15f;
}

}  // namespace ballpark
