// The older team-creation page's card rows ("Temp/CreatePlayer"): any bytes give records, one per
// line, or a row error naming the resource and a line within the text.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "ui/custom/MakePlayerLoader.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    MakePlayerLoader loader;
    loader.Open(MakePlayerLoader::kResource, std::vector<std::uint8_t>(data, data + size));
    std::size_t records = 0;
    try {
        while (loader.ReadData()) ++records;
    } catch (const MakePlayerLoaderError& e) {
        if (std::string(e.what()).rfind(std::string(MakePlayerLoader::kResource) + ":", 0) != 0) std::abort();
    }
    if (records > size) std::abort();
    loader.Close();
    return 0;
}
