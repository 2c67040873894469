#pragma once
// The aim ellipse displays: a flat band (a ring, or a segment of one) drawn as one mesh in the plane
// of its scene object, whose size follows a scale value.
//
//   - AimEllipse3D_New: the timing ring of the pitch aim and its background, redrawn by the aim
//     controller (PitchTrack.h) at the ring's scale through ForceUpdate.
//   - AimEllipse3D: the older self-animating ring of the tutorial screens; with m_bTutModel set it
//     shrinks from 1 to fMinScale over fTargetTime seconds each frame and starts again.
//
// The vertices zigzag between the inner and the outer edge, a step along the arc each, from
// startDegree to endDegree measured from +y towards +x; the triangle and texture-coordinate lists
// are built once, a scale change only moves the vertices. The mesh goes to the object's MeshFilter
// (a ring without one keeps its mesh to itself). A ring of fewer than 4 vertices is not drawn
// (the arc's step divides by points - 3). Main thread only.
#include <memory>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace engine {
class Mesh;
}

namespace ballpark {

#define ENUM_TYPE AIM_ELLIPSE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/AIM_ELLIPSE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// What both rings share: the band's shape and its lists.
class AimEllipseBase {
public:
    AimEllipseBase() = default;
    // A copy (a ring instantiated from a template) builds its own mesh when it initialises.
    AimEllipseBase(const AimEllipseBase& other);
    AimEllipseBase& operator=(const AimEllipseBase&) = default;

    float innerRadius = 1.0f;
    float width = 0.1f;
    float xPosition = 0.0f;
    float yPosition = 0.0f;
    float startDegree = 0.0f;
    float endDegree = 360.0f;
    int points = 100;
    float Major = 1.0f;
    float Minor = 1.0f;
    float iMajor = 1.0f;
    AIM_ELLIPSE_TYPE m_eElliseType = AIM_ELLIPSE_TYPE::eAET_SAME_TICKNESS;

    const std::vector<Vector3>& VERTICES() const { return m_VertexList; }
    const std::vector<int>& TRIANGLES() const { return m_TriList; }
    const std::vector<Vector2>& UVS() const { return m_UVList; }
    const std::shared_ptr<engine::Mesh>& MESH() const { return m_Mesh; }

protected:
    virtual ~AimEllipseBase() = default;
    // The lists and the mesh built for the component on `owner` (its MeshFilter takes the mesh).
    void InitializeBand(Behaviour& owner);
    // The vertices at the current scale, by the band kind.
    virtual void BuildVertexList() = 0;
    // The lists sized for an even vertex count; false (nothing built) below 4 vertices.
    bool Allocate(Behaviour& owner);
    // The vertices of a band between two radii.
    void BuildVertices(float fInner, float fOuter);
    void BuildTriList();
    void BuildUVList();
    void BuildMesh();

    std::shared_ptr<engine::Mesh> m_Mesh;
    std::vector<Vector3> m_VertexList;
    std::vector<Vector2> m_UVList;
    std::vector<int> m_TriList;
    bool m_bInitialize = false;
};

class AimEllipse3D_New : public Cloneable<AimEllipse3D_New>, public AimEllipseBase {
public:
    void Start() override;
    void Initialize();
    // The band at the current scale: a ring grown by it (eAET_SAME_TICKNESS) ...
    void BuildVertexListWithSameTick();
    // ... or a band whose outer edge moves out with it (eAET_CHANGE_WIDTH).
    void BuildVertexListWithOuterTick();
    // The ring redrawn at a scale.
    void ForceUpdate(float fScale);

    float SCALE_TIME() const { return fScaleTime; }

    float m_fMaxValue = 1.0f;

private:
    void BuildVertexList() override;

    float fScaleTime = 1.0f;
};

class AimEllipse3D : public Cloneable<AimEllipse3D>, public AimEllipseBase {
public:
    void Start() override;
    void Update() override;
    void Initialize();
    void BuildVertexListWithSameTick();
    void BuildVertexListWithOuterTick();
    // The ring at fMinScale + (1 - fMinScale) x fScale.
    void ForceUpdate(float fScale);
    // Starts the shrink clock from 0, or stops it.
    void SetActiveTimer(bool bActive) { m_fTimer.ACTIVE(bActive); }
    // One shrink step of the frame's time.
    void UpdatebySelf();
    // The shrink's elapsed part: elapsed time / fTargetTime.
    float CURR_POS() const { return m_fTimer.TIME() / fTargetTime; }

    float SCALE_TIME() const { return fScaleTime; }

    float fScaleRate = 1.0f;
    float fMinScale = 0.1f;
    float fTargetTime = 1.0f;
    bool m_bTutModel = false;

private:
    void BuildVertexList() override;

    float fScaleTime = 1.0f;
    CustomTimer m_fTimer;
    bool m_bUpScale = false;
};

}  // namespace ballpark
