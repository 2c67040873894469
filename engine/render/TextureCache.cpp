/*
 * Turns engine textures into GL textures and remembers them by address in m_textures. ForTexture,
 * ForSceneTexture and ForSprite all go through Find, which answers from the held entry or reads
 * the pixels with PixelsOf and hands them to Upload. The frame counter that NextFrame advances
 * drives both the repeated uploads of render textures and the release of idle entries, so it has
 * to be called once per frame.
 */
#include "engine/render/TextureCache.h"

#include <epoxy/gl.h>

#include "engine/log/Console.h"
#include "engine/render/RenderTargetTexture.h"
#include "engine/render/RenderTextureImage.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// A texture's pixels as 8-bit RGBA rows from the top; `live` tells whether they follow a render
// texture (and may change from frame to frame).
bool PixelsOf(const Texture& texture, std::vector<std::uint8_t>& rgba, int& width, int& height, bool& live) {
    live = false;
    // These sizes stand for plain pictures only; the two render texture branches replace them with
    // their target's size.
    width = texture.width();
    height = texture.height();
    if (auto* image = dynamic_cast<const RenderTextureImage*>(&texture)) {
        live = true;
        const RenderTexture& target = *image->target();
        width = target.width();
        height = target.height();
        rgba = target.pixels();
        // A target without pixels yet shows as transparent black at its full size.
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
        // A file's picture decodes here, the one time it is uploaded; bytes that do not decode are
        // logged and the texture draws as nothing.
        try {
            rgba = picture->GetPixels32();
        } catch (const AssetFormatError& e) {
            Console::LogError(e.what());
            return false;
        }
        return !rgba.empty();
    }
    return false;
}

}  // namespace

// Entries hold bare GL names that nothing else frees, so the context must still be current here.
TextureCache::~TextureCache() {
    for (auto& [texture, held] : m_textures) glDeleteTextures(1, &held.entry.id);
}

TextureCache::Entry TextureCache::Upload(Held& held, const std::vector<std::uint8_t>& rgba, int width, int height,
                                         FilterMode filter) {
    // GL reads width * height * 4 bytes from the pointer without knowing the vector's size, so a
    // mismatch has to stop here. The entry is returned as it stood.
    if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return held.entry;
    if (!held.entry.id) glGenTextures(1, &held.entry.id);
    glBindTexture(GL_TEXTURE_2D, held.entry.id);
    // The alignment is context-wide state. Left at 8 by other code, the 12-byte rows of a picture
    // 3 wide would be read as 16 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage of the same size is refilled in place. A new entry is 0 x 0 and so takes the
    // allocating branch, as does a target that was resized.
    if (held.entry.width == width && held.entry.height == height)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const GLint sampled = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete. Trilinear therefore gets plain linear here; ForSceneTexture raises it once
    // mipmaps exist.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampled);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampled);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    held.entry.width = width;
    held.entry.height = height;
    held.entry.opaque = true;
    // Alpha is the fourth byte of each pixel; one value below 255 settles the answer.
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4)
        if (rgba[alpha] != 0xFF) {
            held.entry.opaque = false;
            break;
        }
    held.uploadedFrame = m_frame;
    ++m_uploads;
    return held.entry;
}

TextureCache::Entry TextureCache::ForTexture(const std::shared_ptr<Texture>& texture) { return Find(texture, false); }

TextureCache::Entry TextureCache::Find(const std::shared_ptr<Texture>& texture, bool kept) {
    if (!texture) return {};
    auto [it, added] = m_textures.try_emplace(texture.get());
    Held& held = it->second;
    if (!added && held.owner != texture) {
        // Not the texture uploaded under that address: the old device copy goes.
        glDeleteTextures(1, &held.entry.id);
        held = Held{};
    }
    held.owner = texture;
    held.lastFrame = m_frame;
    // Once set, the flag stays: a picture drawn by a sprite is kept even if later calls come
    // through ForTexture.
    held.kept = held.kept || kept;
    const bool live = dynamic_cast<const RenderTextureImage*>(texture.get()) ||
                      dynamic_cast<const RenderTargetTexture*>(texture.get());
    // A plain texture is read once per entry. A live one uploaded in frame 7 is reused for the
    // rest of frame 7 and read again when asked for in frame 8.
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
    // Find has just made or refreshed this entry, so the lookup adds nothing.
    Held& held = m_textures[texture.get()];
    // Upload puts clamping and the plain filter back, so the scene's sampling has to be set again
    // after each upload, and only then. The starting value -2 matches no upload.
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
        // Mipmaps are derived from the uploaded level, so they are rebuilt after its pixels
        // change.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    return entry;
}

TextureCache::Entry TextureCache::ForSprite(const Sprite& sprite) {
    // The sprite's atlas picture is the one its table's loader gave it; a sprite without one has
    // nothing to draw from, and its loader has said so.
    if (std::shared_ptr<Texture> own = sprite.texture()) return Find(own, true);
    return {};
}

void TextureCache::NextFrame() {
    ++m_frame;
    std::erase_if(m_textures, [&](auto& entry) {
        // An entry last drawn in frame 10 survives through frame 130 and goes in frame 131.
        if (entry.second.kept || m_frame - entry.second.lastFrame <= kIdleFrames) return false;
        // The GL name is deleted first, as erasing the entry loses it.
        glDeleteTextures(1, &entry.second.entry.id);
        return true;
    });
}

}  // namespace engine
