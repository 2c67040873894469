/*
 * Files bundles into per-client lists by kind, which is derived from words in the file path, and
 * searches those lists for assets. A search by kind falls back on a fixed chain of five kinds,
 * while a search by index asks a single bundle. An entry takes part only once its mBundle is set,
 * so entries still downloading are passed over.
 */
#include "foundation/BundleMgr.h"

#include "engine/context/EngineContext.h"

namespace ballpark {

BundleMgr::State& BundleMgr::S() { return EngineContext::Current().Get<State>(); }

// The first matching word decides, so the order matters: TBL_BIN must be tested before TBL, which
// it contains. The match is case-sensitive, so "UIPrefabs" does not match "PreFabs". A path with
// none of the words counts as D3Data.
BundleType BundleMgr::GetBundleType(const std::string& file) {
    auto has = [&](const char* word) { return file.find(word) != std::string::npos; };
    if (has("3DData")) return BundleType::D3Data;
    if (has("Sound")) return BundleType::Sound;
    if (has("TeamLogo")) return BundleType::UIPrefabs;
    if (has("ItemA") || has("ItemB")) return BundleType::Item;
    if (has("TBL_BIN")) return BundleType::TBL_BIN;
    if (has("TBL")) return BundleType::TBL;
    if (has("UIPrefabs")) return BundleType::UIPrefabs;
    if (has("Gacha")) return BundleType::Gacha;
    if (has("Player")) return BundleType::Player;
    if (has("PreFabs")) return BundleType::PreFabs;
    if (has("Field")) return BundleType::Field;
    if (has("Gallery")) return BundleType::Gallery;
    return BundleType::D3Data;
}

std::shared_ptr<BundleInfo> BundleMgr::GetEmptyBundle(const std::string& file) {
    auto info = std::make_shared<BundleInfo>();
    info->eType = GetBundleType(file);
    // Indexing the map creates the kind's set on first use, and that is what makes the kind
    // registered for LoadRes.
    S().m_BundleList[info->eType].m_List.push_back(info);
    return info;
}

std::shared_ptr<Asset> BundleMgr::FromSet(const BundleSet& set, const std::string& name) {
    for (auto it = set.m_List.rbegin(); it != set.m_List.rend(); ++it) {
        const std::shared_ptr<BundleInfo>& info = *it;
        if (!info || !info->mBundle || !info->mBundle->Contains(name)) continue;
        // A bundle that lists the name but loads nothing does not end the search; the next older
        // one is asked.
        if (std::shared_ptr<Asset> asset = info->mBundle->LoadAsset(name)) return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> BundleMgr::LoadRes(BundleType type, const std::string& name) {
    auto it = S().m_BundleList.find(type);
    if (it == S().m_BundleList.end()) return nullptr;
    if (std::shared_ptr<Asset> asset = FromSet(it->second, name)) return asset;
    return LoadRes(name);
}

std::shared_ptr<Asset> BundleMgr::LoadRes(const std::string& name) {
    if (S().m_BundleList.empty()) return nullptr;
    for (BundleType type : {BundleType::Player, BundleType::PreFabs, BundleType::D3Data, BundleType::Field,
                            BundleType::Gallery}) {
        auto it = S().m_BundleList.find(type);
        if (it == S().m_BundleList.end()) continue;
        if (std::shared_ptr<Asset> asset = FromSet(it->second, name)) return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> BundleMgr::LoadRes(int32_t index, BundleType type, const std::string& name) {
    auto it = S().m_BundleList.find(type);
    // The negative check comes before the cast, which would turn -1 into a huge position. Index 0
    // is the bundle added first, the one FromSet asks last.
    if (it == S().m_BundleList.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.m_List.size())
        return nullptr;
    const std::shared_ptr<BundleInfo>& info = it->second.m_List[static_cast<std::size_t>(index)];
    if (!info || !info->mBundle || !info->mBundle->Contains(name)) return nullptr;
    return info->mBundle->LoadAsset(name);
}

void BundleMgr::AllUnLoadBundles() {
    for (auto& [type, set] : S().m_BundleList) {
        for (std::shared_ptr<BundleInfo>& info : set.m_List) {
            if (info && info->mBundle) {
                info->mBundle->Unload(true);
                // Others may share this entry, such as the caller of GetEmptyBundle, so its bundle
                // pointer is cleared as well as the list's reference.
                info->mBundle.reset();
                info.reset();
            }
        }
        set.m_List.clear();
    }
    S().m_BundleList.clear();
}

}  // namespace ballpark
