#pragma once
// SpriteAtlas: the sprites (engine/ui/Sprite.h) of one atlas, as a built-in resource.
//
// A sprite atlas is a built-in resource of the extension ".sprites": UTF-8 text, one sprite a line,
//
//     # name x y width height [left top right bottom]
//     inning_1 0 0 64 32
//     btn_ok 128 0 64 64 20 20 20 20
//
// the rectangle in pixels of the atlas picture (the PNG of the same resource path), origin at its
// top left, y down; the four optional numbers are the nine-slice borders in pixels. Fields are
// separated by spaces or tabs; empty lines and lines starting with '#' are skipped. A line that is
// not five or nine fields, a name that is not printable ASCII without spaces, a number that is not a
// whole number from 0 to 65535, a width or height of 0, borders wider or taller than the sprite, and
// a name given twice are format errors (AssetFormatError naming the atlas and the line). Sprites
// keep the order of the file and know the atlas by its resource name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas : public Asset {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name)), m_sprites(std::move(sprites)) {}
    // Reads the text form above.
    static std::shared_ptr<SpriteAtlas> Parse(const std::string& name, std::string_view text);

    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_sprites; }
    // Gives every sprite the atlas picture; AssetFormatError naming the sprite when a rectangle does
    // not lie inside the picture.
    void AttachTexture(const std::shared_ptr<Texture>& picture);
    std::shared_ptr<Asset> Clone() const override { return std::make_shared<SpriteAtlas>(*this); }

private:
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

}  // namespace engine
