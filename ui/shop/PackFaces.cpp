/*
 * Maps a pack entry or package type to the names of the sprites, textures and animator states that
 * show it. The methods are lookups that keep no state of their own and return an empty result when
 * nothing fits, so callers must test it before use. ItemFace and CardAnimation share IsEquipment
 * and the item table check, which keeps them agreed on which gear can be drawn.
 */
#include "ui/shop/PackFaces.h"

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/PACK_ITEM_DATA.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/SIItemTBL.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

namespace {

bool IsEquipment(ITEM_TYPE eType) {
    return eType == ITEM_TYPE::E_EQUIPTEAM || eType == ITEM_TYPE::E_EQUIPPLAYER || eType == ITEM_TYPE::E_EMBLEM;
}

}  // namespace

std::optional<PackFaces::Face> PackFaces::ItemFace(const PACK_ITEM_DATA& data) {
    // Money is matched by type alone, without the item table: an E_MONEY entry gives
    // "FX_Gacha_CardBack_6" and icon 40000002, and its m_ItemID is not looked at.
    for (const Money& money : kMoney) {
        if (money.eType != data.m_Type) continue;
        return Face{Format("FX_Gacha_CardBack_{0}", money.cardBack), Format("+{0:n0}", data.m_Count), money.icon,
                    money.nameStringID, false};
    }
    if (!IsEquipment(data.m_Type)) return std::nullopt;
    const SI_ITEM* row = SIItemTBL::GetItem(data.m_ItemID);
    if (!row) return std::nullopt;
    return Face{Format("FX_Gacha_CardBack_{0}", kItemCardBack), Format("+{0}", data.m_Count), row->m_IconFileName,
                row->m_NameStrID, true};
}

std::optional<PackFaces::PackStates> PackFaces::PackAnimation(PACKAGE_TYPE eType) {
    // Indexed by the package type less one; the free box plays "Time", the advert box "Free".
    static const std::array<const char*, 9> kNames{"Normal", "Silver", "Gold",  "Platinum", "Diamond",
                                                   "Time",   "Free",   "Trophy", "Box"};
    // Signed arithmetic makes type 0 an index of -1, which the range test rejects. Type 3 gives
    // index 2 and so "Gold", "Gold_Loop" and "Gold_Open".
    const auto index = static_cast<std::int32_t>(eType) - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return std::nullopt;
    const std::string name = kNames[static_cast<std::size_t>(index)];
    return PackStates{name, name + "_Loop", name + "_Open"};
}

std::optional<std::string> PackFaces::CardAnimation(const PACK_ITEM_DATA& data, bool bForceOpen) {
    std::string flip;
    switch (data.m_Type) {
        case ITEM_TYPE::E_MONEY: flip = "Gold"; break;
        case ITEM_TYPE::E_CASH: flip = "Gem"; break;
        case ITEM_TYPE::E_PLAYERCARD: {
            static const std::array<const char*, 5> kGrades{"Normal", "Special", "Rare", "Epic", "Legend"};
            const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
            const PlayerCard* card = cards ? cards->GetPlayerCardByTBL(data.m_ItemID) : nullptr;
            // Grade 0 stands for no card found, so one range test covers that case and grades past
            // the table, and guards the subtraction below. Grade 4 gives "Epic".
            const std::uint8_t grade = card ? card->CUR_GRADE() : 0;
            if (grade < 1 || grade > kGrades.size()) return std::nullopt;
            flip = kGrades[grade - 1u];
            break;
        }
        default:
            if (!IsEquipment(data.m_Type) || !SIItemTBL::GetItem(data.m_ItemID)) return std::nullopt;
            flip = "Item";
            break;
    }
    // "Epic" becomes "EpicOpen"; unlike the pack states, there is no underscore.
    return bForceOpen ? flip + "Open" : flip;
}

std::shared_ptr<engine::Sprite> PackFaces::GachaSprite(const std::string& name) {
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_GACHA, name) : nullptr;
}

std::shared_ptr<engine::Texture> PackFaces::ItemIcon(std::uint32_t icon) {
    DataReadManager* data = TINFO::data();
    return data ? data->LoadTexture(Format("UIPrefabs/Texture/NewItemIcon/{0}", icon)) : nullptr;
}

}  // namespace ballpark
