#pragma once
// PreLoadManager: the pool of 3D player objects (batters, fielders, runners, catcher, umpires) that
// the match player bodies and the lobby's player models dress. Created and initialised once after
// patching, reached as R27_GLOBAL::CACHE_MANAGER().
//
//     GameObject* batter = R27_GLOBAL::CACHE_MANAGER()->PopObject(PLDATA_TYPE::ePLT_BATTER_R);
//     if (!batter) ...   // the template is missing
//
// Pooling is off (m_bUseCache), so every PopObject loads a fresh copy of its kind's template
// through the resource facade (TINFO::data(), bundle kind Player); the caller owns what it gets.
// The pool parent "OBJ_POOL" is kept across scene loads. Operations that index the pool by kind
// (PopCache, PushCache) take the kinds 0 to 9 and throw std::out_of_range for others; a load
// without a resource facade in the scene throws std::logic_error.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLDATA_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PLDATA_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class PreLoadManager {
public:
    static constexpr int kPoolKinds = 10;

    PreLoadManager() = default;
    virtual ~PreLoadManager() = default;

    // Makes the pool parent "OBJ_POOL": at the origin, the first top-level object, layer 11, kept
    // across scene loads.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    // PopCache with pooling on, else a fresh object; none when the template is missing.
    GameObject* PopObject(PLDATA_TYPE ePLType);
    // The kind's first pooled object, detached and active; a fresh object when none is pooled.
    GameObject* PopCache(PLDATA_TYPE ePLType);
    // Always a fresh object.
    GameObject* PopRaw(PLDATA_TYPE ePLType);
    // PushCache with pooling on, else PushRaw.
    void PushObject(PLDATA_TYPE ePLType, GameObject* go);
    // Parents the object under the pool parent and queues it (it stays active).
    void PushCache(PLDATA_TYPE ePLType, GameObject* go);
    // Destroys the object.
    void PushRaw(PLDATA_TYPE ePLType, GameObject* go);
    // A copy of the kind's template, its ObjectFinder initialised; none when the template is missing.
    GameObject* BuildRawData(PLDATA_TYPE ePLType);
    // Initialises the object's ObjectFinder (a silent warning when it has none).
    void InitializeObjectFinder(GameObject* go);
    // Builds `size` objects of the kind into its pool.
    void InitializeData(PLDATA_TYPE eDataType, int32_t size);
    // Fills m_MeshDataList from the cache file list "Cache/CacheFileList".
    void LoadCacheData();
    // Deactivates every pooled object and every cached mesh.
    void DeActive();
    void Destroy() {}

    // The template resource of a kind.
    static const char* TemplateName(PLDATA_TYPE ePLType);

    // Pooling switch: off from construction, and nothing turns it on.
    bool m_bUseCache = false;

    GameObject* ObjPoolParent() const { return m_ObjPoolParent.get(); }
    // Objects pooled for a kind (0 to 9).
    int32_t PoolCount(PLDATA_TYPE ePLType) const;
    const std::map<std::string, Ref<GameObject>>& MeshDataList() const { return m_MeshDataList; }

private:
    std::deque<Ref<GameObject>>& Queue(PLDATA_TYPE ePLType);
    const std::deque<Ref<GameObject>>& Queue(PLDATA_TYPE ePLType) const;

    std::array<std::deque<Ref<GameObject>>, kPoolKinds> m_PreLoadDataArray;
    Ref<GameObject> m_ObjPoolParent;
    std::map<std::string, Ref<GameObject>> m_MeshDataList;
    bool m_bInitialized = false;
};

}  // namespace ballpark
