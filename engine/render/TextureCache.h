#pragma once
// TextureCache: the window renderer's copies of the textures it draws, each uploaded to the GL device
// once and kept while it is drawn:
// - a sprite's picture: its own texture, else its atlas's picture (the PNG of the atlas's resource
//   path, "Sprites/Q9_CTRL_A" -> assets/Sprites/Q9_CTRL_A.png), loaded and uploaded once per atlas;
//   an atlas with no picture is looked for once, logged once ("... draws its sprites as flat
//   colours") and its sprites get no texture;
// - a texture with pixels (Texture2D made or loaded from PNG bytes) once per texture;
// - a texture that shows a render texture (RenderTextureImage, RenderTargetTexture): its target's
//   current pixels, uploaded again at most once a frame, as cameras draw into it.
// Textures not drawn for kIdleFrames frames are let go (atlases stay). Needs a current GL context;
// main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/resources/Asset.h"

namespace engine {

class Sprite;

class TextureCache {
public:
    static constexpr int kIdleFrames = 120;

    struct Entry {
        unsigned id = 0;  // 0: nothing to draw
        int width = 0, height = 0;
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
        int sceneFrame = -2;  // the upload the scene's sampling was last set up for
    };
    Entry Upload(Held& held, const std::vector<std::uint8_t>& rgba, int width, int height, FilterMode filter);

    std::map<std::string, Held> m_atlases;
    std::map<const Texture*, Held> m_textures;
    int m_frame = 0;
    int m_uploads = 0;
};

}  // namespace engine
