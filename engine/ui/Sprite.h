#pragma once
// Sprite: a named rectangle of an atlas texture, what an Image shows. A sprite knows the atlas it
// came from (the atlas's resource path), its name there, its rectangle in pixels of the atlas
// picture (origin at the top left, y down), and the nine-slice borders that stay unscaled when it is
// drawn larger (all 0 for a sprite that stretches whole). The texture is the atlas picture, or null
// when the atlas has none.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/resources/Asset.h"

namespace engine {

// Pixels kept at their size on each side of a nine-slice sprite.
struct SpriteBorder {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite : public Asset {
public:
    Sprite(std::string name, std::string atlas, Rect rect, std::shared_ptr<Texture> texture = nullptr,
           SpriteBorder border = {})
        : Asset(std::move(name)), m_atlas(std::move(atlas)), m_rect(rect), m_border(border), m_texture(std::move(texture)) {}

    const std::string& atlas() const { return m_atlas; }
    Rect rect() const { return m_rect; }
    const SpriteBorder& border() const { return m_border; }
    std::shared_ptr<Texture> texture() const { return m_texture && m_texture->alive() ? m_texture : nullptr; }
    void texture(std::shared_ptr<Texture> value) { m_texture = std::move(value); }

    std::shared_ptr<Asset> Clone() const override { return std::make_shared<Sprite>(*this); }

private:
    std::string m_atlas;
    Rect m_rect;
    SpriteBorder m_border;
    std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
