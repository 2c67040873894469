// The sprite atlas text: the input is read as an atlas; a good atlas has unique names and sizes
// above 0, and bad bytes give a format error. Nothing may crash or leak.
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/resources/SpriteAtlas.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto atlas = engine::SpriteAtlas::Parse("Sprites/Fuzz", text);
        std::set<std::string> names;
        for (const auto& sprite : atlas->sprites()) {
            if (!names.insert(sprite->name()).second) std::abort();
            if (!(sprite->rect().width > 0.0f) || !(sprite->rect().height > 0.0f)) std::abort();
        }
    } catch (const engine::AssetFormatError&) {
    }
    return 0;
}
