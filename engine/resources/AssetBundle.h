#pragma once
// Asset bundles: named blobs of data, never code. A bundle is either
//   - a folder: every file under it whose extension is a known asset type is an entry, named by
//     its path relative to the folder without the extension ("UIPrefabs/UIGroupShop.template" ->
//     "UIPrefabs/UIGroupShop"); hidden files are skipped; or
//   - a zip archive, read through libzip, holding the same files under the same paths: a bundle is
//     built and inspected with the standard zip tools ("zip -r UI.bundle UIPrefabs").
//
// Opening an archive checks all of it (the archive's own consistency, every entry's name safe and
// unique, every entry read to its end against its CRC-32) and throws AssetBundleError with the
// reason otherwise, so a cut or corrupt download never turns into a half-usable bundle. Entries are
// read when first loaded; the asset made from one is kept and shared until the bundle is unloaded.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class AssetBundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetBundle {
public:
    // Opens a folder or an archive; AssetBundleError when it is neither or is malformed.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);

    const std::string& path() const { return m_path; }
    bool isArchive() const { return m_archive; }
    bool isLoaded() const { return m_loaded; }

    bool Contains(const std::string& name) const;
    // Entry names in ascending order.
    std::vector<std::string> GetAllAssetNames() const;

    // The shared asset of that name (the first of its types when a name has several), or null when
    // the bundle has no such entry or was unloaded. A blob that no longer reads (the file changed
    // under the bundle) or does not make its asset is logged and yields null.
    std::shared_ptr<Asset> LoadAsset(const std::string& name);
    // The first entry of that name whose asset is a T, or null.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadAssetIf(name, [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; }));
    }

    // Drops the loaded assets and closes the bundle; later loads find nothing. Assets already handed
    // out stay valid for whoever holds them (they are shared), whatever the flag says.
    void Unload(bool unloadAllLoadedObjects);

private:
    friend class AssetBundleBuilder;
    struct Entry {
        std::string type;       // extension
        std::string file;       // folder form: the file; archive form: the entry's path in the zip
        std::uint64_t index = 0;  // archive form: the entry's index in the zip
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
        std::shared_ptr<Asset> asset;
    };

    AssetBundle() = default;
    static std::shared_ptr<AssetBundle> OpenFolder(const std::string& path);
    static std::shared_ptr<AssetBundle> OpenArchive(const std::string& path);
    std::shared_ptr<Asset> LoadAssetIf(const std::string& name, const std::function<bool(const Asset&)>& accept);
    std::shared_ptr<Asset> Materialize(const std::string& name, Entry& entry);

    std::string m_path;
    bool m_archive = false;
    bool m_loaded = true;
    std::map<std::string, std::vector<Entry>> m_entries;
};

// Writes zip archives (the authoring side, and tests): each blob as the file name + type, deflated,
// with a fixed time stamp so the same blobs give the same bytes.
class AssetBundleBuilder {
public:
    // Adds a blob under a name with its type (extension); AssetBundleError for an unsafe or
    // duplicate (name, type) or an unknown type.
    void Add(const std::string& name, const std::string& type, std::vector<std::uint8_t> bytes);
    void AddText(const std::string& name, const std::string& text) {
        Add(name, ".txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Every file of a folder, as a folder bundle would index it.
    void AddFolder(const std::string& folder);

    std::vector<std::uint8_t> Build() const;
    void Save(const std::string& path) const;

private:
    struct Item {
        std::string name;
        std::string type;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Item> m_items;
};

}  // namespace engine
