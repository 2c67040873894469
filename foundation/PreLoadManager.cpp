/*
 * Builds player objects from templates and, with pooling on, recycles them through one queue per
 * kind. PopObject and PushObject choose by m_bUseCache between the queues and the plain route of
 * building and destroying. Both routes meet in BuildRawData, which PopCache also falls back on
 * when its queue runs dry. Initialize has to come before anything is pooled or cached if those
 * objects are to hang under the kept pool parent. The meshes of LoadCacheData share that parent
 * but live in a map by name, apart from the queues.
 */
#include "foundation/PreLoadManager.h"

#include <stdexcept>
#include <string>

#include "engine/log/Console.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/Debug.h"
#include "foundation/ObjectFinder.h"
#include "foundation/TINFO.h"

namespace ballpark {

namespace {

constexpr int kPoolLayer = 11;

// The operation name goes into the exception text, so a failure reads
// "PreLoadManager::LoadCacheData: no resource facade ..." and points at the caller.
DataReadManager& Facade(const char* operation) {
    DataReadManager* facade = TINFO::data();
    if (!facade)
        throw std::logic_error(std::string("PreLoadManager::") + operation +
                               ": no resource facade (the scene object \"DataReadManager\")");
    return *facade;
}

// The lines of a text as a line reader gives them: "\n", "\r\n" and "\r" end a line; a final line
// end adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // Skips the second half of "\r\n", which would otherwise count as a line of its own.
            // "a\r\n\nb" gives "a", "" and "b": the empty line comes from the second "\n", so
            // blank lines inside the text are kept.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

const char* PreLoadManager::TemplateName(PLDATA_TYPE ePLType) {
    switch (ePLType) {
        case PLDATA_TYPE::ePLT_BATTER_L:
            return "Player/Prefabs/MBatter_L";
        case PLDATA_TYPE::ePLT_BATTER_R:
        case PLDATA_TYPE::ePLT_RUNNER:
            return "Player/Prefabs/MBatter_R";
        case PLDATA_TYPE::ePLT_DEFENDER_L:
            return "Player/Prefabs/MDefender_L";
        case PLDATA_TYPE::ePLT_DEFENDER_R:
        case PLDATA_TYPE::ePLT_CATCHER:
            return "Player/Prefabs/MDefender_R";
        // Takes every kind not named above, including values outside 0 to 9, so PopRaw and
        // BuildRawData do not throw over the kind as the queue operations do.
        default:
            return "Player/Prefabs/PlayerE";
    }
}

std::deque<Ref<GameObject>>& PreLoadManager::Queue(PLDATA_TYPE ePLType) {
    int kind = static_cast<int>(ePLType);
    // Tested while still signed: -1 cast to std::size_t would become a huge index.
    if (kind < 0 || kind >= kPoolKinds)
        throw std::out_of_range("PreLoadManager: no pool for the kind " + std::to_string(kind) + " (0 to 9)");
    return m_PreLoadDataArray[static_cast<std::size_t>(kind)];
}

const std::deque<Ref<GameObject>>& PreLoadManager::Queue(PLDATA_TYPE ePLType) const {
    // Reuses the range check of the other overload; the result goes out as const again, so callers
    // of this one cannot change the queue.
    return const_cast<PreLoadManager*>(this)->Queue(ePLType);
}

// Counts entries, not living objects: one destroyed while queued is still counted until PopCache
// reaches it at the front.
int32_t PreLoadManager::PoolCount(PLDATA_TYPE ePLType) const { return static_cast<int32_t>(Queue(ePLType).size()); }

void PreLoadManager::Initialize() {
    GameObject* pool = GameObject::Create("OBJ_POOL");
    pool->transform()->position(Vector3::zero());
    pool->transform()->SetAsFirstSibling();
    pool->layer(kPoolLayer);
    Object::DontDestroyOnLoad(pool);
    m_ObjPoolParent = pool;
    m_bInitialized = true;
}

GameObject* PreLoadManager::PopObject(PLDATA_TYPE ePLType) {
    return m_bUseCache ? PopCache(ePLType) : BuildRawData(ePLType);
}

GameObject* PreLoadManager::PopCache(PLDATA_TYPE ePLType) {
    auto& queue = Queue(ePLType);
    // An object destroyed while pooled cannot be handed out.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return BuildRawData(ePLType);
    // The raw pointer is taken first because the Ref goes away with its queue entry.
    GameObject* go = queue.front().get();
    queue.pop_front();
    // Leaves the pool parent, so the object no longer shares that parent's life across scene
    // loads.
    go->transform()->SetParent(nullptr);
    // PushCache leaves objects active, but DeActive may have switched this one off while it was
    // queued.
    if (!go->activeSelf()) go->SetActive(true);
    return go;
}

GameObject* PreLoadManager::PopRaw(PLDATA_TYPE ePLType) { return BuildRawData(ePLType); }

void PreLoadManager::PushObject(PLDATA_TYPE ePLType, GameObject* go) {
    if (m_bUseCache)
        PushCache(ePLType, go);
    else
        PushRaw(ePLType, go);
}

void PreLoadManager::PushCache(PLDATA_TYPE ePLType, GameObject* go) {
    // Looked up before the null test, so a kind outside 0 to 9 throws even when there is no object
    // to queue.
    auto& queue = Queue(ePLType);
    if (!go) return;
    // Without a pool parent, as before Initialize, the object becomes a top-level one but is
    // queued all the same.
    go->transform()->SetParent(m_ObjPoolParent ? m_ObjPoolParent->transform() : nullptr);
    queue.emplace_back(go);
}

void PreLoadManager::PushRaw(PLDATA_TYPE, GameObject* go) { Object::Destroy(go); }

GameObject* PreLoadManager::BuildRawData(PLDATA_TYPE ePLType) {
    GameObject* go = Facade("BuildRawData").LoadObject(TemplateName(ePLType), BundleType::Player);
    if (!go) return nullptr;
    InitializeObjectFinder(go);
    return go;
}

void PreLoadManager::InitializeObjectFinder(GameObject* go) {
    if (!go) return;
    if (auto* finder = go->GetComponent<ObjectFinder>()) {
        finder->Initialize();
        return;
    }
    // Only a warning: BuildRawData still returns the object, with no finder set up.
    Debug::LogWarning(" OBJFinder Not Found!! obj = " + go->name() + " ");
}

void PreLoadManager::InitializeData(PLDATA_TYPE eDataType, int32_t size) {
    for (int32_t i = 0; i < size; ++i)
        if (GameObject* go = BuildRawData(eDataType)) PushObject(eDataType, go);
}

void PreLoadManager::LoadCacheData() {
    DataReadManager& facade = Facade("LoadCacheData");
    std::shared_ptr<Asset> list = facade.LoadResource("Cache/CacheFileList", BundleType::Invalid);
    if (!list) {
        Console::LogError(" LoadCacheData LoadedObject == nul ");
        return;
    }
    // The cast gives null when the asset is not a text, and the method then ends without a
    // message.
    auto text = std::dynamic_pointer_cast<TextAsset>(list->Clone());
    if (!text) return;
    for (const std::string& line : Lines(text->text())) {
        // Names enter the map only once their object has loaded. A repeated name therefore throws
        // if the first one loaded, while a repeated missing one is just logged again. For the same
        // reason a second call throws at the first name already held, and meshes stored before a
        // throw stay in the map.
        if (m_MeshDataList.count(line))
            throw std::invalid_argument("PreLoadManager::LoadCacheData: \"" + line +
                                        "\" is listed twice in Cache/CacheFileList");
        GameObject* mesh = facade.LoadObject("Cache/" + line);
        if (!mesh) {
            Console::LogError("PreLoadManager::LoadCacheData: no cache object \"Cache/" + line + "\"");
            continue;
        }
        mesh->transform()->SetParent(m_ObjPoolParent ? m_ObjPoolParent->transform() : nullptr);
        m_MeshDataList.emplace(line, Ref<GameObject>(mesh));
    }
}

// Nothing leaves the queues or the map here, and entries whose object is already destroyed are
// passed over.
void PreLoadManager::DeActive() {
    for (auto& queue : m_PreLoadDataArray)
        for (auto& go : queue)
            if (go) go->SetActive(false);
    for (auto& [name, go] : m_MeshDataList)
        if (go) go->SetActive(false);
}

}  // namespace ballpark
