/*
 * Keeps the seats of one figure kind together with the mesh they share. Seats come from the match
 * object cache, are owned by m_PlayerList, and go back through ClearPlayerList, which the
 * destructor also calls. UpdateCurrMesh has to run before DrawCrowd, which draws the mesh it
 * chose.
 */
#include "presentation/stadium/CrowdManager.h"

#include <utility>

#include "engine/random/Random.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Graphics.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/players/TBAECache.h"

namespace ballpark {

CrowdManager::CrowdManager(BakedMeshAnimation* mesh, CrowdMaterialList* materials, GameObject* cullCamera)
    : m_Mesh(mesh), m_MaterialList(materials), m_CullCamera(cullCamera) {}

CrowdManager::~CrowdManager() { ClearPlayerList(); }

std::shared_ptr<Material> CrowdManager::GetRandMaterial() {
    CrowdMaterialList* list = m_MaterialList.get();
    if (!list || list->m_MaterialList.empty()) return nullptr;
    const int count = static_cast<int>(list->m_MaterialList.size());
    // A single material is returned without a random draw, so the length of the list affects the
    // random sequence. The upper bound is exclusive: four materials give indexes 0 to 3.
    if (count == 1) return list->m_MaterialList.front();
    return list->m_MaterialList[static_cast<size_t>(Random::Range(0, count))];
}

AUDData* CrowdManager::AddAudData(int32_t block, int32_t kind, float x, float y, float z, float ex, float ey,
                                  float ez, std::shared_ptr<Material> material) {
    return Add(block, kind, Vector3(x, y, z), Quaternion::Euler(ex, ey, ez), std::move(material));
}

AUDData* CrowdManager::AddAudData(int32_t block, int32_t kind, float x, float y, float z, float qx, float qy,
                                  float qz, float qw, std::shared_ptr<Material> material) {
    return Add(block, kind, Vector3(x, y, z), Quaternion(qx, qy, qz, qw), std::move(material));
}

// The returned pointer is borrowed and stays good while the list grows, since only the owning
// pointers move, but not past ClearPlayerList. The seat starts hidden; the caller sets bAlive.
AUDData* CrowdManager::Add(int32_t block, int32_t kind, const Vector3& position, const Quaternion& rotation,
                           std::shared_ptr<Material> material) {
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    std::unique_ptr<AUDData> seat = cache ? cache->PopTBAECacheAs<AUDData>(TBAE_CACHE_TYPE::eCT_CROWDDATA) : nullptr;
    if (!seat) {
        // No cache (or none for seats): a record of its own, reset as the cache would.
        seat = std::make_unique<AUDData>();
        seat->Initialize();
    }
    // The box takes half sizes, so a seat reaches 0.35 to each side and 1 above and below its
    // position.
    seat->audBound = Bounds{position, Vector3(AUDData::kSeatWidth * 0.5f, AUDData::kSeatHeight * 0.5f,
                                              AUDData::kSeatWidth * 0.5f)};
    seat->audRot = rotation;
    seat->Mat = std::move(material);
    seat->crowdIndex = kind;
    seat->groupIndex = block;
    m_PlayerList.push_back(std::move(seat));
    return m_PlayerList.back().get();
}

void CrowdManager::ClearPlayerList() {
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    for (std::unique_ptr<AUDData>& seat : m_PlayerList) {
        // With a cache the record returns to the pool and leaves a null entry; without one, the
        // clear below frees it.
        if (cache) cache->PushTBAECache(TBAE_CACHE_TYPE::eCT_CROWDDATA, std::move(seat));
    }
    m_PlayerList.clear();
}

// Rate is a percentage: 0 hides every seat, since no draw is below 0.
void CrowdManager::ApplyVisualData(float rate) {
    for (const std::unique_ptr<AUDData>& seat : m_PlayerList) seat->bAlive = Random::Range(0.0f, 100.0f) < rate;
}

void CrowdManager::UpdateCurrMesh() {
    const BakedMeshAnimation* mesh = m_Mesh.get();
    const BakedMeshClip* clip = mesh ? mesh->currentClip() : nullptr;
    if (!clip || clip->frames.empty()) {
        m_CurrMesh = nullptr;
        return;
    }
    const size_t frame = static_cast<size_t>(mesh->currentFrame());
    // A frame past the end shows the last one: frame 30 of a 30-frame clip gives index 29.
    m_CurrMesh = frame < clip->frames.size() ? clip->frames[frame] : clip->frames.back();
}

// Tests each seat's own box against the caller's planes, which is finer than the block test in
// CrowdGroupManager's Update.
void CrowdManager::DrawCrowd(const Plane* planes, int planeCount) const {
    if (!m_CurrMesh) return;
    for (const std::unique_ptr<AUDData>& seat : m_PlayerList) {
        if (!seat->bAlive || !GeometryUtility::TestPlanesAABB(planes, planeCount, seat->audBound)) continue;
        Graphics::DrawMesh(m_CurrMesh, seat->audBound.center, seat->audRot, seat->Mat,
                           static_cast<int>(SCENE_LAYER::eSL_CROWD));
    }
}

}  // namespace ballpark
