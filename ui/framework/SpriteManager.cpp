#include "ui/framework/SpriteManager.h"

namespace ballpark {

namespace {

bool IsPack(SPRITE_PACK eSPack) {
    int index = static_cast<int>(eSPack);
    return index >= 0 && index < SpriteManager::kPackCount;
}

}  // namespace

bool SpriteManager::LoadSprite(SPRITE_PACK eSPack) {
    if (!IsPack(eSPack)) return false;
    int index = static_cast<int>(eSPack);
    ++m_LoadRequests[index];
    if (m_SpriteList[index]) return true;
    // No atlas resources are built in yet.
    return false;
}

bool SpriteManager::IsLoaded(SPRITE_PACK eSPack) const {
    return IsPack(eSPack) && m_SpriteList[static_cast<int>(eSPack)] != nullptr;
}

int SpriteManager::LoadRequestCount(SPRITE_PACK eSPack) const {
    return IsPack(eSPack) ? m_LoadRequests[static_cast<int>(eSPack)] : 0;
}

}  // namespace ballpark
