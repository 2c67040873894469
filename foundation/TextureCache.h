#pragma once
// TextureCache: a list of textures looked up by their names. The match player bodies and the
// cut-scene actors take a player's back-name texture from it (the match scene's object
// "GOB_TextureCache"). Entries whose texture was destroyed are skipped by the lookups.
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class TextureCache : public Cloneable<TextureCache> {
public:
    TextureCache() = default;

    void Awake() override { useGUILayout(false); }

    // The first live cached texture named texName is destroyed and replaced in its place by tex;
    // with none, tex is appended. tex keeps its own name. A null tex throws std::invalid_argument.
    void SetTexture(std::shared_ptr<Texture2D> tex, const std::string& texName);
    // The first live cached texture named texName, or none.
    std::shared_ptr<Texture2D> GetTexture(const std::string& texName) const;
    // Keeps the message (nothing registers it as a log receiver).
    void HandleOnSystemMessage(LogLevel logType, const std::string& message);

    // Filled by the scene's saved settings.
    std::vector<std::shared_ptr<Texture2D>> CacheTexture;
    std::vector<std::string> _systemMessageList;
};

}  // namespace ballpark
