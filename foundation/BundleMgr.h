#pragma once
// The registry of downloaded asset bundles, by kind. The patch loader makes an entry for every
// file of the patch list (GetEmptyBundle), fills it and downloads it; every later resource load
// looks the bundles up here: within a kind the bundle added last is asked first, so of two bundles
// holding one name the later one in the patch list wins.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/BundleCache.h"
#include "foundation/BundleType.h"
#include "foundation/Engine.h"

namespace ballpark {

// One asset bundle named in the patch list.
class BundleInfo {
public:
    std::shared_ptr<BundleRequest> mWWW;  // the cached download, set when it starts
    std::string mFile;                    // path as the patch list gives it
    int32_t mPatchVer = 0;
    float mFilesize = 0.0f;               // KB
    std::shared_ptr<AssetBundle> mBundle; // set when the download is done
    int32_t nDownIdx = -1;                // position in the patch list
    BundleType eType = BundleType::Invalid;
    std::string m_strFileName;            // the file name cut from mFile
    bool bComplete = false;
};

// The bundles of one kind in the order they were added (the patch list's order).
class BundleSet {
public:
    std::vector<std::shared_ptr<BundleInfo>> m_List;
};

class BundleMgr {
public:
    // The state of the current client (a slot of its context).
    struct State {
        std::map<BundleType, BundleSet> m_BundleList;
        // Entries of the current patch list, skipped ones included.
        int32_t mBundleCnt = 0;
    };
    static State& S();

    // The kind of a patch-list file, from its path.
    static BundleType GetBundleType(const std::string& file);
    // A new entry of the file's kind (download index -1), registered; the caller fills it.
    static std::shared_ptr<BundleInfo> GetEmptyBundle(const std::string& file);

    // The asset `name` from the bundles of `type`, the last added first; when the kind is registered
    // but no bundle of it holds the name, the 3D search. Null when the kind is not registered.
    static std::shared_ptr<Asset> LoadRes(BundleType type, const std::string& name);
    // The 3D search: Player, PreFabs, D3Data, Field, Gallery in this order, each last added first.
    static std::shared_ptr<Asset> LoadRes(const std::string& name);
    // One bundle of a kind by its position in the kind's list.
    static std::shared_ptr<Asset> LoadRes(int32_t index, BundleType type, const std::string& name);

    // Unloads every loaded bundle with its assets and empties the registry; mBundleCnt stays.
    static void AllUnLoadBundles();

private:
    static std::shared_ptr<Asset> FromSet(const BundleSet& set, const std::string& name);
};

}  // namespace ballpark
