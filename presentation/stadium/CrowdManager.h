#pragma once
// CrowdManager: one figure kind of the crowd: its baked animation, its materials and the seats drawn
// with it. The kind owns its seats (records taken from the match object cache and given back by
// ClearPlayerList); the seating blocks only point to them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/BakedMeshAnimation.h"
#include "engine/math/Plane.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "presentation/stadium/AUDData.h"
#include "presentation/stadium/CrowdMaterialList.h"

namespace ballpark {

class CrowdManager {
public:
    CrowdManager(BakedMeshAnimation* mesh, CrowdMaterialList* materials, GameObject* cullCamera);
    ~CrowdManager();
    CrowdManager(const CrowdManager&) = delete;
    CrowdManager& operator=(const CrowdManager&) = delete;

    // The kind's mesh for the current animation frame (none before UpdateCurrMesh, or without clip).
    const std::shared_ptr<Mesh>& CURR_MESH() const { return m_CurrMesh; }

    // A material of the kind's list: the only one, or a uniform draw; none for an empty list.
    std::shared_ptr<Material> GetRandMaterial();
    // A new seat of the kind, rotated by Euler angles (degrees) or by a quaternion.
    AUDData* AddAudData(int32_t block, int32_t kind, float x, float y, float z, float ex, float ey, float ez,
                        std::shared_ptr<Material> material);
    AUDData* AddAudData(int32_t block, int32_t kind, float x, float y, float z, float qx, float qy, float qz,
                        float qw, std::shared_ptr<Material> material);
    // Every seat back to the cache; the list emptied.
    void ClearPlayerList();
    // Each seat alive when a uniform draw in 0 to 100 is below the rate.
    void ApplyVisualData(float rate);
    void UpdateCurrMesh();
    // The seats' lines of the seat files, in list order.
    void SaveData(std::string& writer) const;
    // The alive seats whose own box the planes see, one draw each on the crowd layer.
    void DrawCrowd(const Plane* planes, int planeCount) const;
    void Start() {}

    Ref<BakedMeshAnimation> m_Mesh;
    Ref<CrowdMaterialList> m_MaterialList;
    Ref<GameObject> m_CullCamera;
    Ref<GameObject> m_CrowdGroup;
    std::vector<std::unique_ptr<AUDData>> m_PlayerList;
    bool m_bUseCulling = true;
    std::shared_ptr<Mesh> m_CurrMesh;

private:
    AUDData* Add(int32_t block, int32_t kind, const Vector3& position, const Quaternion& rotation,
                 std::shared_ptr<Material> material);
};

}  // namespace ballpark
