#pragma once
// The sprite atlases of the interface, one slot per sprite pack (SPRITE_PACK), each loaded once
// from its built-in sprite atlas resource ("Sprites/Q9_CTRL_A" ...; engine/resources/SpriteAtlas.h) and
// looked up by sprite name. The registry creates the manager after the patch download and loads the
// packs 0 to 7 in order.
//
//     std::shared_ptr<engine::Sprite> s = R27_GLOBAL::SPR_MANAGER()->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, "inning_3");
//
// Each sprite takes the atlas picture of the same path (the PNG beside the table, its pixels decoded
// only when a window draws it); an atlas without one logs "The picture '<path>' is not shipped"
// (once for the client context) and its sprites have no texture.
// An atlas that cannot be loaded logs "스프라이트 팩을 찾을 수 없습니다. 팩이름 = " with its path and stays
// empty in its slot, so a second LoadSprite answers true and every lookup in it gives none.
// Templates that name a sprite check it with RequireSprite, which fails with the pack and the name.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/resources/SpriteAtlas.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SPRITE_PACK
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/SPRITE_PACK.def"
#include "engine/enum/EnumDefine.inc"

// A sprite name that a template gives and its atlas lacks.
class UnknownSpriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One loaded atlas: its sprites in file order and their indices by name.
class MultiSprite {
public:
    // Clears the names, loads the atlas at the resource path; false (and the error line) when
    // there is none or its bytes are no atlas.
    bool LoadSprite(const std::string& path);
    // The named sprite, or none.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;

    std::vector<std::shared_ptr<engine::Sprite>> m_SpritePack;
    std::map<std::string, int32_t> m_SpriteIndexList;
};

class SpriteManager {
public:
    static constexpr int kPackCount = static_cast<int>(SPRITE_PACK::eSP_MAX);

    SpriteManager() = default;
    virtual ~SpriteManager() = default;

    // True at once when the slot holds an atlas; else the slot takes a new atlas and the answer is
    // its load. False for a value that is not a pack.
    bool LoadSprite(SPRITE_PACK eSPack);
    bool IsLoaded(SPRITE_PACK eSPack) const;
    // The resource path of the pack; "NONE" for a value outside 0..7.
    static std::string GetResourceString(SPRITE_PACK eSPack);
    // The named sprite of the pack, or none (unknown name, pack not loaded or not a pack).
    std::shared_ptr<engine::Sprite> GetSprite(SPRITE_PACK eSPack, const std::string& name) const;
    // The named sprite; UnknownSpriteError naming the pack and the sprite when there is none.
    std::shared_ptr<engine::Sprite> RequireSprite(SPRITE_PACK eSPack, const std::string& name) const;
    // Empties the slot.
    void ReleaseSprite(SPRITE_PACK eSPack);

private:
    std::array<std::unique_ptr<MultiSprite>, kPackCount> m_SpriteList{};
};

}  // namespace ballpark
