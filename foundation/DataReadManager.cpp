/*
 * Turns asset names into assets by trying a built-in lookup and a bundle lookup, in an order set
 * by m_bFirstResouceFolder. Nearly all loaders go through LoadResource to Search with a bundle
 * kind, then cast the result to the class they need and copy it where the caller must own it. A
 * failed lookup or cast comes back as null, false or an empty optional. The current instance is
 * kept in the client context's state, and removal of scene objects goes through m_List, keyed by
 * object name.
 */
#include "foundation/DataReadManager.h"

#include <typeinfo>

#include "engine/context/EngineContext.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/BundleMgr.h"
#include "foundation/LOG_MANAGER.h"

namespace ballpark {

DataReadManager::State& DataReadManager::S() { return EngineContext::Current().Get<State>(); }

const std::vector<std::string> DataReadManager::m_uiPreloadString = {
    "UIPrefabs/UIGroupShop",       "UIPrefabs/UpperUIGroupTeamInfo", "UIPrefabs/UpperUIGroupTopbar",
    "UIPrefabs/UpperUIFriendPopup", "UIPrefabs/UpperUIUserProfile",  "UIPrefabs/UIPlayerGroup",
    "UIPrefabs/UIGroupMainTitle",
};

DataReadManager::DataReadManager() { S()._this = this; }

// The copy takes over these settings, the m_PatchLoader reference and the registration in the
// context. The other scene references and m_List are not carried over and start at their defaults.
DataReadManager::DataReadManager(const DataReadManager& other)
    : Cloneable<DataReadManager>(other),
      m_bFirstResouceFolder(other.m_bFirstResouceFolder),
      m_PatchAddressType(other.m_PatchAddressType),
      m_nVersionDay(other.m_nVersionDay),
      m_PatchLoader(other.m_PatchLoader),
      m_bLoadBinTBL(other.m_bLoadBinTBL) {
    S()._this = this;
}

DataReadManager::~DataReadManager() {
    m_List.clear();
    // A copy made later may already have registered itself, so the pointer is cleared only when it
    // still names this object.
    if (S()._this == this) S()._this = nullptr;
}

// Picks one lookup for each source by kind, then runs them in the configured order. The second
// source is asked only when the first returns null, so an asset of the wrong class still ends the
// search.
std::shared_ptr<Asset> DataReadManager::Search(const std::string& name, BundleType type) const {
    // The lambdas capture nothing, which lets them convert to plain function pointers. In the
    // default case bundles stays null, so threeD has to be tested before it is called.
    std::shared_ptr<Asset> (*builtIn)(const std::string&) = nullptr;
    std::shared_ptr<Asset> (*bundles)(BundleType, const std::string&) = nullptr;
    bool threeD = false;
    switch (type) {
        case BundleType::Sound:
            builtIn = [](const std::string& n) -> std::shared_ptr<Asset> { return Resources::Load<AudioClip>(n); };
            bundles = [](BundleType t, const std::string& n) { return BundleMgr::LoadRes(t, n); };
            break;
        case BundleType::Item:
        case BundleType::TBL:
        case BundleType::UIPrefabs:
        case BundleType::Gacha:
        case BundleType::TBL_BIN:
            builtIn = [](const std::string& n) { return Resources::Load(n); };
            bundles = [](BundleType t, const std::string& n) { return BundleMgr::LoadRes(t, n); };
            break;
        default:  // D3Data, the kinds above TBL_BIN and every negative value
            builtIn = [](const std::string& n) { return Resources::Load(n); };
            threeD = true;
            break;
    }
    // The 3D search uses the LoadRes overload that takes no kind.
    auto fromBundles = [&]() -> std::shared_ptr<Asset> {
        return threeD ? BundleMgr::LoadRes(name) : bundles(type, name);
    };
    // With the flag set, a built-in asset hides a bundle asset of the same name; with it clear,
    // the bundle asset wins.
    if (m_bFirstResouceFolder) {
        if (std::shared_ptr<Asset> asset = builtIn(name)) return asset;
        return fromBundles();
    }
    if (std::shared_ptr<Asset> asset = fromBundles()) return asset;
    return builtIn(name);
}

std::shared_ptr<Asset> DataReadManager::LoadResource(const std::string& name, BundleType type) {
    return Search(name, type);
}

GameObject* DataReadManager::Copy(const std::shared_ptr<Asset>& asset) {
    auto templ = std::dynamic_pointer_cast<TemplateAsset>(asset);
    return templ ? templ->Instantiate() : nullptr;
}

GameObject* DataReadManager::LoadObject(const std::string& name, BundleType type) {
    return Copy(LoadResource(name, type));
}

GameObject* DataReadManager::LoadObject(const std::string& name) { return LoadObject(name, BundleType::Invalid); }

GameObject* DataReadManager::LoadUIPrefab(const std::string& name) { return LoadObject(name, BundleType::UIPrefabs); }

GameObject* DataReadManager::LoadItem(const std::string& name) { return LoadObject(name, BundleType::Item); }

std::shared_ptr<TemplateAsset> DataReadManager::ItemTemplate(const std::string& name) {
    auto templ = std::dynamic_pointer_cast<TemplateAsset>(LoadResource(name, BundleType::Item));
    return templ && templ->root() ? templ : nullptr;
}

GameObject* DataReadManager::LoadGacha(const std::string& name) { return LoadObject(name, BundleType::Gacha); }

void DataReadManager::NotShipped(const std::string& name) {
    // insert reports true only for a name not yet in the set, which keeps repeated misses from
    // logging again.
    if (S().missingPictures.insert(name).second)
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "The picture '" + name + "' is not shipped");
}

std::shared_ptr<Texture> DataReadManager::LoadTexture(const std::string& name) {
    auto texture = std::dynamic_pointer_cast<Texture>(LoadResource(name, BundleType::UIPrefabs));
    // An asset that is found but is no texture also counts as a miss here, while LoadTexture2D
    // logs only when nothing at all was found.
    if (!texture) NotShipped(name);
    return texture ? std::dynamic_pointer_cast<Texture>(texture->Clone()) : nullptr;
}

std::shared_ptr<Texture2D> DataReadManager::LoadTexture2D(const std::string& name) {
    std::shared_ptr<Asset> asset = LoadResource(name, BundleType::UIPrefabs);
    if (!asset) {
        NotShipped(name);
        return nullptr;
    }
    const Asset& loaded = *asset;
    // typeid compares the exact dynamic class, so a class derived from Texture2D is refused, which
    // a dynamic cast would let through.
    if (typeid(loaded) != typeid(Texture2D)) return nullptr;
    return std::dynamic_pointer_cast<Texture2D>(asset->Clone());
}

std::shared_ptr<AudioClip> DataReadManager::LoadSound(const std::string& name) {
    auto clip = std::dynamic_pointer_cast<AudioClip>(LoadResource(name, BundleType::Sound));
    return clip ? std::dynamic_pointer_cast<AudioClip>(clip->Clone()) : nullptr;
}

std::shared_ptr<TextAsset> DataReadManager::LoadTable(const std::string& name) {
    std::shared_ptr<Asset> asset;
    if (m_bLoadBinTBL) asset = LoadResource(name, BundleType::TBL_BIN);
    // The text kind is tried only when the binary search gave null. A binary asset that is not a
    // TextAsset blocks this fallback and the result is null.
    if (!asset) asset = LoadResource(name, BundleType::TBL);
    auto text = std::dynamic_pointer_cast<TextAsset>(asset);
    return text ? std::dynamic_pointer_cast<TextAsset>(text->Clone()) : nullptr;
}

std::shared_ptr<const DataReadManager::Bytes> DataReadManager::LoadTableBytes(const std::string& name) {
    std::shared_ptr<Asset> asset;
    if (m_bLoadBinTBL) asset = LoadResource(name, BundleType::TBL_BIN);
    if (!asset) asset = LoadResource(name, BundleType::TBL);
    // The cast works on the raw pointer and the asset is not cloned; the returned shared pointer
    // is what holds the bytes for the caller.
    const auto* text = dynamic_cast<const TextAsset*>(asset.get());
    return text ? text->sharedBytes() : nullptr;
}

std::optional<DataReadManager::Bytes> DataReadManager::LoadTBL(const std::string& name) {
    std::shared_ptr<TextAsset> text;
    if (m_bLoadBinTBL) {
        // The cast sits inside the loop, so unlike in LoadTable an asset of the wrong class does
        // not stop the search and the next kind is tried. Invalid takes the default branch of
        // Search.
        for (BundleType type : {BundleType::TBL_BIN, BundleType::TBL, BundleType::Invalid}) {
            text = std::dynamic_pointer_cast<TextAsset>(LoadResource(name, type));
            if (text) break;
        }
    } else {
        std::shared_ptr<Asset> asset = LoadResource(name, BundleType::TBL);
        // Asks the built-in resources directly for a TextAsset, and only when the search by kind
        // found nothing.
        if (!asset) asset = Resources::Load<TextAsset>(name);
        text = std::dynamic_pointer_cast<TextAsset>(asset);
    }
    if (!text) return std::nullopt;
    return text->bytes();
}

std::optional<DataReadManager::Bytes> DataReadManager::LoadTBL_Config(const std::string& name) {
    // Bypasses Search, so neither the source order nor the bundles play a part.
    std::shared_ptr<TextAsset> text = Resources::Load<TextAsset>(name);
    if (!text) return std::nullopt;
    return text->bytes();
}

bool DataReadManager::LoadBinary(const std::string& name, std::unique_ptr<BinaryReader>& reader) {
    // Only the binary kind is searched, whatever m_bLoadBinTBL says. On failure the caller's
    // reader is left as it was.
    auto text = std::dynamic_pointer_cast<TextAsset>(LoadResource(name, BundleType::TBL_BIN));
    if (!text) return false;
    reader = std::make_unique<BinaryReader>(text->bytes());
    return true;
}

void DataReadManager::DelObject(GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    // The list is matched by name, not by pointer. An unlisted object is destroyed at once, while
    // a listed one goes through the reference count and the deferred Destroy.
    if (m_List.find(obj->name()) == m_List.end()) {
        Object::DestroyImmediate(obj);
        return;
    }
    DelRuntimeObject(obj);
}

void DataReadManager::DelRuntimeObject(GameObject* obj) {
    if (!obj) return;
    auto it = m_List.find(obj->name());
    Object::Destroy(obj);
    if (it == m_List.end()) return;
    // The last reference removes the entry along with its own object. With a count of 2 the first
    // call lowers it to 1 and keeps the entry; the next call sees 1, destroys the entry's object
    // and erases it. The iterator is not used after erase.
    if (it->second.m_nRefeCnt < 2) {
        it->second.Destroy();
        m_List.erase(it);
        return;
    }
    it->second.m_nRefeCnt--;
}

void DataReadManager::ClearList() {
    // Reference counts are ignored here. The map is left unchanged during the loop and emptied
    // afterwards, so no entry keeps a destroyed object.
    for (auto& [name, entry] : m_List)
        if (entry.IsValid()) Object::DestroyImmediate(entry.Get());
    m_List.clear();
}

}  // namespace ballpark
