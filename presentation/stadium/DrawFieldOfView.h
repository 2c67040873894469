#pragma once
// DrawFieldOfView: a flat ring sector around its object, rebuilt every frame: `quality` segments
// between the radii dist_min and dist_max, spanning angle_fov degrees to each side of the object's
// heading (180: a full ring). The vertices are the world positions of the sector, written as the
// mesh's own coordinates.
#include <cstdint>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class DrawFieldOfView : public Cloneable<DrawFieldOfView> {
public:
    DrawFieldOfView() { useGUILayout(false); }

    // Makes the mesh (4 vertices and 2 triangles a segment) and gives it to the object's mesh filter.
    void Start() override;
    void Update() override { Build(); }

    void Build();
    // The object's heading in degrees: 0 along +z, 90 along +x.
    float GetEnemyAngle() const;

    int32_t quality = 70;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    float angle_fov = 180.0f;
    float dist_min = 5.0f;
    float dist_max = 15.0f;
};

}  // namespace ballpark
