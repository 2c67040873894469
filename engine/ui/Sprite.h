#pragma once
// Sprite: a named rectangle of an atlas texture, what an Image shows. A sprite knows the atlas it
// came from (the atlas's resource path) and its name there; the texture is null headless when the
// atlas has no pixels loaded. The rectangle is in pixels of the atlas picture from its top left.
// border() holds the widths of a nine-slice sprite's fixed edges in pixels: x left, y bottom, z
// right, w top (all 0 for a sprite that stretches whole).
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/resources/Asset.h"

namespace engine {

class Sprite : public Asset {
public:
    Sprite(std::string name, std::string atlas, Rect rect, std::shared_ptr<Texture> texture = nullptr,
           Vector4 border = Vector4())
        : Asset(std::move(name)), m_atlas(std::move(atlas)), m_rect(rect), m_texture(std::move(texture)),
          m_border(border) {}

    const std::string& atlas() const { return m_atlas; }
    Rect rect() const { return m_rect; }
    Vector4 border() const { return m_border; }
    std::shared_ptr<Texture> texture() const { return m_texture && m_texture->alive() ? m_texture : nullptr; }

    std::shared_ptr<Asset> Clone() const override { return std::make_shared<Sprite>(*this); }

private:
    std::string m_atlas;
    Rect m_rect;
    std::shared_ptr<Texture> m_texture;
    Vector4 m_border;
};

}  // namespace engine
