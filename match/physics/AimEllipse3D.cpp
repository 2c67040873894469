/*
 * Builds flat ring meshes and moves their vertices as a scale changes. InitializeBand sizes the
 * lists, fills them through the subclass's BuildVertexList and hands them to the mesh;
 * m_bInitialize lets Start or the first redraw trigger it. A later redraw sets fScaleTime, has
 * BuildVertexList turn it into two radii for BuildVertices, and must end in BuildMesh, which
 * passes the changed list on. AimEllipse3D can also take its scale from its own timer.
 */
#include "match/physics/AimEllipse3D.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace ballpark {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

// ---------------------------------------------------------------- the band

AimEllipseBase::AimEllipseBase(const AimEllipseBase& other) {
    *this = other;
    // The assignment above also copied the shared mesh pointer; keeping it would make both rings
    // write into one mesh. Clearing the flag makes the copy build its own on its next Start or
    // redraw.
    m_Mesh = nullptr;
    m_VertexList.clear();
    m_UVList.clear();
    m_TriList.clear();
    m_bInitialize = false;
}

void AimEllipseBase::InitializeBand(Behaviour& owner) {
    if (Allocate(owner)) {
        BuildVertexList();
        BuildTriList();
        BuildUVList();
        BuildMesh();
    }
    // Set even when Allocate refuses, so a ring with too few points is not retried on each redraw;
    // BuildVertices and BuildMesh return early on its empty lists.
    m_bInitialize = true;
}

bool AimEllipseBase::Allocate(Behaviour& owner) {
    // An even count lets the zigzag end with an outer and an inner vertex at endDegree: 5 becomes
    // 6, and 3 becomes 4, which just passes the test below.
    if (points % 2 != 0) points += 1;
    if (points < 4) return false;
    if (!m_Mesh) m_Mesh = std::make_shared<engine::Mesh>("AimEllipse");
    if (GameObject* go = owner.gameObject())
        if (auto* filter = go->GetComponent<engine::MeshFilter>()) filter->sharedMesh(m_Mesh);
    m_VertexList.assign(static_cast<std::size_t>(points), Vector3::zero());
    // A strip of n vertices holds n - 2 triangles: 100 points give 98 triangles, 294 indices.
    m_TriList.assign(static_cast<std::size_t>(3 * points - 6), 0);
    m_UVList.assign(static_cast<std::size_t>(points), Vector2(0.0f, 0.0f));
    return true;
}

void AimEllipseBase::BuildVertices(float fInner, float fOuter) {
    const int n = static_cast<int>(m_VertexList.size());
    if (n < 4) return;
    const float s0 = startDegree * kDegToRad;
    const float s1 = endDegree * kDegToRad;
    // Vertices 1 to n - 2 cover the arc in n - 3 steps, and the first and last close its ends. 100
    // points over 360 degrees give steps of about 3.71 degrees, with i = 98 at endDegree.
    const float d = (s1 - s0) / static_cast<float>(n - 3);
    m_VertexList[0] = Vector3(fOuter * std::sin(s0) + xPosition, fOuter * std::cos(s0) + yPosition, 0.0f);
    m_VertexList[n - 1] = Vector3(fInner * std::sin(s1) + xPosition, fInner * std::cos(s1) + yPosition, 0.0f);
    for (int i = 1; i <= n - 2; ++i) {
        const float t = s0 + static_cast<float>(i - 1) * d;
        if (i % 2 == 1)
            m_VertexList[i] = Vector3(fInner * std::sin(t) * Major * iMajor + xPosition,
                                      fInner * std::cos(t) * Minor + yPosition, 0.0f);
        else
            m_VertexList[i] =
                Vector3(fOuter * std::sin(t) * Major + xPosition, fOuter * std::cos(t) * Minor + yPosition, 0.0f);
    }
}

void AimEllipseBase::BuildTriList() {
    const int n = static_cast<int>(m_VertexList.size());
    for (int k = 0; k + 2 < n; ++k) {
        // Every other triangle reversed, so all face the same way.
        const bool even = k % 2 == 0;
        m_TriList[3 * k] = k;
        m_TriList[3 * k + 1] = even ? k + 2 : k + 1;
        m_TriList[3 * k + 2] = even ? k + 1 : k + 2;
    }
}

void AimEllipseBase::BuildUVList() {
    static const Vector2 kCorners[4] = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)};
    for (std::size_t i = 0; i < m_UVList.size(); ++i) m_UVList[i] = kCorners[i % 4];
}

void AimEllipseBase::BuildMesh() {
    if (!m_Mesh || m_VertexList.size() < 4) return;
    m_Mesh->vertices(m_VertexList);
    m_Mesh->triangles(m_TriList);
    m_Mesh->uv(m_UVList);
    m_Mesh->RecalculateBounds();
}

// ---------------------------------------------------------------- AimEllipse3D_New

void AimEllipse3D_New::Start() {
    if (!m_bInitialize) Initialize();
}

void AimEllipse3D_New::Initialize() { InitializeBand(*this); }

void AimEllipse3D_New::BuildVertexListWithSameTick() {
    // With innerRadius 1, m_fMaxValue 1, scale 0.5 and width 0.1 the band runs from 1.5 to 1.6:
    // the radius grows, the thickness stays.
    const float inner = innerRadius * (1.0f + m_fMaxValue * fScaleTime);
    BuildVertices(inner, inner + width);
}

void AimEllipse3D_New::BuildVertexListWithOuterTick() {
    BuildVertices(innerRadius, innerRadius + width * fScaleTime * m_fMaxValue);
}

void AimEllipse3D_New::BuildVertexList() {
    if (m_eElliseType == AIM_ELLIPSE_TYPE::eAET_CHANGE_WIDTH) BuildVertexListWithOuterTick();
    else BuildVertexListWithSameTick();
}

void AimEllipse3D_New::ForceUpdate(float fScale) {
    if (!m_bInitialize) Initialize();
    fScaleTime = fScale;
    BuildVertexList();
    BuildMesh();
}

// ---------------------------------------------------------------- AimEllipse3D

void AimEllipse3D::Start() {
    if (!m_bInitialize) Initialize();
}

void AimEllipse3D::Initialize() { InitializeBand(*this); }

void AimEllipse3D::BuildVertexListWithSameTick() {
    const float inner = innerRadius * fScaleTime * fScaleRate;
    BuildVertices(inner, inner + width);
}

void AimEllipse3D::BuildVertexListWithOuterTick() { BuildVertices(innerRadius, width * fScaleTime * fScaleRate); }

void AimEllipse3D::BuildVertexList() {
    if (m_eElliseType == AIM_ELLIPSE_TYPE::eAET_CHANGE_WIDTH) BuildVertexListWithOuterTick();
    else BuildVertexListWithSameTick();
}

void AimEllipse3D::ForceUpdate(float fScale) {
    if (!m_bInitialize) Initialize();
    // fScale 0 gives fMinScale and 1 gives full size; with fMinScale 0.1, 0.5 gives 0.55.
    fScaleTime = fMinScale + (1.0f - fMinScale) * fScale;
    BuildVertexList();
    BuildMesh();
}

void AimEllipse3D::UpdatebySelf() {
    if (!m_bInitialize) Initialize();
    if (!m_fTimer.ACTIVE()) return;
    m_fTimer.TIME(m_fTimer.TIME() + Time::deltaTime());
    fScaleTime = 1.0f - (m_fTimer.TIME() / fTargetTime) * (1.0f - fMinScale);
    BuildVertexList();
    BuildMesh();
    if (m_fTimer.TIME() >= fTargetTime) {
        // Only the flag drops; the elapsed time stays, so CURR_POS keeps reporting the finished
        // shrink until the timer starts again.
        m_fTimer.bActive = false;
        m_bUpScale = !m_bUpScale;
    }
}

void AimEllipse3D::Update() {
    if (!m_bTutModel) return;
    if (!m_fTimer.ACTIVE()) m_fTimer.ACTIVE(true);
    UpdatebySelf();
}

}  // namespace ballpark
