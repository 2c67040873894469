#pragma once
// The sprite atlases of the interface, one slot per sprite pack, loaded after the patch download.
// It holds the 8 slots, which stay empty: the load loads no atlases.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SPRITE_PACK
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/SPRITE_PACK.def"
#include "engine/enum/EnumDefine.inc"

// One loaded atlas: its sprites by name.
class MultiSprite {
public:
    std::map<std::string, int32_t> m_SpriteIndexList;
};

class SpriteManager {
public:
    static constexpr int kPackCount = static_cast<int>(SPRITE_PACK::eSP_MAX);

    SpriteManager() = default;
    virtual ~SpriteManager() = default;

    // True at once when the pack's slot is loaded; false when its atlas is missing (or the value is
    // not a pack).
    bool LoadSprite(SPRITE_PACK eSPack);
    bool IsLoaded(SPRITE_PACK eSPack) const;
    // How many LoadSprite calls were made for the pack.
    int LoadRequestCount(SPRITE_PACK eSPack) const;

private:
    std::array<std::unique_ptr<MultiSprite>, kPackCount> m_SpriteList{};
    std::array<int, kPackCount> m_LoadRequests{};
};

}  // namespace ballpark
