#pragma once
// The resources built into the application: the files under the resource folder (by default the
// assets folder, Application::streamingAssetsPath()), looked up by path without extension, and
// assets that code adds under a path (made at start-up or by tests). Added assets come first; then
// the files, each known extension in the order of AssetTypes::Extensions().
//
//     auto table = engine::Resources::Load<engine::TextAsset>("TBL/SIRuleDefineTBL");  // TBL/...txt
//
// A load of a missing path, of an unsafe path (absolute, "..", "\\", see IsSafeRelativePath) or of
// a file whose bytes do not make its asset returns null; the last is also logged as an error.
// Loaded assets are shared and kept until UnloadUnusedAssets.
//
// The files are indexed: each folder is listed once, at its first look-up, and only the names its
// listing holds are opened, so a name that is nowhere costs no file system call after the first.
// The index is the shipped folder's as it was listed: it stays for the root's life (UnloadUnusedAssets
// keeps it), so a file put into a folder after its listing is found once the root is set again (or
// after Reset); a file taken out is missed at once.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class Resources {
public:
    // The folder of the built-in files; empty means Application::streamingAssetsPath(). Setting it
    // forgets the loaded files and the index.
    static void root(std::string folder);
    static std::string root();

    static std::shared_ptr<Asset> Load(const std::string& path);
    // The first asset of that path that is a T.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        for (const std::shared_ptr<Asset>& asset : LoadAll(path))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        return nullptr;
    }
    // Every asset of that path, added ones first, then the files by extension order.
    static std::vector<std::shared_ptr<Asset>> LoadAll(const std::string& path);
    static bool Exists(const std::string& path);
    // Whether the path has an added asset or a file of a known extension, without reading the file:
    // a file whose bytes do not make its asset counts here, where Exists (a load) says no.
    static bool Has(const std::string& path);

    // Adds a built-in asset under a path (an unsafe path throws std::invalid_argument).
    static void Add(const std::string& path, std::shared_ptr<Asset> asset);
    static void Remove(const std::string& path);
    // Forgets the loaded files (they are read again on the next load); the index stays.
    static void UnloadUnusedAssets();
    // Forgets added assets and loaded files, and returns to the default folder (tests).
    static void Reset();
};

}  // namespace engine
