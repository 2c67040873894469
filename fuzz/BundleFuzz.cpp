// An asset bundle as downloaded: opening checks all of it (AssetBundleError otherwise), and every
// entry of an opened bundle loads as its asset or logs why it cannot.
#include "engine/resources/AssetBundle.h"
#include "fuzz/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    const std::string path = ballpark::fuzz::WriteScratch("input.bundle", data, size);
    try {
        std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
        for (const std::string& name : bundle->GetAllAssetNames()) (void)bundle->LoadAsset(name);
    } catch (const AssetBundleError&) {
    }
    return 0;
}
