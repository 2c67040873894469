/*
 * Finds textures by walking the list in order, treating an entry as absent when its pointer is
 * empty or its texture destroyed.
 */
#include "foundation/TextureCache.h"

#include <stdexcept>

namespace ballpark {

namespace {

bool Live(const std::shared_ptr<Texture2D>& tex) { return tex && tex->alive(); }

}  // namespace

void TextureCache::SetTexture(std::shared_ptr<Texture2D> tex, const std::string& texName) {
    if (!tex) throw std::invalid_argument("TextureCache::SetTexture: no texture given for \"" + texName + "\"");
    for (auto& cached : CacheTexture) {
        if (!Live(cached) || cached->name() != texName) continue;
        // The replaced texture is destroyed for its other holders too; storing the same texture
        // again must skip this, or the cache would keep a dead one.
        if (cached != tex) cached->Destroy();
        cached = std::move(tex);
        return;
    }
    CacheTexture.push_back(std::move(tex));
}

std::shared_ptr<Texture2D> TextureCache::GetTexture(const std::string& texName) const {
    for (const auto& cached : CacheTexture)
        if (Live(cached) && cached->name() == texName) return cached;
    return nullptr;
}

void TextureCache::HandleOnSystemMessage(LogLevel, const std::string& message) { _systemMessageList.push_back(message); }

}  // namespace ballpark
