#pragma once
// TextureCache: the window renderer's copies of the textures it draws, each uploaded to the GL device
// once and kept while it is drawn:
// - a sprite's picture: its own texture (the atlas picture its table's loader gave it), uploaded
//   once per picture and kept for good, as screens come back to their atlases; a sprite without
//   one gets no texture (its loader logged the missing picture);
// - a texture with pixels (Texture2D made, or loaded from PNG bytes and decoded here as it is
//   uploaded; bytes that do not decode are logged once and draw nothing) once per texture;
// - a texture that shows a render texture (RenderTextureImage, RenderTargetTexture): its target's
//   current pixels, uploaded again at most once a frame, as cameras draw into it.
// Textures other than sprites' not drawn for kIdleFrames frames are let go. Needs a current GL
// context; main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/resources/Asset.h"

namespace engine {

class Sprite;

class TextureCache {
public:
    static constexpr int kIdleFrames = 120;

    struct Entry {
        unsigned id = 0;  // 0: nothing to draw
        int width = 0, height = 0;
        bool opaque = false;  // every texel's alpha is full: drawn over anything, it needs no blending
    };

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture a sprite is drawn from.
    Entry ForSprite(const Sprite& sprite);
    // A texture's device copy.
    Entry ForTexture(const std::shared_ptr<Texture>& texture);
    // A texture's device copy for the scene's surfaces: it wraps as the texture's wrap mode says
    // (a repeating ground picture tiles), and a trilinear one samples its mipmaps, built after
    // each upload.
    Entry ForSceneTexture(const std::shared_ptr<Texture>& texture);
    // Starts a frame: render textures may upload again, idle textures are let go.
    void NextFrame();
    // Uploads since the cache was made (tests, benchmarks).
    int uploads() const { return m_uploads; }

private:
    struct Held {
        std::shared_ptr<Texture> owner;  // keeps the address from being reused while the upload lives
        Entry entry;
        int lastFrame = 0;
        int uploadedFrame = -1;
        bool kept = false;  // a sprite's picture: not let go when idle
        int sceneFrame = -2;  // the upload the scene's sampling was last set up for
    };
    Entry Find(const std::shared_ptr<Texture>& texture, bool kept);
    Entry Upload(Held& held, const std::vector<std::uint8_t>& rgba, int width, int height, FilterMode filter);

    std::map<const Texture*, Held> m_textures;
    int m_frame = 0;
    int m_uploads = 0;
};

}  // namespace engine
