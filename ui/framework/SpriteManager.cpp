/*
 * Keeps the interface's sprite atlases in slots indexed by pack and answers lookups by sprite
 * name. A pack has to be loaded before its lookups find anything; until then they give null, or an
 * exception through RequireSprite. Each slot owns its MultiSprite, which holds the sprites in a
 * vector and maps names to positions in it. The sprites are shared, so one handed out outlives the
 * release of its pack.
 */
#include "ui/framework/SpriteManager.h"

#include "engine/resources/Resources.h"
#include "foundation/DataReadManager.h"
#include "foundation/LOG_MANAGER.h"

namespace ballpark {

namespace {

// Guards the array accesses below, since an enum variable can hold a number outside its named
// values.
bool IsPack(SPRITE_PACK eSPack) {
    int index = static_cast<int>(eSPack);
    return index >= 0 && index < SpriteManager::kPackCount;
}

// Indexed by the numeric value of SPRITE_PACK, so the order here must follow the enum.
constexpr const char* kPackPaths[SpriteManager::kPackCount] = {
    "Sprites/Q9_CTRL_A",         "Sprites/Q9_INGAME_A",    "Sprites/Q9_FIXED_A",      "Sprites/Q9_FIXED2_A",
    "Sprites/Q9_Flag",           "Sprites/Q9_FIXED_EMOTICON", "Sprites/Q9_FIXED_GACHA", "Sprites/Q9_DEFAULT_A",
};

}  // namespace

// Both containers are emptied before loading, so a failed reload leaves no index pointing at old
// sprites.
bool MultiSprite::LoadSprite(const std::string& path) {
    m_SpriteIndexList.clear();
    m_SpritePack.clear();
    std::shared_ptr<engine::SpriteAtlas> atlas = engine::Resources::Load<engine::SpriteAtlas>(path);
    if (!atlas || atlas->sprites().empty()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "스프라이트 팩을 찾을 수 없습니다. 팩이름 = " + path);
        return false;
    }
    // The atlas picture beside the table: the sprites draw from it. This is the one place it is
    // looked for (the window's texture cache draws what the sprites hold), and it stays undecoded
    // until the window uploads it.
    if (std::shared_ptr<engine::Texture2D> picture = engine::Resources::Load<engine::Texture2D>(path)) {
        // A picture that does not fit the format is logged and the load goes on: lookups by name
        // still work without it.
        try {
            atlas->AttachTexture(picture);
        } catch (const engine::AssetFormatError& e) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, e.what());
        }
    } else {
        DataReadManager::NotShipped(path);
    }
    m_SpritePack = atlas->sprites();
    // The map keeps the first entry for a repeated name: if positions 2 and 5 share one, lookups
    // give the sprite at 2.
    for (std::size_t i = 0; i < m_SpritePack.size(); ++i)
        m_SpriteIndexList.emplace(m_SpritePack[i]->name(), static_cast<int32_t>(i));
    return true;
}

std::shared_ptr<engine::Sprite> MultiSprite::GetSprite(const std::string& name) const {
    auto it = m_SpriteIndexList.find(name);
    return it == m_SpriteIndexList.end() ? nullptr : m_SpritePack[static_cast<std::size_t>(it->second)];
}

bool SpriteManager::LoadSprite(SPRITE_PACK eSPack) {
    if (!IsPack(eSPack)) return false;
    auto& slot = m_SpriteList[static_cast<std::size_t>(eSPack)];
    if (slot) return true;
    // The slot is filled before the load and keeps its object on failure. To try the resource
    // again, call ReleaseSprite first.
    slot = std::make_unique<MultiSprite>();
    return slot->LoadSprite(GetResourceString(eSPack));
}

bool SpriteManager::IsLoaded(SPRITE_PACK eSPack) const {
    return IsPack(eSPack) && m_SpriteList[static_cast<std::size_t>(eSPack)] != nullptr;
}

std::string SpriteManager::GetResourceString(SPRITE_PACK eSPack) {
    return IsPack(eSPack) ? kPackPaths[static_cast<std::size_t>(eSPack)] : "NONE";
}

std::shared_ptr<engine::Sprite> SpriteManager::GetSprite(SPRITE_PACK eSPack, const std::string& name) const {
    if (!IsLoaded(eSPack)) return nullptr;
    return m_SpriteList[static_cast<std::size_t>(eSPack)]->GetSprite(name);
}

// For callers that treat a missing sprite as an error; an unloaded pack throws the same exception
// as an unknown name.
std::shared_ptr<engine::Sprite> SpriteManager::RequireSprite(SPRITE_PACK eSPack, const std::string& name) const {
    std::shared_ptr<engine::Sprite> sprite = GetSprite(eSPack, name);
    if (!sprite)
        throw UnknownSpriteError("The sprite '" + name + "' is not in the atlas " + engine::Enum<SPRITE_PACK>::ToString(eSPack) +
                                 " (" + GetResourceString(eSPack) + ")");
    return sprite;
}

void SpriteManager::ReleaseSprite(SPRITE_PACK eSPack) {
    if (IsPack(eSPack)) m_SpriteList[static_cast<std::size_t>(eSPack)].reset();
}

}  // namespace ballpark
