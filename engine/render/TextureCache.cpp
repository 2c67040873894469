#include "engine/render/TextureCache.h"

#include <epoxy/gl.h>

#include "engine/log/Console.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTargetTexture.h"
#include "engine/render/RenderTextureImage.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// A texture's pixels as 8-bit RGBA rows from the top; `live` tells whether they follow a render
// texture (and may change from frame to frame).
bool PixelsOf(const Texture& texture, std::vector<std::uint8_t>& rgba, int& width, int& height, bool& live) {
    live = false;
    width = texture.width();
    height = texture.height();
    if (auto* image = dynamic_cast<const RenderTextureImage*>(&texture)) {
        live = true;
        const RenderTexture& target = *image->target();
        width = target.width();
        height = target.height();
        rgba = target.pixels();
        if (rgba.empty()) rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
        return true;
    }
    if (auto* follower = dynamic_cast<const RenderTargetTexture*>(&texture)) {
        live = true;
        rgba = follower->GetPixels32();
        width = follower->target()->width();
        height = follower->target()->height();
        return rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
    if (auto* picture = dynamic_cast<const Texture2D*>(&texture)) {
        rgba = picture->GetPixels32();
        if (!rgba.empty()) return true;
        ImageConversion::Image decoded;
        if (picture->encoded().empty() || !ImageConversion::DecodePNG(picture->encoded(), decoded)) return false;
        width = decoded.width;
        height = decoded.height;
        rgba = std::move(decoded.pixels);
        return true;
    }
    return false;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [path, held] : m_atlases) glDeleteTextures(1, &held.entry.id);
    for (auto& [texture, held] : m_textures) glDeleteTextures(1, &held.entry.id);
}

TextureCache::Entry TextureCache::Upload(Held& held, const std::vector<std::uint8_t>& rgba, int width, int height,
                                         FilterMode filter) {
    if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return held.entry;
    if (!held.entry.id) glGenTextures(1, &held.entry.id);
    glBindTexture(GL_TEXTURE_2D, held.entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (held.entry.width == width && held.entry.height == height)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const GLint sampled = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampled);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampled);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    held.entry.width = width;
    held.entry.height = height;
    held.uploadedFrame = m_frame;
    ++m_uploads;
    return held.entry;
}

TextureCache::Entry TextureCache::ForTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) return {};
    auto [it, added] = m_textures.try_emplace(texture.get());
    Held& held = it->second;
    if (!added && held.owner != texture) held = Held{};  // not the texture uploaded under that address
    held.owner = texture;
    held.lastFrame = m_frame;
    const bool live = dynamic_cast<const RenderTextureImage*>(texture.get()) ||
                      dynamic_cast<const RenderTargetTexture*>(texture.get());
    if (held.uploadedFrame >= 0 && (!live || held.uploadedFrame == m_frame)) return held.entry;
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    bool isLive = false;
    if (!PixelsOf(*texture, rgba, width, height, isLive)) {
        held.uploadedFrame = m_frame;  // nothing to show: not looked at again until it changes owner
        return held.entry;
    }
    return Upload(held, rgba, width, height, texture->filterMode());
}

TextureCache::Entry TextureCache::ForSceneTexture(const std::shared_ptr<Texture>& texture) {
    const Entry entry = ForTexture(texture);
    if (!entry.id) return entry;
    Held& held = m_textures[texture.get()];
    if (held.sceneFrame == held.uploadedFrame) return entry;
    held.sceneFrame = held.uploadedFrame;
    glBindTexture(GL_TEXTURE_2D, entry.id);
    GLint wrap = GL_CLAMP_TO_EDGE;
    switch (texture->wrapMode()) {
        case TextureWrapMode::Repeat: wrap = GL_REPEAT; break;
        case TextureWrapMode::Mirror: wrap = GL_MIRRORED_REPEAT; break;
        case TextureWrapMode::Clamp:
        case TextureWrapMode::MirrorOnce: break;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture->filterMode() == FilterMode::Trilinear) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    return entry;
}

TextureCache::Entry TextureCache::ForSprite(const Sprite& sprite) {
    if (std::shared_ptr<Texture> own = sprite.texture()) return ForTexture(own);
    auto [it, added] = m_atlases.try_emplace(sprite.atlas());
    Held& held = it->second;
    if (!added) return held.entry;
    held.uploadedFrame = m_frame;
    std::shared_ptr<Texture2D> picture = Resources::Load<Texture2D>(sprite.atlas());
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    bool live = false;
    if (!picture || !PixelsOf(*picture, rgba, width, height, live)) {
        Console::LogWarning("The sprite atlas '" + sprite.atlas() + "' has no picture (" + sprite.atlas() +
                            ".png): the window draws its sprites as flat colours");
        return held.entry;
    }
    held.owner = picture;
    return Upload(held, rgba, width, height, FilterMode::Bilinear);
}

void TextureCache::NextFrame() {
    ++m_frame;
    std::erase_if(m_textures, [&](auto& entry) {
        if (m_frame - entry.second.lastFrame <= kIdleFrames) return false;
        glDeleteTextures(1, &entry.second.entry.id);
        return true;
    });
}

}  // namespace engine
